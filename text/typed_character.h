#pragma once
// What the typer's command `char_move` asks of an overworld character. A
// character keeps its walk as frames left per direction (0, 90, 180, 270), an
// array that fields by name can read but not write, so `char` takes the
// command through this interface.

class TypedCharacter {
public:
    virtual ~TypedCharacter() = default;
    // Walk `frames` frames towards `dir`.
    virtual void typer_move(double dir, double frames) = 0;
};
