// The shop: the price rule of every upgrade, buying, equipping and taking off with the flags on
// disk after each click, the rows' scrolling, the talk topics, the tail and the way out.
#include <cmath>

#include "battle/battle.h"
#include "battle/battle_defs.h"
#include "core/globals.h"
#include "core/player.h"
#include "engine/physics/room_physics.h"
#include "engine/runtime/random.h"
#include "tests/world/shop_fixture.h"
#include "text/dialog.h"
#include "text/ui_dialog.h"
#include "world/wentail.h"

namespace {

// Turns an item's index into its place in the bought and equipped flags, which hold one bit for
// each upgrade: index 3 gives 8.
int bit(int index) {
    return 1 << index;
}

TEST_F(ShopTest, EachUpgradeNeedsMoreCoinsThanItsPriceAndIsBoughtEquippedPaidAndSavedAtOnce) {
    const struct {
        int index;
        double price;
    } kPrices[] = {{SHOP_ITEM_FURSUIT, 260},      {SHOP_ITEM_INDULGENTIA, 333},
                   {SHOP_ITEM_RAGE_OF_DUST, 114}, {SHOP_ITEM_TAIL, 999},
                   {SHOP_ITEM_ADRENALINE, 777},   {SHOP_ITEM_MUSIC_SELECTOR, 100}};
    for (const auto& c : kPrices) {
        SCOPED_TRACE(c.index);
        // The price has to be exceeded, not just met: with 260 coins the Fursuit stays unsold,
        // with 261 it is sold and 1 coin is left.
        open_shop(c.price);
        EXPECT_EQ(item(c.index)->itemvalue, c.price);
        // Stops the shop's music as well, so the empty list checked below can only mean that the
        // click itself played nothing.
        silence();
        click_item(c.index);  // exactly the price: nothing happens, nothing plays
        EXPECT_EQ(item(c.index)->is_bought, 0);
        EXPECT_TRUE(engine::audio::playing_sounds().empty());
        // on_disk clears the flags in memory before loading, so -1 is the default for a slot that
        // no file supplied. This holds only while no earlier round has left a save behind.
        EXPECT_EQ(on_disk(FLAG_DYNAMIC_COIN), -1);  // nothing was ever saved

        // The disk check above has replaced the flags in memory, so coins, bought and equipped are
        // all set anew and the room is entered again before the second click.
        open_shop(c.price + 1);
        click_item(c.index);
        EXPECT_TRUE(playing(snd_buyitem));
        EXPECT_TRUE(playing(snd_item_equip));
        EXPECT_EQ(first<shop>()->coin, 1);
        EXPECT_EQ(on_disk(FLAG_DYNAMIC_COIN), 1);
        EXPECT_EQ(on_disk(FLAG_DYNAMIC_SHOP_BOUGHT), bit(c.index));
        EXPECT_EQ(on_disk(FLAG_DYNAMIC_SHOP_EQUIPPED), bit(c.index));
        // Removes what this purchase saved; otherwise the next price would find a coin count on
        // disk where it expects -1.
        std::filesystem::remove_all(game.folder() / "GLOAMVEIL_WYRDFOLD_V2.");
    }
}

TEST_F(ShopTest, LaterClicksTakeABoughtUpgradeOffAndPutItOnAgainKeepingTheOthers) {
    // Two other upgrades stay worn throughout, so a click that wrote the whole flag instead of its
    // own bit would show.
    const int others = bit(SHOP_ITEM_TAIL) | bit(SHOP_ITEM_ADRENALINE);
    open_shop(5, others | bit(SHOP_ITEM_FURSUIT), others | bit(SHOP_ITEM_FURSUIT));
    EXPECT_EQ(item(SHOP_ITEM_FURSUIT)->is_equipped, 1);
    // The Fursuit starts out worn, so the three clicks take it off, put it on and take it off
    // again. The 5 coins are far below its price of 260, which shows that changing a bought
    // upgrade needs no money.
    for (int expected : {others, others | bit(SHOP_ITEM_FURSUIT), others}) {
        silence();
        click_item(SHOP_ITEM_FURSUIT);
        EXPECT_TRUE(playing(snd_item_equip));
        EXPECT_FALSE(playing(snd_buyitem));
        EXPECT_EQ(on_disk(FLAG_DYNAMIC_SHOP_EQUIPPED), expected);
        EXPECT_EQ(on_disk(FLAG_DYNAMIC_SHOP_BOUGHT), others | bit(SHOP_ITEM_FURSUIT));
        EXPECT_EQ(on_disk(FLAG_DYNAMIC_COIN), 5);  // nothing paid twice
    }
}

TEST_F(ShopTest, TheUpgradeRowScrollsAsFarAsItsLimitAndTurnsBackOnlyOnceItsCounterHasComeBack) {
    open_shop(0);
    const double start = item(SHOP_ITEM_FURSUIT)->x;
    point(50, 50);
    // Pointing has already run one frame, so this makes 300 in the left zone. Only 134 of them
    // move the row; the other 166 are spent at the limit and still have to be undone before it
    // turns back.
    game.frames(299);
    EXPECT_EQ(item(SHOP_ITEM_FURSUIT)->x - start, 804);  // 134 steps of 6
    point(600, 50);
    game.frames(166);  // 167 frames in the right zone: still
    EXPECT_EQ(item(SHOP_ITEM_FURSUIT)->x - start, 804);
    game.frames(1);
    EXPECT_EQ(item(SHOP_ITEM_FURSUIT)->x - start, 798);
}

TEST_F(ShopTest, TheTopicRowScrollsOnlyWithThePointerBetweenTheTwoLines) {
    open_shop(0);
    const double start = topic_at(700)->x;
    // Topics are looked up by their exact x, so the pointer is taken before scrolling moves the
    // greeting away from 700.
    wen_dialog* greeting = topic_at(700);
    point(600, 300);
    game.frames(9);
    EXPECT_EQ(greeting->x - start, -60);  // ten frames at the right
    // The height of the pointer decides which row moves: at y 300 the topics go 6 px a frame while
    // the upgrades stay where they were.
    EXPECT_EQ(item(SHOP_ITEM_FURSUIT)->x, 300);
    point(600, 420);  // below the topics: nothing scrolls
    game.frames(5);
    EXPECT_EQ(greeting->x - start, -60);
}

TEST(ShopGreeting, TheHourPicksTheLineInEachLanguage) {
    const struct {
        int hour;
        const char *chinese, *english;
    } kHours[] = {
        {5, "早上好", "Good morning"},  {10, "早上好", "Good morning"},
        {12, "中午好", "Good noon"},    {17, "下午好", "Good afternoon"},
        {20, "晚上好", "Good evening"}, {22, "该睡觉了", "Good night"},
        {23, "都几点了", "Good night"}, {0, "都几点了", "Zzz"},
        {4, "都几点了", "Zzz"},
    };
    // The languages change lines at different hours: 22 and 23 share the English line but not the
    // Chinese one, while 23 and 0 share the Chinese line but not the English one. Only a part of
    // each line is searched for, so the rest of its wording may change.
    for (const auto& h : kHours) {
        SCOPED_TRACE(h.hour);
        EXPECT_NE(WenDialog_Greeting(h.hour, false).find(h.chinese), std::string::npos);
        EXPECT_NE(WenDialog_Greeting(h.hour, true).find(h.english), std::string::npos);
    }
}

TEST_F(ShopTest, TheGreetingIsTheOneOfTheHourTheShopOpenedAt) {
    engine::set_fixed_hour(23);
    global().language = LANGUAGE_ENGLISH;
    open_shop(0);
    // The clock moves on after the shop has opened; a greeting chosen at the click would now be
    // the morning one.
    engine::set_fixed_hour(9);
    wen_dialog* greeting = topic_at(700);
    EXPECT_EQ(greeting->dialog, WenDialog_Greeting(23, true));
    click_topic(700);
    EXPECT_EQ(count<ui_dialog>(), 1);
    EXPECT_EQ(greeting->active, 1);
    // The fixed hour is set outside the fixture's game, so it is put back for the tests that
    // follow. The checks before it are all EXPECTs, so a failed one does not skip this.
    engine::set_fixed_hour(-1);
}

// Opens the topic, moves the choice `steps` to the right and confirms; the answer follows.
class ShopTalkTest : public ShopTest {
protected:
    void answer(double topic_x, int steps) {
        // Taken before the click, because click_topic moves the topic to x 320 and a lookup by its
        // old x would then fail.
        wen_dialog* topic = topic_at(topic_x);
        click_topic(topic_x);
        ASSERT_EQ(count<ui_dialog>(), 1);
        game.frames(240);  // the question types out
        for (int s = 0; s < steps; ++s) press(kRight);
        press(kZ);
        // Waits for the topic to let go, 30 frames at most, so a stuck dialog fails the check
        // below instead of hanging. That ASSERT leaves only this helper; the calling test runs on.
        for (int i = 0; i < 30 && topic->active == 1; ++i) game.frames(1);
        ASSERT_EQ(topic->active, 0);
    }
};

TEST_F(ShopTalkTest, APollAnswersTheChoiceConfirmedAndIgnoresClicksWhileItsBoxIsOpen) {
    global().language = LANGUAGE_ENGLISH;
    open_shop(0);
    wen_dialog* poll = topic_at(500);
    wen_dialog* other = topic_at(300);
    answer(500, 2);
    EXPECT_EQ(poll->active, 0);
    EXPECT_EQ(Player_GetTextTyperChoice(), 2);
    ASSERT_EQ(count<ui_dialog>(), 1);  // the answer is up
    // Puts the other topic right under the pointer, so the click does land on it. The poll is
    // already inactive by now, which leaves the open answer box as the thing that holds the click
    // back.
    bring_forward(other);
    click_at(320, SHOP_TOPIC_ROW_Y);  // another topic while the box is open
    EXPECT_EQ(other->active, 0);
}

TEST_F(ShopTalkTest, InChineseTheRedTopicStartsThePracticeFightAndComesBackToTheShop) {
    open_shop(0);
    // SetUp has chosen Chinese, and the language decides which topic stands at x 0.
    wen_dialog* practice = topic_at(0);
    EXPECT_EQ(practice->color, SHOP_COLOR_RED);
    answer(0, 0);
    game.frames(120);
    press(kZ);  // the answer's page: then the fight
    for (int i = 0; i < 120 && engine::rt().room() != room("room_battle"); ++i) game.frames(1);
    ASSERT_EQ(engine::rt().room(), room("room_battle"));
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_ENCOUNTER).number(), ENCOUNTER_CREATOR);
    // The way back is checked as the room recorded for after the battle; the fight itself is not
    // played out.
    EXPECT_EQ(Flag_Get(FLAG_TYPE_TEMP, FLAG_TEMP_RETURN_ROOM).number(), room("room_shop"));
}

