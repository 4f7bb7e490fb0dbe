#pragma once
// A play queue on an OpenAL source: buffers of PCM the game hands over, each
// reported once it has been played.

#include <AL/al.h>

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

namespace engine::audio {

class AlQueue {
public:
    AlQueue(ALuint source, ALenum format, int sample_rate);
    ~AlQueue();
    AlQueue(const AlQueue&) = delete;
    AlQueue& operator=(const AlQueue&) = delete;

    bool add(int id, std::span<const std::int16_t> samples);
    void play();
    bool playing() const;  // paused counts
    void stop();
    void set_paused(bool paused);
    // Gathers what finished since the last call, in the order it was queued.
    void take_played(std::vector<int>& ids);

private:
    struct Pending {
        ALuint buffer = 0;
        int id = 0;
    };
    ALint state() const;
    void reclaim_played();

    ALuint source_;
    ALenum format_;
    int sample_rate_;
    std::deque<Pending> pending_;
    std::vector<int> played_;
    // Buffers were queued after the source stopped. OpenAL then counts every buffer as
    // played, so until the next play only the bookkeeping here knows better.
    bool queued_after_stop_ = false;
};

}  // namespace engine::audio
