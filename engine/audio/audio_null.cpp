// Sound without a sound card: nothing is heard; calls are accepted.
#include "engine/audio/audio.h"
#include "engine/audio/frame.h"

namespace engine::audio {

// Defines the same functions as audio.cpp, so a program links one or the other. The -1 is what
// audio.h gives for a sound that cannot be played.
int play_sound(int, int, bool, double) { return -1; }
void stop_sound(int) {}
void pause_sound(int) {}
void resume_sound(int) {}
void stop_all() {}
void pause_all() {}
void resume_all() {}
bool is_playing(int) { return false; }
bool is_paused(int) { return false; }
bool sound_exists(int) { return false; }
void set_gain(int, double, double) {}
double get_gain(int) { return 0; }
void set_pitch(int, double) {}
// 1 and not 0, as audio.h says for an id of which nothing plays.
double get_pitch(int) { return 1; }
double get_track_position(int) { return 0; }
void set_track_position(int, double) {}
double sound_length(int) { return 0; }
std::vector<int> playing_sounds() { return {}; }
int create_play_queue(int, int) { return -1; }
void free_play_queue(int) {}
int queue_buffer(int, std::span<const std::int16_t>) { return -1; }
void play_queue(int) {}
bool is_queue_playing(int) { return false; }
void set_queue_gain(int, double) {}

void update_frame(double) {}
// queue_buffer accepts nothing, so no buffer can ever finish and raise an event.
std::vector<AudioAsyncEvent> take_async_events() { return {}; }

}  // namespace engine::audio
