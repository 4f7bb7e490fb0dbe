#pragma once
// A pillar standing on the floor of a room. It is a wall where its foot stands and
// is sorted among the characters by that foot, so the human in front of it covers
// its foot while its shaft shows above, and the human behind it is hidden by it.

#include "battle/block.h"

class pillar : public block {
    WYRD_OBJECT(pillar, block)
public:
    void on_create() override;
    void on_draw() override { draw_self(); }
};
