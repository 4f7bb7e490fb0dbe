/*
 * Plays a PcmSource through four buffers that go round between free_ and queued_. Each update
 * takes back the played buffers, fills them with the next frames and restarts the source if it ran
 * dry. Every queued buffer remembers which frame it starts with, and position relies on that. seek
 * empties the queue and fills it anew, and the constructor uses it for the first fill.
 */
#include "engine/audio/al_stream.h"

#include <cmath>

#include "engine/audio/al_format.h"

namespace engine::audio {

AlStream::AlStream(ALuint source, std::unique_ptr<PcmSource> pcm, const VoiceStart& start)
    : source_(source),
      pcm_(std::move(pcm)),
      format_(al_format(pcm_->channels())),
      loop_(start.loop),
      scratch_(kBufferFrames * pcm_->channels()) {
    alGetError();
    if (format_ != 0) alGenBuffers(kBuffers, buffers_.data());
    if (format_ == 0 || alGetError() != AL_NO_ERROR) {
        // Zeroed ids tell the destructor that there is nothing to delete.
        buffers_ = {};
        ok_ = false;
        return;
    }
    free_.assign(buffers_.begin(), buffers_.end());
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(start.gain));
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(start.pitch));
    seek(start.offset_seconds);
    ok_ = alGetError() == AL_NO_ERROR;
}

AlStream::~AlStream() {
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    if (buffers_[0]) alDeleteBuffers(kBuffers, buffers_.data());
}

void AlStream::reclaim_played() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !queued_.empty(); --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        free_.push_back(buffer);
        queued_.pop_front();
    }
}

// A buffer never spans the seam of a loop, because the rewind happens only after a read that gave
// nothing. The start returned is thus true for the whole buffer.
std::size_t AlStream::next_frames(std::int64_t& start) {
    start = pcm_->position();
    std::size_t frames = pcm_->read(scratch_);
    // A loop reads from the start again; a stream that gives nothing from its start never would.
    if (frames == 0 && loop_ && start > 0 && pcm_->seek(0)) {
        start = 0;
        frames = pcm_->read(scratch_);
    }
    return frames;
}

void AlStream::refill() {
    while (!free_.empty() && !input_done_) {
        std::int64_t start = 0;
        std::size_t frames = next_frames(start);
        if (frames == 0) {
            input_done_ = true;
            break;
        }
        ALuint buffer = free_.back();
        free_.pop_back();
        alBufferData(buffer, format_, scratch_.data(),
                     static_cast<ALsizei>(frames * pcm_->channels() * 2), pcm_->sample_rate());
        alSourceQueueBuffers(source_, 1, &buffer);
        queued_.push_back({buffer, start, static_cast<ALint>(frames)});
    }
}

void AlStream::play_if_due() {
    ALint state = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    // The source is left alone while it plays, since alSourcePlay would start it again from its
    // first buffer.
    if (!paused_ && !queued_.empty() && state != AL_PLAYING) alSourcePlay(source_);
}

void AlStream::update() {
    // Reclaiming goes first: it frees buffers for refill, and a source that ran dry must not
    // replay old ones.
    reclaim_played();
    refill();
    play_if_due();
}

double AlStream::position() const {
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    // The offset counts from the first buffer still queued, across the later ones.
    for (const Queued& q : queued_) {
        // In a loop of 10000 frames, the last buffer may hold 1808 and the next start at 0. An
        // offset of 2000 passes the first and lands on frame 192 of the second.
        if (offset < q.frames) return static_cast<double>(q.start + offset) / pcm_->sample_rate();
        offset -= q.frames;
    }
    return static_cast<double>(pcm_->position()) / pcm_->sample_rate();
}

void AlStream::seek(double seconds) {
    // Rewound rather than stopped: a stopped source counts every buffer as played, even fresh ones.
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    for (const Queued& q : queued_) free_.push_back(q.buffer);
    queued_.clear();
    // A failed seek counts as the end of the input: nothing is queued and ended() turns true. A
    // good one lets a finished stream play again.
    input_done_ =
        !pcm_->seek(static_cast<std::int64_t>(std::llround(seconds * pcm_->sample_rate())));
    refill();
    play_if_due();
}

void AlStream::set_paused(bool paused) {
    paused_ = paused;
    if (paused)
        alSourcePause(source_);
    else
        play_if_due();
}

}  // namespace engine::audio
