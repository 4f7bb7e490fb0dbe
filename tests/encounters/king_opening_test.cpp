// The king fight's opening turn: the greeting by meeting stage, saved at once; the clock that
// stands still while the king speaks; the showcase's milestones on their frames; the banter,
// longer until the opening has been seen; and what its end leaves for the fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "attacks/bonewall.h"
#include "attacks/btbg_warnings.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_fire_bomb.h"
#include "attacks/bullet_hand.h"
#include "attacks/bullet_spear.h"
#include "attacks/bullet_swipe.h"
#include "attacks/bullet_zk.h"
#include "battle/battle_board.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_enemy.h"
#include "battle/battle_soul_blue.h"
#include "battle/battle_soul_red.h"
#include "encounters/king/turn_0.h"
#include "engine/audio/audio.h"
#include "tests/encounters/king_fight_fixture.h"

namespace {

class KingOpeningTest : public KingFightTest {
protected:
    // A fight begun with these dynamic flags; -1 leaves a flag unset, as before any fight.
    void open_fight(double stage, double seen) {
        Flag_Clear(FLAG_TYPE_DYNAMIC);
        if (stage >= 0) Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, stage);
        if (seen >= 0) Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_OPENING_SEEN, seen);
        enter_king_fight();
        global().fatelx = 1;  // the showcase's hits must not end the test in a game over
    }
    void leave_fight() {
        Battle_End();
        game.frames(2);
    }
    turn_0* opening() { return static_cast<turn_0*>(engine::rt().nth(turn_0::type_number(), 0)); }
    battle_dialog_enemy* bubble() {
        return static_cast<battle_dialog_enemy*>(
            engine::rt().nth(battle_dialog_enemy::type_number(), 0));
    }
    // Confirm pressed until no bubble is left.
    void read_bubbles() {
        for (int i = 0; i < 3000 && bubble(); ++i) press(kKeyConfirm);
    }
    // Frames until the opening's counter shows t; the milestone of t has run then.
    void until(double t) {
        while (opening() && opening()->tl1 < t) game.frames(1);
        ASSERT_NE(opening(), nullptr);
        ASSERT_EQ(opening()->tl1, t);
    }
    static double saved(int slot) { return Flag_Get(FLAG_TYPE_DYNAMIC, slot, -1).number(); }
};

}  // namespace

// No menu first: the fight opens in its first turn, the king greets as the meeting stage says,
// and the stage has moved on, on disk too, before a word is read.
TEST_F(KingOpeningTest, TheGreetingFollowsTheMeetingStageAndIsSavedAtOnce) {
    const struct {
        double stage;  // -1: never met
        double stage_after;
        const char* words;  // nullptr: an empty bubble
        const char* not_words;
    } stages[] = {
        {-1, MEET_STAGE_SECOND, "EN GARDE", nullptr},
        {MEET_STAGE_FIRST, MEET_STAGE_SECOND, "EN GARDE", nullptr},
        {MEET_STAGE_SECOND, MEET_STAGE_LATER, "the flowers are bloo{kface 9}{end}", "EN GARDE"},
        {MEET_STAGE_LATER, MEET_STAGE_LATER, "Ready?", "beautiful"},
        {7, 7, nullptr, nullptr},
    };
    for (const auto& s : stages) {
        open_fight(s.stage, -1);
        EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
        EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_NONE);
        EXPECT_EQ(Battle_GetTurnNumber(), 1);
        ASSERT_NE(bubble(), nullptr);
        EXPECT_EQ(bubble()->x, 420);
        EXPECT_EQ(bubble()->y, 100);
        const std::string& text = bubble()->text;
        const char* absent = s.words ? s.not_words : "{kface";
        if (s.words) {
            EXPECT_NE(text.find("{skippable 0}"), std::string::npos) << s.stage;
            EXPECT_NE(text.find(s.words), std::string::npos) << s.stage;
        }
        if (absent) {
            EXPECT_EQ(text.find(absent), std::string::npos) << s.stage;
        }
        EXPECT_EQ(saved(FLAG_DYNAMIC_MEET_STAGE), s.stage_after) << s.stage;
        if (s.stage_after != s.stage) {
            Flag_Clear(FLAG_TYPE_DYNAMIC);
            Flag_Load(FLAG_TYPE_DYNAMIC);
            EXPECT_EQ(saved(FLAG_DYNAMIC_MEET_STAGE), s.stage_after) << s.stage;
        }
        leave_fight();
    }
}

