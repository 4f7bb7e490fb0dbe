/*
 * Plays a 600-frame turn in a wide box, where one row at the first frame makes both hazards, the
 * lava and a homing bone. The event handler lets the base class act first, then picks at most one
 * aside during the preparation and sets the king and the skeleton moving when the turn starts. The
 * value Turn_Say returns is kept in the turn's own field.
 */
#include "encounters/king/turn_23a.h"

#include "attacks/attack_util.h"
#include "attacks/btbg_scenery.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle_soul_red.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/turn_tools.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(turn_23a, 2128);

namespace {

using Row = TurnRow<turn_23a>;
using turn_tools::first;

// Nothing in its timeline ends it, so it has a time of its own rather than none: a turn
// without one would hold the battle in its turn for ever.
constexpr double kTime = 600;

const TurnSetUp kSetUp{
    .time = kTime,
    .box = {.up = 100, .down = 64, .left = 200, .right = 200},
    .soul = battle_soul_red::type_number,
    .narration = TurnText{"{font 4}* 旁白饿了。&* 更新马上就来。",
                          "{font 0}* The narrator is hungry.&* The update comes soon."},
    .counts_from_one = true,
};

// Whoever dodged a FIGHT has a word: the king first.
constexpr TurnSpeaker kKingAside{420, 100, BUBBLE_TEMPLATE_RIGHT, 3, 4, 0, 4, 4};
const TurnLine kKingRefuses{kKingAside, {"……", "...&Not this time."}};
const TurnLine kSkeletonTests{
    kTurnSkeleton,
    {"{qface 3}{qbody 1}这回合只是个测试。&没人会受伤。{qface 2}{qbody 0}{end}",
     "{qface 3}{qbody 1}this one's just a test.&nobody gets hurt.{qface 2}{qbody 0}{end}"}};

void lava_and_tracker(turn_23a& turn) {
    turn.make_helper<btbg_lava_gen>(320, 320, DEPTH_TOP);
    auto* bone = attack::spawn<bullet_bone_trace>(320, 320, DEPTH_BULLET);
    bone->set_speed(0.8);
    bone->image_yscale = 4;
}

// The set-up counts from one, so 1 is the first frame and the hazards are there from the start.
const Row kRows[] = {
    Row::at(1, lava_and_tracker),
};

}  // namespace

turn_23a::turn_23a() : battle_turn_kit(kSetUp, kRows) {}

void turn_23a::on_user(int event) {
    battle_turn_kit::on_user(event);
    if (event == BATTLE_TURN_EVENT_PREPARATION_START) {
        const enemy_Borvak* king = first<enemy_Borvak>();
        const enemy_Rell* skeleton = first<enemy_Rell>();
        // The king is asked first, so if both counts are 1 only his line is shown. The test is for
        // exactly 1: at 0, or from 2 on, that speaker stays silent. Either pointer can be null,
        // which counts as no dodge.
        if (king && king->dodge == 1)
            b = Turn_Say(kKingRefuses);
        else if (skeleton && skeleton->dodges == 1)
            b = Turn_Say(kSkeletonTests);
    } else if (event == BATTLE_TURN_EVENT_TURN_START) {
        // Setting the fields through with() needs no null test, unlike the pointers from first()
        // above.
        engine::rt().with<enemy_Borvak>([](enemy_Borvak& k) { k.moving = 1; });
        engine::rt().with<enemy_Rell>([](enemy_Rell& r) {
            r.moving = 1;
            r.sweat = 2;
        });
    }
}
