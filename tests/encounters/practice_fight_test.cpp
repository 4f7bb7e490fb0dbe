// The practice fight: its five lessons with their soul, box and end, the heal that makes it
// impossible to lose, the karma an earlier fight left behind, the dodge, and the menu's answers.
#include "battle/battle_board.h"
#include "battle/battle_damage.h"
#include "battle/battle_soul.h"
#include "battle/debug.h"
#include "battle/ui_parry.h"
#include "core/flag.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "tests/encounters/practice_fight_fixture.h"

namespace {

// These are object numbers: the tests compare them with soul().object_index(). kRed is the soul
// each ended lesson must hand back; the other five belong to lessons 0 to 4 in that order.
constexpr double kRed = 187, kOrange = 53, kYellow = 8, kGreen = 54, kCyan = 19, kPurple = 30;

// One lesson's expected soul and turn info. A time of -1 marks a lesson with no clock: the cyan
// one ends itself and the purple one ends on its last page.
struct Lesson {
    int n;
    double soul, time, up, down, left, right;
};
constexpr Lesson kLessons[] = {
    {0, kOrange, 1600, 100, 64, 240, 240}, {1, kYellow, 1620, 32, 32, 32, 32},
    {2, kGreen, 1200, 64, 64, 64, 64},     {3, kCyan, -1, 60, 60, 160, 160},
    {4, kPurple, -1, 128, 128, 128, 128},
};

TEST_F(PracticeFightTest, EachLessonSetsItsSoulAndBox) {
    for (const Lesson& l : kLessons) {
        SCOPED_TRACE(l.n);
        // Each pass starts the encounter anew, so the lesson before needs no ending of its own.
        enter_practice();
        run_lesson(l.n);
        EXPECT_EQ(soul().object_index(), l.soul);
        EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_TIME), l.time);
        EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_UP), l.up);
        EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_DOWN), l.down);
        EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_LEFT), l.left);
        EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_RIGHT), l.right);
        // The count has already moved on while the lesson runs: lesson 2 is entered with turn
        // number 2 and reads 3 here.
        EXPECT_EQ(Battle_GetTurnNumber(), l.n + 1);
    }
}

TEST_F(PracticeFightTest, TheTimedLessonsEndOnTimeBackInTheRedSoulAndTheParryBarGoes) {
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        enter_practice();
        run_lesson(n);
        // Only the green lesson has a parry bar. Seeing it here gives the count of 0 after the
        // loop its meaning: the bar was there and has been removed.
        if (n == 2) {
            EXPECT_EQ(engine::rt().count(ui_parry::type_number()), 1);
        }
        const double time = Battle_GetTurnInfo(BATTLE_TURN_INFO_TIME);
        Player_SetHp(92);
        // The five frames are slack over the lesson's own time, 1605 at most for lesson 0. The
        // loop stops early once the turn ends, and a lesson that outlives its clock fails the next
        // check.
        for (int i = 0; i < time + 5 && Battle_GetState() == BATTLE_STATE_TURN; ++i) game.frames(1);
        EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
        EXPECT_EQ(soul().object_index(), kRed);
        EXPECT_EQ(engine::rt().count(ui_parry::type_number()), 0);
        EXPECT_EQ(lesson(), nullptr);
    }
}

TEST_F(PracticeFightTest, TheCyanLessonEndsItselfAfter360RunningFramesInATallBox) {
    enter_practice();
    run_lesson(3);
    // The turn info gives this box 60 up and 60 down, but the lesson itself stretches it to 160
    // each way. These frames let it finish before the board is read.
    game.frames(25);
    EXPECT_EQ(board().y, 200);
    EXPECT_EQ(board().up, 160);
    EXPECT_EQ(board().down, 160);
    EXPECT_EQ(
        engine::rt().count(engine::ObjectRegistry::get().find("bullet_fire_HGB_circle")->number),
        128);
    // The 25 frames above are already spent, so about 335 of the 360 remain and 400 leaves room to
    // spare. It is a ceiling, not an exact count.
    for (int i = 0; i < 400 && Battle_GetState() == BATTLE_STATE_TURN; ++i) game.frames(1);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
    EXPECT_EQ(soul().object_index(), kRed);
}

