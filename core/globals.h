#pragma once
// The game's globals that every subsystem reads: karma, the battle-wide
// switches, the chosen language. A restart puts them back to these values.

struct Globals {
    double kr = 0;        // HP already lost but still shown; drains away in the king fight
    double fatelx = 0;    // no game over at HP 0, and a garbled HP readout
    double isfurry = 0;   // heavy hits cost less and protect longer
    double iskarma = 0;   // karma hits protect longer
    double language = 0;  // LANGUAGE_CHINESE 0, LANGUAGE_ENGLISH 1
    double noob = 0;      // the easy-mode label switch
    double tempbgm = -1;  // the music the finale hands to the ending screen
    double gl = 0;        // cleared by the debug overlay; nothing reads it
};

constexpr int LANGUAGE_CHINESE = 0;
constexpr int LANGUAGE_ENGLISH = 1;

Globals& global();
