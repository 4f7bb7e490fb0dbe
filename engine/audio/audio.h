#pragma once
// Sound, as game code sees it. Sounds are assets by number; each play makes a
// voice with its own id. Calls that take an id accept a voice (that one
// playing instance) or a sound asset (every voice of that sound).

#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

constexpr int kFirstVoiceId = 1000000;
// Voices and play queues share this many channels. When all are busy, a new voice takes the
// place of the oldest of the lowest priority, if that is no higher than its own.
constexpr int kChannels = 64;

// -1 when the sound cannot be played or every channel holds something more important.
int play_sound(int sound, int priority, bool loop, double offset_seconds = 0);
void stop_sound(int id);
void pause_sound(int id);
void resume_sound(int id);
void stop_all();
void pause_all();
void resume_all();
bool is_playing(int id);  // a paused voice counts
bool is_paused(int id);
bool sound_exists(int sound);

// Gain (0 or more) moves to the target in a straight line over time_ms milliseconds (at once
// for 0). Fades and positions keep the frame clock on the null and loopback outputs, real
// time on the sound card.
void set_gain(int id, double gain, double time_ms);
// For a sound asset, the newest voice's; 0 when nothing of it plays.
double get_gain(int id);
void set_pitch(int id, double pitch);  // kept within 1/256 to 8
double get_pitch(int id);              // 1 when nothing of it plays
double get_track_position(int voice);  // seconds
// Beyond the end: a looping voice wraps, another ends at its next frame.
void set_track_position(int voice, double seconds);
double sound_length(int sound);  // seconds
// The sound asset of every voice now playing (paused ones included), in the order they started.
std::vector<int> playing_sounds();

// A queue for 16-bit PCM, mono, stereo or six channels (WAV order). Each queued buffer, once
// played, raises the asynchronous audio event with its id, once; stopping the queue (stop_all)
// drops what it holds, and those buffers are reported too. A freed queue reports nothing more.
// -1 for another layout, and for a buffer that is empty or not whole frames.
int create_play_queue(int sample_rate, int channels);
void free_play_queue(int queue);
int queue_buffer(int queue, std::span<const std::int16_t> samples);  // returns the buffer id
void play_queue(int queue);
bool is_queue_playing(int queue);
void set_queue_gain(int queue, double gain);

}  // namespace engine::audio
