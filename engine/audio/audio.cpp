// The sound calls of the game, on whichever output was started.
#include "engine/audio/audio.h"

#include <cmath>
#include <iostream>

#include "engine/assets/assets.h"
#include "engine/audio/frame.h"
#include "engine/audio/mixer.h"
#include "engine/audio/null_backend.h"
#include "engine/audio/openal_backend.h"
#include "engine/audio/output.h"

namespace engine::audio {
namespace {

// The mixer in use and the mode it really runs in, which is Null after a failed start. Outside
// start the mixer is never null, so the calls below use it without a check.
struct Output {
    AudioMode mode = AudioMode::Null;
    std::unique_ptr<Mixer> mixer;
};

// The backend gets the library by reference. Moving the unique_ptr into the Mixer does not move
// the library itself, so the reference stays good.
std::unique_ptr<Mixer> silent_mixer() {
    auto library = std::make_unique<SoundLibrary>();
    auto backend = std::make_unique<NullBackend>(*library, kChannels);
    return std::make_unique<Mixer>(std::move(library), std::move(backend));
}

// Built on the first call, so sound calls made before start reach a silent mixer.
Output& output() {
    static Output out{AudioMode::Null, silent_mixer()};
    return out;
}

Mixer& mixer() {
    return *output().mixer;
}

std::unique_ptr<AlDevice> open_device(AudioMode mode, std::string& error) {
    return mode == AudioMode::Loopback ? AlDevice::open_loopback(error)
                                       : AlDevice::open_default(error);
}

// Null with the reason in error when the device or the backend cannot be opened; what was already
// made is then released on return.
std::unique_ptr<Mixer> openal_mixer(AudioMode mode, std::string& error) {
    std::unique_ptr<AlDevice> device = open_device(mode, error);
    if (!device) return nullptr;
    auto library = std::make_unique<SoundLibrary>();
    auto backend = OpenAlBackend::open(std::move(device), *library, kChannels, error);
    if (!backend) return nullptr;
    return std::make_unique<Mixer>(std::move(library), std::move(backend));
}

}  // namespace

// Replaces the whole mixer, and the old one's voices and queues go with it. True when the mode
// asked for is running, so Null always succeeds; on failure the game goes on with silent output.
bool start(AudioMode mode) {
    Output& out = output();
    out.mixer.reset();  // OpenAL allows one current context; the old one goes first
    std::string error;
    out.mixer = mode == AudioMode::Null ? nullptr : openal_mixer(mode, error);
    out.mode = out.mixer ? mode : AudioMode::Null;
    if (!out.mixer) out.mixer = silent_mixer();
    // The modes differ only when a real output was asked for and failed.
    if (out.mode != mode) std::cerr << "sound: " << error << "; playing silently\n";
    return out.mode == mode;
}

// Leaves a silent mixer behind rather than none, so later sound calls still work.
void stop() {
    start(AudioMode::Null);
}

AudioMode current_mode() {
    return output().mode;
}

int play_sound(int sound, int priority, bool loop, double offset_seconds) {
    return mixer().play(sound, priority, loop, offset_seconds);
}
void stop_sound(int id) {
    mixer().stop(id);
}
void pause_sound(int id) {
    mixer().pause(id);
}
void resume_sound(int id) {
    mixer().resume(id);
}
void stop_all() {
    mixer().stop_all();
}
void pause_all() {
    mixer().pause_all();
}
void resume_all() {
    mixer().resume_all();
}
bool is_playing(int id) {
    return mixer().is_playing(id);
}
bool is_paused(int id) {
    return mixer().is_paused(id);
}
// Asks the assets and not the mixer, so the answer does not depend on the output in use.
bool sound_exists(int sound) {
    return Assets::get().sound(sound) != nullptr;
}
void set_gain(int id, double gain, double time_ms) {
    mixer().set_gain(id, gain, time_ms);
}
double get_gain(int id) {
    return mixer().gain(id);
}
void set_pitch(int id, double pitch) {
    mixer().set_pitch(id, pitch);
}
double get_pitch(int id) {
    return mixer().pitch(id);
}
double get_track_position(int voice) {
    return mixer().position(voice);
}
void set_track_position(int voice, double seconds) {
    mixer().set_position(voice, seconds);
}
double sound_length(int sound) {
    return mixer().length(sound);
}
std::vector<int> playing_sounds() {
    return mixer().playing_sounds();
}

int create_play_queue(int sample_rate, int channels) {
    return mixer().create_queue(sample_rate, channels);
}
void free_play_queue(int queue) {
    mixer().free_queue(queue);
}
int queue_buffer(int queue, std::span<const std::int16_t> samples) {
    return mixer().queue_buffer(queue, samples);
}
void play_queue(int queue) {
    mixer().play_queue(queue);
}
bool is_queue_playing(int queue) {
    return mixer().is_queue_playing(queue);
}
void set_queue_gain(int queue, double gain) {
    mixer().set_queue_gain(queue, gain);
}

// A time that is negative, infinite or not a number becomes 0: the mixer still gets its update,
// but with no time passed.
void update_frame(double seconds) {
    mixer().update(std::isfinite(seconds) && seconds > 0 ? seconds : 0);
}
std::vector<AudioAsyncEvent> take_async_events() {
    return mixer().take_events();
}

}  // namespace engine::audio
