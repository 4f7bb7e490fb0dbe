/*
 * Small lookups and wrappers that scripts reach by name through the exports at the end. The
 * frame-skip setter and getter meet only in one temporary flag, so the setting lasts as long as
 * that flag does. The macro scripts take part in nothing and answer an empty value.
 */
#include "core/helpers.h"

#include <unordered_map>

#include "core/flag.h"
#include "engine/runtime/object_type.h"
#include "engine/runtime/scripts.h"

// Names match exactly, case included; an unknown or empty name answers white. Red sits in the
// lowest byte and blue in the third: "red" is 255, "blue" is 255 * 65536 = 16711680.
double GetColorFromString(const std::string& name) {
    static const std::unordered_map<std::string, double> colors = {
        {"white", 16777215}, {"black", 0},      {"red", 255},           {"yellow", 65535},
        {"orange", 4235519}, {"green", 32768},  {"aqua", 16776960},     {"blue", 16711680},
        {"purple", 8388736}, {"gray", 8421504}, {"gray_dark", 4210752}, {"gray_light", 12632256}};
    auto it = colors.find(name);
    return it == colors.end() ? 16777215 : it->second;
}

double Object_GetBaseParent(double object) {
    auto type = engine::whole_int(object);
    return type ? engine::ObjectRegistry::get().base_parent(*type) : -1;
}

bool Game_SetFrameSkip(double amount) {
    // A negative amount is refused before the flag is written, so the earlier setting stays.
    if (amount < 0) return false;
    return Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_FRAME_SKIP, amount);
}

double Game_GetFrameSkip() {
    return Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_FRAME_SKIP, 0).number();
}

double scr_add(double a, double b) {
    return a + b;
}

// ---- by name ----
WYRD_EXPORT(GetColorFromString);
WYRD_EXPORT(Object_GetBaseParent, -1);
WYRD_EXPORT(Game_SetFrameSkip, -1);
WYRD_EXPORT(Game_GetFrameSkip);
WYRD_EXPORT(scr_add);
// The constants these once declared live beside the parts that use them.
#define WYRD_EMPTY_MACRO(Name)  \
    WYRD_SCRIPT(Name) {         \
        return engine::Value(); \
    }
WYRD_EMPTY_MACRO(Macro_Engine)
WYRD_EMPTY_MACRO(Macro_Game)
WYRD_EMPTY_MACRO(Macro_Direction)
WYRD_EMPTY_MACRO(Macro_Depth)
WYRD_EMPTY_MACRO(Macro_Battle)
WYRD_EMPTY_MACRO(Macro_Flag)
WYRD_EMPTY_MACRO(Macro_Item)
WYRD_EMPTY_MACRO(Macro_Phone)
WYRD_EMPTY_MACRO(Macro_Input)
WYRD_EMPTY_MACRO(Macro_Plot)
