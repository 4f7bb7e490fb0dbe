// The turn kit: the set-up row, the counter that waits for the turn's start, and a timeline whose
// rows run in table order, from their first frame to their last, and may create or end things.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_dialog_enemy.h"
#include "battle/battle_soul_red.h"
#include "battle/battle_turn_kit.h"
#include "core/globals.h"
#include "tests/battle/battle_fixture.h"

namespace {

std::vector<std::string>& rows_run() {
    static std::vector<std::string> log;
    return log;
}

template <class Turn>
void note(Turn& turn, const char* row) {
    rows_run().push_back(std::string(row) + "@" + std::to_string(static_cast<int>(turn.tl1)));
}

}  // namespace

// A soul of its own, to see that the set-up row sets the mode.
class kit_test_soul : public battle_soul_red {
    WYRD_OBJECT(kit_test_soul, battle_soul_red)
};
WYRD_REGISTER_OBJECT(kit_test_soul, 9542);

// 600 frames counted from 0: rows on the first and last frames, every-rows with and without an
// end, and two rows that share frames.
class kit_timed_turn : public battle_turn_kit {
    WYRD_OBJECT(kit_timed_turn, battle_turn_kit)
public:
    kit_timed_turn();
};
WYRD_REGISTER_OBJECT(kit_timed_turn, 9540);

namespace {
using TimedRow = TurnRow<kit_timed_turn>;
const TurnSetUp kTimedSetUp{
    .time = 600,
    .box = {.up = 100, .down = 64, .left = 240, .right = 200},
    .after = TurnBox{.up = 70, .down = 71, .left = 72, .right = 73, .x = 300, .y = 310},
    .soul = kit_test_soul::type_number,
    .narration = TurnText{"* 继续攻击。", "* Keep attacking."},
};
const TimedRow kTimedRows[] = {
    TimedRow::at(0, [](kit_timed_turn& t) { note(t, "first"); }),
    TimedRow::every(3, 2, 8, [](kit_timed_turn& t) { note(t, "every3"); }),
    TimedRow::at(5, [](kit_timed_turn& t) { note(t, "at5"); }),
    TimedRow::every(200, 200, [](kit_timed_turn& t) { note(t, "flip"); }),
    TimedRow::at(599, [](kit_timed_turn& t) { note(t, "last"); }),
    TimedRow::at(600, [](kit_timed_turn& t) { note(t, "past"); }),
};
}  // namespace

kit_timed_turn::kit_timed_turn() : battle_turn_kit(kTimedSetUp, kTimedRows) {}

// No time limit, counted from 1: one row makes a bullet that the next row of the frame finds, and a
// row that ends the turn is the frame's last. Its counter is also known as `time`.
class kit_open_turn : public battle_turn_kit {
    WYRD_OBJECT(kit_open_turn, battle_turn_kit)
public:
    kit_open_turn();
    static inline const engine::FieldRegistration<Self> wyrd_field_time_{
        "time", static_cast<double Self::*>(&Self::tl1)};
};
WYRD_REGISTER_OBJECT(kit_open_turn, 9541);

namespace {
using OpenRow = TurnRow<kit_open_turn>;
const TurnSetUp kOpenSetUp{.time = -1, .counts_from_one = true};
const OpenRow kOpenRows[] = {
    OpenRow::at(1, [](kit_open_turn& t) { note(t, "first"); }),
    OpenRow::at(3, [](kit_open_turn&) { send_test_bullet(300, 300, 0); }),
    OpenRow::at(3,
                [](kit_open_turn& t) {
                    note(t, engine::rt().count(test_bullet::type_number()) == 1 ? "sees-bullet"
                                                                                : "no-bullet");
                }),
    OpenRow::every(1, 4, [](kit_open_turn& t) { note(t, "before-end"); }),
    OpenRow::at(5, [](kit_open_turn&) { Battle_EndTurn(); }),
    OpenRow::at(5, [](kit_open_turn& t) { note(t, "after-end"); }),
};
}  // namespace

