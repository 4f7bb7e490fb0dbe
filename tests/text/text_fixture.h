#pragma once
// The running game, moved into an empty room of its own so that nothing but
// the test makes typers, with helpers to make typers and read what they typed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/runtime/runtime.h"
#include "tests/support/game_harness.h"
#include "text/text_typer.h"

constexpr int kTextTestRoom = 1190;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override;

    text_typer* make(const std::string& text, double x = 0, double y = 0);
    // A text laid out at once, as menus do.
    text_typer* lay_out(const std::string& text, double x = 0, double y = 0);
    static std::vector<text_single*> glyphs(const text_typer& t);
    static std::string typed(const text_typer& t);  // the glyphs' characters in order
    // The frames (1 = the frame the typer was made in) in which its glyph count grew.
    std::vector<int> glyph_frames(const text_typer& t, int frames);
    // A typer by id, nullptr once it is gone (its memory goes at the end of the frame that ended
    // it).
    static text_typer* typer(engine::InstanceId id);
    // The keys down for one frame. A key pressed again in the very next frame does not
    // count as pressed (its release and press land in the same frame), so leave a frame between.
    void press(std::initializer_list<int> keys);

    GameHarness game;
};

constexpr int kConfirm = 'Z';
constexpr int kCancel = 'X';
constexpr int kLeft = engine::input::kLeft;
constexpr int kRight = engine::input::kRight;
