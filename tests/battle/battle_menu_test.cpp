// The battle menus as the player drives them with keys: the buttons, the enemy
// lists, the ACT columns, the item window and the MERCY lines, with the soul as
// the cursor, the menu sounds and the events the enemies hear.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/battle_button.h"
#include "battle/battle_enemy.h"
#include "battle/battle_menu_fight.h"
#include "battle/battle_menu_item_scrollbar.h"
#include "core/item.h"
#include "core/lang.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/gfx/draw.h"
#include "tests/battle/battle_fixture.h"
#include "text/text_typer.h"

using Log = std::vector<std::string>;

namespace {

// Every list text checked here must begin with exactly this prefix, tags in this order, because
// the tests compare the typer's whole string.
constexpr const char* kListLook =
    "{scale 2}{voice 1}{speed 2}{shadow true}{gui false}{depth -700}{instant true}";

// True when at least one voice of this sound is playing, however long ago it started. A sound left
// over from an earlier key would count too, so the tests call stop_all before the press they
// check.
bool playing(const char* sound) {
    auto voices = engine::audio::playing_sounds();
    return std::count(voices.begin(), voices.end(), engine::sound_number(sound)) > 0;
}

// Looks up the typer whose instance id the battle keeps in _dialog at this slot and returns its
// raw text, tags included. If no such instance lives, it gives "(none)", so the comparison fails
// with a readable message instead of dereferencing null. The slot is used unchecked as an index,
// so it must be zero or more and within _dialog.
std::string slot_text(double slot) {
    auto* t = static_cast<text_typer*>(engine::rt().find(
        static_cast<engine::InstanceId>(the_battle()->_dialog[static_cast<size_t>(slot)])));
    return t ? t->text : "(none)";
}

int count_of(const Log& log, const std::string& event) {
    return static_cast<int>(std::count(log.begin(), log.end(), event));
}

}  // namespace

class BattleMenuTest : public BattleTest {
protected:
    // Empties the inventory after the base set-up, so a test that wants the ITEM menu to open has
    // to add an item itself.
    void SetUp() override {
        BattleTest::SetUp();
        while (Item_GetNumber() > 0) Item_Remove(0);
    }

    // The battle's first step has placed the soul on the chosen button.
    void enter(double slot_0 = -1, double slot_1 = test_enemy::type_number(), double slot_2 = -1) {
        // A slot given -1 stays empty, so by default the only enemy stands in slot 1. Tests that
        // name an enemy slot rely on that.
        enter_battle(slot_0, slot_1, slot_2);
        game.frames(1);
        // Clearing comes after the first frame, so sounds and events from the battle's opening are
        // not taken for the effect of a test's own keys.
        engine::audio::stop_all();
        battle_test_log().clear();
    }

    // Sets the button directly instead of walking to it with the arrows, then confirms. It works
    // only while the button menu is open, since confirm acts on whichever menu is current.
    void open_command(double command) {
        Battle_SetMenuChoiceButton(command, false);
        press(kKeyConfirm);
    }

    // The caller's text goes into the failure message, because calls made in a loop share one
    // source line.
    void expect_soul_at(double x, double y, const std::string& where) {
        EXPECT_EQ(soul().x, x) << where;
        EXPECT_EQ(soul().y, y) << where;
    }
};

