#include "engine/audio/gain_fade.h"

namespace engine::audio {
namespace {
// Frame lengths such as 1/60 s do not add up exactly; a fade this close to its end is at its end.
constexpr double kTimeSlack = 1e-9;
}  // namespace

void GainFade::start(double target, double seconds) {
    from_ = value();
    to_ = target;
    duration_ = seconds > 0 ? seconds : 0;
    elapsed_ = 0;
}

void GainFade::advance(double seconds) {
    if (!settled()) elapsed_ += seconds;
}

bool GainFade::settled() const {
    return elapsed_ + kTimeSlack >= duration_;
}

double GainFade::value() const {
    return settled() ? to_ : from_ + (to_ - from_) * (elapsed_ / duration_);
}

}  // namespace engine::audio
