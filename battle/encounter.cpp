#include "battle/encounter.h"

#include <map>
#include <optional>

#include "battle/battle_defs.h"
#include "battle/battle_enemy.h"
#include "battle/battle_util.h"
#include "battle/encounter_anim.h"
#include "core/bgm.h"
#include "core/console.h"
#include "core/flag.h"
#include "core/player.h"
#include "engine/runtime/random.h"
#include "engine/runtime/room.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

using engine::Value;

namespace {

using Record = std::map<std::string, Value>;
std::optional<std::map<double, Record>>
    g_encounter;  // absent before Encounter_Init and after Encounter_Uninit

const Record* record_of(double id) {
    if (!g_encounter) return nullptr;
    auto it = g_encounter->find(id);
    return it == g_encounter->end() ? nullptr : &it->second;
}

// A stored number, or the fallback for an undefined id or a value of the wrong kind.
double number_of(double id, const char* key, double fallback) {
    const Record* r = record_of(id);
    if (!r) return fallback;
    auto it = r->find(key);
    return it != r->end() && it->second.is_number() ? it->second.number() : fallback;
}

// The hour of the wall clock on a twelve-hour dial, 1 to 12.
int dial_hour() {
    int h = engine::current_hour() % 12;
    return h == 0 ? 12 : h;
}

}  // namespace

bool Encounter_Init() {
    g_encounter.emplace();
    return Encounter_Custom();
}

bool Encounter_Uninit() {
    g_encounter.reset();
    return true;
}

// Enemies that are not built into the game yet leave their slots empty.
bool Encounter_Custom() {
    const double none = -1, nothing = battle_enemy::type_number();
    auto enemy = [](const char* name) {
        return static_cast<double>(battle_util::object_named(name));
    };
    Encounter_Set(ENCOUNTER_NOTHING, none, nothing, none, "* You encountered nothing!");
    Encounter_Set(ENCOUNTER_CORE, none, enemy("enemy_VXTNEO"), none, "*WHAT???HE JUST ESCAPED???");
    Encounter_Set(ENCOUNTER_KING_AND_SKELETON, none, enemy("enemy_Borvak"), enemy("enemy_Rell"),
                  "{font 4}* 阎王，判官，业障。{sleep 60}&  你听到丧钟的" +
                      std::to_string(dial_hour()) + "声尖啸。");
    Encounter_Set(ENCOUNTER_CREATOR, none, enemy("enemy_wendrake"), none,
                  "{font 4}* 你遭遇了作者！{sleep 30}...大概？");
    Encounter_Set(ENCOUNTER_KING_HARD, none, enemy("enemy_HG_Borvak"), none,
                  "{font 4}* 时光溯回。");
    return true;
}

bool Encounter_Set(double id, double enemy_0, double enemy_1, double enemy_2,
                   const std::string& menu_dialog, double bgm, bool menu_mercy_flee_enabled,
                   bool pause_bgm, bool quick, double soul_x, double soul_y) {
    if (id < 0) return false;
    if (!g_encounter) g_encounter.emplace();
    (*g_encounter)[id] = Record{{"enemy_0", enemy_0},
                                {"enemy_1", enemy_1},
                                {"enemy_2", enemy_2},
                                {"menu_dialog", menu_dialog},
                                {"bgm", bgm},
                                {"menu_mercy_flee_enabled", menu_mercy_flee_enabled ? 1.0 : 0.0},
                                {"pause_bgm", pause_bgm ? 1.0 : 0.0},
                                {"quick", quick ? 1.0 : 0.0},
                                {"soul_x", soul_x},
                                {"soul_y", soul_y}};
    return true;
}

bool Encounter_IsExists(double id) {
    return record_of(id) != nullptr;
}

double Encounter_GetEnemy(double id, double slot) {
    if (!Battle_IsEnemySlotValid(slot) || slot != static_cast<int>(slot)) return -1;
    return number_of(id, ("enemy_" + std::to_string(static_cast<int>(slot))).c_str(), -1);
}

