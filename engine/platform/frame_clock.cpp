#include "engine/platform/frame_clock.h"

#include <thread>

namespace engine {

FrameClock::FrameClock(double steps_per_second, int max_catch_up)
    : step_(1.0 / steps_per_second),
      max_catch_up_(max_catch_up),
      next_(Clock::now()),
      window_start_(next_),
      measured_(steps_per_second) {}

void FrameClock::set_rate(double steps_per_second) {
    if (steps_per_second > 0) step_ = std::chrono::duration<double>(1.0 / steps_per_second);
}

int FrameClock::steps_due() {
    auto now = Clock::now();
    int due = 0;
    while (now >= next_ && due < max_catch_up_) {
        next_ += std::chrono::duration_cast<Clock::duration>(step_);
        ++due;
    }
    if (now >= next_) next_ = now;  // too far behind: drop the rest rather than spiral
    window_steps_ += due;
    if (now - window_start_ >= std::chrono::seconds(1)) {
        measured_ = window_steps_ / std::chrono::duration<double>(now - window_start_).count();
        window_steps_ = 0;
        window_start_ = now;
    }
    return due;
}

void FrameClock::wait_for_next() {
    std::this_thread::sleep_until(next_);
}

}  // namespace engine
