// Every item of the game: two pieces of equipment, a stick, a bandage, a useless
// trinket and five foods.
#include "core/lang.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/runtime/runtime.h"
#include "text/dialog.h"
#include "text/item.h"

namespace {

// The text is queued before the start, so an opening box finds it there. If Dialog_Start refuses,
// the text stays in the queue.
void say(const std::string& text) {
    Dialog_Add(text);
    Dialog_Start();
}

void play(const char* sound) {
    engine::audio::play_sound(engine::sound_number(sound), 1, false);
}

void name_all(item& self, const std::string& name) {
    self._name = self._name_short = self._name_short_serious = name;
}

// The old piece takes the slot the new one leaves, and the bonus follows the new piece.
void equip(item& self, bool weapon) {
    say(Item_GetTextEquip(self._name));
    // Must come before the setters below: the getter still names the old piece here. In the other
    // order the slot would receive the new piece and the old one would be lost.
    Item_Set(self._item_slot, weapon ? Item_GetWeapon() : Item_GetArmor());
    if (weapon) {
        Item_SetWeapon(self.object_index());
        Player_SetAtkItem(3);
    } else {
        Item_SetArmor(self.object_index());
        Player_SetDefItem(3);
    }
    play("snd_item_equip");
}

// The caller has finished the text before this runs, so any HP it read dates from before the heal.
// The item is removed by slot, so _item_slot must hold the real one; the instance itself lives on
// until item::on_user destroys it.
void eat(item& self, const std::string& text, double heal) {
    say(text);
    Player_Heal(heal);
    Item_Remove(self._item_slot);
    play("snd_item_heal");
}

}  // namespace

// Handles use and info here and passes every event on to the base, which also does the drop. The
// base call stays last, because it destroys the instance.
class item_toy_knife : public item {
    WYRD_OBJECT(item_toy_knife, item)
public:
    void on_create() override { name_all(*this, Lang_GetString("item.toy_knife.name")); }
    void on_user(int event) override {
        if (event == ITEM_EVENT_USE) equip(*this, true);
        if (event == ITEM_EVENT_INFO) say(Lang_GetString("item.toy_knife.info"));
        item::on_user(event);
    }
};
WYRD_REGISTER_OBJECT(item_toy_knife, ITEM_START_WEAPON);

// Takes the armor branch of equip. The short name has its own language key and also serves as the
// serious one.
class item_furry : public item {
    WYRD_OBJECT(item_furry, item)
public:
    void on_create() override {
        _name = Lang_GetString("item.faded_ribbon.name");
        _name_short = _name_short_serious = Lang_GetString("item.faded_ribbon.name.short");
    }
    void on_user(int event) override {
        if (event == ITEM_EVENT_USE) equip(*this, false);
        if (event == ITEM_EVENT_INFO) say(Lang_GetString("item.faded_ribbon.info"));
        item::on_user(event);
    }
};
WYRD_REGISTER_OBJECT(item_furry, ITEM_START_ARMOR);

class item_stick : public item {
    WYRD_OBJECT(item_stick, item)
public:
    void on_create() override { name_all(*this, Lang_GetString("item.stick.name")); }
    void on_user(int event) override {
        // Using the stick just shows a text: nothing is healed or removed, so it stays in its
        // slot.
        if (event == ITEM_EVENT_USE) say(Lang_GetString("item.stick.use"));
        if (event == ITEM_EVENT_INFO) say(Lang_GetString("item.stick.info"));
        item::on_user(event);
    }
};
WYRD_REGISTER_OBJECT(item_stick, 1000);

