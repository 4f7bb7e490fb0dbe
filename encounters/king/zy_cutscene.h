#pragma once
// The king fight's black cut: for its length the screen is black, the king's music paused and the
// soul held still and untouchable, with a burst of noise as it begins and as it ends. The set-up
// sequence cuts between its set-ups the same way.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

constexpr double ZY_CUTSCENE_FRAMES = 10;

// The soul held still and untouchable, as in a cut and the first frames of a set-up, or let go.
void Cut_HoldSoul(bool held);
// The two edges of a cut, for whoever times one itself.
void BlackCut_Begin();
void BlackCut_End();

class zy_cutscene : public engine::Instance {
    WYRD_OBJECT(zy_cutscene, engine::Instance)
public:
    // Frames of black, read on the first step; whoever makes the cut may set it first.
    double length = ZY_CUTSCENE_FRAMES;
    WYRD_FIELD(length);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    // A cut taken away early (the room ends) still gives the screen, the music and the soul back.
    void on_cleanup() override;

private:
    void finish();
    bool timed_ = false, over_ = false;
};
