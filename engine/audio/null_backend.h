#pragma once
// Sound without output: nothing is heard, but voices and queues keep time on
// the frame clock, so the same frames give the same positions and events
// however fast they run.

#include <deque>

#include "engine/audio/backend.h"
#include "engine/audio/sound_library.h"

namespace engine::audio {

class NullBackend : public Backend {
public:
    NullBackend(SoundLibrary& library, int channels);

    int channel_count() const override { return static_cast<int>(channels_.size()); }
    double advance(double frame_seconds) override;

    bool start_voice(int channel, const VoiceStart& start) override;
    bool voice_ended(int channel) override { return channels_[channel].ended; }
    double voice_position(int channel) override { return channels_[channel].position; }
    void set_voice_position(int channel, double seconds) override {
        channels_[channel].position = seconds;
    }

    bool open_queue(int channel, int sample_rate, int channels) override;
    bool queue_buffer(int channel, int buffer, std::span<const std::int16_t> samples) override;
    void play_queue(int channel) override;
    bool queue_playing(int channel) override { return channels_[channel].playing; }
    void stop_queue(int channel) override;
    void take_played(int channel, std::vector<int>& buffers) override;

    void set_paused(int channel, bool paused) override { channels_[channel].paused = paused; }
    void set_gain(int, double) override {}
    void set_pitch(int channel, double pitch) override { channels_[channel].pitch = pitch; }
    void release(int channel) override { channels_[channel] = {}; }

private:
    struct Pending {
        int buffer = 0;
        std::size_t frames = 0;
    };
    struct Channel {
        bool paused = false;
        double pitch = 1;
        // A voice.
        bool voice = false;
        bool loop = false;
        bool ended = false;
        double position = 0, length = 0;  // seconds
        // A queue.
        int sample_rate = 0, layout = 0;
        bool playing = false;
        double consumed = 0;  // frames of the first pending buffer already heard
        std::deque<Pending> pending;
        std::vector<int> played;
    };
    static void advance_voice(Channel& c, double seconds);
    static void advance_queue(Channel& c, double seconds);

    SoundLibrary& library_;
    std::vector<Channel> channels_;
};

}  // namespace engine::audio