// Left below FIGHT comes round to MERCY and right past MERCY to FIGHT; each move sounds once and
// tells the enemies; only the chosen button is lit, and it holds the soul on its icon.
TEST_F(BattleMenuTest, TheButtonsWrapAroundWithTheSoulOnTheChosenOne) {
    enter();
    expect_soul_at(48, 454, "at the start");
    // Each row starts where the one before ended, so the order matters: from FIGHT, left wraps to
    // MERCY at 516, left again reaches ITEM at 361, and two rights lead back over MERCY to FIGHT
    // at 48.
    const struct {
        int key;
        double button, soul_x;
    } moves[] = {{kKeyLeft, BATTLE_COMMAND_MERCY, 516},
                 {kKeyLeft, BATTLE_COMMAND_ITEM, 361},
                 {kKeyRight, BATTLE_COMMAND_MERCY, 516},
                 {kKeyRight, BATTLE_COMMAND_FIGHT, 48},
                 {kKeyRight, BATTLE_COMMAND_ACT, 201}};
    for (const auto& m : moves) {
        battle_test_log().clear();
        engine::audio::stop_all();
        press(m.key);
        EXPECT_EQ(Battle_GetMenuChoiceButton(), m.button);
        EXPECT_TRUE(playing("snd_menu_switch")) << m.button;
        // Comparing the whole log, rather than looking for E4 in it, also fails on a second E4 or
        // on any other event.
        EXPECT_EQ(battle_test_log(), (Log{"E4"}));
        expect_soul_at(m.soul_x, 454, "on button " + std::to_string(m.button));
        // Visits every button, so one left lit after the soul has moved on fails as well as a
        // chosen one that stays dark.
        engine::rt().with<battle_button>([&](battle_button& b) {
            EXPECT_EQ(b.image_index, b._button_slot == m.button ? 1 : 0) << b._button_slot;
        });
    }
    press(kKeyCancel);  // nothing to go back to
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
}

TEST_F(BattleMenuTest, ConfirmOpensTheChosenCommandsMenuAndCancelComesBack) {
    // Without an item the ITEM row below would stay on the buttons.
    Item_Add(ITEM_BANDAGE);
    enter();
    // FIGHT and ACT first ask for an enemy, while ITEM and MERCY open their own lists at once.
    const struct {
        double command, menu;
    } rows[] = {{BATTLE_COMMAND_FIGHT, BATTLE_MENU_FIGHT_ENEMY},
                {BATTLE_COMMAND_ACT, BATTLE_MENU_ACT_ENEMY},
                {BATTLE_COMMAND_ITEM, BATTLE_MENU_ITEM},
                {BATTLE_COMMAND_MERCY, BATTLE_MENU_MERCY}};
    for (const auto& r : rows) {
        engine::audio::stop_all();
        open_command(r.command);
        EXPECT_EQ(Battle_GetMenu(), r.menu) << r.command;
        EXPECT_TRUE(playing("snd_menu_confirm")) << r.command;
        // The button stays lit while its submenu is open, not only while the soul stands on it.
        engine::rt().with<battle_button>([&](battle_button& b) {
            EXPECT_EQ(b.image_index, b._button_slot == r.command ? 1 : 0) << r.command;
        });
        press(kKeyCancel);
        EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON) << r.command;
    }
    EXPECT_EQ(Battle_GetState(), BATTLE_STATE_MENU);
}

// With nothing to use the confirm sound is cut off at once, and the button shows its empty look.
TEST_F(BattleMenuTest, ItemWithAnEmptyInventoryOpensNothing) {
    enter();
    const auto* item = engine::ObjectRegistry::get().find("battle_button_item");
    ASSERT_NE(item, nullptr);
    auto* button = engine::rt().nth(item->number, 0);
    EXPECT_EQ(button->sprite_index, Lang_GetSprite("battle.button.item.empty"));
    open_command(BATTLE_COMMAND_ITEM);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_BUTTON);
    EXPECT_FALSE(playing("snd_menu_confirm"));
    // A menu that opened and closed again within the press would also end on the buttons; the
    // missing E3 shows that no menu change was announced at all.
    EXPECT_EQ(count_of(battle_test_log(), "E3"), 0);
    Item_Add(ITEM_BANDAGE);
    // The button takes up its new sprite during a step, so a frame must pass after the item is
    // added.
    game.frames(1);
    EXPECT_EQ(button->sprite_index, Lang_GetSprite("battle.button.item"));
}

TEST_F(BattleMenuTest, ADirectionAndConfirmInOneFrameConfirmTheNewButton) {
    enter();
    // The direction has to be handled before the confirm: from FIGHT, right moves to ACT and the
    // confirm then opens ACT's enemy list. In the other order FIGHT's list would open.
    press_together(kKeyRight, kKeyConfirm);
    EXPECT_EQ(Battle_GetMenuChoiceButton(), BATTLE_COMMAND_ACT);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_ACT_ENEMY);
}

