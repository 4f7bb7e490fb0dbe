#pragma once
// The OpenAL device and context: the sound card's default output, or a
// loopback device that mixes only when asked, one game frame at a time, so
// that what is heard follows the frame clock exactly.

#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

class AlDevice {
public:
    static std::unique_ptr<AlDevice> open_default(std::string& error);
    static std::unique_ptr<AlDevice> open_loopback(std::string& error);
    ~AlDevice();
    AlDevice(const AlDevice&) = delete;
    AlDevice& operator=(const AlDevice&) = delete;

    // Mixes a frame on a loopback device; returns the seconds that passed on this device's
    // clock: the frame itself for loopback, real time for the sound card.
    double advance(double frame_seconds);

private:
    AlDevice() = default;
    bool make_context(const ALCint* attributes, std::string& error);

    static constexpr int kLoopbackRate = 44100;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    LPALCRENDERSAMPLESSOFT render_ = nullptr;  // set on a loopback device only
    double frames_due_ = 0;                    // the part of a frame not yet mixed
    std::vector<ALshort> mix_;
    std::chrono::steady_clock::time_point last_advance_ = std::chrono::steady_clock::now();
};

}  // namespace engine::audio
