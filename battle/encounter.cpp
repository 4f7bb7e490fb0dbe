/*
 * Keeps a map from encounter id to battle record and starts battles from it. Init makes an empty
 * map and fills in the built-in records, Set adds or replaces one, and the getters read through a
 * shared fallback, so an unknown id still gets an answer. Encounter_Start is entered twice for an
 * animated start: the first call only creates the transition object, which later calls back with
 * the animation off to do the real room change.
 */
#include "battle/encounter.h"

#include <map>
#include <optional>
#include <utility>

#include "battle/battle_defs.h"
#include "battle/battle_enemy.h"
#include "battle/battle_util.h"
#include "battle/encounter_anim.h"
#include "core/bgm.h"
#include "core/console.h"
#include "core/flag.h"
#include "core/overworld_player.h"
#include "core/player.h"
#include "core/world.h"
#include "engine/runtime/random.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

namespace {

std::optional<std::map<double, EncounterRecord>>
    g_encounter;  // absent before Encounter_Init and after Encounter_Uninit

// Null means either no table or no such id. The pointer leads into the map itself, so it must not
// be kept past Encounter_Init or Encounter_Uninit, which destroy the records.
const EncounterRecord* record_of(double id) {
    if (!g_encounter) return nullptr;
    auto it = g_encounter->find(id);
    return it == g_encounter->end() ? nullptr : &it->second;
}

// What an id without a record answers.
const EncounterRecord& unknown_encounter() {
    // Built once, on first use, and then shared by every unknown id; the getters only read it.
    static const EncounterRecord unknown = [] {
        EncounterRecord r;
        r.quick = true;
        return r;
    }();
    return unknown;
}

const EncounterRecord& record_or_unknown(double id) {
    const EncounterRecord* r = record_of(id);
    return r ? *r : unknown_encounter();
}

// The hour of the wall clock on a twelve-hour dial, 1 to 12.
int dial_hour() {
    // Hour 0 and hour 12 both leave remainder 0 and become 12, while 15 becomes 3.
    int h = engine::current_hour() % 12;
    return h == 0 ? 12 : h;
}

// Negative ids are refused, which keeps -1 free to mean no encounter. An id already in the table
// has its whole record replaced, and a missing table is created, so Encounter_Set also works
// before Encounter_Init.
bool put(double id, EncounterRecord record) {
    if (id < 0) return false;
    if (!g_encounter) g_encounter.emplace();
    (*g_encounter)[id] = std::move(record);
    return true;
}

}  // namespace

bool Encounter_Init() {
    // Calling emplace on a filled table discards it first, so records added earlier through
    // Encounter_Set are lost and only the built-in ones return.
    g_encounter.emplace();
    return Encounter_Custom();
}

bool Encounter_Uninit() {
    g_encounter.reset();
    return true;
}

// Enemies that are not built into the game yet leave their slots empty.
bool Encounter_Custom() {
    // An empty slot holds -1, whereas the base enemy type is a real object number that fills the
    // middle slot of the first record.
    const double none = -1, nothing = battle_enemy::type_number();
    auto enemy = [](const char* name) {
        return static_cast<double>(battle_util::object_named(name));
    };
    // The rows are evaluated when this runs, so the hour in the narration is that of filling the
    // table, not of meeting the enemies. Fields a row leaves out keep the defaults of
    // EncounterRecord.
    const std::pair<double, EncounterRecord> table[] = {
        {ENCOUNTER_NOTHING, {{none, nothing, none}, "* You encountered nothing!"}},
        {ENCOUNTER_CORE, {{none, enemy("enemy_VXTNEO"), none}, "*WHAT???HE JUST ESCAPED???"}},
        {ENCOUNTER_KING_AND_SKELETON,
         {{none, enemy("enemy_Borvak"), enemy("enemy_Rell")},
          "{font 4}* 阎王，判官，业障。{sleep 60}&  你听到丧钟的" + std::to_string(dial_hour()) +
              "声尖啸。"}},
        {ENCOUNTER_CREATOR,
         {{none, enemy("enemy_wendrake"), none}, "{font 4}* 你遭遇了作者！{sleep 30}...大概？"}},
        {ENCOUNTER_KING_HARD, {{none, enemy("enemy_HG_Borvak"), none}, "{font 4}* 时光溯回。"}},
    };
    for (const auto& [id, record] : table) put(id, record);
    return true;
}

