/*
 * Keeps the table of enemies in a fight: the battle object stores an instance id and matching data
 * for each slot, and the enemy carries its slot number in _enemy_slot. Battle_SetEnemy and
 * Battle_RemoveEnemy keep both sides in step. The per-slot setters and getters first ask for a
 * living enemy in the slot; without one, setters return false and getters an empty or zero value.
 * Battle_CallEnemyEvent delivers the battle's events to one enemy or to all of them.
 */
#include "battle/battle_enemy.h"

#include "battle/battle.h"
#include "battle/battle_util.h"
#include "core/globals.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(battle_enemy, 188);

namespace {

constexpr double kSlotSpacing = 160, kSlotY = 240, kSlotCenterY = 160;

// The range test comes first and also turns away NaN, so the cast only sees small numbers. A slot
// of 1.5 lies in range but fails the second test.
bool slot_ok(double slot) {
    return Battle_IsEnemySlotValid(slot) && slot == static_cast<int>(slot);
}

size_t index_of(double slot) {
    return static_cast<size_t>(slot);
}

// A stored id can outlive its instance. The lookup then finds nothing, and the slot counts as
// empty although its data is still there.
engine::Instance* enemy_in(const battle& b, double slot) {
    if (!slot_ok(slot)) return nullptr;
    return engine::rt().find(static_cast<engine::InstanceId>(b._enemy[index_of(slot)]));
}

// The battle whose slot holds an existing enemy, or nullptr; every per-slot accessor asks this
// first.
battle* battle_with_enemy(double slot) {
    battle* b = the_battle();
    return b && enemy_in(*b, slot) ? b : nullptr;
}

// Wipes everything tied to the slot, so the next enemy does not inherit a name, actions or
// defence.
void clear_slot_data(battle& b, size_t i) {
    b._enemy[i] = engine::kNoInstance;
    b._enemy_name[i].clear();
    b._enemy_spareable[i] = 0;
    b._enemy_action_number[i] = 0;
    b._enemy_action_name[i].fill("");
    b._enemy_center_pos_x[i] = b._enemy_center_pos_y[i] = 0;
    b._enemy_def[i] = 0;
}

}  // namespace

void battle_enemy::on_create() {
    depth = DEPTH_ENEMY;
    // -1 means not seated; Battle_SetEnemy writes the real slot after creation.
    _enemy_slot = -1;
    // Every fight starts from the same footing; the enemies that need a switch set it again.
    global().fatelx = global().kr = global().isfurry = global().iskarma = 0;
}

// Checks the range only, so 1.5 passes here; code that indexes with a slot uses slot_ok.
bool Battle_IsEnemySlotValid(double slot) {
    return slot >= 0 && slot <= BATTLE_ENEMY_SLOT_COUNT - 1;
}

bool Battle_IsEnemyValid(double value) {
    return battle_util::is_of_family(value, battle_enemy::type_number());
}

// Slot -1 addresses all enemies. A bad slot returns false, but a missing battle or an empty slot
// returns true with nothing sent.
bool Battle_CallEnemyEvent(double event, double slot) {
    battle* b = the_battle();
    if (slot != -1 && !slot_ok(slot)) return false;
    if (!b) return true;
    for (int s = 0; s < BATTLE_ENEMY_SLOT_COUNT; ++s) {
        if (slot != -1 && s != slot) continue;
        // Looked up anew for each slot, so an enemy removed by an earlier handler in the same
        // round gets no event.
        if (engine::Instance* enemy = enemy_in(*b, s))
            engine::rt().user_event(*enemy, static_cast<int>(event));
    }
    return true;
}

// Only frees the slot; the instance itself is not destroyed here. Freeing an empty slot also
// succeeds.
bool Battle_RemoveEnemy(double slot) {
    battle* b = the_battle();
    if (!b || !slot_ok(slot)) return false;
    // This has to come before the wipe, which erases the id needed to find the enemy.
    if (engine::Instance* enemy = enemy_in(*b, slot)) enemy->set_field("_enemy_slot", -1.0);
    clear_slot_data(*b, index_of(slot));
    return true;
}

// Takes either a living instance or an object number to create one from; numbers from
// kFirstInstanceId up are instances. An invalid enemy is refused before the slot is touched, but
// if creation fails the previous enemy has already lost its place.
bool Battle_SetEnemy(double enemy, double slot) {
    battle* b = the_battle();
    if (!b || !slot_ok(slot) || !Battle_IsEnemyValid(enemy)) return false;
    Battle_RemoveEnemy(slot);
    size_t i = index_of(slot);
    engine::Instance* inst = nullptr;
    if (enemy >= engine::kFirstInstanceId) {
        inst = engine::rt().find(static_cast<engine::InstanceId>(enemy));
        // An instance seated elsewhere leaves that slot first, so it never holds two. Its old
        // name, actions and defence are wiped, not carried over.
        for (int s = 0; s < BATTLE_ENEMY_SLOT_COUNT; ++s)
            if (b->_enemy[static_cast<size_t>(s)] == enemy) {
                Battle_RemoveEnemy(s);
                break;
            }
    } else {
        // Slots 0, 1 and 2 stand at x 160, 320 and 480. Only a newly created enemy is placed and
        // given a centre; an existing instance stays where it is.
        double x = kSlotSpacing * (slot + 1);
        inst = engine::rt().create_at_depth(static_cast<int>(enemy), x, kSlotY, DEPTH_ENEMY);
        if (!inst) return false;
        b->_enemy_center_pos_x[i] = x;
        b->_enemy_center_pos_y[i] = kSlotCenterY;
    }
    b->_enemy[i] = static_cast<double>(inst->id());
    inst->set_field("_enemy_slot", slot);
    // INIT comes last because the setters refuse a slot until its id is stored, and an enemy's
    // INIT handler may want to set its name or actions.
    Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_INIT, slot);
    return true;
}

