/*
 * Holds the end that the items share and builds their message texts. The base on_user acts on a
 * drop and then destroys the instance whatever the event, so a subclass does its own work first
 * and calls the base last. The texts put a define of ITEM or HP in front of the language string,
 * so the value is set before that string is typed.
 */
#include "text/item.h"

#include "core/lang.h"
#include "core/player.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"
#include "text/dialog.h"
#include "text/escape.h"

WYRD_REGISTER_OBJECT(item, ITEM_BASE);

namespace {

std::string define_item(const std::string& name) {
    return Text_DefineText("ITEM", name);
}

}  // namespace

void item::on_user(int event) {
    if (event == ITEM_EVENT_DROP) {
        long long r = engine::rng().irandom(18);
        // Results 0 to 3 pick messages 1 to 4, and anything higher picks the common message 0.
        int message = r > 3 ? 0 : static_cast<int>(r) + 1;
        Dialog_Add(define_item(_name) + Lang_GetString("item.drop." + std::to_string(message)));
        Dialog_Start();
        Item_Remove(_item_slot);
    }
    engine::rt().destroy(this);
}

std::string Item_GetTextHeal(double heal, bool line) {
    // Judged by the HP at the moment of the call, so healing before or after it can change the
    // wording.
    std::string key = Player_GetHp() >= Player_GetHpMax() ? "item.heal.all" : "item.heal.part";
    return std::string(line ? "&" : "") + Text_DefineNumber("HP", heal) + Lang_GetString(key);
}

std::string Item_GetTextEquip(const std::string& name) {
    return define_item(name) + Lang_GetString("item.equip");
}
std::string Item_GetTextEat(const std::string& name) {
    return define_item(name) + Lang_GetString("item.eat");
}

// ---- by name ----
WYRD_EXPORT(Item_GetTextHeal, 0, 1);
WYRD_EXPORT(Item_GetTextEquip);
WYRD_EXPORT(Item_GetTextEat);