// Rows count present enemies in slot order: with slots 1 and 2 filled, row 1 is slot 2.
TEST_F(BattleMenuTest, TheTargetListShowsThePresentEnemiesWithTheSpareableInYellow) {
    // Names go by slot, and slot 0 is empty, so "Nobody" must not turn up in the list.
    battle_test_setup().names = {"Nobody", "Moth", "Crab"};
    enter(-1, test_enemy::type_number(), test_enemy::type_number());
    // Takes the slot, not the row: slot 2 is Crab, shown on row 1.
    Battle_SetEnemySpareable(2, true);
    open_command(BATTLE_COMMAND_FIGHT);
    EXPECT_EQ(slot_text(0),
              std::string(kListLook) + "Moth{color `white`}&{color `yellow`}Crab{color `white`}&");
    EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(0), 1);
    EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(1), 2);
    // Both conversions answer -1 when there is no counterpart: two enemies leave no row 2, and the
    // empty slot 0 has no row.
    EXPECT_EQ(Battle_ConvertMenuChoiceEnemyToEnemySlot(2), -1);
    EXPECT_EQ(Battle_ConvertEnemySlotToMenuChoiceEnemy(0), -1);
    EXPECT_EQ(Battle_ConvertEnemySlotToMenuChoiceEnemy(2), 1);
    expect_soul_at(72, 286, "row 0");
    press(kKeyUp);  // already on the first row
    EXPECT_EQ(Battle_GetMenuChoiceEnemy(), 0);
    press(kKeyDown);
    expect_soul_at(72, 318, "row 1");
    engine::audio::stop_all();
    press(kKeyDown);  // no third row
    EXPECT_EQ(Battle_GetMenuChoiceEnemy(), 1);
    EXPECT_FALSE(playing("snd_menu_switch"));
    // A list opened again keeps a choice that still fits, and resets one that no longer does.
    Battle_SetMenu(BATTLE_MENU_ACT_ENEMY);
    EXPECT_EQ(Battle_GetMenuChoiceEnemy(), 1);
    // Slot 2 was row 1. With only slot 1 left the list has just row 0, so the kept choice of 1 no
    // longer fits.
    Battle_RemoveEnemy(2);
    Battle_SetMenu(BATTLE_MENU_FIGHT_ENEMY);
    EXPECT_EQ(Battle_GetMenuChoiceEnemy(), 0);
}

// Cancel reopens the buttons through the menu script, so the enemies hear it, unlike the
// opening of the menu state.
TEST_F(BattleMenuTest, CancelAndConfirmInOneFrameGoBackAndOnAgain) {
    enter();
    open_command(BATTLE_COMMAND_FIGHT);
    battle_test_log().clear();
    press(kKeyCancel);
    EXPECT_EQ(battle_test_log(), (Log{"E3"}));
    open_command(BATTLE_COMMAND_FIGHT);
    battle_test_log().clear();
    // Both keys take effect in the one frame: the menu changes twice, hence two E3, and it ends in
    // the aim rather than on the buttons or the list.
    press_together(kKeyCancel, kKeyConfirm);
    EXPECT_EQ(battle_test_log(), (Log{"E3", "E3"}));
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_FIGHT_AIM);
    EXPECT_EQ(engine::rt().count(battle_menu_fight_knife::type_number()), 1);
}

