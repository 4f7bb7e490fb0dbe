#pragma once
// The king's trident swipe: a run of slashes, one per entry of `attack`, each in its own beam
// colour (red always hurts, aqua a moving soul, orange a still one), mirrored from one slash
// to the next while the king's pose swings with it. Drawn straight to the screen.

#include <vector>

#include "battle/battle_bullet.h"
#include "core/hook.h"

// The one who swings the trident, the king: his pose follows the slashes, and with his mirror
// image shown he always swings from the same side.
class SwipeWielder {
public:
    virtual double swipe_mirror() const = 0;  // 1 while his mirror image is shown
    virtual double swipe_pose() const = 0;
    virtual void set_swipe_pose(double pose) = 0;
    virtual void set_swipe_frame(double frame) = 0;  // the slash's animation frame

protected:
    ~SwipeWielder() = default;
};
// The king in the fight, or nothing; the king fight installs it, and a swipe without him only
// slashes.
inline constinit Hook<SwipeWielder*()> Swipe_Wielder;

class bullet_swipe : public battle_bullet {
    WYRD_OBJECT(bullet_swipe, battle_bullet)
public:
    std::vector<double> attack{0};  // beam colour code of each slash, in order
    WYRD_FIELD(attack);
    double sped = 3;  // frames per animation frame; a slash lasts 7 of them
    WYRD_FIELD(sped);
    double wait = 0;  // frames of pause after each slash ends
    WYRD_FIELD(wait);
    double superwait = -1;  // pause counter: paused while 0 or above
    WYRD_FIELD(superwait);
    double superkill = 0;  // 1 adds 50 damage to every accepted hit
    WYRD_FIELD(superkill);
    double ran = 0;  // the side it starts on: 0 mirrored, 1 not
    WYRD_FIELD(ran);
    double _clock = 0;  // active frames
    WYRD_FIELD(_clock);
    double _index = 0;  // the present slash
    WYRD_FIELD(_index);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int event) override;
    void on_draw() override;

private:
    void slash();
    void end_of_slash(double slash_frames);
    double code() const;
    bool on_last() const;
    double frames_per_frame() const;
};
