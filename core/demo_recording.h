#pragma once
// The packed form of a demo recording, as base64 text in the demo flag: the random seed,
// the recorded input ids, the frame count, then per frame the frame rate and each input's state.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct DemoRecording {
    std::uint32_t seed = 0;
    std::vector<std::uint8_t> inputs;
    std::uint32_t frames = 0;
    // frames × (1 + inputs) bytes: each frame's rate, then the states in the order of inputs.
    std::vector<std::uint8_t> samples;

    size_t frame_size() const { return 1 + inputs.size(); }
};

// Nothing when the text is no canonical base64 or promises more frames than it holds;
// bytes after the last frame are ignored.
std::optional<DemoRecording> read_demo_recording(std::string_view text);
std::string write_demo_recording(const DemoRecording& recording);
