/*
 * Opens an OpenAL device with a current context and keeps its clock. Both factories fill a
 * half-built object step by step and return null with a reason when a step fails; the destructor
 * then undoes just the steps that were done. Whether render_ is set decides how advance works: it
 * measures real time without it, and mixes a counted number of sample frames with it.
 */
#include "engine/audio/al_device.h"

#include <cmath>

namespace engine::audio {

std::unique_ptr<AlDevice> AlDevice::open_default(std::string& error) {
    std::unique_ptr<AlDevice> d(new AlDevice());
    d->device_ = alcOpenDevice(nullptr);
    if (!d->device_) {
        error = "no sound device could be opened";
        return nullptr;
    }
    return d->make_context(nullptr, error) ? std::move(d) : nullptr;
}

std::unique_ptr<AlDevice> AlDevice::open_loopback(std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "this OpenAL has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
        alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    std::unique_ptr<AlDevice> d(new AlDevice());
    d->render_ = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    // A missing entry point leaves the device null, so one check below covers that and a failed
    // open.
    d->device_ = open && supported && d->render_ ? open(nullptr) : nullptr;
    if (!d->device_ || !supported(d->device_, kLoopbackRate, ALC_STEREO_SOFT, ALC_SHORT_SOFT)) {
        error = "the loopback device could not be made";
        return nullptr;
    }
    // Pairs of name and value, ended by a zero. They ask for the same layout that was just found
    // supported and that advance renders: 16-bit stereo.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 0};
    return d->make_context(attributes, error) ? std::move(d) : nullptr;
}

// A context that was created but could not be made current stays in context_, for the destructor
// to destroy.
bool AlDevice::make_context(const ALCint* attributes, std::string& error) {
    context_ = alcCreateContext(device_, attributes);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        error = "the sound device refused a mixing context";
        return false;
    }
    return true;
}

AlDevice::~AlDevice() {
    if (context_) {
        // The order matters: a context should not be current when it is destroyed, and
        // alcCloseDevice refuses a device that still has contexts.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) alcCloseDevice(device_);
}

double AlDevice::advance(double frame_seconds) {
    if (!render_) {
        auto now = std::chrono::steady_clock::now();
        double passed = std::chrono::duration<double>(now - last_advance_).count();
        last_advance_ = now;
        return passed;
    }
    // The fraction left over is carried to the next call. At 1/144 s a frame is due 306.25
    // samples, so the calls mix 306, 306, 306 and then 307.
    frames_due_ += frame_seconds * kLoopbackRate;
    // Rounded so that frames of 1/60 s at 44,100 Hz give 735 every time, not 734 now and then.
    auto frames = static_cast<ALCsizei>(std::floor(frames_due_ + 1e-6));
    if (frames <= 0) return frame_seconds;
    frames_due_ -= frames;
    // Two samples, left and right, for each frame.
    mix_.resize(static_cast<std::size_t>(frames) * 2);
    render_(device_, mix_.data(), frames);
    return frame_seconds;
}

}  // namespace engine::audio
