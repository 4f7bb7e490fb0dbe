#pragma once
// Queues the language question for the dialog box, without opening it.

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class set_player : public engine::Instance {
    WYRD_OBJECT(set_player, engine::Instance)
public:
    void on_create() override;
};
