// The finale's eighth scene: back in the city in its own colours, the skeleton's last words
// that the player cannot skip, and then the small box before the king in his white flash.

#include "assets/asset_ids.h"
#include "attacks/btbg_scenery.h"
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "encounters/king/enemy_borvak.h"
#include "encounters/king/finale_scenery.h"
#include "encounters/king/finale_scenes.h"

namespace {

using turn_tools::first;

// The numbers after the bubble template are passed on as they stand; both language versions of the
// speech share this one speaker.
const TurnSpeaker kSkeletonAside{240, 140, BUBBLE_TEMPLATE_LEFT, 4, 3, 5, 3, 2};
// Each {qface} writes heads on the skeleton, the same field face_the_king sets at frame 300, so a
// face command still running after that frame would override its 8.
const TurnLine kNothingMore{
    kSkeletonAside,
    {"{skippable 0}{qface 2}风景不错吧？{sleep 60}{clear}{qface 7}……{sleep 60}{clear}"
     "{qface 8}我没什么要说的了。&去死吧。{sleep 60}{end}",
     "{skippable 0}{qface 2}nice view, huh?{sleep 60}{clear}{qface 7}...{sleep 60}{clear}"
     "{qface 8}i've got nothing&more to say.&so die now.{sleep 60}{end}"}};

void back_in_the_city(turn_24&) {
    finale::play(snd_explode);
    finale::fade(1, 0, 50);
    // The old layers must go before finale_city() runs: it builds the city from btbg_remote too,
    // so clearing later would remove the new city.
    turn_tools::destroy_every<battle_bullet>();
    turn_tools::destroy_every<btbg_remote>();
    turn_tools::destroy_every<btbg_glow>();
    if (enemy_Rell* rell = first<enemy_Rell>()) rell->xss = 320;
    Turn_Say(kNothingMore);
    // Just the top edge is set here; face_the_king sets the other three, and with up still 64 the
    // box is then 128 px a side.
    if (battle_board* board = Battle_GetBoard()) board->up = 64;
    finale::fly_red_soul();
    finale_city();
    turn_tools::each<btbg_remote>([](btbg_remote& layer) { layer.image_blend = finale::kWhite; });
}
void face_the_king(turn_24&) {
    // The fade-out begun at frame 250 takes 49 frames, so the fader has closed by 299 and hides
    // this swap at 300.
    finale::fade(1, 0, 50);
    turn_tools::destroy_every<btbg_remote>();
    // Undoes the sideways blue heart of fly_red_soul; the soul's type stays as it was.
    finale::set_soul_drawn(spr_battle_soul_red, 0);
    if (battle_board* board = Battle_GetBoard()) board->left = board->right = board->down = 64;
    if (enemy_Rell* rell = first<enemy_Rell>()) {
        // The trident scene's step_aside tweens xss from 440, so another value here would make the
        // skeleton jump.
        rell->xss = 440;
        rell->heads = 8;
    }
    if (enemy_Borvak* king = first<enemy_Borvak>()) {
        king->alpha1 = 1;
        king->state = KING_POSE_FLASH;
    }
}

// From turn_24::kCityAgain.
const FinaleRow kRows[] = {
    FinaleRow::at(0, back_in_the_city),
    FinaleRow::at(250, finale::fade_out<49>),
    FinaleRow::at(300, face_the_king),
};

}  // namespace

std::span<const FinaleRow> finale::city_again() {
    return kRows;
}
