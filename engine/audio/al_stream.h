#pragma once
// A voice on an OpenAL source, fed a few buffers ahead from its samples.
// Looping happens here, by reading the samples from the start again, so music
// and effects loop the same way and the position stays exact across the seam.

#include <AL/al.h>

#include <array>
#include <deque>

#include "engine/audio/backend.h"
#include "engine/audio/pcm_source.h"

namespace engine::audio {

class AlStream {
public:
    // Starts playing at once; check ok() for whether OpenAL took the samples.
    AlStream(ALuint source, std::unique_ptr<PcmSource> pcm, const VoiceStart& start);
    ~AlStream();
    AlStream(const AlStream&) = delete;
    AlStream& operator=(const AlStream&) = delete;

    bool ok() const { return ok_; }
    // After each mix: takes back what was played, queues more, restarts a source that ran dry.
    void update();
    // Every sample heard, nothing more to come.
    bool ended() const { return input_done_ && queued_.empty(); }
    double position() const;
    void seek(double seconds);
    void set_paused(bool paused);

private:
    static constexpr int kBuffers = 4;
    static constexpr std::size_t kBufferFrames = 4096;
    struct Queued {
        ALuint buffer = 0;
        std::int64_t start = 0;  // the frame of the samples it begins with
        ALint frames = 0;
    };
    void reclaim_played();
    void refill();
    // Fills the scratch with the next frames, from the start again when a loop ends.
    std::size_t next_frames(std::int64_t& start);
    void play_if_due();

    ALuint source_;
    std::unique_ptr<PcmSource> pcm_;
    ALenum format_;
    bool loop_;
    bool paused_ = false;
    bool input_done_ = false;
    bool ok_ = true;
    std::array<ALuint, kBuffers> buffers_{};
    std::vector<ALuint> free_;
    std::deque<Queued> queued_;
    std::vector<std::int16_t> scratch_;
};

}  // namespace engine::audio