// The king greets at speed 5 in Chinese and 4 in English, in his own font but for the first
// meeting's English, which is in the battle font.
TEST_F(KingOpeningTest, TheGreetingTypesAtTheKingsSpeedInEachLanguage) {
    const struct {
        double language, stage;
        const char* opening;
    } cases[] = {
        {LANGUAGE_CHINESE, MEET_STAGE_FIRST, "{voice 3}{font 6}{speed 5}"},
        {LANGUAGE_CHINESE, MEET_STAGE_SECOND, "{voice 3}{font 6}{speed 5}"},
        {LANGUAGE_CHINESE, MEET_STAGE_LATER, "{voice 3}{font 6}{speed 5}"},
        {LANGUAGE_ENGLISH, MEET_STAGE_FIRST, "{voice 3}{font 2}{speed 4}"},
        {LANGUAGE_ENGLISH, MEET_STAGE_SECOND, "{voice 3}{font 6}{speed 4}"},
        {LANGUAGE_ENGLISH, MEET_STAGE_LATER, "{voice 3}{font 6}{speed 4}"},
    };
    for (const auto& c : cases) {
        global().language = c.language;
        open_fight(c.stage, -1);
        ASSERT_NE(bubble(), nullptr);
        EXPECT_EQ(bubble()->text.rfind(c.opening, 0), 0u)
            << c.language << " " << c.stage << ": " << bubble()->text;
        leave_fight();
    }
}

// The clock stands still while the greeting shows, however long the player reads, so the
// showcase starts the frame after it closes; then its milestones come on their frames.
TEST_F(KingOpeningTest, TheShowcaseRunsOnItsFramesOnceTheGreetingHasClosed) {
    open_fight(MEET_STAGE_LATER, 1);
    game.frames(300);
    EXPECT_EQ(opening()->tl1, 0);
    read_bubbles();
    ASSERT_LE(opening()->tl1, 1);
    until(1);
    EXPECT_EQ(count(btbg_warning_square::type_number()), 1);  // the floor's wall
    EXPECT_NE(count(battle_soul_blue::type_number()), 0);     // slammed up
    EXPECT_EQ(king().state, KING_POSE_FLASH);
    EXPECT_EQ(king().miryes, 1);
    EXPECT_EQ(king().shd_enable, 1);
    until(31);
    EXPECT_NEAR(king().xs, 160, 1e-9);
    EXPECT_NEAR(king().xsm, 480, 1e-9);
    EXPECT_NE(count(battle_soul_red::type_number()), 0);
    EXPECT_EQ(count(btbg_flasheye::type_number()), 2);
    until(70);
    EXPECT_EQ(count(bullet_swipe::type_number()), 2);
    until(160);
    EXPECT_EQ(count(bullet_fire_bigbomb::type_number()), 1);
    until(200);
    EXPECT_EQ(count(bullet_fire_bigbomb::type_number()), 3);
    EXPECT_EQ(king().miryes, 0);
    EXPECT_EQ(king().alpha1, 1);
    EXPECT_EQ(king().shd_enable, 0);
    EXPECT_NEAR(king().xs, 260, 1e-9);
    EXPECT_NEAR(skeleton().xss, 440, 1e-9);
    // The wave: pairs of bones with a 40-pixel gap about a line that wanders between y 275 and
    // 305, the newest pair at the left.
    auto wave_at = [&](double t) {
        until(t);
        std::vector<bullet_bone*> wave;
        engine::rt().with<bullet_bone>([&](bullet_bone& b) {
            if (b.protectOut == 1) wave.push_back(&b);
        });
        ASSERT_GE(wave.size(), 2u);
        std::sort(wave.begin(), wave.end(), [](auto* a, auto* b) { return a->x < b->x; });
        bullet_bone *upper = wave[0], *lower = wave[1];
        if (upper->y > lower->y) std::swap(upper, lower);
        const double gap_top = upper->y + upper->image_yscale * BONE_UNIT_PX / 2;
        const double gap_bottom = lower->y - lower->image_yscale * BONE_UNIT_PX / 2;
        EXPECT_NEAR(gap_bottom - gap_top, 40, 1e-9) << t;
        EXPECT_NEAR(upper->y - upper->image_yscale * BONE_UNIT_PX / 2, 256, 1e-9) << t;
        EXPECT_NEAR(lower->y + lower->image_yscale * BONE_UNIT_PX / 2, 384, 1e-9) << t;
        EXPECT_GE((gap_top + gap_bottom) / 2, 275 - 1e-9) << t;
        EXPECT_LE((gap_top + gap_bottom) / 2, 305 + 1e-9) << t;
    };
    wave_at(385);
    wave_at(450);
    until(480);
    EXPECT_EQ(count(bullet_spear::type_number()), 1);
    wave_at(525);
    until(560);
    EXPECT_EQ(count(bullet_hand::type_number()), 2);
    until(651);
    EXPECT_EQ(count(bullet_zk_rotate::type_number()), 4);
    EXPECT_NEAR(Battle_GetBoard()->angle, -87 - 2 * 22, 1e-9);
    until(830);
    int big = 0;
    engine::rt().with<bullet_zk_rotate>([&](bullet_zk_rotate& c) { big += c.scale_x == 3; });
    EXPECT_EQ(big, 2);
    until(960);
    EXPECT_NEAR(Battle_GetBoard()->angle, 333, 1e-9);  // -87 and -660, brought into one turn
    until(990);
    EXPECT_EQ(Battle_GetBoard()->angle, 0);
    EXPECT_EQ(bubble(), nullptr);
    until(1000);
    ASSERT_NE(bubble(), nullptr);  // the banter
    EXPECT_EQ(bubble()->x, 320);
}

