/*
 * Records the states of a chosen list of inputs frame by frame and plays them back as overrides.
 * The list in g_inputs is set up first; demo_recorder then samples it at each begin step and packs
 * the result into the demo flag when it is destroyed. demo_player unpacks that flag on creation,
 * restores the random seed and feeds one frame of states at each begin step. The Demo_ functions
 * hold no running state of their own: they look up the live recorder or player object, and
 * starting either is refused while one exists.
 */
#include "core/demo.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/demo_recording.h"
#include "core/flag.h"
#include "core/input.h"
#include "core/lang.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

namespace {

// Absent until Demo_Init and again after Demo_Uninit; the functions that edit the list answer
// false while it is absent.
std::optional<std::vector<int>> g_inputs;  // the inputs a recording samples, in order

// The recording icon blinks: shown on 46 frames of every 62 while running, steady otherwise.
struct Blink {
    double tick = 0;
    // The tick runs from 0 to 61 and wraps, and ticks 0 to 45 show the icon. Not running pins it
    // at 0, which lies in the shown part, so a paused icon stays lit.
    void step(bool running) { tick = running ? (tick >= 61 ? 0 : tick + 1) : 0; }
    bool shown() const { return tick <= 45; }
};

// A frame rate or an input state as the byte a recording keeps: 0 to 255, NaN as 0.
std::uint8_t byte_of(double n) {
    // The range is tested before the cast because casting a double that does not fit the byte is
    // undefined. Fractions are cut off: 59.9 is kept as 59.
    return n >= 255 ? 255 : n > 0 ? static_cast<std::uint8_t>(n) : 0;
}

// Puts the alignment back to left afterwards, but leaves the font and colour as it set them.
void draw_overlay_text(double x, double y, const std::string& text, engine::gfx::HAlign align) {
    namespace gfx = engine::gfx;
    gfx::set_font(static_cast<int>(Lang_GetFont("dotumche", gfx::get_font())));
    gfx::set_color(255);
    gfx::set_halign(align);
    gfx::draw_text(x, y, text);
    gfx::set_halign(gfx::HAlign::Left);
}

void draw_icon(const char* sprite, const Blink& blink) {
    if (blink.shown())
        engine::gfx::draw_sprite_ext(engine::sprite_number(sprite), 0, 320, 80, 2, 2, 0, 0xFFFFFF,
                                     1);
}

class demo_recorder : public engine::Instance {
    WYRD_OBJECT(demo_recorder, engine::Instance)
public:
    double _frame_number = 0, _paused = 0, _seed = 0;
    WYRD_FIELD(_frame_number);
    WYRD_FIELD(_paused);
    WYRD_FIELD(_seed);

    void on_create() override {
        depth = -500;
        // The generator is reseeded before its seed is read, so the stored seed is the one the
        // recorded run starts from.
        engine::rng().randomize();
        _seed = engine::rng().seed();
    }
    void on_begin_step() override {
        if (_paused > 0.5) return;
        // Each frame adds one rate byte and then one byte per input: with 3 inputs, 100 frames
        // make 400 bytes. _frame_number must rise together with the samples, because the reader
        // works out the expected size from the frame count. A paused frame adds neither, so
        // playback runs straight across the pause.
        samples_.push_back(byte_of(engine::rt().fps()));
        for (int input : inputs()) samples_.push_back(byte_of(Input_GetState(input)));
        _frame_number += 1;
    }
    void on_step() override { blink_.step(_paused < 0.5); }
    void on_draw() override {}
    void on_draw_gui() override {
        draw_icon("spr_demo_recording", blink_);
        draw_overlay_text(320, 100, engine::format_number(_frame_number),
                          engine::gfx::HAlign::Center);
    }
    // Stored on destruction; a game that ends while recording keeps nothing.
    void on_destroy() override {
        // The ids fit a byte because Demo_AddInput admits only 0 to 255. The result goes into the
        // flag store in memory; writing it to a file takes a separate Flag_Save.
        DemoRecording r;
        r.seed = static_cast<std::uint32_t>(_seed);
        for (int input : inputs()) r.inputs.push_back(static_cast<std::uint8_t>(input));
        r.frames = static_cast<std::uint32_t>(_frame_number);
        r.samples = std::move(samples_);
        Flag_Set(FLAG_TYPE_DEMO, FLAG_DEMO_DATA, write_demo_recording(r));
    }

private:
    static const std::vector<int>& inputs() {
        // A static empty list, so that the returned reference stays valid when g_inputs is absent.
        static const std::vector<int> none;
        return g_inputs ? *g_inputs : none;
    }
    std::vector<std::uint8_t> samples_;
    Blink blink_;
};
WYRD_REGISTER_OBJECT(demo_recorder, 1040);

// Takes its input ids from the recording and not from g_inputs, so the current list does not
// affect playback.
class demo_player : public engine::Instance {
    WYRD_OBJECT(demo_player, engine::Instance)
public:
    double _seed = 0, _input_number = 0, _frame_number = 0, _frame_current = 0, _paused = 0,
           _fps = 0;
    WYRD_FIELD(_seed);
    WYRD_FIELD(_input_number);
    WYRD_FIELD(_frame_number);
    WYRD_FIELD(_frame_current);
    WYRD_FIELD(_paused);
    WYRD_FIELD(_fps);

