#include "core/phone.h"

#include "core/flag.h"
#include "core/item.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/dialog.h"

WYRD_REGISTER_OBJECT(phone, PHONE_BASE);

void phone::on_user(int) { engine::rt().destroy(this); }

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

namespace {

bool whole_in(double v, int count) { return v >= 0 && v < count && v == static_cast<int>(v); }

int phone_flag(double slot) { return FLAG_STATIC_PHONE + static_cast<int>(slot); }
int box_flag(double box, double slot) { return FLAG_STATIC_BOX + 10 * static_cast<int>(box) + static_cast<int>(slot); }
double flag_number(int slot) { return Flag_Get(FLAG_TYPE_STATIC, slot, 0).number(); }

// Valid entries slide to the front of their own list, keeping their order.
template <class Valid>
void compact(int first_flag, int count, Valid valid) {
    int write = 0;
    for (int i = 0; i < count; ++i) {
        double held = flag_number(first_flag + i);
        if (!valid(held)) continue;
        Flag_Set(FLAG_TYPE_STATIC, first_flag + i, -1);
        Flag_Set(FLAG_TYPE_STATIC, first_flag + write++, held);
    }
}

}  // namespace

// ---- phone book ----

bool Phone_IsValid(double object) {
    if (object != static_cast<int>(object) || !engine::ObjectRegistry::get().exists(static_cast<int>(object)))
        return false;
    int type = static_cast<int>(object);
    return type == PHONE_BASE || engine::ObjectRegistry::get().base_parent(type) == PHONE_BASE;
}

bool Phone_IsSlotValid(double slot) { return whole_in(slot, PHONE_SLOT_COUNT); }

double Phone_Get(double slot) { return Phone_IsSlotValid(slot) ? flag_number(phone_flag(slot)) : -1; }

bool Phone_Set(double slot, double contact) {
    if (!Phone_IsSlotValid(slot) || !(Phone_IsValid(contact) || contact == -1)) return false;
    Flag_Set(FLAG_TYPE_STATIC, phone_flag(slot), contact);
    return Phone_Update();
}

bool Phone_Update() {
    compact(FLAG_STATIC_PHONE, PHONE_SLOT_COUNT, Phone_IsValid);
    return true;
}

double Phone_GetNumber() {
    int n = 0;
    for (int slot = 0; slot < PHONE_SLOT_COUNT; ++slot) n += Phone_IsValid(Phone_Get(slot));
    return n;
}

std::string Phone_GetName(double contact) {
    if (!Phone_IsValid(contact)) return "";
    engine::Instance* inst = engine::rt().create(static_cast<int>(contact), 0, 0);
    std::string name = inst->field("_name").to_text();
    engine::rt().destroy(inst);
    return name;
}

// An object that is no phone is not stored; that is a refusal, so it answers 0.
bool Phone_Add(double contact) {
    if (!Phone_IsValid(contact) || Phone_GetNumber() >= PHONE_SLOT_COUNT) return false;
    return Phone_Set(Phone_GetNumber(), contact);
}

bool Phone_Remove(double slot) {
    if (!Phone_IsSlotValid(slot) || !Phone_IsValid(Phone_Get(slot))) return false;
    return Phone_Set(slot, -1);
}

bool Phone_CallEvent(double contact, double event, double slot) {
    if (!Phone_IsValid(contact) || !(Phone_IsSlotValid(slot) || slot == -1)) return false;
    engine::Instance* inst = engine::rt().create(static_cast<int>(contact), 0, 0);
    inst->set_field("_phone_slot", slot);
    engine::rt().user_event(*inst, static_cast<int>(event));
    return true;
}

// ---- storage boxes ----

bool Box_IsBoxSlotValid(double box) { return whole_in(box, BOX_COUNT); }
bool Box_IsSlotValid(double slot) { return whole_in(slot, BOX_SLOT_COUNT); }

double Box_Get(double box, double slot) {
    return Box_IsBoxSlotValid(box) && Box_IsSlotValid(slot) ? flag_number(box_flag(box, slot)) : -1;
}

bool Box_Set(double box, double slot, double item) {
    if (!Box_IsBoxSlotValid(box) || !Box_IsSlotValid(slot) || !(Item_IsValid(item) || item == -1)) return false;
    Flag_Set(FLAG_TYPE_STATIC, box_flag(box, slot), item);
    return Box_Update();
}

bool Box_Update() {
    for (int box = 0; box < BOX_COUNT; ++box) compact(box_flag(box, 0), BOX_SLOT_COUNT, Item_IsValid);
    return true;
}

double Box_GetNumber(double box) {
    if (!Box_IsBoxSlotValid(box)) return 0;
    int n = 0;
    for (int slot = 0; slot < BOX_SLOT_COUNT; ++slot) n += Item_IsValid(Box_Get(box, slot));
    return n;
}

bool Box_Add(double box, double item) {
    if (!Box_IsBoxSlotValid(box) || !Item_IsValid(item) || Box_GetNumber(box) >= BOX_SLOT_COUNT) return false;
    return Box_Set(box, Box_GetNumber(box), item);
}

bool Box_Remove(double box, double slot) {
    if (!Item_IsValid(Box_Get(box, slot))) return false;
    return Box_Set(box, slot, -1);
}

// ---- by name ----
WYRD_SCRIPT(Phone_IsValid) { return Phone_IsValid(a.number(0, -1)); }
WYRD_SCRIPT(Phone_IsSlotValid) { return Phone_IsSlotValid(a.number(0, -1)); }
WYRD_SCRIPT(Phone_Get) { return Phone_Get(a.number(0, -1)); }
WYRD_SCRIPT(Phone_Set) { return Phone_Set(a.number(0, -1), a.number(1, -2)); }
WYRD_SCRIPT(Phone_Update) { return Phone_Update(); }
WYRD_SCRIPT(Phone_GetNumber) { return Phone_GetNumber(); }
WYRD_SCRIPT(Phone_GetName) { return Phone_GetName(a.number(0, -1)); }
WYRD_SCRIPT(Phone_Add) { return Phone_Add(a.number(0, -1)); }
WYRD_SCRIPT(Phone_Remove) { return Phone_Remove(a.number(0, -1)); }
WYRD_SCRIPT(Phone_CallEvent) { return Phone_CallEvent(a.number(0, -1), a.number(1), a.number(2, -1)); }
WYRD_SCRIPT(Box_IsBoxSlotValid) { return Box_IsBoxSlotValid(a.number(0, -1)); }
WYRD_SCRIPT(Box_IsSlotValid) { return Box_IsSlotValid(a.number(0, -1)); }
WYRD_SCRIPT(Box_Get) { return Box_Get(a.number(0, -1), a.number(1, -1)); }
WYRD_SCRIPT(Box_Set) { return Box_Set(a.number(0, -1), a.number(1, -1), a.number(2, -2)); }
WYRD_SCRIPT(Box_Update) { return Box_Update(); }
WYRD_SCRIPT(Box_GetNumber) { return Box_GetNumber(a.number(0, -1)); }
WYRD_SCRIPT(Box_Add) { return Box_Add(a.number(0, -1), a.number(1, -1)); }
WYRD_SCRIPT(Box_Remove) { return Box_Remove(a.number(0, -1), a.number(1, -1)); }