TEST_F(ShopTest, InEnglishTheTopicAtTheLeftAsksAboutTheAuthorAgain) {
    global().language = LANGUAGE_ENGLISH;
    open_shop(0);
    EXPECT_EQ(topic_at(0)->dialog, topic_at(500)->dialog);
    EXPECT_EQ(topic_at(0)->color, SHOP_COLOR_WHITE);
    EXPECT_EQ(topic_at(0)->dialog.find("Encounter_Start"), std::string::npos);
    // The answers are searched as well as the question, since a command to start the fight could
    // stand in either text.
    for (const std::string& a : topic_at(0)->choice_text)
        EXPECT_EQ(a.find("Encounter_Start"), std::string::npos);
}

class ShopTailTest : public ShopTest {
protected:
    obj_wentail_end* tip() { return first<obj_wentail_end>(); }
    // The left button held at a point 20 px beside the tip, following it, for some frames.
    double pull(int frames) {
        const double start_x = tip()->x;
        engine::input::queue_mouse_button(engine::input::kMouseLeft, true);
        // The target is worked out again every frame from where the tip is now. At 20 px it stays
        // within reach, while 31 px would be too far to pull at all.
        for (int i = 0; i < frames; ++i) point(tip()->x + 20, tip()->y);
        engine::input::queue_mouse_button(engine::input::kMouseLeft, false);
        // The release is only queued until a frame runs, so without this the button would still be
        // down when the next part of a test begins.
        game.frames(1);
        return tip()->x - start_x;
    }
};