TEST_F(PracticeFightTest, ThePurpleLessonsLastPageEndsTheBattleIntoTheRoomItCameFrom) {
    enter_practice();
    // The fight was not entered from a room, so the room to go back to is written into the flag by
    // hand, before the lesson can end the battle.
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM,
             engine::RoomRegistry::get().find("room_shop")->number);
    run_lesson(4);
    game.frames(100);
    EXPECT_EQ(engine::rt().count(engine::ObjectRegistry::get().find("block_purple")->number), 4);
    EXPECT_EQ(board().y, 240);
    // This lesson moves on by confirms, not by time, so each pass waits nine frames and presses
    // once. The state check stops the presses as soon as the turn is over.
    for (int i = 0; i < 200 && Battle_GetState() == BATTLE_STATE_TURN; ++i) {
        game.frames(9);
        press(kKeyConfirm);
    }
    // The room changes some frames after the turn has ended, so the test waits for it, up to 120
    // frames.
    for (int i = 0;
         i < 120 && engine::rt().room() != engine::RoomRegistry::get().find("room_shop")->number;
         ++i)
        game.frames(1);
    EXPECT_EQ(engine::rt().room(), engine::RoomRegistry::get().find("room_shop")->number);
}

TEST_F(PracticeFightTest, EveryCommandLeadsToTheNextLessonAndPastTheLastThereIsNone) {
    enter_practice();
    // Both commands are given in one fight, without a restart, so the second starts from the turn
    // number the first one left. That is why n is read afresh in each pass.
    for (double button : {BATTLE_COMMAND_ITEM, BATTLE_COMMAND_ACT}) {
        reach_menu();
        const double n = Battle_GetTurnNumber();
        Battle_SetMenuChoiceEnemy(0, false);
        Battle_SetMenuChoiceAction(2, false);  // a nameless action: nothing is said
        command(button);
        until_preparation();
        EXPECT_EQ(Battle_GetTurnNumber(), n + 1);
        EXPECT_NE(lesson(), nullptr);
        // Preparation and lesson are both cut short by hand, which brings the menu back for the
        // next command without playing the lesson.
        Battle_EndTurnPreparation();
        Battle_EndTurn();
        game.frames(1);
    }
    reach_menu();
    // Lesson 4 is the last, so 5 names none. The preparation still counts on to 6, but no turn
    // object is made.
    Battle_SetTurnNumber(5);
    command(BATTLE_COMMAND_MERCY);
    until_preparation();
    EXPECT_EQ(lesson(), nullptr);
    EXPECT_EQ(Battle_GetTurnNumber(), 6);
}

TEST_F(PracticeFightTest, AnEarlierFightsKarmaAndSwitchesAreClearedSoTheHealReachesFullHp) {
    // The leftovers must be in place before the fight is entered, because it is the entry that
    // clears them.
    global().kr = 20;
    global().iskarma = global().isfurry = global().fatelx = 1;
    Player_SetHpMax(92);
    Player_SetHp(40);
    enter_practice();
    EXPECT_EQ(global().kr, 0);
    EXPECT_EQ(global().iskarma, 0);
    EXPECT_EQ(global().isfurry, 0);
    EXPECT_EQ(global().fatelx, 0);
    // From 40 to 92 is 52 HP, so the heal has to give about 2 HP a frame to be done by now.
    game.frames(26);
    EXPECT_EQ(Player_GetHp(), 92);
}

TEST_F(PracticeFightTest, AHeavyHitAtFullHpIsHealedBackWithinEightFrames) {
    Player_SetHpMax(92);
    enter_practice();
    run_lesson(0);
    Player_SetHp(92);
    // The event strikes the soul directly, with no bullet needed. HP is read before another frame
    // runs, so the heal has not yet hidden the loss of 15.
    engine::rt().user_event(soul(), BATTLE_SOUL_EVENT_HEAVY_HIT);
    EXPECT_EQ(Player_GetHp(), 77);
    game.frames(8);
    EXPECT_EQ(Player_GetHp(), 92);
}

TEST_F(PracticeFightTest, ALandedFightIsDodgedAndDeflectedAndAMissIsNot) {
    // The cast gives both entries the one type that a braced list in a range-for needs.
    for (double damage : {12.0, double(BATTLE_DAMAGE_MISS)}) {
        SCOPED_TRACE(damage);
        enter_practice();
        reach_menu();
        Battle_SetMenuChoiceEnemy(0, false);
        // The aiming is skipped: the damage is set by hand, and must be there before the menu
        // steps through the blow's animation to its result.
        Battle_SetMenuFightDamage(damage);
        Battle_SetMenu(BATTLE_MENU_FIGHT_ANIM);
        Battle_SetMenu(BATTLE_MENU_FIGHT_DAMAGE);
        game.frames(30);
        const bool landed = damage != BATTLE_DAMAGE_MISS;
        // His home is x 320. A hit that would land finds him 100 to the right after 30 frames, and
        // 60 frames later he is home again.
        EXPECT_EQ(wendrake().xss, landed ? 420 : 320);
        int deflects = 0;
        engine::rt().with<battle_damage>(
            [&](battle_damage& d) { deflects += d.damage == BATTLE_DAMAGE_DEFLECT; });
        EXPECT_EQ(deflects, landed ? 1 : 0);
        game.frames(60);
        EXPECT_EQ(wendrake().xss, 320);
    }
}

