/*
 * Keeps a list of buffer ids in step with the buffers queued on one OpenAL source. Buffers enter
 * at the back of pending_ in add, and reclaim_played moves the ids of processed ones to played_,
 * where take_played collects them. The source itself belongs to the caller and outlives the queue.
 */
#include "engine/audio/al_queue.h"

namespace engine::audio {

AlQueue::AlQueue(ALuint source, ALenum format, int sample_rate)
    : source_(source), format_(format), sample_rate_(sample_rate) {
    alSourcef(source_, AL_GAIN, 1);
    alSourcef(source_, AL_PITCH, 1);
}

AlQueue::~AlQueue() {
    alSourceRewind(source_);
    // Buffers still attached to a source cannot be deleted, so they are detached first.
    alSourcei(source_, AL_BUFFER, 0);
    for (const Pending& p : pending_) alDeleteBuffers(1, &p.buffer);
}

ALint AlQueue::state() const {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    return state;
}

// OpenAL unqueues the oldest buffer first, so the front of pending_ is the one it gives back.
// While fresh buffers wait on a stopped source, the processed count includes them and is not used.
void AlQueue::reclaim_played() {
    if (queued_after_stop_ && state() == AL_STOPPED) return;
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !pending_.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        played_.push_back(pending_.front().id);
        pending_.pop_front();
    }
}

bool AlQueue::add(int id, std::span<const std::int16_t> samples) {
    if (state() == AL_STOPPED) {
        // A queue only stops once it has played all it held.
        reclaim_played();
        queued_after_stop_ = true;
    }
    // Clears an older error, which would otherwise be taken for one of the calls below.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    alBufferData(buffer, format_, samples.data(), static_cast<ALsizei>(samples.size_bytes()),
                 sample_rate_);
    alSourceQueueBuffers(source_, 1, &buffer);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return false;
    }
    pending_.push_back({buffer, id});
    return true;
}

void AlQueue::play() {
    // Played buffers leave first, because starting a stopped source plays its queue from the front
    // and they would be heard again.
    reclaim_played();
    queued_after_stop_ = false;
    if (!pending_.empty() && state() != AL_PLAYING) alSourcePlay(source_);
}

bool AlQueue::playing() const {
    ALint s = state();
    return s == AL_PLAYING || s == AL_PAUSED;
}

void AlQueue::stop() {
    alSourceStop(source_);
    // Stopping a playing source marks all its buffers processed; with the flag cleared,
    // reclaim_played reports them all.
    queued_after_stop_ = false;
    reclaim_played();
}

void AlQueue::set_paused(bool paused) {
    ALint s = state();
    if (paused && s == AL_PLAYING) alSourcePause(source_);
    // Only a paused source is resumed, so this never starts a queue that has not been played.
    if (!paused && s == AL_PAUSED) alSourcePlay(source_);
}

void AlQueue::take_played(std::vector<int>& ids) {
    reclaim_played();
    ids.insert(ids.end(), played_.begin(), played_.end());
    played_.clear();
}

}  // namespace engine::audio