// Three actions stand as rows (0, 1) and (2); the cursor never leaves them.
TEST_F(BattleMenuTest, ActionsFillTwoColumnsAndTheCursorStaysOnThem) {
    battle_test_setup().actions = {"Check", "Talk", "Pet"};
    enter();
    open_command(BATTLE_COMMAND_ACT);
    press(kKeyConfirm);
    ASSERT_EQ(Battle_GetMenu(), BATTLE_MENU_ACT_ACTION);
    // Each column is a typer of its own: slot 0 holds the even actions 0 and 2, slot 1 the odd
    // action 1.
    EXPECT_EQ(slot_text(0), std::string(kListLook) + "Check&Pet&");
    EXPECT_EQ(slot_text(1), std::string(kListLook) + "Talk&");
    // Even actions stand at x 72 and odd ones at 328, with 32 px between rows, so action 2 is at
    // (72, 318). Down from 1 and right from 2 would both reach action 3, which does not exist, so
    // the cursor stays.
    const struct {
        int key;
        double action, x, y;
    } moves[] = {{kKeyRight, 1, 328, 286}, {kKeyDown, 1, 328, 286}, {kKeyLeft, 0, 72, 286},
                 {kKeyLeft, 0, 72, 286},   {kKeyDown, 2, 72, 318},  {kKeyRight, 2, 72, 318},
                 {kKeyUp, 0, 72, 286},     {kKeyDown, 2, 72, 318}};
    for (const auto& m : moves) {
        press(m.key);
        EXPECT_EQ(Battle_GetMenuChoiceAction(), m.action) << m.key;
        expect_soul_at(m.x, m.y, "action " + std::to_string(m.action));
    }
    press(kKeyCancel);
    EXPECT_EQ(Battle_GetMenu(), BATTLE_MENU_ACT_ENEMY);
    press(kKeyConfirm);
    EXPECT_EQ(Battle_GetMenuChoiceAction(), 2);  // still fits
    battle_test_log().clear();
    press(kKeyConfirm);
    // Only the first event is checked, since leaving the menu may log more after it.
    EXPECT_EQ(battle_test_log().front(), "E5");
    EXPECT_EQ(Battle_GetMenuChoiceAction(), 2);
    EXPECT_NE(Battle_GetState(), BATTLE_STATE_MENU);
}

// Eight items: three lines show; the window scrolls by one line past its edges; the arrows show
// only where more items lie, and the dots stand 10 px apart about the box's middle line.
TEST_F(BattleMenuTest, TheItemWindowShowsThreeLinesAndScrollsByOne) {
    const double items[] = {ITEM_BANDAGE, ITEM_PIE,       ITEM_STEAK,        ITEM_SNOWPIE,
                            ITEM_LHERO,   ITEM_I_NOODLES, ITEM_START_WEAPON, ITEM_START_ARMOR};
    for (double item : items) Item_Add(item);
    ASSERT_EQ(Item_GetNumber(), 8);
    enter();
    // Builds the expected window from the order in which the items were added, so the inventory
    // has to keep that order. With eight items, first may be at most 5.
    auto lines = [&](int first) {
        std::string text = kListLook;
        for (int i = first; i < first + 3; ++i) text += "* " + Item_GetName(items[i]) + "&";
        return text;
    };
    open_command(BATTLE_COMMAND_ITEM);
    EXPECT_EQ(slot_text(0), lines(0));
    auto* bar = static_cast<battle_menu_item_scrollbar*>(
        engine::rt().nth(battle_menu_item_scrollbar::type_number(), 0));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->x, 320 + 283 - 16);
    EXPECT_EQ(bar->y, 320);
    // The row is the choice less the first visible item. Down to 3 leaves the window 0 to 2, so
    // first becomes 1 and the soul stays on row 2; going up, the window holds until choice 0 falls
    // above it.
    const struct {
        int key;
        double choice, first, row;
    } moves[] = {{kKeyDown, 1, 0, 1}, {kKeyDown, 2, 0, 2}, {kKeyDown, 3, 1, 2},
                 {kKeyUp, 2, 1, 1},   {kKeyUp, 1, 1, 0},   {kKeyUp, 0, 0, 0}};
    for (const auto& m : moves) {
        press(m.key);
        EXPECT_EQ(Battle_GetMenuChoiceItem(), m.choice);
        EXPECT_EQ(the_battle()->_menu_choice_item_first, m.first);
        EXPECT_EQ(slot_text(0), lines(static_cast<int>(m.first)));
        expect_soul_at(72, 286 + 32 * m.row, "item " + std::to_string(m.choice));
    }
    // A choice below zero, one past the last item (8 of 0 to 7) or between two items is refused.
    EXPECT_FALSE(Battle_SetMenuChoiceItem(-1));
    EXPECT_FALSE(Battle_SetMenuChoiceItem(8));
    EXPECT_FALSE(Battle_SetMenuChoiceItem(1.5));

    const int dot = engine::sprite_number("spr_battle_menu_item_scrollbar_dot");
    const int arrow = engine::sprite_number("spr_battle_menu_item_scrollbar_arrow");
    // Logs a single frame and keeps only the dots and arrows, in the order they were drawn. The
    // checks below index into that order: dots first, then the arrow at 8.
    auto scrollbar_draws = [&] {
        engine::gfx::draw_log_enable(true);
        engine::gfx::draw_log_clear();
        game.frames(1);
        std::vector<engine::gfx::DrawRecord> out;
        for (const auto& r : engine::gfx::draw_log())
            if (r.asset == dot || r.asset == arrow) out.push_back(r);
        engine::gfx::draw_log_enable(false);
        return out;
    };
    Battle_SetMenuChoiceItem(7);
    auto draws = scrollbar_draws();
    ASSERT_EQ(draws.size(), 9u);  // eight dots and the upper arrow only
    for (int i = 0; i < 8; ++i) {
        // The dots run from y 280 for item 0 to 350 for item 7, and frame 1 marks the chosen one.
        EXPECT_EQ(draws[static_cast<size_t>(i)].y, 320 - 40 + 10 * i);
        EXPECT_EQ(draws[static_cast<size_t>(i)].frame, i == 7 ? 1 : 0);
    }
    EXPECT_EQ(draws[8].asset, arrow);
    EXPECT_EQ(draws[8].yscale, 1);
    Battle_SetMenuChoiceItem(0);
    draws = scrollbar_draws();
    ASSERT_EQ(draws.size(), 9u);  // and now the lower one only, mirrored
    EXPECT_EQ(draws[8].yscale, -1);
    EXPECT_GE(draws[8].y, 320 - 40 + 80);

    press(kKeyCancel);
    EXPECT_EQ(engine::rt().count(battle_menu_item_scrollbar::type_number()), 0);
}

