#pragma once
// Runs the real game headless for a test: a fresh working folder holding the
// game's locale files, a null platform, and the runtime from its first room.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/platform.h"
#include "engine/runtime/runtime.h"

class GameHarness {
public:
    // A fresh folder per harness; save files written there are gone with it.
    explicit GameHarness(const engine::PlatformOptions& platform = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    void frames(int n);
    void tap(int key);  // down for one frame, up from the next
    void key(int key, bool down);
    engine::Runtime& runtime() { return *runtime_; }
    // An instance of the object named, as texts and scripts reach objects by their names; a test
    // failure and nullptr where the game has no such object.
    engine::Instance* create_named(std::string_view object, double x = 0, double y = 0);
    // A new runtime in the same folder, as if the game were started again.
    void relaunch();
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path previous_cwd_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Platform> platform_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::PlatformOptions options_;
};
