/*
 * Maps voices and play queues onto a fixed set of backend channels. Starting either one claims a
 * channel, if need be from a weaker voice, and marks it busy once the backend accepts. The
 * per-frame update moves the backend clock, drops ended voices, steps fades and collects played
 * buffers, which wait in events_ until take_events. A voice that has run out therefore still
 * counts as playing until the next update.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/pcm_source.h"

namespace engine::audio {
namespace {

// Far enough apart for any game's use, and inside what every backend mixes cleanly.
constexpr double kMinPitch = 1.0 / 256;
constexpr double kMaxPitch = 8;

// Gains below 0 (and NaN) are silence.
double as_gain(double gain) {
    return std::isfinite(gain) ? std::max(gain, 0.0) : 0.0;
}
bool queue_layout(int channels) {
    return channels == 1 || channels == 2 || channels == 6;
}

}  // namespace

// Numbers below kFirstVoiceId are read as sound assets and voice ids count up from it, so one int
// can name either.
bool Mixer::Voice::answers_to(int id_or_sound) const {
    return id == id_or_sound || (id_or_sound < kFirstVoiceId && sound == id_or_sound);
}

Mixer::Mixer(std::unique_ptr<SoundLibrary> library, std::unique_ptr<Backend> backend)
    : library_(std::move(library)),
      backend_(std::move(backend)),
      channel_busy_(backend_->channel_count(), false),
      next_voice_(kFirstVoiceId) {}

// library_ is declared before backend_, so it is destroyed after the backend that refers to it.
Mixer::~Mixer() {
    for (std::size_t c = 0; c < channel_busy_.size(); ++c)
        if (channel_busy_[c]) backend_->release(static_cast<int>(c));
}

template <class Visit>
void Mixer::for_each_voice(int id, Visit visit) {
    for (Voice& v : voices_)
        if (v.answers_to(id)) visit(v);
}

template <class Test>
bool Mixer::any_voice(int id, Test test) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.answers_to(id) && test(v); });
}

const Mixer::Voice* Mixer::newest_voice(int id) const {
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->answers_to(id)) return &*it;
    return nullptr;
}

Mixer::Voice* Mixer::voice(int id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

Mixer::Queue* Mixer::queue(int id) {
    auto it =
        std::find_if(queues_.begin(), queues_.end(), [&](const Queue& q) { return q.id == id; });
    return it == queues_.end() ? nullptr : &*it;
}

// With every channel busy and voices of priority 5, 3 and 3, a request of 3 takes the older 3,
// while a request of 2 gets -1. The channel comes back unmarked, so the caller must set
// channel_busy_ once the backend has accepted it.
int Mixer::claim_channel(int priority) {
    auto free = std::find(channel_busy_.begin(), channel_busy_.end(), false);
    if (free != channel_busy_.end()) return static_cast<int>(free - channel_busy_.begin());
    // The first of the lowest priority is the oldest of them.
    auto weakest =
        std::min_element(voices_.begin(), voices_.end(),
                         [](const Voice& a, const Voice& b) { return a.priority < b.priority; });
    // voices_ is empty here when queues hold every channel; a queue is not displaced.
    if (weakest == voices_.end() || weakest->priority > priority) return -1;
    // Copied first, since end_voice erases the element the iterator points to.
    int channel = weakest->channel;
    end_voice(weakest);
    return channel;
}

void Mixer::end_voice(std::vector<Voice>::iterator it) {
    backend_->release(it->channel);
    channel_busy_[it->channel] = false;
    voices_.erase(it);
}

template <class Test>
void Mixer::end_voices_if(Test test) {
    // Going backwards, an erase shifts only voices already tested, so none is skipped and the
    // start order is kept.
    for (std::size_t i = voices_.size(); i-- > 0;)
        if (test(voices_[i])) end_voice(voices_.begin() + static_cast<std::ptrdiff_t>(i));
}

// In a 2 s sound, 5 s becomes 1 s when looping and 2 s, the very end, when not. An unknown sound
// has length 0 and gives 0.
double Mixer::inside_sound(int sound, bool loop, double seconds) {
    double length = this->length(sound);
    if (!(seconds > 0)) return 0;  // negative and NaN alike
    if (!loop || length <= 0) return std::min(seconds, length);
    return std::fmod(seconds, length);
}

int Mixer::play(int sound, int priority, bool loop, double offset_seconds) {
    // Checked before claiming a channel, so an unknown sound cannot cost another voice its place.
    if (!library_->info(sound)) return -1;
    int channel = claim_channel(priority);
    if (channel < 0) return -1;
    VoiceStart start{sound, loop, inside_sound(sound, loop, offset_seconds), 1, 1};
    if (!backend_->start_voice(channel, start)) return -1;
    channel_busy_[channel] = true;
    Voice v;
    v.id = next_voice_++;
    v.sound = sound;
    v.channel = channel;
    v.priority = priority;
    v.loop = loop;
    voices_.push_back(v);
    return v.id;
}

void Mixer::stop(int id) {
    end_voices_if([&](const Voice& v) { return v.answers_to(id); });
}

void Mixer::set_voice_paused(Voice& v, bool paused) {
    if (v.paused != paused) backend_->set_paused(v.channel, paused);
    v.paused = paused;
}

void Mixer::pause(int id) {
    for_each_voice(id, [&](Voice& v) { set_voice_paused(v, true); });
}

void Mixer::resume(int id) {
    for_each_voice(id, [&](Voice& v) { set_voice_paused(v, false); });
}

void Mixer::stop_all() {
    end_voices_if([](const Voice&) { return true; });
    // Queues stay open after this. Clearing paused keeps a later resume_all from touching them,
    // and collecting at once puts the buffers the backend reports into events_ without waiting for
    // update.
    for (Queue& q : queues_) {
        backend_->stop_queue(q.channel);
        q.paused = false;
        collect_played(q);
    }
}

void Mixer::pause_all() {
    for (Voice& v : voices_) set_voice_paused(v, true);
    for (Queue& q : queues_) {
        // Only queues that are playing get the flag, so resume_all leaves an idle queue alone.
        if (q.paused || !backend_->queue_playing(q.channel)) continue;
        backend_->set_paused(q.channel, true);
        q.paused = true;
    }
}

// Also resumes voices that were paused one by one with pause.
void Mixer::resume_all() {
    for (Voice& v : voices_) set_voice_paused(v, false);
    for (Queue& q : queues_) {
        if (q.paused) backend_->set_paused(q.channel, false);
        q.paused = false;
    }
}

bool Mixer::is_playing(int id) const {
    return any_voice(id, [](const Voice&) { return true; });
}

bool Mixer::is_paused(int id) const {
    return any_voice(id, [](const Voice& v) { return v.paused; });
}

void Mixer::set_gain(int id, double gain, double time_ms) {
    for_each_voice(id, [&](Voice& v) {
        // The fade starts from the current gain, so with a time above 0 the backend is sent that
        // value now and update moves it; with 0 it gets the target at once.
        v.gain.start(as_gain(gain), time_ms / 1000);
        backend_->set_gain(v.channel, v.gain.value());
    });
}

double Mixer::gain(int id) const {
    const Voice* v = newest_voice(id);
    return v ? v->gain.value() : 0;
}

void Mixer::set_pitch(int id, double pitch) {
    if (!std::isfinite(pitch)) return;
    pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    for_each_voice(id, [&](Voice& v) {
        v.pitch = pitch;
        backend_->set_pitch(v.channel, pitch);
    });
}

double Mixer::pitch(int id) const {
    const Voice* v = newest_voice(id);
    return v ? v->pitch : 1;
}

// Takes a voice id only: an asset number is not looked up among the sounds and gives 0.
double Mixer::position(int id) {
    Voice* v = voice(id);
    return v ? backend_->voice_position(v->channel) : 0;
}

void Mixer::set_position(int id, double seconds) {
    Voice* v = voice(id);
    if (v) backend_->set_voice_position(v->channel, inside_sound(v->sound, v->loop, seconds));
}

double Mixer::length(int sound) {
    const SoundInfo* info = library_->info(sound);
    return info ? info->seconds() : 0;
}

std::vector<int> Mixer::playing_sounds() const {
    std::vector<int> sounds;
    sounds.reserve(voices_.size());
    for (const Voice& v : voices_) sounds.push_back(v.sound);
    return sounds;
}

int Mixer::create_queue(int sample_rate, int channels) {
    if (sample_rate < 1 || sample_rate > kMaxSampleRate || !queue_layout(channels)) return -1;
    // A queue outranks every voice: the music it streams must not drop out for an effect.
    int channel = claim_channel(std::numeric_limits<int>::max());
    if (channel < 0 || !backend_->open_queue(channel, sample_rate, channels)) return -1;
    channel_busy_[channel] = true;
    queues_.push_back({next_queue_++, channel, channels, false});
    return queues_.back().id;
}

void Mixer::free_queue(int id) {
    Queue* q = queue(id);
    if (!q) return;
    backend_->release(q->channel);
    channel_busy_[q->channel] = false;
    // q points into queues_, so this erase comes after its last use; the event filter below goes
    // by id.
    queues_.erase(queues_.begin() + (q - queues_.data()));
    // A freed queue has nobody left to tell.
    std::erase_if(events_, [&](const AudioAsyncEvent& e) { return e.queue == id; });
}

int Mixer::queue_buffer(int id, std::span<const std::int16_t> samples) {
    Queue* q = queue(id);
    // Only whole frames are taken: 10 samples on a 6-channel queue are refused.
    if (!q || samples.empty() || samples.size() % q->channels != 0) return -1;
    // The number is used up even if the backend refuses the buffer, so numbers may have gaps.
    int buffer = next_buffer_++;
    return backend_->queue_buffer(q->channel, buffer, samples) ? buffer : -1;
}

void Mixer::play_queue(int id) {
    Queue* q = queue(id);
    if (!q) return;
    q->paused = false;
    backend_->play_queue(q->channel);
}

bool Mixer::is_queue_playing(int id) {
    Queue* q = queue(id);
    return q && backend_->queue_playing(q->channel);
}

void Mixer::set_queue_gain(int id, double gain) {
    Queue* q = queue(id);
    if (!q) return;
    backend_->set_gain(q->channel, as_gain(gain));
}

void Mixer::collect_played(const Queue& q) {
    // NullBackend appends to this list, so anything left from the previous queue would be reported
    // again under this one.
    played_.clear();
    backend_->take_played(q.channel, played_);
    for (int buffer : played_) events_.push_back({q.id, buffer});
}

void Mixer::update(double frame_seconds) {
    // Fades follow the time the backend says has passed, which may differ from the frame length.
    double elapsed = backend_->advance(frame_seconds);
    // Ended voices go before the fade loop, so no gain is sent to a channel already released.
    end_voices_if([&](const Voice& v) { return backend_->voice_ended(v.channel); });
    for (Voice& v : voices_) {
        // Tested before advancing, so the step that completes a fade still sends its target.
        // Paused voices are not skipped: their fades keep moving.
        if (v.gain.settled()) continue;
        v.gain.advance(elapsed);
        backend_->set_gain(v.channel, v.gain.value());
    }
    for (const Queue& q : queues_) collect_played(q);
}

std::vector<AudioAsyncEvent> Mixer::take_events() {
    return std::exchange(events_, {});
}

}  // namespace engine::audio