kit_open_turn::kit_open_turn() : battle_turn_kit(kOpenSetUp, kOpenRows) {}

// Two lines, the skeleton's and then the king's, before a short turn.
class kit_speaking_turn : public battle_turn_kit {
    WYRD_OBJECT(kit_speaking_turn, battle_turn_kit)
public:
    kit_speaking_turn();
    void on_user(int event) override;
};
WYRD_REGISTER_OBJECT(kit_speaking_turn, 9543);

namespace {
const TurnSetUp kSpeakingSetUp{.time = 5};
const TurnRow<kit_speaking_turn> kNoRows[] = {
    TurnRow<kit_speaking_turn>::at(0, [](kit_speaking_turn& t) { note(t, "started"); }),
};
const TurnLine kSpeech[] = {
    {kTurnSkeleton, {"{qface 3}第一句", "{qface 3}first"}},
    {kTurnKing, {"第二句", "second"}},
};
}  // namespace

kit_speaking_turn::kit_speaking_turn() : battle_turn_kit(kSpeakingSetUp, kNoRows) {}

void kit_speaking_turn::on_user(int event) {
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) speak(kSpeech);
}

namespace {

class TurnKitTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        rows_run().clear();
    }
    void TearDown() override {
        global().language = LANGUAGE_CHINESE;
        BattleTest::TearDown();
    }

    // Into the preparation of a turn of `turn`, then on until the turn runs.
    battle_turn_kit& prepare(int turn) {
        battle_test_setup().turn_object = turn;
        enter_battle();
        start_turn();
        return *static_cast<battle_turn_kit*>(engine::rt().nth(turn, 0));
    }
    void until_turn_starts() {
        for (int i = 0; i < 200 && Battle_GetState() != BATTLE_STATE_TURN; ++i) game.frames(1);
        ASSERT_EQ(Battle_GetState(), BATTLE_STATE_TURN);
    }
    std::vector<std::string> rows_named(const std::string& name) {
        std::vector<std::string> out;
        for (const std::string& r : rows_run())
            if (r.rfind(name + "@", 0) == 0) out.push_back(r);
        return out;
    }
};

TEST_F(TurnKitTest, TheSetUpRowWritesTheTurnInfoSetsTheSoulAndTheNarrationAtTheStart) {
    global().language = LANGUAGE_ENGLISH;
    battle_turn_kit& turn = prepare(kit_timed_turn::type_number());
    const std::pair<int, double> keys[] = {
        {BATTLE_TURN_INFO_TIME, 600},     {BATTLE_TURN_INFO_UP, 100},
        {BATTLE_TURN_INFO_DOWN, 64},      {BATTLE_TURN_INFO_LEFT, 240},
        {BATTLE_TURN_INFO_RIGHT, 200},    {BATTLE_TURN_INFO_END_X, 300},
        {BATTLE_TURN_INFO_END_Y, 310},    {BATTLE_TURN_INFO_END_UP, 70},
        {BATTLE_TURN_INFO_END_DOWN, 71},  {BATTLE_TURN_INFO_END_LEFT, 72},
        {BATTLE_TURN_INFO_END_RIGHT, 73},
    };
    for (auto [key, value] : keys) EXPECT_EQ(Battle_GetTurnInfo(key, -1), value) << key;
    // The box centre during the turn is left to earlier turns and the defaults.
    EXPECT_EQ(Battle_GetTurnInfo(BATTLE_TURN_INFO_X, -1), -1);
    EXPECT_EQ(Battle_GetSoulInstance()->object_index(), kit_test_soul::type_number());

    // The counter waits through the preparation; the narration is for the menu after the turn.
    game.frames(2);
    EXPECT_EQ(turn.start, 0);
    EXPECT_EQ(turn.tl1, 0);
    EXPECT_NE(Battle_GetMenuDialog(), "* Keep attacking.");
    until_turn_starts();
    EXPECT_EQ(turn.start, 1);
    EXPECT_EQ(Battle_GetMenuDialog(), "* Keep attacking.");
}