// The bandage words its message before it heals, so "all" means HP was already full.
class item_bloodofjojo : public item {
    WYRD_OBJECT(item_bloodofjojo, item)
public:
    void on_create() override { name_all(*this, Lang_GetString("item.bandage.name")); }
    void on_user(int event) override {
        // At 15 of 20 HP the text is the "part" one, although the heal would fill the bar. The
        // first 10 is the number shown and the second the amount healed, so they have to change
        // together.
        if (event == ITEM_EVENT_USE)
            eat(*this, Lang_GetString("item.bandage.use.0") + Item_GetTextHeal(10), 10);
        if (event == ITEM_EVENT_INFO) say(Lang_GetString("item.bandage.info"));
        item::on_user(event);
    }
};
WYRD_REGISTER_OBJECT(item_bloodofjojo, ITEM_BANDAGE);

class item_rvk : public item {
    WYRD_OBJECT(item_rvk, item)
public:
    void on_create() override { name_all(*this, "RVK"); }
    // A use has no branch here, so it falls through to the base, which ends the instance and
    // leaves the slot as it was.
    void on_user(int event) override {
        if (event == ITEM_EVENT_INFO)
            say("{font 0}* RVK - A strange little trinket.&* It does nothing at all.{pause}{clear}"
                "{font 0}* You could just drop it.");
        item::on_user(event);
    }
};
WYRD_REGISTER_OBJECT(item_rvk, 1001);

// The five foods: each its name, its own Chinese line and how much it heals.
class food_item : public item {
    WYRD_OBJECT(food_item, item)
public:
    // WYRD_FOOD fills these fields by position, with Text before Heal although its own parameters
    // run the other way, so a new field order needs a matching change there.
    struct Recipe {
        const char* name;
        double fixed_slot;  // Item_CallEvent always sets the real one
        const char* text;
        double heal;
    };
    // Called from the events and not from a constructor, where the override would not be reached
    // yet. It returns a reference, so the recipe must outlive the call; the macro keeps it in a
    // static.
    virtual const Recipe& recipe() const = 0;
    void on_create() override {
        _name = recipe().name;
        _name_short = _name_short_serious = "Pie";
        _item_slot = recipe().fixed_slot;
    }
    void on_user(int event) override {
        // Foods answer use alone: info shows nothing, and a drop is left to the base.
        if (event == ITEM_EVENT_USE) eat(*this, recipe().text, recipe().heal);
        item::on_user(event);
    }
};

// NOLINTBEGIN(bugprone-macro-parentheses): Class names a class, not a value
#define WYRD_FOOD(Class, Number, Name, Slot, Heal, Text)   \
    class Class : public food_item {                       \
        WYRD_OBJECT(Class, food_item)                      \
    public:                                                \
        const Recipe& recipe() const override {            \
            static const Recipe r{Name, Slot, Text, Heal}; \
            return r;                                      \
        }                                                  \
    };                                                     \
    WYRD_REGISTER_OBJECT(Class, Number)
// NOLINTEND(bugprone-macro-parentheses)

WYRD_FOOD(item_Pie, ITEM_PIE, "Pie", 1, 99,
          "{font 4}* 你吃掉了派。{sleep 30}&* 还是伯瓦克烤的那种味道。&* 你的HP回满了！");
// The amount stands in the text as well as in Heal, 90 in both, so neither may change alone. The
// Pie's text names no amount but says that HP is full, which holds as long as its 99 covers what
// is missing.
WYRD_FOOD(item_I_Noodles, ITEM_I_NOODLES, "I.Noodles", 2, 90,
          "{font 4}* 你把速食面干嚼着吃了。&* 回复了90点HP！");
WYRD_FOOD(item_steak, ITEM_STEAK, "Steak", 3, 60,
          "{font 4}* 你吃掉了牛排。{sleep 30}&* 回复了60点HP！");
WYRD_FOOD(item_snowpie, ITEM_SNOWPIE, "SnowPiece", 4, 45,
          "{font 4}* 你吃掉了雪花饼。{sleep 30}&* 凉凉的。&* 回复了45点HP！");
WYRD_FOOD(item_Lhero, ITEM_LHERO, "L.Hero", 5, 40,
          "{font 4}* 你吃掉了英雄三明治。{sleep 30}&* 回复了40点HP！");
