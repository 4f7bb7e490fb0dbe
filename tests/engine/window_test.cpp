// The window as every mode sees it, and SDL's events turned into the game's input.
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl_events.h"

namespace engine {
namespace {

TEST(Window, SizesRoundAndFullscreenTakesTheNullDisplay) {
    PlatformOptions options;
    // Fullscreen takes this size below, as there is no real display to ask.
    options.display_width = 1280, options.display_height = 720;
    Platform platform(options);
    window::set_size(880.4, 659.5);
    EXPECT_EQ(window::width(), 880);
    EXPECT_EQ(window::height(), 660);
    // One zero side refuses the whole call, so the width stays 880.
    window::set_size(0, 100);  // refused
    EXPECT_EQ(window::width(), 880);
    window::set_fullscreen(true);
    EXPECT_EQ(window::width(), 1280);
    EXPECT_EQ(window::height(), 720);
    // Leaving fullscreen brings back the size set before it.
    window::set_fullscreen(false);
    EXPECT_EQ(window::width(), 880);
    window::set_caption("The Ancient Battle");
    EXPECT_EQ(window::caption(), "The Ancient Battle");
    window::set_size(640, 480);
}

TEST(Window, HeadlessMessagesAreKeptAndNeverBlock) {
    // Messages from earlier tests may still be in the list, so growth is measured rather than a
    // total.
    size_t before = window::messages_shown().size();
    window::show_message("ERROR:\nAttempt to goto an unexisting room 99");
    // An assertion that stops the test, since back() on an empty list is undefined.
    ASSERT_EQ(window::messages_shown().size(), before + 1);
    EXPECT_EQ(window::messages_shown().back(), "ERROR:\nAttempt to goto an unexisting room 99");
}

// Left and right variants share one code, and letters take their upper-case code: SDLK_a is 97 and
// becomes 65. SDL numbers keypad 0 after keypad 9, so both ends of that row are checked. A key
// without a code gives -1.
TEST(WindowKeys, SdlKeysBecomeTheGamesKeyCodes) {
    struct Case {
        SDL_Keycode sdl;
        int code;
    } cases[] = {
        {SDLK_RETURN, 13},   {SDLK_KP_ENTER, 13},   {SDLK_LSHIFT, 16},      {SDLK_RSHIFT, 16},
        {SDLK_RCTRL, 17},    {SDLK_LALT, 18},       {SDLK_SPACE, 32},       {SDLK_ESCAPE, 27},
        {SDLK_BACKSPACE, 8}, {SDLK_LEFT, 37},       {SDLK_UP, 38},          {SDLK_RIGHT, 39},
        {SDLK_DOWN, 40},     {SDLK_0, 48},          {SDLK_9, 57},           {SDLK_a, 65},
        {SDLK_z, 90},        {SDLK_KP_0, 96},       {SDLK_KP_9, 105},       {SDLK_F1, 112},
        {SDLK_F12, 123},     {SDLK_BACKQUOTE, 192}, {SDLK_PRINTSCREEN, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(virtual_key(c.sdl), c.code) << SDL_GetKeyName(c.sdl);
}

// Feeds hand-made SDL events to the translator and reads the outcome through the input functions.
// That input state is global, so it is reset on both sides of each test.
class WindowEvents : public ::testing::Test {
protected:
    void SetUp() override { input::reset(); }
    void TearDown() override { input::reset(); }

    // Returns what the handler answers, which is false when the program should end. The event
    // starts zeroed, so fields not set here hold no garbage.
    bool key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat;
        return events_.handle(e);
    }
    // GoogleTest builds a new fixture for every test, so nothing the translator remembers carries
    // over.
    SdlEvents events_{false};
};

TEST_F(WindowEvents, EitherShiftHoldsShiftAndRepeatsAreNoPresses) {
    key(SDLK_LSHIFT, true);
    key(SDLK_RSHIFT, true);
    key(SDLK_LSHIFT, false);
    // Events gathered since the last frame show in the key state once a new frame begins.
    input::begin_frame();
    EXPECT_TRUE(input::key_down(input::kShift));  // the right one still holds it
    key(SDLK_RSHIFT, false);
    key(SDLK_z, true);
    input::begin_frame();
    EXPECT_FALSE(input::key_down(input::kShift));
    EXPECT_TRUE(input::key_pressed('Z'));
    // A repeat keeps the key down but is no new press, so holding Z counts once.
    key(SDLK_z, true, true);
    input::begin_frame();
    EXPECT_TRUE(input::key_down('Z'));
    EXPECT_FALSE(input::key_pressed('Z'));
}

TEST_F(WindowEvents, TheMouseAndClosingTheWindow) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 12, move.motion.y = 34;
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    EXPECT_TRUE(events_.handle(move));
    EXPECT_TRUE(events_.handle(press));
    input::begin_frame();
    EXPECT_EQ(input::mouse_window_x(), 12);
    EXPECT_EQ(input::mouse_window_y(), 34);
    EXPECT_TRUE(input::mouse_pressed(input::kMouseRight));
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    // Closing the window and SDL's quit event both end the run, each by a false answer.
    EXPECT_FALSE(events_.handle(close));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(events_.handle(quit));
}

}  // namespace
}  // namespace engine
