#pragma once
// The machine the game runs on: window and display, video, sound and input
// devices. Headless runs use the null backends: no window, no GL, no sound
// card, and the same game logic.

#include <memory>
#include <string>

namespace engine {

enum class VideoMode { None, Window, Offscreen };
enum class AudioMode { Null, Device, Loopback };

struct PlatformOptions {
    VideoMode video = VideoMode::None;
    AudioMode audio = AudioMode::Null;
    std::string asset_dir;  // empty: "assets" beside the executable
    std::string caption = "wyrdfold";
    int window_width = 640, window_height = 480;
    int display_width = 1920, display_height = 1080;  // what the null display reports
    bool vsync = true;
};

class Platform {
public:
    explicit Platform(const PlatformOptions& options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    const PlatformOptions& options() const { return options_; }
    // Window, keyboard, mouse and gamepad events into the input queue; false once the window
    // closes.
    bool pump_events();
    // True when the assets loaded; otherwise error says why.
    bool assets_ok() const { return assets_ok_; }
    const std::string& asset_error() const { return asset_error_; }
    // True when the window and GL context asked for are there; otherwise the run
    // goes on headless (drawing as in VideoMode::None) and error says why.
    bool video_ok() const { return video_ok_; }
    const std::string& video_error() const { return video_error_; }

private:
    void open_video();

    PlatformOptions options_;
    bool assets_ok_ = false;
    std::string asset_error_;
    bool video_ok_ = false;
    std::string video_error_;
    std::unique_ptr<class SdlVideo> video_;
    std::unique_ptr<class SdlEvents> events_;
};

Platform* current_platform();

}  // namespace engine
