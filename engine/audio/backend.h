#pragma once
// What the mixer needs from whatever makes the sound. Voices and play queues
// live on numbered channels (0 to channel_count() − 1) that the mixer hands
// out; the backend keeps what a channel is doing and reports what ended.

#include <cstdint>
#include <span>
#include <vector>

namespace engine::audio {

struct VoiceStart {
    int sound = -1;
    bool loop = false;
    double offset_seconds = 0;  // already inside the sound
    double gain = 1;
    double pitch = 1;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual int channel_count() const = 0;
    // Plays one game frame's worth and returns the time that passed for fades, in seconds:
    // the frame itself when the mix follows the frame clock, the real time elsewhere.
    virtual double advance(double frame_seconds) = 0;

    // False when the sound cannot be played; the channel is then left free.
    virtual bool start_voice(int channel, const VoiceStart& start) = 0;
    virtual bool voice_ended(int channel) = 0;
    virtual double voice_position(int channel) = 0;
    virtual void set_voice_position(int channel, double seconds) = 0;

    // False when the layout cannot be played.
    virtual bool open_queue(int channel, int sample_rate, int channels) = 0;
    virtual bool queue_buffer(int channel, int buffer, std::span<const std::int16_t> samples) = 0;
    virtual void play_queue(int channel) = 0;
    // Paused counts as playing.
    virtual bool queue_playing(int channel) = 0;
    // Drops what is queued; the dropped buffers count as played.
    virtual void stop_queue(int channel) = 0;
    // Appends the buffers that finished since the last call, in order.
    virtual void take_played(int channel, std::vector<int>& buffers) = 0;

    // For voices and queues alike.
    virtual void set_paused(int channel, bool paused) = 0;
    virtual void set_gain(int channel, double gain) = 0;
    virtual void set_pitch(int channel, double pitch) = 0;
    // Silences the channel and forgets what it held.
    virtual void release(int channel) = 0;
};

}  // namespace engine::audio