bool Encounter_Set(double id, double enemy_0, double enemy_1, double enemy_2,
                   const std::string& menu_dialog, double bgm, bool menu_mercy_flee_enabled,
                   bool pause_bgm, bool quick, double soul_x, double soul_y) {
    return put(id, {{enemy_0, enemy_1, enemy_2},
                    menu_dialog,
                    bgm,
                    menu_mercy_flee_enabled,
                    pause_bgm,
                    quick,
                    soul_x,
                    soul_y});
}

bool Encounter_IsExists(double id) {
    return record_of(id) != nullptr;
}

double Encounter_GetEnemy(double id, double slot) {
    // The slot arrives as a double and must be whole: 1.5 answers -1 instead of being cut down to
    // slot 1.
    if (!Battle_IsEnemySlotValid(slot) || slot != static_cast<int>(slot)) return -1;
    return record_or_unknown(id).enemy[static_cast<size_t>(slot)];
}

std::string Encounter_GetMenuDialog(double id) {
    return record_or_unknown(id).menu_dialog;
}
double Encounter_GetBGM(double id) {
    return record_or_unknown(id).bgm;
}
bool Encounter_IsPauseBGM(double id) {
    return record_or_unknown(id).pause_bgm;
}
bool Encounter_IsMenuMercyFleeEnabled(double id) {
    return record_or_unknown(id).menu_mercy_flee_enabled;
}
bool Encounter_IsQuick(double id) {
    return record_or_unknown(id).quick;
}
double Encounter_GetSoulX(double id) {
    return record_or_unknown(id).soul_x;
}
double Encounter_GetSoulY(double id) {
    return record_or_unknown(id).soul_y;
}

// False is returned only for an id without a record. True on the animated path means that the
// transition was created, not that the battle room was entered.
bool Encounter_Start(double id, bool anim, bool exclam) {
    if (!Encounter_IsExists(id)) {
        Console_OutputLine("Encounter ID " + engine::format_number(id) + " doesn't exists!");
        return false;
    }
    // Without the overworld player (inside a battle, the shop, any room without one) the battle
    // starts at once.
    if (!OverworldPlayer_First()) anim = false;
    if (anim) {
        // The transition gets its values after it is created; it waits a frame before it reads
        // them.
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
        // The return room has to be stored before goto_room, while the current room is still the
        // one to come back to.
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM, engine::rt().room());
        engine::rt().set_room_persistent(engine::rt().room(), false);
    }
    engine::rt().goto_room(Battle_Rooms().battle);
    return true;
}

// The table is built and freed with the game's other modules.
WYRD_INSTALL(encounter_table) {
    World_EncounterTable.init.install(&Encounter_Init);
    World_EncounterTable.uninit.install(&Encounter_Uninit);
}

// ---- by name ----
WYRD_EXPORT(Encounter_Init);
WYRD_EXPORT(Encounter_Uninit);
WYRD_EXPORT(Encounter_Custom);
// The id defaults to -1, which put refuses, so a by-name call without arguments stores nothing and
// answers false.
WYRD_EXPORT(Encounter_Set, -1, -1, -1, -1, "", kEncounterDefaults.bgm,
            kEncounterDefaults.menu_mercy_flee_enabled, kEncounterDefaults.pause_bgm,
            kEncounterDefaults.quick, kEncounterDefaults.soul_x, kEncounterDefaults.soul_y);
WYRD_EXPORT(Encounter_IsExists, -1);
WYRD_EXPORT(Encounter_GetEnemy, -1, -1);
WYRD_EXPORT(Encounter_GetMenuDialog, -1);
WYRD_EXPORT(Encounter_GetBGM, -1);
WYRD_EXPORT(Encounter_IsPauseBGM, -1);
WYRD_EXPORT(Encounter_IsMenuMercyFleeEnabled, -1);
WYRD_EXPORT(Encounter_IsQuick, -1);
WYRD_EXPORT(Encounter_GetSoulX, -1);
WYRD_EXPORT(Encounter_GetSoulY, -1);
WYRD_EXPORT(Encounter_Start, -1, 1, 1);
