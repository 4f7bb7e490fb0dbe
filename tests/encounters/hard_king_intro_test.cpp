// The hard king's intro in the headless game, frame by frame from his creation: the room grows
// with the view, the old screen's edges fall away under his declaration, his eyes light up in
// a wall of fire, he brandishes and throws his trident, and the fight's own turn count is what
// its game over tallies.
#include <functional>

#include "assets/asset_ids.h"
#include "battle/battle_dialog_enemy.h"
#include "battle/battle_menu.h"
#include "battle/bullet_player.h"
#include "battle/effect_shadow.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "encounters/hg_borvak/enemy_hg_borvak.h"
#include "encounters/hg_borvak/obj_wall.h"
#include "encounters/hg_borvak/turn_hgb.h"
#include "tests/battle/battle_fixture.h"
#include "text/text_typer.h"

// The fixture starts the fight and steps it by the king's own frame numbers, so each test can name
// a moment and check the state left just after it. The tests share one running count of frames,
// which only goes forward.
class HardKingIntroTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        global().language = LANGUAGE_ENGLISH;
        // Set before the encounter starts, so that the last test can tell a count begun afresh
        // from one carried over.
        Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, 9);  // left by an earlier king fight
        Encounter_Start(ENCOUNTER_KING_HARD, false);
        // This frame comes before the king's frame 0 and is not in done_.
        game.frames(1);
    }

public:  // for the table of moments below
    // Public because a TEST_F body belongs to a derived class, which may not reach protected
    // members through a HardKingIntroTest reference, and that is what the table's lambdas are
    // given.
    enemy_HG_Borvak& king() {
        return *static_cast<enemy_HG_Borvak*>(engine::rt().nth(enemy_HG_Borvak::type_number(), 0));
    }
    // Runs until the king's step of frame f is done.
    void run_to(double f) {
        // The test is <= because frames count from 0: run_to(119) from the start steps 120 frames
        // and leaves done_ at 120, and run_to(120) then steps just one more. A frame already
        // passed steps nothing.
        while (done_ <= f) {
            game.frames(1);
            ++done_;
        }
    }
    int count(int object) { return engine::rt().count(object); }

protected:
    // Counts only the frames stepped by run_to. After a direct game.frames(2), a later run_to
    // would land two frames past the one it names.
    double done_ = 0;
};

TEST_F(HardKingIntroTest, TheIntrosMomentsComeOnTheirFrames) {
    struct Moment {
        double frame;
        const char* what;
        std::function<bool(HardKingIntroTest&)> holds;
    };
    // Rows must stay in ascending order, since an earlier frame placed after a later one would be
    // checked against the later state.
    const Moment moments[] = {
        {119, "nothing shown, no walls yet",
         [](auto& t) {
             return t.king().state == HGB_POSE_NONE && t.count(obj_wall::type_number()) == 0;
         }},
        {120, "the cloaked king, four slabs and the declaration",
         [](auto& t) {
             // One typer must match both the text and the depth; other typers in the room do not
             // spoil the result.
             bool declared = false;
             engine::rt().with<text_typer>([&](text_typer& ty) {
                 declared |=
                     ty.text.find("too small for war") != std::string::npos && ty.depth == -201;
             });
             return t.king().state == HGB_POSE_CLOAKED && t.count(obj_wall::type_number()) == 4 &&
                    declared;
         }},
        {326, "the first eye glint",
         [](auto& t) { return t.king().eyeindex == 0 && t.king().tl1 == 4; }},
        {338, "the third glint and the fire's second frame",
         [](auto& t) { return t.king().eyeindex == 2 && t.king().fakeanim == 1; }},
        {350, "the fire at its height", [](auto& t) { return t.king().fakeanim == 4; }},
        {354, "the fire gone", [](auto& t) { return t.king().fakeanim == -1; }},
        {362, "brandishing in a white flash",
         [](auto& t) {
             const fader* f = the_fader();
             return t.king().state == HGB_POSE_BRANDISH && t.king().handindex == 2 && f &&
                    f->alpha == 0.8 && f->color == 0xFFFFFF && Battle_GetBoard()->x == 440;
         }},
        {365, "the flash over", [](auto&) { return the_fader()->alpha == 0; }},
        {367, "the trident summoned, the cape lifting",
         [](auto& t) { return t.king().shadow_index == 1 && t.king().pindex == 1; }},
        {372, "the trident there", [](auto& t) { return t.king().shadow_index == -2; }},
        {392, "the cape at its last frame", [](auto& t) { return t.king().pindex == 6; }},
        {452, "the trident thrown",
         [](auto& t) {
             const engine::Instance* tr = engine::rt().nth(bullet_player::type_number(), 0);
             return t.king().state == HGB_POSE_CLOAKED && tr &&
                    tr->sprite_index == spr_HGB_trident && tr->x == 580 && tr->y == 320 &&
                    tr->depth == -1000;
         }},
        {454, "its after-images",
         [](auto& t) { return t.count(effect_shadow::type_number()) >= 1; }},
        {527, "the menu will say time goes back",
         [](auto&) { return Battle_GetMenuDialog() == "{font 0}* Back goes time."; }},
        {622, "standing",
         [](auto& t) { return t.king().state == HGB_POSE_STAND && t.king().xs == 440; }},
    };
    for (const Moment& m : moments) {
        run_to(m.frame);
        // EXPECT lets the later moments still be checked when one fails.
        EXPECT_TRUE(m.holds(*this)) << m.frame << ": " << m.what;
    }
}