TEST_F(TurnKitTest, TheChineseNarrationFollowsTheLanguage) {
    prepare(kit_timed_turn::type_number());
    until_turn_starts();
    EXPECT_EQ(Battle_GetMenuDialog(), "* 继续攻击。");
}

// Rows of one frame in table order; every-rows from their first frame to their last; and the
// turn's 600 frames end before a frame 600, so an every-200 row runs twice.
TEST_F(TurnKitTest, RowsRunInTableOrderFromTheirFirstToTheirLastFrame) {
    prepare(kit_timed_turn::type_number());
    until_turn_starts();
    for (int i = 0; i < 700 && Battle_GetState() == BATTLE_STATE_TURN; ++i) game.frames(1);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);

    const std::vector<std::string> opening(rows_run().begin(), rows_run().begin() + 5);
    EXPECT_EQ(opening,
              (std::vector<std::string>{"first@0", "every3@2", "every3@5", "at5@5", "every3@8"}));
    EXPECT_EQ(rows_named("flip"), (std::vector<std::string>{"flip@200", "flip@400"}));
    EXPECT_EQ(rows_named("last"), (std::vector<std::string>{"last@599"}));
    EXPECT_TRUE(rows_named("past").empty());
}

TEST_F(TurnKitTest, ARowSeesWhatAnEarlierRowMadeAndNothingRunsAfterTheTurnEnds) {
    battle_turn_kit& turn = prepare(kit_open_turn::type_number());
    until_turn_starts();
    EXPECT_EQ(turn.tl1, 1);  // counted from one: raised before the rows of the first step
    engine::Value by_name;
    ASSERT_TRUE(turn.get_field("time", by_name));
    EXPECT_EQ(by_name, engine::Value(1));
    for (int i = 0; i < 10 && Battle_GetState() == BATTLE_STATE_TURN; ++i) game.frames(1);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_TURN);
    EXPECT_EQ(rows_run(), (std::vector<std::string>{"first@1", "sees-bullet@3", "before-end@4",
                                                    "before-end@5"}));
    EXPECT_EQ(engine::rt().count(kit_open_turn::type_number()), 0);
}

}  // namespace

namespace {

std::vector<battle_dialog_enemy*> bubbles() {
    std::vector<battle_dialog_enemy*> out;
    engine::rt().for_each(battle_dialog_enemy::type_number(), [&](engine::Instance& i) {
        out.push_back(static_cast<battle_dialog_enemy*>(&i));
    });
    return out;
}

// Each line waits for the bubble before it, in the speaker's place and voice, and the turn starts
// only when the speech is over.
TEST_F(TurnKitTest, SpeechChainsOneBubbleAfterTheOther) {
    global().language = LANGUAGE_ENGLISH;
    auto& turn = static_cast<kit_speaking_turn&>(prepare(kit_speaking_turn::type_number()));
    ASSERT_EQ(bubbles().size(), 1u);
    battle_dialog_enemy* first = bubbles()[0];
    EXPECT_EQ(first->x, 320);
    EXPECT_EQ(first->y, 140);
    EXPECT_EQ(first->bubble_template, BUBBLE_TEMPLATE_LEFT);
    EXPECT_EQ(first->text, "{voice 4}{font 5}{speed 2}{qface 3}first");

    game.frames(3);
    EXPECT_EQ(bubbles().size(), 1u);  // the second waits
    engine::rt().destroy(first);
    game.frames(1);
    ASSERT_EQ(bubbles().size(), 1u);
    battle_dialog_enemy* second = bubbles()[0];
    EXPECT_EQ(second->x, 420);
    EXPECT_EQ(second->text, "{voice 3}{font 2}{speed 4}second");
    EXPECT_TRUE(turn.speaking());
    EXPECT_TRUE(rows_run().empty());

    engine::rt().destroy(second);
    for (int i = 0; i < 60 && rows_run().empty(); ++i) game.frames(1);
    EXPECT_TRUE(bubbles().empty());
    EXPECT_EQ(rows_run(), (std::vector<std::string>{"started@0"}));
}

}  // namespace