TEST_F(ShopTailTest, TheTailIsAChainOfFortyLinksHangingFromItsRoot) {
    open_shop(0);
    // The tip counts as a link too, being found under both types. Forty links take 39 joints
    // between them and one more to the root, hence as many joints as links.
    EXPECT_EQ(count<obj_wentail>(), WENTAIL_LINKS);  // 39 links and the tip
    EXPECT_EQ(count<obj_wentail_end>(), 1);
    EXPECT_EQ(engine::physics::current_world()->joint_count(), static_cast<size_t>(WENTAIL_LINKS));
    game.frames(120);
    const obj_wentail_start* root = first<obj_wentail_start>();
    EXPECT_EQ(root->state, 1);
    // y grows downward, so a larger y means the tip hangs lower than the root.
    EXPECT_GT(tip()->y, root->y + 20);  // it has fallen from straight out
    EXPECT_LE(tip()->y, 340);           // onto the floor, not through it
}

TEST_F(ShopTailTest, OnlyTheWornTailUpgradeLetsThePointerPullTheTip) {
    // The upgrade is bought in both halves and only the equipped bit differs. The 2 px allowed
    // here leave room for what sway remains after settling.
    open_shop(0, bit(SHOP_ITEM_TAIL), 0);
    game.frames(240);  // let it settle
    EXPECT_LT(std::fabs(pull(20)), 2);
    open_shop(0, bit(SHOP_ITEM_TAIL), bit(SHOP_ITEM_TAIL));
    game.frames(240);
    EXPECT_GT(pull(20), 4);
}

