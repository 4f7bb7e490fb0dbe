/*
 * Checks the enemy slots of a battle: numbers 0 to 2 exist, while -1, 3 and 5 are refused. Each
 * test enters a battle through the fixture, which leaves one enemy in slot 1 and the other two
 * slots empty, then works through the Battle_ functions and compares their answers. Enemy events
 * add entries to a log, so tests that read it clear it after entering, or the events of the
 * battle's start would count too.
 */
#include <string>
#include <vector>

#include "battle/battle_enemy.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_turn.h"
#include "core/globals.h"
#include "tests/battle/battle_fixture.h"

using Log = std::vector<std::string>;

namespace {

engine::Instance* enemy(double slot) {
    return engine::rt().find(static_cast<engine::InstanceId>(Battle_GetEnemy(slot)));
}

}  // namespace

TEST_F(BattleTest, ThePlacedEnemyStandsAtItsSlotWithItsCentreAbove) {
    enter_battle();
    engine::Instance* e = enemy(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, 320);
    EXPECT_EQ(e->y, 240);
    EXPECT_EQ(e->depth, -200);
    EXPECT_EQ(e->field("_enemy_slot").number(), 1);
    EXPECT_EQ(Battle_GetEnemyCenterPosX(1), 320);
    // The centre lies 80 above the point the enemy stands on: 240 - 80 = 160, with x unchanged.
    EXPECT_EQ(Battle_GetEnemyCenterPosY(1), 160);
    EXPECT_EQ(Battle_GetEnemyNumber(), 1);
    EXPECT_EQ(Battle_GetEnemy(0), engine::kNoInstance);
    EXPECT_EQ(Battle_GetEnemy(3), engine::kNoInstance);
}

TEST_F(BattleTest, EnemyEventsGoToPresentSlotsOnly) {
    enter_battle();
    battle_test_log().clear();
    EXPECT_TRUE(Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_DIALOG_END, 2));  // empty slot
    EXPECT_FALSE(Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_DIALOG_END, 3));
    EXPECT_TRUE(battle_test_log().empty());
    EXPECT_TRUE(Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_DIALOG_END, 1));
    // With no slot given, the event goes to the slots that hold an enemy. One enemy is placed, so
    // one E10 is logged after the E7 of the call for slot 1; the call for empty slot 2 returned
    // true yet logged nothing.
    EXPECT_TRUE(Battle_CallEnemyEvent(BATTLE_ENEMY_EVENT_TURN_START));
    EXPECT_EQ(battle_test_log(), (Log{"E7", "E10"}));
}

TEST_F(BattleTest, MovingAnEnemyInstanceClearsItsOldSlot) {
    enter_battle();
    double id = Battle_GetEnemy(1);
    Battle_SetEnemyName(1, "Test");
    Battle_SetEnemyDEF(1, 3);
    battle_test_log().clear();
    // Passing an instance id instead of a type number moves the enemy that exists: slot 1 empties,
    // slot 2 holds the same id and the count stays 1.
    EXPECT_TRUE(Battle_SetEnemy(id, 2));
    EXPECT_EQ(Battle_GetEnemy(1), engine::kNoInstance);
    EXPECT_EQ(Battle_GetEnemy(2), id);
    EXPECT_EQ(Battle_GetEnemyName(2), "");
    // Slot data belongs to the slot, not to the instance: the DEF of 3 stored for slot 1 does not
    // follow the enemy, so slot 2 reads 0.
    EXPECT_EQ(Battle_GetEnemyDEF(2), 0);
    EXPECT_EQ(Battle_GetEnemyCenterPosX(2), 0);
    EXPECT_EQ(enemy(2)->field("_enemy_slot").number(), 2);
    EXPECT_EQ(battle_test_log(), (Log{"E0"}));
    EXPECT_EQ(Battle_GetEnemyNumber(), 1);
}

TEST_F(BattleTest, SlotsRefuseWhatIsNoEnemy) {
    enter_battle();
    // Slot 0 is free, so it is the type that is refused here.
    EXPECT_FALSE(Battle_SetEnemy(test_turn::type_number(), 0));
    EXPECT_FALSE(Battle_SetEnemy(battle_enemy::type_number(), 3));
    EXPECT_FALSE(Battle_SetEnemy(battle_enemy::type_number(), -1));
    EXPECT_FALSE(Battle_SetEnemy(123456789, 0));  // no such instance
    EXPECT_TRUE(Battle_IsEnemyValid(test_enemy::type_number()));
    EXPECT_TRUE(Battle_IsEnemyValid(Battle_GetEnemy(1)));
    EXPECT_FALSE(Battle_IsEnemyValid(battle_soul_red::type_number()));
    EXPECT_TRUE(Battle_IsTurnValid(test_turn::type_number()));
    EXPECT_FALSE(Battle_IsTurnValid(test_enemy::type_number()));
    EXPECT_EQ(Battle_GetEnemyNumber(), 1);
}

TEST_F(BattleTest, SlotDataNeedsAnEnemyAndKeepsItsRanges) {
    enter_battle();
    EXPECT_FALSE(Battle_SetEnemyName(0, "Nobody"));
    EXPECT_EQ(Battle_GetEnemyName(0), "");
    EXPECT_TRUE(Battle_SetEnemyName(1, "{color `yellow`}Test"));
    EXPECT_EQ(Battle_GetEnemyName(1), "{color `yellow`}Test");
    EXPECT_TRUE(Battle_SetEnemyActionNumber(1, 6));
    // Six is the highest count taken, and a refused 7 leaves the stored 6 alone. Action names stop
    // at the same number.
    EXPECT_FALSE(Battle_SetEnemyActionNumber(1, 7));
    EXPECT_EQ(Battle_GetEnemyActionNumber(1), 6);
    EXPECT_TRUE(Battle_SetEnemyActionName(1, 6, "Check"));
    EXPECT_FALSE(Battle_SetEnemyActionName(1, 7, "Hum"));
    EXPECT_EQ(Battle_GetEnemyActionName(1, 6), "Check");
    EXPECT_EQ(Battle_GetEnemyActionName(1, 2), "");
    EXPECT_TRUE(Battle_SetEnemySpareable(1, true));
    EXPECT_TRUE(Battle_IsEnemySpareable(1));
    EXPECT_TRUE(Battle_RemoveEnemy(1));
    EXPECT_FALSE(Battle_RemoveEnemy(5));
    EXPECT_FALSE(Battle_IsEnemySpareable(1));
    EXPECT_EQ(Battle_GetEnemyNumber(), 0);
    EXPECT_EQ(engine::rt().count(test_enemy::type_number()), 1);  // it left the slot, not the room
}

TEST_F(BattleTest, TheBaseEnemyClearsTheBattleWideSwitches) {
    // These must be nonzero before the battle is entered, because the clearing happens during
    // entry.
    global().kr = 5, global().fatelx = 1, global().isfurry = 1, global().iskarma = 1;
    enter_battle();
    EXPECT_EQ(global().kr, 0);
    EXPECT_EQ(global().fatelx, 0);
    EXPECT_EQ(global().isfurry, 0);
    EXPECT_EQ(global().iskarma, 0);
}