std::string Encounter_GetMenuDialog(double id) {
    const Record* r = record_of(id);
    if (!r) return "";
    auto it = r->find("menu_dialog");
    return it != r->end() && it->second.is_text() ? it->second.text() : "";
}

double Encounter_GetBGM(double id) {
    return number_of(id, "bgm", -1);
}
bool Encounter_IsPauseBGM(double id) {
    return number_of(id, "pause_bgm", 1) == 1;
}
bool Encounter_IsMenuMercyFleeEnabled(double id) {
    return number_of(id, "menu_mercy_flee_enabled", 1) == 1;
}
bool Encounter_IsQuick(double id) {
    return number_of(id, "quick", 1) == 1;
}
double Encounter_GetSoulX(double id) {
    return number_of(id, "soul_x", 48);
}
double Encounter_GetSoulY(double id) {
    return number_of(id, "soul_y", 454);
}

bool Encounter_Start(double id, bool anim, bool exclam) {
    if (!Encounter_IsExists(id)) {
        Console_OutputLine("Encounter ID " + engine::format_number(id) + " doesn't exists!");
        return false;
    }
    // Without the overworld player (inside a battle, the shop, any room without one) the battle
    // starts at once.
    int player = battle_util::object_named("char_player");
    if (player < 0 || !engine::rt().exists(player)) anim = false;
    if (anim) {
        auto* transition = engine::rt().create_at_depth<encounter_anim>(0, 0, 0);
        transition->_encounter = id;
        transition->_exclam = exclam ? 1 : 0;
        transition->_quick = Encounter_IsQuick(id) ? 1 : 0;
        transition->_soul_x = Encounter_GetSoulX(id);
        transition->_soul_y = Encounter_GetSoulY(id);
        return true;
    }
    if (Encounter_IsPauseBGM(id)) BGM_Pause(BGM_SLOT_ROOM);
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_ENCOUNTER, id);
    // From inside a battle the first battle's return room stays.
    if (!Player_IsInBattle()) {
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM, engine::rt().room());
        engine::rt().set_room_persistent(engine::rt().room(), false);
    }
    if (const engine::RoomDef* room = engine::RoomRegistry::get().find("room_battle"))
        engine::rt().goto_room(room->number);
    return true;
}

// ---- by name ----
WYRD_SCRIPT(Encounter_Init) {
    return Encounter_Init();
}
WYRD_SCRIPT(Encounter_Uninit) {
    return Encounter_Uninit();
}
WYRD_SCRIPT(Encounter_Custom) {
    return Encounter_Custom();
}
WYRD_SCRIPT(Encounter_Set) {
    return Encounter_Set(a.number(0, -1), a.number(1, -1), a.number(2, -1), a.number(3, -1),
                         a.text(4), a.number(5, -1), a.number(6, 1) > 0.5, a.number(7, 1) > 0.5,
                         a.number(8, 0) > 0.5, a.number(9, 48), a.number(10, 454));
}
WYRD_SCRIPT(Encounter_IsExists) {
    return Encounter_IsExists(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_GetEnemy) {
    return Encounter_GetEnemy(a.number(0, -1), a.number(1, -1));
}
WYRD_SCRIPT(Encounter_GetMenuDialog) {
    return Encounter_GetMenuDialog(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_GetBGM) {
    return Encounter_GetBGM(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_IsPauseBGM) {
    return Encounter_IsPauseBGM(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_IsMenuMercyFleeEnabled) {
    return Encounter_IsMenuMercyFleeEnabled(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_IsQuick) {
    return Encounter_IsQuick(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_GetSoulX) {
    return Encounter_GetSoulX(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_GetSoulY) {
    return Encounter_GetSoulY(a.number(0, -1));
}
WYRD_SCRIPT(Encounter_Start) {
    return Encounter_Start(a.number(0, -1), a.number(1, 1) > 0.5, a.number(2, 1) > 0.5);
}