    void on_create() override {
        depth = -500;
        // recording_ is filled only after a successful read, so on failure its input list is empty
        // and on_destroy has no override to remove.
        if (!read_header()) engine::rt().destroy(this);
    }
    void on_begin_step() override {
        // The second test keeps the index below inside the samples. Past the last frame the player
        // stays alive, and the last states remain overridden until it is destroyed.
        if (_paused > 0.5 || next_frame_ >= recording_.frames) return;
        // With 3 inputs a frame is 4 bytes, so frame 10 starts at byte 40: the rate at 40, the
        // states at 41 to 43.
        const std::uint8_t* frame = &recording_.samples[next_frame_ * recording_.frame_size()];
        _fps = frame[0];
        for (size_t i = 0; i < recording_.inputs.size(); ++i)
            Input_SetStateOverride(recording_.inputs[i], frame[1 + i]);
        // next_frame_ alone picks the bytes to read; _frame_current counts along with it for the
        // overlay and the blinking.
        ++next_frame_;
        _frame_current += 1;
    }
    void on_step() override { blink_.step(_paused < 0.5 && _frame_current < _frame_number); }
    void on_draw() override {}
    void on_draw_gui() override {
        namespace gfx = engine::gfx;
        draw_icon("spr_demo_playing", blink_);
        draw_overlay_text(320, 100, "/", gfx::HAlign::Center);
        draw_overlay_text(315, 100, engine::format_number(_frame_current), gfx::HAlign::Right);
        draw_overlay_text(325, 100, engine::format_number(_frame_number), gfx::HAlign::Left);
        draw_overlay_text(5, 5, engine::format_number(_fps), gfx::HAlign::Left);
    }
    void on_destroy() override {
        for (std::uint8_t input : recording_.inputs) Input_RemoveStateOverride(input);
    }

private:
    bool read_header() {
        auto read = read_demo_recording(Flag_Get(FLAG_TYPE_DEMO, FLAG_DEMO_DATA, "").to_text());
        if (!read) return false;
        recording_ = std::move(*read);
        _seed = recording_.seed;
        // Starts the generator from the recorder's seed, so that random draws made in the same
        // order give the same results as in the recorded run.
        engine::rng().set_seed(recording_.seed);
        _input_number = static_cast<double>(recording_.inputs.size());
        _frame_number = recording_.frames;
        return true;
    }
    DemoRecording recording_;
    size_t next_frame_ = 0;
    Blink blink_;
};
WYRD_REGISTER_OBJECT(demo_player, 1041);

template <class T>
T* running() {
    // Finds the first live object of the type, or null when there is none; the callers test for
    // that.
    return static_cast<T*>(engine::rt().nth(T::type_number(), 0));
}

// Pause and resume answer 1 only when the object exists and was in the other state.
template <class T>
bool set_paused(bool paused) {
    T* d = running<T>();
    // Pausing an already paused object has both sides true and answers false, as does resuming one
    // that runs.
    if (!d || (d->_paused > 0.5) == paused) return false;
    d->_paused = paused;
    return true;
}

template <class T>
bool stop() {
    T* d = running<T>();
    if (!d) return false;
    engine::rt().destroy(d);
    return true;
}

}  // namespace

