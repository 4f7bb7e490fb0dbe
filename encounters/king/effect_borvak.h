#pragma once
// The backdrop behind the king: bands of colour that wave slowly, with rising
// embers or falling bones, the upper bands alone, an inversion of the whole
// screen, or a rainbow, by its mode `rtx` (BACKDROP_MODE_*). Turns and the king
// write `rtx` and slide the bands vertically with `effecty`.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class effect_borvak : public engine::Instance {
    WYRD_OBJECT(effect_borvak, engine::Instance)
public:
    double rtx = 0;
    WYRD_FIELD(rtx);
    double effecty = 0;
    WYRD_FIELD(effecty);
    double tl1 = 0;  // frames, back to 0 past 1800
    WYRD_FIELD(tl1);
    double colo = 0;  // hue of the lower bands
    WYRD_FIELD(colo);

    void on_create() override;
    void on_draw() override;
    void on_draw_gui() override;

private:
    void draw_lower_bands() const;
    void draw_upper_bands() const;
    void draw_rainbow();
    void emit();
};