// The first opening has the long banter (skeleton, king, skeleton) and marks itself seen at its
// end; later ones only the skeleton's invitation. The fight's music, sway, backdrop and FIGHT
// targets begin then.
TEST_F(KingOpeningTest, TheBanterIsLongerUntilTheOpeningHasBeenSeen) {
    for (double seen : {-1.0, 1.0}) {
        open_fight(MEET_STAGE_LATER, seen);
        read_bubbles();
        until(1000);
        std::vector<double> speakers_x;
        double last = 0;
        while (opening()) {
            if (bubble() && static_cast<double>(bubble()->id()) != last) {
                last = static_cast<double>(bubble()->id());
                speakers_x.push_back(bubble()->x);
                if (speakers_x.size() == 3) {
                    EXPECT_EQ(king().xsm, king().xs);
                }
            }
            press(kKeyConfirm);
        }
        const std::vector<double> expected =
            seen == 1 ? std::vector<double>{320} : std::vector<double>{320, 400, 320};
        EXPECT_EQ(speakers_x, expected);
        EXPECT_EQ(saved(FLAG_DYNAMIC_OPENING_SEEN), 1);
        Flag_Clear(FLAG_TYPE_DYNAMIC);
        Flag_Load(FLAG_TYPE_DYNAMIC);
        EXPECT_EQ(saved(FLAG_DYNAMIC_OPENING_SEEN), 1);
        EXPECT_EQ(king().moving, 1);
        EXPECT_EQ(skeleton().moving, 1);
        EXPECT_EQ(skeleton().heads, 2);
        EXPECT_EQ(skeleton().states, SKELETON_POSE_NORMAL);
        EXPECT_EQ(backdrop().rtx, BACKDROP_MODE_EMBERS);
        EXPECT_EQ(Battle_GetEnemyCenterPosX(1), 234);
        EXPECT_EQ(Battle_GetEnemyCenterPosY(1), 140);
        EXPECT_EQ(Battle_GetEnemyCenterPosX(2), 440);
        EXPECT_TRUE(engine::audio::is_playing(static_cast<int>(king().bgm)));
        reach_menu();
        EXPECT_EQ(Battle_GetTurnNumber(), 1);
        leave_fight();
    }
}

// A game over after the greeting but before the banter has closed: the next fight has the cut
// greeting, for the stage moved on, but the long banter again, for the opening was not seen.
TEST_F(KingOpeningTest, AnOpeningCutShortIsGreetedShortButBanteredInFull) {
    open_fight(-1, -1);
    read_bubbles();
    until(100);
    leave_fight();  // as a game over would leave it
    EXPECT_EQ(saved(FLAG_DYNAMIC_MEET_STAGE), MEET_STAGE_SECOND);
    EXPECT_EQ(saved(FLAG_DYNAMIC_OPENING_SEEN), -1);
    enter_king_fight();
    EXPECT_EQ(opening()->stat, MEET_STAGE_SECOND);
    EXPECT_EQ(opening()->stats, 0);
}