bool Demo_Init() {
    g_inputs.emplace();
    return true;
}

bool Demo_Uninit() {
    g_inputs.reset();
    return true;
}

// A recording stores each id in a byte and their count in another.
bool Demo_AddInput(double input) {
    // The list is locked while recording, as a change would alter the width of a frame halfway
    // through the samples.
    if (Demo_IsRecording() || !g_inputs || g_inputs->size() >= 255) return false;
    auto id = engine::whole_int(input, 0, 255);
    if (!id || std::find(g_inputs->begin(), g_inputs->end(), *id) != g_inputs->end()) return false;
    g_inputs->push_back(*id);
    return true;
}

bool Demo_RemoveInput(double input) {
    if (Demo_IsRecording() || !g_inputs) return false;
    // True means the list could be edited, not that the id was in it. The order of the remaining
    // ids is kept.
    if (auto id = engine::whole_int(input)) std::erase(*g_inputs, *id);
    return true;
}

bool Demo_ClearInput() {
    if (Demo_IsRecording() || !g_inputs) return false;
    g_inputs->clear();
    return true;
}

double Demo_GetInputNumber() {
    return g_inputs ? static_cast<double>(g_inputs->size()) : 0;
}

double Demo_GetInput(double position) {
    // With an empty list the upper bound is -1, so no position fits and the answer is -1.
    auto at = g_inputs ? engine::whole_int(position, 0, static_cast<int>(g_inputs->size()) - 1)
                       : std::nullopt;
    return at ? (*g_inputs)[static_cast<size_t>(*at)] : -1;
}

bool Demo_StartRecording() {
    if (Demo_IsRecording() || Demo_IsPlaying()) return false;
    engine::rt().create<demo_recorder>(0, 0);
    return true;
}

bool Demo_StartPlaying() {
    // True means that a player was created; one that cannot read the recording destroys itself, so
    // Demo_IsPlaying tells whether playback goes on.
    if (Demo_IsRecording() || Demo_IsPlaying()) return false;
    engine::rt().create<demo_player>(0, 0);
    return true;
}

bool Demo_PauseRecording() {
    return set_paused<demo_recorder>(true);
}
bool Demo_ResumeRecording() {
    return set_paused<demo_recorder>(false);
}
bool Demo_PausePlaying() {
    return set_paused<demo_player>(true);
}
bool Demo_ResumePlaying() {
    return set_paused<demo_player>(false);
}
bool Demo_StopRecording() {
    return stop<demo_recorder>();
}
bool Demo_StopPlaying() {
    return stop<demo_player>();
}
bool Demo_IsRecording() {
    return running<demo_recorder>() != nullptr;
}
bool Demo_IsPlaying() {
    return running<demo_player>() != nullptr;
}
bool Demo_IsRecordingPaused() {
    auto* d = running<demo_recorder>();
    return d && d->_paused > 0.5;
}
bool Demo_IsPlayingPaused() {
    auto* d = running<demo_player>();
    return d && d->_paused > 0.5;
}

// ---- by name ----
WYRD_EXPORT(Demo_Init);
WYRD_EXPORT(Demo_Uninit);
WYRD_EXPORT(Demo_AddInput);
WYRD_EXPORT(Demo_RemoveInput);
WYRD_EXPORT(Demo_ClearInput);
WYRD_EXPORT(Demo_GetInputNumber);
WYRD_EXPORT(Demo_GetInput, -1);
WYRD_EXPORT(Demo_StartRecording);
WYRD_EXPORT(Demo_StartPlaying);
WYRD_EXPORT(Demo_PauseRecording);
WYRD_EXPORT(Demo_ResumeRecording);
WYRD_EXPORT(Demo_PausePlaying);
WYRD_EXPORT(Demo_ResumePlaying);
WYRD_EXPORT(Demo_StopRecording);
WYRD_EXPORT(Demo_StopPlaying);
WYRD_EXPORT(Demo_IsRecording);
WYRD_EXPORT(Demo_IsPlaying);
WYRD_EXPORT(Demo_IsRecordingPaused);
WYRD_EXPORT(Demo_IsPlayingPaused);
