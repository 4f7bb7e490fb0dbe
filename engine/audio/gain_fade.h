#pragma once
// A gain that moves in a straight line to a target over a time.

namespace engine::audio {

class GainFade {
public:
    explicit GainFade(double gain = 1) : from_(gain), to_(gain) {}

    // From wherever the gain is now; seconds of 0 or less jump at once.
    void start(double target, double seconds);
    void advance(double seconds);
    double value() const;
    bool settled() const;

private:
    double from_, to_;
    double duration_ = 0, elapsed_ = 0;
};

}  // namespace engine::audio
