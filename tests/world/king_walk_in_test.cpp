// The king's hall: the human is walked up to the king, the camera stops following and pans up,
// and the king's speech, longer at the first meeting, starts the king fight; the skeleton's
// voice under the antechamber's arch.
#include "battle/battle.h"
#include "battle/encounter.h"
#include "core/camera.h"
#include "core/flag.h"
#include "encounters/king/king_defs.h"
#include "tests/world/world_fixture.h"
#include "text/text_typer.h"
#include "text/ui_dialog.h"
#include "world/char_borvak.h"
#include "world/trigger_rell.h"

namespace {

class KingWalkInTest : public WorldTest {
protected:
    // The frames after the hall's start at which the walk, the pan and the speech begin.
    struct Marks {
        int walk = -1, pan = -1, pan_end = -1, speech = -1;
    };
    Marks walk_in(double stage) {
        Flag_Clear(FLAG_TYPE_DYNAMIC);
        if (stage >= 0) Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_MEET_STAGE, stage);
        engine::rt().goto_room(room("room_king"));
        game.frames(1);
        Marks m;
        double camera_y = 0;
        for (int f = 1; f <= 260 && m.speech < 0; ++f) {
            const double before = the_camera()->y;
            game.frames(1);
            if (f == 1) camera_y = the_camera()->y;
            if (m.walk < 0 && human()->move[1] > 0) m.walk = f;
            if (f > 1 && the_camera()->y != before) {
                if (m.pan < 0) m.pan = f;
                m.pan_end = f;
            }
            if (count<ui_dialog>() > 0) m.speech = f;
        }
        (void)camera_y;
        return m;
    }
};

}  // namespace

TEST_F(KingWalkInTest, TheKingWalksTheHumanUpPansAndSpeaksSoonerAtLaterMeetings) {
    const struct {
        double stage;  // -1: never met
        Marks marks;
    } cases[] = {
        {-1, {5, 80, 179, 200}},
        {MEET_STAGE_FIRST, {5, 80, 179, 200}},
        {MEET_STAGE_SECOND, {5, 60, 99, 100}},
        {MEET_STAGE_LATER, {5, 60, 99, 100}},
    };
    for (const auto& c : cases) {
        const Marks m = walk_in(c.stage);
        EXPECT_EQ(m.walk, c.marks.walk) << c.stage;
        EXPECT_EQ(m.pan, c.marks.pan) << c.stage;
        EXPECT_EQ(m.pan_end, c.marks.pan_end) << c.stage;
        EXPECT_EQ(m.speech, c.marks.speech) << c.stage;
        EXPECT_EQ(human()->moveable, 0);
        EXPECT_EQ(the_camera()->target, engine::kNoInstance);
        EXPECT_EQ(first<char_borvak>()->dir, DIR::UP);
    }
}

// With no meeting stage at all the king stands and waits.
TEST_F(KingWalkInTest, BeforeAnyMeetingNothingHappens) {
    const Marks m = walk_in(MEET_STAGE_NONE);
    EXPECT_EQ(m.walk, -1);
    EXPECT_EQ(m.speech, -1);
    EXPECT_EQ(human()->moveable, 1);
}

// The speech, read to its end, starts the king fight through the encounter's transition.
TEST_F(KingWalkInTest, TheSpeechStartsTheKingFight) {
    for (double stage : {MEET_STAGE_FIRST, MEET_STAGE_LATER}) {
        walk_in(stage);
        const int battle_room = room("room_battle");
        for (int f = 0; f < 2000 && engine::rt().room() != battle_room; ++f) {
            if (f % 2 == 0) game.tap(kZ);
            game.frames(1);
        }
        ASSERT_EQ(engine::rt().room(), battle_room)
            << stage << " dialogs " << count<ui_dialog>() << " moveable " << human()->can_move();
        game.frames(1);
        EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_ENCOUNTER).number(),
                  ENCOUNTER_KING_AND_SKELETON);
        EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM).number(), room("room_king"));
        EXPECT_EQ(Battle_GetState(), BATTLE_STATE_TURN);  // the opening, no menu
        Battle_End();
        game.frames(40);
    }
}

// Under the antechamber's arch the skeleton's voice teases the human, in his own tongue.
TEST_F(KingWalkInTest, TheSkeletonsVoiceGreetsUnderTheArch) {
    enter("room_beforeking");
    trigger_rell* arch = first<trigger_rell>();
    ASSERT_NE(arch, nullptr);
    EXPECT_EQ(count<ui_dialog>(), 0);
    engine::Box b = arch->bbox();
    put_human((b.left + b.right) / 2, b.bottom - 2);
    game.frames(2);
    ASSERT_EQ(count<ui_dialog>(), 1);
    EXPECT_EQ(human()->can_move(), false);
    bool chinese = false;
    engine::rt().with<text_typer>(
        [&](text_typer& t) { chinese |= t.text.find("国王") != std::string::npos; });
    EXPECT_TRUE(chinese);
}
