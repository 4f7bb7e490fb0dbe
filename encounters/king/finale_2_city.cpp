// The finale's second scene: the box, a strip wider than the screen, flies through the city at
// night. A wavering tunnel of bones, three walls of the colour puzzle (green, then red, then
// blue, one bone of each wall), and a second tunnel that each solved step opens wider.

#include <cmath>

#include "attacks/attack_util.h"
#include "attacks/bullet_bone.h"
#include "attacks/bullet_bone_variants.h"
#include "battle/battle.h"
#include "battle/battle_board.h"
#include "encounters/king/effect_borvak.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/finale_scenery.h"
#include "encounters/king/finale_scenes.h"
#include "encounters/king/zy_cutscene.h"
#include "engine/runtime/random.h"

namespace {

using turn_tools::first;

constexpr double kPuzzleTints[] = {32768, 255, 16711680};  // green, red, blue by puzzle id

// A vertical bone from top to bottom, flying left out of the room's right edge.
bullet_bone* bar(double top, double bottom, double speed, double life) {
    bullet_bone* b =
        turn_tools::bone(680, (top + bottom) / 2, (bottom - top) / BONE_UNIT_PX, 180, speed);
    b->alarm[0] = life;
    b->protectOut = 1;
    return b;
}

void into_the_city(turn_24&) {
    finale::fly_red_soul();
    finale_city();
    turn_tools::set_skeleton_face(2);
    turn_tools::destroy_every<battle_bullet>();
    engine::rt().create_at_depth<zy_cutscene>(0, 0, 0)->length = 60;
    if (battle_board* board = Battle_GetBoard()) {
        board->up = 64, board->down = 40, board->left = 340, board->right = 340;
        board->y = 320;
    }
    if (effect_borvak* backdrop = first<effect_borvak>()) backdrop->rtx = -1;
    if (enemy_Borvak* king = first<enemy_Borvak>()) king->alpha1 = 0;
    if (enemy_Rell* rell = first<enemy_Rell>()) {
        rell->xss = 320;
        rell->states = SKELETON_POSE_NORMAL;
    }
}
void first_tunnel(turn_24& turn) {
    const double t = turn.tl1;
    const double power = std::fmod(t / 3, 2) == 0 ? 1 : 2;
    turn.wavey = 320 + 5 * std::pow(-std::abs(std::sin(t / 10)) - 0.5, power) +
                 20 * std::pow(std::cos(t / 30 - 2), 3);
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    for (bullet_bone* b : {bar(box.top, turn.wavey - turn.wavelength, 3, 100),
                           bar(turn.wavey + turn.wavelength, box.bottom, 3, 100)})
        b->friction = -0.25;
}
void colour_wall(turn_24& turn) {
    engine::rng().shuffle(turn.randlist);
    constexpr double kBand = (finale::kBoneBottom - finale::kBoneTop) / 3;
    for (int i = 0; i < 3; ++i) {
        auto* b = attack::spawn<bullet_bone_puzzle>(700, finale::kBoneTop + kBand * (i + 0.5),
                                                    finale::kInBox);
        b->image_yscale = 5.5778;
        b->set_direction(180);
        b->set_speed(12);
        b->protectOut = 1;
        b->puzzle_id = turn.randlist[static_cast<size_t>(i)];
        b->image_blend = kPuzzleTints[static_cast<int>(b->puzzle_id)];
    }
}
// Each solved step of the puzzle opens the second tunnel wider, shortly before the soul.
void second_tunnel(turn_24& turn) {
    const double t = turn.tl1, p = turn.process;
    turn.wavey = 320 + (14 - 2 * p) * std::sin(t / 10);
    const turn_tools::BoxEdges box = turn_tools::box_edges();
    bullet_bone* upper = bar(box.top, turn.wavey, 8, 100);
    bullet_bone* lower = bar(turn.wavey, box.bottom, 8, 100);
    if (p <= 0) return;
    Anim_Tween(*upper, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, upper->y, upper->y - 5 * p, 10,
               55 - 5 * p);
    Anim_Tween(*lower, "y", ANIM_TWEEN_SINE, ANIM_EASE_OUT, lower->y, lower->y + 5 * p, 10,
               55 - 5 * p);
}

// From turn_24::kCity.
const FinaleRow kRows[] = {
    FinaleRow::at(0, into_the_city),
    FinaleRow::every(3, 71, 497, first_tunnel),
    FinaleRow::every(60, 590, 710, colour_wall),
    FinaleRow::every(3, 851, 1049, second_tunnel),
    // The skeleton's flights across the screen, 40 frames each.
    FinaleRow::every(50, 50, 1000, finale::flight<40>),
};

}  // namespace

// A puzzle bone touched in the turn's order of the colours moves the puzzle on.
WYRD_INSTALL(colour_puzzle) {
    BonePuzzle_Advance.install([](double puzzle_id) {
        turn_24* turn = turn_tools::first<turn_24>();
        if (!turn || turn->process != puzzle_id) return false;
        turn->process += 1;
        return true;
    });
}

std::span<const FinaleRow> finale::city() {
    return kRows;
}
