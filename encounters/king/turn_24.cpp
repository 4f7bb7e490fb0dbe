/*
 * Joins the row tables of nine scenes into one timeline, each row moved by its scene's start, and
 * hands it to the base class to run without a time limit. The joining is done once and the result
 * is shared by later turns of this type. The event handler adds the speech, the fighters' movement
 * and the clean-up around the base class, and alarm 1 is kept for a sound.
 */
#include "encounters/king/turn_24.h"

#include <vector>

#include "assets/asset_ids.h"
#include "battle/battle_soul_blue.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/finale_scenes.h"

WYRD_REGISTER_OBJECT(turn_24, 2124);

namespace {

const TurnSetUp kSetUp{
    .time = -1,
    .box = {.up = 64, .down = 64, .left = 64, .right = 64},
    .soul = battle_soul_blue::type_number,
};

// The scenes in the order of the timeline, each from its start; within a frame the rows run
// scene by scene, in the order their tables give them.
struct Scene {
    double start;
    // A function, not the rows themselves, so this table can be built without reading tables that
    // belong to other source files and might not be initialised yet.
    std::span<const FinaleRow> (*rows)();
};
const Scene kScenes[] = {
    {turn_24::kSlams, finale::slams},
    {turn_24::kCity, finale::city},
    {turn_24::kMonsterSoul, finale::monster_soul},
    {turn_24::kForest, finale::forest},
    {turn_24::kCastle, finale::castle},
    {turn_24::kCore, finale::core},
    {turn_24::kCoreWall, finale::core_wall},
    {turn_24::kCityAgain, finale::city_again},
    {turn_24::kTrident, finale::trident},
};

// The turn's table: every scene's rows moved to the scene's start.
std::span<const FinaleRow> timeline() {
    // Built at the first call and kept until the program ends. The span returned below only points
    // into this vector, so a plain local one would leave the turn with a dangling table.
    static const std::vector<FinaleRow> rows = [] {
        std::vector<FinaleRow> all;
        for (const Scene& scene : kScenes)
            for (FinaleRow row : scene.rows()) {
                // The loop variable is a copy, so the scene's own table stays as it was. Both ends
                // must move together: a city row whose first is 10 becomes 860, as the city starts
                // at 850, and its last moves by the same 850.
                row.first += scene.start;
                row.last += scene.start;
                all.push_back(row);
            }
        return all;
    }();
    return rows;
}

const TurnLine kReady[] = {
    {kTurnSkeleton,
     {"{qface 8}准备好了吗？&撑过这一回合，&我就给你看点东西。{pause}{clear}"
      "{dia_scale 160 40 -60 40 180}{voice 3}{font 6}{speed 4}{color_text `red`}超级快速三叉戟{pause}{clear}"
      "{dia_scale -20 50 200 50 0}{voice 4}{font 3}{speed 3}{color_text `black`}撑过"
      "{color_text `red`}超级快速三叉戟{color_text `black`}，&我就给你看。{pause}",
      "{qface 8}ready?&survive this turn&and i'll show you&something.{pause}{clear}"
      "{dia_scale 160 40 -60 40 180}{voice 3}{font 2}{speed 4}{color_text `red`}SUPER FAST TRIDENT{pause}{clear}"
      "{dia_scale -20 50 200 50 0}{voice 4}{font 5}{speed 2}{color_text `black`}survive the&"
      "{color_text `red`}SUPER FAST TRIDENT{color_text `black`}&and i'll show you.{pause}"}},
};

}  // namespace

turn_24::turn_24() : battle_turn_kit(kSetUp, timeline()) {}

void turn_24::on_user(int event) {
    switch (event) {
        case BATTLE_TURN_EVENT_PREPARATION_START:
            battle_turn_kit::on_user(event);
            speak(kReady);
            break;
        case BATTLE_TURN_EVENT_TURN_START:
            if (enemy_Borvak* king = turn_tools::first<enemy_Borvak>()) king->moving = 1;
            if (enemy_Rell* rell = turn_tools::first<enemy_Rell>()) {
                rell->moving = 1;
                rell->sweat = 0;
            }
            battle_turn_kit::on_user(event);
            break;
        case BATTLE_TURN_EVENT_TURN_END:
            turn_tools::finish();
            battle_turn_kit::on_user(event);
            break;
        default: battle_turn_kit::on_user(event); break;
    }
}

// Alarm 1 belongs to this turn and doesn't reach the base class; the other alarms have to be
// passed on.
void turn_24::on_alarm(int n) {
    if (n == 1)
        finale::play(snd_collision);
    else
        battle_turn_kit::on_alarm(n);
}