TEST_F(HardKingIntroTest, TheSlabsFlyOffAfterTheirDelays) {
    run_to(120);
    std::vector<engine::Instance*> walls;
    engine::rt().with<obj_wall>([&](obj_wall& w) { walls.push_back(&w); });
    // Stops here on a wrong count, because the indices up to 3 below rely on four slabs.
    ASSERT_EQ(walls.size(), 4u);
    std::vector<std::pair<double, double>> start;
    // Positions are copied because the pointers follow the slabs as they move.
    for (auto* w : walls) start.push_back({w->x, w->y});
    // Frame 380 is 260 frames after the slabs appear: the first has left its place while the third
    // has not moved at all.
    run_to(120 + 250 + 10);
    EXPECT_GT(walls[0]->x, start[0].first) << "the right edge flies off";
    EXPECT_EQ(walls[2]->y, start[2].second) << "the bottom edge waits longer";
    run_to(120 + 410 + 30);
    EXPECT_GT(walls[2]->y, start[2].second);
    EXPECT_LT(walls[2]->x, start[2].first);
    EXPECT_GT(walls[3]->x, start[3].first);
}

TEST_F(HardKingIntroTest, TheRoomGrowsWithTheViewSoShotsPastTheOldEdgeStay) {
    run_to(99);
    EXPECT_EQ(engine::rt().room_width(), 640);
    run_to(100);
    EXPECT_EQ(engine::rt().room_width(), 880);
    EXPECT_EQ(engine::rt().room_height(), 660);
    auto* shot = engine::rt().create<bullet_player>(700, 400);
    // The id is taken while the shot surely exists; looking it up later gives null if the shot has
    // been removed, without touching the old pointer.
    const double id = static_cast<double>(shot->id());
    game.frames(2);
    EXPECT_NE(engine::rt().find(static_cast<engine::InstanceId>(id)), nullptr)
        << "x 700 is inside the grown view";
    EXPECT_EQ(the_fader()->w, 880);
}

TEST_F(HardKingIntroTest, TheGameOverCountsThisFightsTurnsAndItsBubblesStandBehindTheBox) {
    run_to(HGB_INTRO_END + 20);
    // The default of -1 keeps an unset flag apart from a real count of 0.
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, -1).number(), 0)
        << "not the 9 of an earlier fight";
    Battle_SetMenuChoiceButton(BATTLE_COMMAND_MERCY);
    Battle_EndMenu();
    // The limit of 60 frames keeps a turn that never comes from hanging the test; the count of 1
    // expected below then fails instead.
    for (int guard = 0; guard < 60 && count(turn_HGB_1::type_number()) == 0; ++guard)
        game.frames(1);
    game.frames(2);  // the bubble takes its place a frame after it is made
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_TURN, -1).number(), 1);
    auto* bubble = engine::rt().nth(battle_dialog_enemy::type_number(), 0);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->depth, DEPTH_ENEMY);
}