double Battle_GetEnemy(double slot) {
    battle* b = the_battle();
    engine::Instance* enemy = b ? enemy_in(*b, slot) : nullptr;
    return enemy ? static_cast<double>(enemy->id()) : engine::kNoInstance;
}

// Counts living instances, not stored ids, so an enemy destroyed without Battle_RemoveEnemy drops
// out of the number.
double Battle_GetEnemyNumber() {
    battle* b = the_battle();
    if (!b) return 0;
    double n = 0;
    for (int s = 0; s < BATTLE_ENEMY_SLOT_COUNT; ++s)
        if (enemy_in(*b, s)) n += 1;
    return n;
}

// Works only after the enemy is seated, and the name is lost when the slot is freed.
bool Battle_SetEnemyName(double slot, const std::string& name) {
    battle* b = battle_with_enemy(slot);
    if (!b) return false;
    b->_enemy_name[index_of(slot)] = name;
    return true;
}

std::string Battle_GetEnemyName(double slot) {
    battle* b = battle_with_enemy(slot);
    return b ? b->_enemy_name[index_of(slot)] : "";
}

bool Battle_SetEnemyActionNumber(double slot, double number) {
    battle* b = battle_with_enemy(slot);
    // The highest number accepted is 6, one less than BATTLE_ENEMY_ACTION_COUNT.
    if (!b || number < 0 || number > BATTLE_ENEMY_ACTION_COUNT - 1) return false;
    b->_enemy_action_number[index_of(slot)] = number;
    return true;
}

double Battle_GetEnemyActionNumber(double slot) {
    battle* b = battle_with_enemy(slot);
    return b ? b->_enemy_action_number[index_of(slot)] : 0;
}

namespace {
// The action becomes an array index, so it must be a whole number from 0 to 6.
bool action_ok(double action) {
    return action >= 0 && action <= BATTLE_ENEMY_ACTION_COUNT - 1 &&
           action == static_cast<int>(action);
}
}  // namespace

bool Battle_SetEnemyActionName(double slot, double action, const std::string& name) {
    battle* b = battle_with_enemy(slot);
    if (!b || !action_ok(action)) return false;
    b->_enemy_action_name[index_of(slot)][static_cast<size_t>(action)] = name;
    return true;
}

std::string Battle_GetEnemyActionName(double slot, double action) {
    battle* b = battle_with_enemy(slot);
    if (!b || !action_ok(action)) return "";
    return b->_enemy_action_name[index_of(slot)][static_cast<size_t>(action)];
}

bool Battle_SetEnemySpareable(double slot, bool spareable) {
    battle* b = battle_with_enemy(slot);
    if (!b) return false;
    // Stored as exactly 1 or 0, since the getter compares with 1.
    b->_enemy_spareable[index_of(slot)] = spareable ? 1 : 0;
    return true;
}

bool Battle_IsEnemySpareable(double slot) {
    battle* b = battle_with_enemy(slot);
    return b && b->_enemy_spareable[index_of(slot)] == 1;
}

bool Battle_SetEnemyCenterPos(double slot, double x, double y) {
    battle* b = battle_with_enemy(slot);
    if (!b) return false;
    b->_enemy_center_pos_x[index_of(slot)] = x;
    b->_enemy_center_pos_y[index_of(slot)] = y;
    return true;
}

double Battle_GetEnemyCenterPosX(double slot) {
    battle* b = battle_with_enemy(slot);
    return b ? b->_enemy_center_pos_x[index_of(slot)] : 0;
}

double Battle_GetEnemyCenterPosY(double slot) {
    battle* b = battle_with_enemy(slot);
    return b ? b->_enemy_center_pos_y[index_of(slot)] : 0;
}

bool Battle_SetEnemyDEF(double slot, double def) {
    battle* b = battle_with_enemy(slot);
    if (!b) return false;
    b->_enemy_def[index_of(slot)] = def;
    return true;
}

// 0 can mean no defence or no enemy; a caller that must tell them apart can ask Battle_GetEnemy.
double Battle_GetEnemyDEF(double slot) {
    battle* b = battle_with_enemy(slot);
    return b ? b->_enemy_def[index_of(slot)] : 0;
}

// ---- by name ----
WYRD_EXPORT(Battle_CallEnemyEvent, 0, -1);
WYRD_EXPORT(Battle_SetEnemy, -1, -1);
WYRD_EXPORT(Battle_GetEnemy, -1);
WYRD_EXPORT(Battle_GetEnemyNumber);
WYRD_EXPORT(Battle_RemoveEnemy, -1);
WYRD_EXPORT(Battle_IsEnemySlotValid, -1);
WYRD_EXPORT(Battle_IsEnemyValid, -1);
WYRD_EXPORT(Battle_SetEnemyName, -1);
WYRD_EXPORT(Battle_GetEnemyName, -1);
WYRD_EXPORT(Battle_SetEnemyActionNumber, -1, -1);
WYRD_EXPORT(Battle_GetEnemyActionNumber, -1);
WYRD_EXPORT(Battle_SetEnemyActionName, -1, -1);
WYRD_EXPORT(Battle_GetEnemyActionName, -1, -1);
WYRD_EXPORT(Battle_SetEnemySpareable, -1);
WYRD_EXPORT(Battle_IsEnemySpareable, -1);
WYRD_EXPORT(Battle_SetEnemyCenterPos, -1);
WYRD_EXPORT(Battle_GetEnemyCenterPosX, -1);
WYRD_EXPORT(Battle_GetEnemyCenterPosY, -1);
WYRD_EXPORT(Battle_SetEnemyDEF, -1);
WYRD_EXPORT(Battle_GetEnemyDEF, -1);