TEST_F(PracticeFightTest, F3ShowsAndHidesTheDebugOverlayAndThePracticeMusicPlays) {
    enter_practice();
    game.frames(1);
    const auto playing = engine::audio::playing_sounds();
    EXPECT_NE(std::find(playing.begin(), playing.end(), engine::sound_number("plv_fight")),
              playing.end());
    press(engine::input::kF3);
    EXPECT_EQ(engine::rt().count(debug::type_number()), 1);
    press(engine::input::kF3);
    EXPECT_EQ(engine::rt().count(debug::type_number()), 0);
}

// The lessons are written in Chinese only; in English the welcome before the first is an empty
// bubble to close, and the rest show their Chinese words.
TEST_F(PracticeFightTest, InEnglishTheWelcomeIsEmptyAndTheLessonsKeepTheirChineseWords) {
    global().language = LANGUAGE_ENGLISH;
    const struct {
        double lesson;
        const char* word;  // of the Chinese text
        bool shown;
    } kBubbles[] = {{0, "温德雷", false}, {3, "青色", true}};
    for (const auto& c : kBubbles) {
        SCOPED_TRACE(c.lesson);
        // The steps of run_lesson are written out here because it destroys the very bubble this
        // test wants to read.
        enter_practice();
        reach_menu();
        Battle_SetTurnNumber(c.lesson);
        command(BATTLE_COMMAND_MERCY);
        until_preparation();
        game.frames(1);
        const auto* bubble = static_cast<battle_dialog_enemy*>(
            engine::rt().nth(battle_dialog_enemy::type_number(), 0));
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->depth, -200);
        EXPECT_EQ(bubble->text.find(c.word) != std::string::npos, c.shown) << bubble->text;
        // Even the bubble without words carries the pause and the end, so it still waits to be
        // closed.
        EXPECT_NE(bubble->text.find("{pause}{end}"), std::string::npos);
    }
    global().language = LANGUAGE_CHINESE;
}

TEST_F(PracticeFightTest, CheckAndFightLeaveHisReplyAndUrgeDoesNot) {
    global().language = LANGUAGE_ENGLISH;
    const struct {
        double button, action;
        const char* reply;
    } kCommands[] = {
        {BATTLE_COMMAND_ACT, WENDRAKE_ACT_CHECK, "{font 0}It's rude to stare, you know."},
        {BATTLE_COMMAND_ACT, WENDRAKE_ACT_URGE, ""},
        {BATTLE_COMMAND_FIGHT, 0, "......"}};
    for (const auto& c : kCommands) {
        SCOPED_TRACE(c.reply);
        enter_practice();
        reach_menu();
        Battle_SetMenuChoiceEnemy(0, false);
        Battle_SetMenuChoiceAction(c.action, false);
        command(c.button);
        // The reply is read one frame after the command, before any dialog is confirmed.
        EXPECT_EQ(wendrake().dialog, c.reply);
    }
    global().language = LANGUAGE_CHINESE;
}

TEST_F(PracticeFightTest, HeHasHisNameFourActionsTwoOfThemNamedAndForbidsFlight) {
    global().language = LANGUAGE_ENGLISH;
    enter_practice();
    reach_menu();
    // He stands in enemy slot 1, although the menu picks him as choice 0: slots and choices are
    // counted differently.
    EXPECT_EQ(Battle_GetEnemyName(1), "{font 0}Wendrake");
    EXPECT_EQ(Battle_GetEnemyActionNumber(1), WENDRAKE_ACTIONS);
    EXPECT_EQ(Battle_GetEnemyActionName(1, WENDRAKE_ACT_CHECK), "{font 0}Check");
    EXPECT_EQ(Battle_GetEnemyActionName(1, WENDRAKE_ACT_URGE), "{font 0}Urge");
    // Nameless actions still count towards WENDRAKE_ACTIONS; their name is simply empty.
    EXPECT_EQ(Battle_GetEnemyActionName(1, 2), "");
    EXPECT_FALSE(Battle_IsFleeable());
    global().language = LANGUAGE_CHINESE;
}

}  // namespace
