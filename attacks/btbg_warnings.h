#pragma once
// Warnings before an attack: the colour preview, an eye that flashes the colours of the
// coming slashes in order with a ding each, hopping between two places; and a warning
// that only sounds.

#include <vector>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class btbg_flasheye : public engine::Instance {
    WYRD_OBJECT(btbg_flasheye, engine::Instance)
public:
    std::vector<double> attack{0};  // beam colour codes, one per coming slash
    WYRD_FIELD(attack);
    double time = 5;  // frames each colour shows
    WYRD_FIELD(time);
    double _index = 0;
    WYRD_FIELD(_index);
    double _clock = 0;
    WYRD_FIELD(_clock);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
};

// Sounds the king's warning every 5 frames until its creator's alarm 0 removes it.
class btbg_waring : public engine::Instance {
    WYRD_OBJECT(btbg_waring, engine::Instance)
public:
    void on_create() override;
    void on_alarm(int n) override;
};
