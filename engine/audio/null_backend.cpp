/*
 * Simulates playback with arithmetic on the frame length alone. Each channel holds a voice, whose
 * position moves in seconds, or a queue, whose pending buffers are used up in frames. Finished
 * buffers move from pending to played and stay there until take_played hands them over.
 */
#include "engine/audio/null_backend.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {
// Sums of frame lengths such as 1/60 s drift by far less than this; the end of a sound or
// buffer is reached when the clock is this close to it.
constexpr double kTimeSlack = 1e-9;
}  // namespace

NullBackend::NullBackend(SoundLibrary& library, int channels)
    : library_(library), channels_(channels) {}

double NullBackend::advance(double frame_seconds) {
    for (Channel& c : channels_) {
        if (c.paused) continue;
        if (c.voice) advance_voice(c, frame_seconds);
        if (c.playing) advance_queue(c, frame_seconds);
    }
    return frame_seconds;
}

void NullBackend::advance_voice(Channel& c, double seconds) {
    c.position += seconds * c.pitch;
    if (c.position + kTimeSlack < c.length) return;
    if (!c.loop || c.length <= 0) {
        c.ended = true;
        c.position = c.length;
        return;
    }
    // A 2 s loop at 1.9 s stepped by 0.3 s reaches 2.2 s and wraps to 0.2 s. Within the slack just
    // short of the end the subtraction dips below 0, hence the max.
    c.position =
        std::max(0.0, c.position - c.length * std::floor((c.position + kTimeSlack) / c.length));
}

void NullBackend::advance_queue(Channel& c, double seconds) {
    c.consumed += seconds * c.sample_rate;
    // With buffers of 100 and 300 frames and 250 consumed, the first is played and 150 carry over
    // into the second, so one long step can finish several buffers.
    while (!c.pending.empty() &&
           c.pending.front().frames <= c.consumed + kTimeSlack * c.sample_rate) {
        c.consumed -= static_cast<double>(c.pending.front().frames);
        c.played.push_back(c.pending.front().buffer);
        c.pending.pop_front();
    }
    // A queue that runs dry stops, and buffers added later wait for another play_queue.
    if (c.pending.empty()) c.playing = false, c.consumed = 0;
}

bool NullBackend::start_voice(int channel, const VoiceStart& start) {
    const SoundInfo* info = library_.info(start.sound);
    if (!info) return false;
    Channel& c = channels_[channel];
    // Wipes whatever the channel's last user left, such as ended or paused.
    c = {};
    c.voice = true;
    c.loop = start.loop;
    c.pitch = start.pitch;
    c.length = info->seconds();
    c.position = start.offset_seconds;
    return true;
}

bool NullBackend::open_queue(int channel, int sample_rate, int layout) {
    Channel& c = channels_[channel];
    c = {};
    c.sample_rate = sample_rate;
    c.layout = layout;
    return true;
}

bool NullBackend::queue_buffer(int channel, int buffer, std::span<const std::int16_t> samples) {
    Channel& c = channels_[channel];
    c.pending.push_back({buffer, samples.size() / c.layout});
    return true;
}

void NullBackend::play_queue(int channel) {
    Channel& c = channels_[channel];
    c.paused = false;
    c.playing = !c.pending.empty();
}

void NullBackend::stop_queue(int channel) {
    Channel& c = channels_[channel];
    // Unheard buffers are reported as played too, in queue order after those already finished.
    for (const Pending& p : c.pending) c.played.push_back(p.buffer);
    c.pending.clear();
    c.playing = c.paused = false;
    c.consumed = 0;
}

void NullBackend::take_played(int channel, std::vector<int>& buffers) {
    Channel& c = channels_[channel];
    buffers.insert(buffers.end(), c.played.begin(), c.played.end());
    c.played.clear();
}

}  // namespace engine::audio
