#pragma once
// The shop entered with some coins and upgrades, and the pointer driven as a player drives it.

#include <algorithm>
#include <vector>

#include "assets/asset_ids.h"
#include "core/flag.h"
#include "core/globals.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "tests/world/world_fixture.h"
#include "world/shop.h"
#include "world/shopitem.h"
#include "world/wen_dialog.h"

class ShopTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        global().language = LANGUAGE_CHINESE;
    }
    void open_shop(double coins, double bought = 0, double equipped = 0) {
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_COIN, coins);
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_BOUGHT, bought);
        Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, equipped);
        point(320, 440);  // over nothing
        enter("room_shop");
    }
    void point(double x, double y) {
        engine::input::queue_mouse_move(x, y);
        game.frames(1);
    }
    void click_at(double x, double y) {
        point(x, y);
        engine::input::queue_mouse_button(engine::input::kMouseLeft, true);
        game.frames(1);
        engine::input::queue_mouse_button(engine::input::kMouseLeft, false);
        game.frames(1);
    }
    shopitem* item(int index) {
        shopitem* found = nullptr;
        engine::rt().with<shopitem>([&](shopitem& i) {
            if (i.itemindex == index) found = &i;
        });
        return found;
    }
    // The control alone in the middle of its row, out of the scrolling zones, as scrolling would
    // bring it there.
    template <class T>
    void bring_forward(T* control) {
        engine::rt().with<T>([](T& other) { other.x -= 2000; });
        control->x = 320;
    }
    void click_item(int index) {
        bring_forward(item(index));
        click_at(320, SHOP_ITEM_ROW_Y);
    }
    void click_topic(double x) {
        bring_forward(topic_at(x));
        click_at(320, SHOP_TOPIC_ROW_Y);
    }
    wen_dialog* topic_at(double x) {
        wen_dialog* found = nullptr;
        engine::rt().with<wen_dialog>([&](wen_dialog& t) {
            if (t.x == x) found = &t;
        });
        return found;
    }
    // What the dynamic flags file holds, read back from disk.
    double on_disk(int slot) {
        Flag_Clear(FLAG_TYPE_DYNAMIC);
        Flag_Load(FLAG_TYPE_DYNAMIC);
        return Flag_Get(FLAG_TYPE_DYNAMIC, slot, -1).number();
    }
    static bool playing(int sound) {
        std::vector<int> now = engine::audio::playing_sounds();
        return std::find(now.begin(), now.end(), sound) != now.end();
    }
    static void silence() { engine::audio::stop_all(); }
};
