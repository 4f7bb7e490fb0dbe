// Numbers a save file may hold that the game never writes (NaN, the infinities, numbers past an
// int) reach no cast: each place that reads one as a whole number takes its default, with one
// console line, where the sanitizers' float-cast check would otherwise end the game.
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/flag.h"
#include "encounters/king/king_fight.h"
#include "tests/world/shop_fixture.h"
#include "text/text_typer.h"
#include "world/menu.h"
#include "world/wentail.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kHostile[] = {std::nan(""), kInf, -kInf, 1e300, -1e300, 3e9};

int lines_with(const std::string& console, const std::string& part) {
    int n = 0;
    for (size_t at = console.find(part); at != std::string::npos; at = console.find(part, at + 1))
        ++n;
    return n;
}

std::string refused(int type, int slot) {
    return "Flag type " + std::to_string(type) + " slot " + std::to_string(slot) + " holds ";
}

class HostileFlags : public ShopTest {
protected:
    void save_summary() {
        Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_NAME, "Kiri");
        Flag_Save(FLAG_TYPE_INFO);
    }
    std::string shown_time() {
        auto* typer = dynamic_cast<text_typer*>(
            engine::rt().find(static_cast<engine::InstanceId>(first<menu>()->_inst_time)));
        return typer ? typer->text.substr(typer->text.size() - 4) : "";
    }
};

}  // namespace

TEST_F(HostileFlags, EachPlaceReadsItsDefaultWithOneConsoleLine) {
    struct Place {
        const char* what;
        std::function<void(double)>
            meet;  // the value stored where the game keeps it, then read as a player would
        std::function<bool()> read_default;
        std::vector<std::string> lines;  // each said exactly once
    };
    const Place places[] = {
        {"the title's play time",
         [&](double v) {
             Flag_Set(FLAG_TYPE_INFO, FLAG_INFO_TIME, v);
             save_summary();
             enter("room_title");
         },
         [&] { return shown_time() == "0:00"; },
         {"Play time "}},
        {"Continue's saved room",
         [&](double v) {
             save_summary();
             Flag_Set(FLAG_TYPE_STATIC, FLAG_STATIC_ROOM, v);
             Flag_Save(FLAG_TYPE_STATIC);
             enter("room_title");
             press(kZ);
             game.frames(1);
         },
         [&] { return engine::rt().room() == room("room_title"); },
         {refused(0, FLAG_STATIC_ROOM)}},
        {"the human's run upgrade",
         [&](double v) {
             Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, v);
             enter("room_area_0");
         },
         [&] { return human()->shoe == 0; },
         {refused(1, FLAG_DYNAMIC_SHOP_EQUIPPED)}},
        // Every upgrade panel and the tail's tip read the masks again every frame.
        {"the shop's upgrades and tail",
         [&](double v) {
             open_shop(1000, v, v);
             game.frames(10);
         },
         [&] {
             bool none = true;
             engine::rt().with<shopitem>(
                 [&](shopitem& i) { none = none && i.is_bought == 0 && i.is_equipped == 0; });
             return none && count<shopitem>() == 6 && count<obj_wentail_end>() == 1;
         },
         {refused(1, FLAG_DYNAMIC_SHOP_BOUGHT), refused(1, FLAG_DYNAMIC_SHOP_EQUIPPED)}},
        {"the king fight's upgrades",
         [](double v) { Flag_Set(FLAG_TYPE_DYNAMIC, FLAG_DYNAMIC_SHOP_EQUIPPED, v); },
         [] {
             for (int item = SHOP_ITEM_FURSUIT; item <= SHOP_ITEM_MUSIC_SELECTOR; ++item)
                 if (KingFight_IsEquipped(item)) return false;
             return true;
         },
         {refused(1, FLAG_DYNAMIC_SHOP_EQUIPPED)}},
    };
    for (const Place& place : places) {
        for (double v : kHostile) {
            game.relaunch();
            game.frames(2);
            testing::internal::CaptureStderr();
            place.meet(v);
            const bool read_default = place.read_default();
            std::string console = testing::internal::GetCapturedStderr();
            EXPECT_TRUE(read_default) << place.what << " with " << v;
            for (const std::string& line : place.lines)
                EXPECT_EQ(lines_with(console, line), 1) << place.what << " with " << v << ":\n"
                                                        << console;
        }
    }
}
