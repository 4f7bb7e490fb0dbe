#include "attacks/broken_box.h"

#include "attacks/attack_util.h"
#include "core/anim.h"
#include "engine/assets/assets.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(btbg_board_piece, 1660);

namespace {

constexpr double kDepth = -600, kScale = 2, kGravity = 0.5;

struct Fling {
    double frame, speed, direction, spin, spin_frames;
};
// The bottom edge drops almost straight down; the corners and the right edge fly up and over.
constexpr Fling kPieces[] = {
    {1, 20, 110, -250, 90},
    {2, 16, 70, -250, 90},
    {3, 14, 60, -250, 90},
    {0, 5, 270, 60, 30},
};

}  // namespace

void btbg_board_piece::on_create() {
    sprite_index = engine::sprite_number("spr_btbg_board_piece");
    image_speed = 0;
    image_xscale = image_yscale = kScale;
    gravity = kGravity;
    gravity_direction = 270;
}

// The room's outside event fires once on crossing the edge, which a shard thrown upward does on
// its way out and back; it is removed only once it is below the room for good.
void btbg_board_piece::on_step() {
    if (vspeed() > 0 && attack::outside_room(*this)) engine::rt().destroy(this);
}

void BrokenBox_Shatter(double x, double y) {
    for (const Fling& f : kPieces) {
        auto* shard = engine::rt().create_at_depth<btbg_board_piece>(x, y, kDepth);
        shard->image_index = f.frame;
        shard->set_speed(f.speed);
        shard->set_direction(f.direction);
        Anim_Create(*shard, "image_angle", ANIM_TWEEN_CUBIC, ANIM_EASE_INOUT, 0, f.spin,
                    f.spin_frames);
    }
}
