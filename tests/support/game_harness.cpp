/*
 * Gives a test its own working folder, platform and runtime, and takes them down in reverse. The
 * current directory and the input state belong to the whole process, so both are set on the way in
 * and put back on the way out.
 */
#include "tests/support/game_harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>

#include "engine/input/input.h"
#include "engine/runtime/object_type.h"

namespace {
std::filesystem::path fresh_folder() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("wyrdfold-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    // A folder left by an earlier process with the same id would make the symlink below fail.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::create_directory_symlink(std::filesystem::path(WYRDFOLD_SOURCE_DIR) / "locale",
                                              dir / "locale");
    return dir;
}
}  // namespace

GameHarness::GameHarness(const engine::PlatformOptions& platform) : options_(platform) {
    if (options_.asset_dir.empty()) options_.asset_dir = WYRDFOLD_ASSET_DIR;
    previous_cwd_ = std::filesystem::current_path();
    folder_ = fresh_folder();
    std::filesystem::current_path(folder_);
    engine::input::reset();
    platform_ = std::make_unique<engine::Platform>(options_);
    runtime_ = std::make_unique<engine::Runtime>(engine::Runtime::Options{});
}

GameHarness::~GameHarness() {
    // Reset by hand, since members would otherwise die after this body, when their folder is
    // already gone.
    runtime_.reset();
    platform_.reset();
    engine::input::reset();
    std::filesystem::current_path(previous_cwd_);
    std::error_code ec;
    // Removes the locale link, not the files behind it; the error code keeps a failed removal from
    // throwing in a destructor.
    std::filesystem::remove_all(folder_, ec);
}

void GameHarness::frames(int n) {
    for (int i = 0; i < n; ++i) runtime_->step();
}

void GameHarness::key(int key, bool down) {
    engine::input::queue_key(key, down);
}

void GameHarness::tap(int k) {
    key(k, true);
    frames(1);
    // Queued after the step, so the release waits for the next frame.
    key(k, false);
}

engine::Instance* GameHarness::create_named(std::string_view object, double x, double y) {
    const engine::ObjectType* type = engine::ObjectRegistry::get().find(object);
    EXPECT_NE(type, nullptr) << "no object " << object;
    return type ? runtime_->create(type->number, x, y) : nullptr;
}

void GameHarness::relaunch() {
    // The old runtime goes first, so the two never exist together.
    runtime_.reset();
    runtime_ = std::make_unique<engine::Runtime>(engine::Runtime::Options{});
}
