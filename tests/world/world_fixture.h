#pragma once
// The real game, headless, stepped into an overworld room: helpers to enter a
// room, hold and tap keys, and find the human and the screens.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"
#include "tests/support/game_harness.h"
#include "world/char.h"

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { game.frames(2); }

    static int room(const char* name) { return engine::RoomRegistry::get().find(name)->number; }

    // Enters a room and waits until the human has arrived (its camera set, its landmark read).
    void enter(const char* name) {
        engine::rt().goto_room(room(name));
        game.frames(3);
    }
    char_player* human() {
        return static_cast<char_player*>(engine::rt().nth(char_player::type_number(), 0));
    }
    template <class T>
    T* first() {
        return static_cast<T*>(engine::rt().nth(T::type_number(), 0));
    }
    template <class T>
    int count() {
        return engine::rt().count(T::type_number());
    }
    void hold(int key, int frames) {
        game.key(key, true);
        game.frames(frames);
        game.key(key, false);
        game.frames(1);
    }
    // Taps a key and lets one more frame pass, so the next tap is a fresh press.
    void press(int key) {
        game.tap(key);
        game.frames(1);
    }
    // Moves the human onto a spot at once, as a scripted walk would end.
    void put_human(double x, double y) {
        human()->x = x;
        human()->y = y;
    }

    GameHarness game;
    static constexpr int kZ = 'Z', kX = 'X', kC = 'C';
    static constexpr int kUp = engine::input::kUp, kDown = engine::input::kDown,
                         kLeft = engine::input::kLeft, kRight = engine::input::kRight,
                         kSpace = engine::input::kSpace;
};
