#pragma once
// How many game steps a displayed frame runs: the game's steps a second (60 unless
// it changes them), whatever the display's refresh rate, catching up after a stall
// but never spiralling.

#include <chrono>

namespace engine {

class FrameClock {
public:
    explicit FrameClock(double steps_per_second, int max_catch_up = 4);
    // A new pace counts from the next step due, so a change never makes up for lost time.
    void set_rate(double steps_per_second);
    // Steps due since the last call.
    int steps_due();
    // Sleeps until the next step is due.
    void wait_for_next();
    // Steps a second over the last second, for the game's frame-rate readout.
    double measured_rate() const { return measured_; }

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> step_;
    int max_catch_up_;
    Clock::time_point next_;
    Clock::time_point window_start_;
    int window_steps_ = 0;
    double measured_;
};

}  // namespace engine
