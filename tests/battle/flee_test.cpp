// A successful flight: the heart runs off to the left from where the soul stood,
// and the battle ends about 20 frames after it has left the room.
#include <vector>

#include "battle/battle_result_flee.h"
#include "core/bgm.h"
#include "core/camera.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/battle/battle_fixture.h"

namespace {

// Marks the battle fleeable as a command ends, after the battle has cleared the mark, so Flee
// succeeds.
class fleeing_test_enemy : public test_enemy {
    WYRD_OBJECT(fleeing_test_enemy, test_enemy)
public:
    void on_user(int event) override {
        test_enemy::on_user(event);
        if (event == BATTLE_ENEMY_EVENT_MENU_END) Battle_SetFleeable(true);
    }
};
WYRD_REGISTER_OBJECT(fleeing_test_enemy, 9530);

class FleeTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Encounter_Set(kTestEncounter, -1, fleeing_test_enemy::type_number(), -1, "* A test.");
        Encounter_Start(kTestEncounter, false);
        game.frames(2);
        ASSERT_NE(the_battle(), nullptr);
    }

    // MERCY, then its second line, Flee, with the soul in the middle of the room.
    void flee() {
        soul().x = 320, soul().y = 300;
        Battle_SetMenuChoiceButton(BATTLE_COMMAND_MERCY, false);
        the_battle()->_menu_choice_mercy = 1;
        ASSERT_TRUE(Battle_EndMenu());
    }

    battle_result_flee* runner() {
        return static_cast<battle_result_flee*>(
            engine::rt().nth(battle_result_flee::type_number(), 0));
    }
};

}  // namespace

TEST_F(FleeTest, TheHeartRunsOffFromTheSoulWithOnlyItsOwnSound) {
    engine::audio::play_sound(engine::sound_number("snd_hurt"), 1, true);
    flee();
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_RESULT);
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->x, 320);
    EXPECT_EQ(runner()->y, 300);
    EXPECT_EQ(runner()->depth, -900);
    EXPECT_EQ(runner()->image_speed, 0.5);
    EXPECT_EQ(engine::audio::playing_sounds(), std::vector<int>{engine::sound_number("snd_flee")});
    game.frames(10);
    EXPECT_DOUBLE_EQ(runner()->x, 320 - 15);
    EXPECT_EQ(runner()->y, 300);
    EXPECT_EQ(runner()->_ended, 0);
}

TEST_F(FleeTest, TheBattleEndsTwentyFramesAfterTheHeartLeftTheRoom) {
    flee();
    int frames = 0;
    while (runner() && runner()->_ended == 0 && frames < 1000) game.frames(1), ++frames;
    ASSERT_NE(runner(), nullptr);
    ASSERT_EQ(runner()->_ended, 1);
    EXPECT_LT(runner()->bbox().right, 0);        // wholly out, on the left
    EXPECT_GE(runner()->bbox().right + 1.5, 0);  // and only just
    EXPECT_EQ(runner()->alarm[0], 20);
    game.frames(9);
    EXPECT_NEAR(the_fader()->alpha, 0.5, 0.06);  // fading out over 18 frames
    game.frames(10);
    EXPECT_EQ(the_fader()->alpha, 1);
    EXPECT_NE(the_battle()->_dialog[0], engine::kNoInstance);
    EXPECT_EQ(game.runtime().room_def()->name, "room_battle");
    // The alarm clears the flight text, and the result state leaves in the same frame.
    game.frames(1);
    EXPECT_EQ(game.runtime().room_def()->name, "room_logo");
}

TEST_F(FleeTest, LeavingTheRoomAgainStartsNoSecondEnd) {
    flee();
    while (runner() && runner()->_ended == 0) game.frames(1);
    runner()->x = 320;
    game.frames(1);
    runner()->x = -100;
    game.frames(1);
    EXPECT_EQ(runner()->alarm[0], 18);
}
