/*
 * Holds three pieces around a centre and sheds ghosts from them. btbg_orvesk_0 creates the pieces,
 * moves them with itself each step before taking any ghost, and destroys them on cleanup. Ghosts
 * are independent and end themselves after a number of draws. The offsets, the ids and _emit share
 * one index per piece.
 */
#include "attacks/btbg_emblem.h"

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

WYRD_REGISTER_OBJECT(btbg_orvesk_0, 1525);
WYRD_REGISTER_OBJECT(btbg_orvesk_1, 1526);
WYRD_REGISTER_OBJECT(effect_all, 1527);

namespace {

constexpr double kEmblemDepth = -200;
constexpr double kGhostEvery = 60;

struct Place {
    double dx, dy, angle;
};
// With y growing downward, the middle piece hangs 30 px below the other two, upside down.
constexpr Place kPieces[3] = {{-30, 40, 0}, {0, 70, 180}, {30, 40, 0}};

}  // namespace

void btbg_orvesk_1::on_create() {
    sprite_index = engine::sprite_number("spr_btbg_orvesk_piece");
    image_xscale = image_yscale = 2;
}

void btbg_orvesk_0::on_create() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        auto* piece = engine::rt().create_at_depth<btbg_orvesk_1>(x + kPieces[i].dx,
                                                                  y + kPieces[i].dy, kEmblemDepth);
        piece->image_angle = kPieces[i].angle;
        pieces_[i] = piece->id();
    }
}

void btbg_orvesk_0::hold_pieces() {
    for (size_t i = 0; i < pieces_.size(); ++i)
        if (engine::Instance* piece = engine::rt().find(pieces_[i]))
            piece->x = x + kPieces[i].dx, piece->y = y + kPieces[i].dy;
}

void btbg_orvesk_0::on_step() {
    hold_pieces();
    // Zero passes the test, so the first ghosts appear on the first step and the next on the 61st.
    if (static_cast<long long>(_clock) % static_cast<long long>(kGhostEvery) == 0)
        for (size_t i = 0; i < pieces_.size(); ++i) {
            engine::Instance* piece = engine::rt().find(pieces_[i]);
            if (!piece || _emit[i] != 1) continue;
            auto* ghost =
                engine::rt().create_at_depth<effect_all>(piece->x, piece->y, kEmblemDepth);
            ghost->sprite_index = piece->sprite_index;
            ghost->image_angle = piece->image_angle;
        }
    _clock += 1;
}

void btbg_orvesk_0::on_cleanup() {
    for (engine::InstanceId id : pieces_) engine::rt().destroy(engine::rt().find(id));
}

void effect_all::on_draw() {
    // Size and opacity both follow _t: at 0.5 the ghost has scale 3 and alpha 0.5. Its scale is
    // not taken from the piece.
    engine::gfx::draw_sprite_ext(sprite_index, image_index, x, y, 6 * _t, 6 * _t, image_angle,
                                 engine::gfx::kWhite, 1 - _t);
    _t += 0.04;
    // 25 draws from 0; the margin keeps the sum's rounding from adding a 26th.
    if (_t > 1 - 1e-9) engine::rt().destroy(this);
}