TEST_F(BattleMenuTest, MercyOffersSpareAndFleeOnlyWhereTheEncounterDoes) {
    enter();
    open_command(BATTLE_COMMAND_MERCY);
    EXPECT_EQ(slot_text(0), std::string(kListLook) + Lang_GetString("battle.menu.mercy.spare") +
                                "&{color `white`}" + Lang_GetString("battle.menu.mercy.flee"));
    expect_soul_at(72, 286, "on Spare");
    press(kKeyDown);
    expect_soul_at(72, 318, "on Flee");
    press(kKeyDown);
    EXPECT_EQ(Battle_GetMenuChoiceMercy(), 1);
    press(kKeyCancel);

    Battle_SetMenuMercyFleeEnabled(false);
    // Slot 1 holds the only enemy, so making it spareable turns the Spare line yellow.
    Battle_SetEnemySpareable(1, true);
    open_command(BATTLE_COMMAND_MERCY);
    EXPECT_EQ(Battle_GetMenuChoiceMercy(), 0);  // Flee is gone, so the choice no longer fits
    EXPECT_EQ(slot_text(0), std::string(kListLook) + "{color `yellow`}" +
                                Lang_GetString("battle.menu.mercy.spare"));
    engine::audio::stop_all();
    press(kKeyDown);
    EXPECT_EQ(Battle_GetMenuChoiceMercy(), 0);
    EXPECT_FALSE(playing("snd_menu_switch"));
    press(kKeyCancel);

    Battle_SetMenuChoiceMercyOverride(true);
    Battle_SetMenuChoiceMercyOverrideNumber(3);
    for (int line = 0; line < 3; ++line)
        Battle_SetMenuChoiceMercyOverrideName(line, "* Line " + std::to_string(line));
    open_command(BATTLE_COMMAND_MERCY);
    EXPECT_EQ(slot_text(0), std::string(kListLook) + "* Line 0&* Line 1&* Line 2&");
    // The choice starts at 0 and the third press finds no further line, so it stops at 2, whose y
    // is 286 + 2 * 32 = 350.
    for (int i = 0; i < 3; ++i) press(kKeyDown);
    EXPECT_EQ(Battle_GetMenuChoiceMercy(), 2);
    expect_soul_at(72, 350, "on the third line");
    // Three lines are the most an override may have, so a count of 4 and a name for index 3 are
    // refused, and reading index 3 gives an empty string.
    EXPECT_FALSE(Battle_SetMenuChoiceMercyOverrideNumber(4));
    EXPECT_FALSE(Battle_SetMenuChoiceMercyOverrideName(3, "* Too far"));
    EXPECT_EQ(Battle_GetMenuChoiceMercyOverrideName(3), "");
}