TEST(ShopTailPull, ThePullIsTowardThePointerWeakerFartherFromTheRestingSpotAndNoneOutOfReach) {
    // The tip comes first, then the pointer, with the resting spot at (100, 340). The strength is
    // 200 less the pointer's distance from that spot, here 200 - 10 = 190, and the diagonal splits
    // it evenly, about 134 on each axis.
    const WentailPull near_rest =
        Wentail_Pull(100, 330, 110, 340);  // 10 px from rest, √200 from the tip
    EXPECT_NEAR(std::hypot(near_rest.fx, near_rest.fy), 190, 1e-9);
    EXPECT_NEAR(near_rest.fx, near_rest.fy, 1e-9);
    // The pointer is only 20 px from the tip, within reach, so the zero comes from the distance to
    // the resting spot: 200 - 210 stops at 0 instead of turning into a push.
    const WentailPull far = Wentail_Pull(290, 340, 310, 340);  // 210 px from rest: no strength left
    EXPECT_EQ(far.fx, 0);
    // Here the pointer is 9 px from the resting spot, where the pull would be strong, so reach
    // alone makes it zero.
    const WentailPull out = Wentail_Pull(100, 300, 100, 331);  // 31 px from the tip
    EXPECT_EQ(out.fx, 0);
    EXPECT_EQ(out.fy, 0);
}

TEST_F(ShopTest, QuitStopsEverySoundAndLeavesForTheLongHall) {
    open_shop(0);
    // Shows that the music was running, without which its absence after quitting would prove
    // nothing.
    EXPECT_TRUE(playing(mus_shop));
    click_at(100, 420);
    game.frames(1);
    EXPECT_EQ(engine::rt().room(), room("Room_Final"));
    EXPECT_FALSE(playing(mus_shop));
}

}  // namespace
