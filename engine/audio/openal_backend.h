#pragma once
// Voices and play queues heard through OpenAL Soft, on the sound card or on a
// loopback device that mixes exactly one game frame per update.

#include <memory>
#include <string>

#include "engine/audio/al_device.h"
#include "engine/audio/al_queue.h"
#include "engine/audio/al_stream.h"
#include "engine/audio/backend.h"
#include "engine/audio/sound_library.h"

namespace engine::audio {

class OpenAlBackend : public Backend {
public:
    // Null with the reason in error when the device or its sources cannot be had.
    static std::unique_ptr<OpenAlBackend> open(std::unique_ptr<AlDevice> device,
                                               SoundLibrary& library, int channels,
                                               std::string& error);
    ~OpenAlBackend() override;

    int channel_count() const override { return static_cast<int>(channels_.size()); }
    double advance(double frame_seconds) override;

    bool start_voice(int channel, const VoiceStart& start) override;
    bool voice_ended(int channel) override;
    double voice_position(int channel) override;
    void set_voice_position(int channel, double seconds) override;

    bool open_queue(int channel, int sample_rate, int channels) override;
    bool queue_buffer(int channel, int buffer, std::span<const std::int16_t> samples) override;
    void play_queue(int channel) override;
    bool queue_playing(int channel) override;
    void stop_queue(int channel) override;
    void take_played(int channel, std::vector<int>& buffers) override;

    void set_paused(int channel, bool paused) override;
    void set_gain(int channel, double gain) override;
    void set_pitch(int channel, double pitch) override;
    void release(int channel) override;

private:
    struct Channel {
        ALuint source = 0;
        std::unique_ptr<AlStream> voice;
        std::unique_ptr<AlQueue> queue;
    };
    OpenAlBackend(std::unique_ptr<AlDevice> device, SoundLibrary& library);

    std::unique_ptr<AlDevice> device_;
    SoundLibrary& library_;
    std::vector<Channel> channels_;
};

}  // namespace engine::audio
