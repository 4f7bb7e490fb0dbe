#pragma once
// The finale's nine scenes, each a table of rows in a file of its own, its frames counted from
// the scene's start (turn_24::kSlams to turn_24::kTrident); and what more than one scene does:
// the white fader, the soul drawn as the box flies, bones in their colours, the skeleton's
// flights across the screen.
//
//   [SECTION] the scenes
//   [SECTION] what the scenes share

#include <span>

#include "battle/battle_defs.h"
#include "battle/battle_turn_kit.h"
#include "core/anim.h"
#include "encounters/king/enemy_rell.h"
#include "encounters/king/turn_24.h"
#include "encounters/turn_tools.h"

class bullet_bone;

using FinaleRow = TurnRow<turn_24>;

namespace finale {

// ---- [SECTION] the scenes

std::span<const FinaleRow> slams();         // 1: gravity slams, fire spirals, bone stars
std::span<const FinaleRow> city();          // 2: the city, its tunnels and the colour puzzle
std::span<const FinaleRow> monster_soul();  // 3: the monster soul breaks
std::span<const FinaleRow> forest();        // 4: the snowy forest with its electric walls
std::span<const FinaleRow> castle();        // 5: the castle and its arrows
std::span<const FinaleRow> core();          // 6: the core, its lava and platforms
std::span<const FinaleRow> core_wall();     // 7: the core's wall, pistons and lasers
std::span<const FinaleRow> city_again();    // 8: the city once more, and the last words
std::span<const FinaleRow> trident();       // 9: the cannon spiral, the trident, the ending

// ---- [SECTION] what the scenes share

constexpr double kOverScreen = DEPTH_TOP;  // bullets drawn over everything, as `show` 1 asks
constexpr double kInBox = DEPTH_BULLET;
constexpr double kWhite = 16777215;
constexpr double kBoneTop = 256, kBoneBottom = 360;  // the city strip's box edges

// The screen fader of the run, which the finale turns white from the monster soul on.
void fade(double from, double to, double frames, double delay = 0);
void fader_colour(double colour);
// The fader closing over the frames: the end of a scene.
template <int Frames>
void fade_out(turn_24&) {
    fade(0, 1, Frames);
}

// The soul's look: its sprite and rotation.
void set_soul_drawn(int sprite, double angle);
// The red soul, drawn as the blue heart lying on its side: the way the box flies.
void fly_red_soul();

void play(int sound);
// The king's music to the gain over the milliseconds.
void music_gain(double gain, double ms);
// A bone's colour code, and its tint to match.
void colour(bullet_bone& b, double code);

// The skeleton flies across the screen from right to left over the frames, with a face drawn
// at random.
template <int Frames>
void flight(turn_24&) {
    if (enemy_Rell* rell = turn_tools::first<enemy_Rell>()) {
        Anim_Tween(*rell, "xss", ANIM_TWEEN_LINEAR, ANIM_EASE_OUT, 700, -100, Frames);
        rell->heads = static_cast<double>(turn_tools::uniform_int(2, 8));
    }
}

}  // namespace finale
