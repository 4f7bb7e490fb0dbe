/*
 * Defines the phone contacts: the base destroys itself on any event, and the derived contact
 * answers a call with a sound and a queued dialog first. Its base call comes last because it ends
 * the instance.
 */
#include "text/phone.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(phone, PHONE_BASE);

void phone::on_user(int) {
    engine::rt().destroy(this);
}

class phone_maelis : public phone {
    WYRD_OBJECT(phone_maelis, phone)
public:
    void on_create() override { _name = "Maelis's Phone"; }
    void on_user(int event) override {
        if (event == PHONE_EVENT_CALL) {
            engine::audio::play_sound(engine::sound_number("snd_phone_call"), 1, false);
            Dialog_Add("* Dialing...{pause}{clear}* ...{pause}{clear}* Nobody picked up.");
            Dialog_Start();
        }
        phone::on_user(event);
    }
};
WYRD_REGISTER_OBJECT(phone_maelis, 1010);
