/*
 * Plays voices and queues through OpenAL, giving each channel one source that lives as long as the
 * backend. A voice puts an AlStream on that source, fed by PCM opened from the library, and a
 * queue puts an AlQueue there; later calls go to whichever the channel holds. release drops both
 * and keeps the source for the next user. Streams get their update from advance, so it has to keep
 * being called while voices play.
 */
#include "engine/audio/openal_backend.h"

#include "engine/audio/al_format.h"

namespace engine::audio {
namespace {

// Every sound is flat and centred: the game has no positional audio.
void make_flat(ALuint source) {
    // Relative to the listener, position 0, 0, 0 is the listener's own place, so moving the
    // listener changes nothing.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
}

}  // namespace

OpenAlBackend::OpenAlBackend(std::unique_ptr<AlDevice> device, SoundLibrary& library)
    : device_(std::move(device)), library_(library) {}

std::unique_ptr<OpenAlBackend> OpenAlBackend::open(std::unique_ptr<AlDevice> device,
                                                   SoundLibrary& library, int channels,
                                                   std::string& error) {
    std::unique_ptr<OpenAlBackend> backend(new OpenAlBackend(std::move(device), library));
    // Clears an error left by earlier calls, which the check after alGenSources would otherwise
    // take for its own.
    alGetError();
    for (int i = 0; i < channels; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out of sources is not a failure: asked for 64 and given 32, the backend goes on
        // with 32 channels. Only getting none is an error.
        if (alGetError() != AL_NO_ERROR) break;
        make_flat(source);
        backend->channels_.push_back({source, nullptr, nullptr});
    }
    if (backend->channels_.empty()) {
        error = "OpenAL gave no sources";
        return nullptr;
    }
    return backend;
}

OpenAlBackend::~OpenAlBackend() {
    // The stream and queue were built on the source, so they go before it is deleted. device_ is a
    // member and outlives this loop.
    for (Channel& c : channels_) {
        c.voice.reset();
        c.queue.reset();
        alDeleteSources(1, &c.source);
    }
}

double OpenAlBackend::advance(double frame_seconds) {
    double passed = device_->advance(frame_seconds);
    for (Channel& c : channels_)
        if (c.voice) c.voice->update();
    // Mixer::update steps its fades by this value, which comes from the device rather than from
    // the argument.
    return passed;
}

bool OpenAlBackend::start_voice(int channel, const VoiceStart& start) {
    std::unique_ptr<PcmSource> pcm = library_.open(start.sound);
    if (!pcm) return false;
    Channel& c = channels_[channel];
    c.voice = std::make_unique<AlStream>(c.source, std::move(pcm), start);
    // A stream that could not start is dropped, so the channel holds no voice when the caller gets
    // false.
    if (!c.voice->ok()) c.voice.reset();
    return c.voice != nullptr;
}

bool OpenAlBackend::voice_ended(int channel) {
    const Channel& c = channels_[channel];
    return c.voice && c.voice->ended();
}

double OpenAlBackend::voice_position(int channel) {
    const Channel& c = channels_[channel];
    return c.voice ? c.voice->position() : 0;
}

void OpenAlBackend::set_voice_position(int channel, double seconds) {
    if (channels_[channel].voice) channels_[channel].voice->seek(seconds);
}

bool OpenAlBackend::open_queue(int channel, int sample_rate, int layout) {
    ALenum format = al_format(layout);
    // A layout without an OpenAL format is refused before the channel is touched.
    if (format == 0) return false;
    Channel& c = channels_[channel];
    c.queue = std::make_unique<AlQueue>(c.source, format, sample_rate);
    return true;
}

bool OpenAlBackend::queue_buffer(int channel, int buffer, std::span<const std::int16_t> samples) {
    const Channel& c = channels_[channel];
    return c.queue && c.queue->add(buffer, samples);
}

void OpenAlBackend::play_queue(int channel) {
    if (channels_[channel].queue) channels_[channel].queue->play();
}

bool OpenAlBackend::queue_playing(int channel) {
    const Channel& c = channels_[channel];
    return c.queue && c.queue->playing();
}

void OpenAlBackend::stop_queue(int channel) {
    if (channels_[channel].queue) channels_[channel].queue->stop();
}

void OpenAlBackend::take_played(int channel, std::vector<int>& buffers) {
    if (channels_[channel].queue) channels_[channel].queue->take_played(buffers);
}

void OpenAlBackend::set_paused(int channel, bool paused) {
    Channel& c = channels_[channel];
    if (c.voice) c.voice->set_paused(paused);
    if (c.queue) c.queue->set_paused(paused);
}

void OpenAlBackend::set_gain(int channel, double gain) {
    // Gain sits on the source itself, so the same call serves a voice or a queue.
    alSourcef(channels_[channel].source, AL_GAIN, static_cast<ALfloat>(gain));
}

void OpenAlBackend::set_pitch(int channel, double pitch) {
    alSourcef(channels_[channel].source, AL_PITCH, static_cast<ALfloat>(pitch));
}

void OpenAlBackend::release(int channel) {
    channels_[channel].voice.reset();
    channels_[channel].queue.reset();
}

}  // namespace engine::audio
