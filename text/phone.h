#pragma once
// The phone objects: the base of every contact, and the one contact of the game, whose call
// shows a text. The phone book they fill is core/phone.h.

#include <string>

#include "core/phone.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

class phone : public engine::Instance {
    WYRD_OBJECT(phone, engine::Instance)
public:
    double _phone_slot = -1;
    WYRD_FIELD(_phone_slot);
    std::string _name = "Phone";
    WYRD_FIELD(_name);
    void on_user(int event) override;  // the base destroys the instance
};
