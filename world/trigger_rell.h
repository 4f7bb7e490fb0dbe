#pragma once
// Where the skeleton's voice teases the human on the way to the king: walking in shows his line.

#include "world/trigger.h"

class trigger_rell : public trigger {
    WYRD_OBJECT(trigger_rell, trigger)
public:
    void on_user(int event) override;
};
