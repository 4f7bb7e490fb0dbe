#include "encounters/king/finale_scenery.h"

#include "assets/asset_ids.h"
#include "attacks/btbg_scenery.h"
#include "engine/runtime/runtime.h"

namespace {

constexpr double kWhite = 16777215;
constexpr double kBehindTheBox = -100, kBehindTheGlow = -101;

struct Layer {
    int sprite;
    double x, y;
    bool mirrored = false;
};

// A layer of the sprite as every layer starts: 2.5 times its size, opaque, drifting left at 0.3
// px a frame through a light blur.
btbg_remote& layer(int sprite, double x, double y, double depth) {
    auto* l = engine::rt().create_at_depth<btbg_remote>(x, y, depth);
    l->sprite_index = sprite;
    l->image_xscale = l->image_yscale = 2.5;
    l->image_alpha = 1;
    l->set_direction(180);
    l->set_speed(0.3);
    l->_blura = 0.0035;
    return *l;
}
// Sharp, untinted and of the given size: the layers the turn does not blur.
void sharp(btbg_remote& l, double scale, double speed) {
    l.shader = 0;
    l.image_blend = kWhite;
    l.image_xscale = l.image_yscale = scale;
    l.set_speed(speed);
}

}  // namespace

void finale_city() {
    // Made from the back to the front, so that the nearer layers are drawn over the farther.
    btbg_remote& far = layer(btbg_remotecity, 400, 250, kBehindTheBox);
    far.set_speed(0.06);
    far._blura = 0.0015;
    constexpr Layer kRoofs[] = {
        {btbg_buildtop, 1100, 270},   {btbg_buildtop, 1100, 270},
        {btbg_buildupmid, 300, 300},  {btbg_buildupmid, 500, 300, true},
        {btbg_buildupmid, 1000, 300}, {btbg_buildupmid, 1200, 300, true},
        {btbg_middlebuild, 400, 310}, {btbg_middlebuild, 1100, 310},
    };
    for (const Layer& roof : kRoofs) {
        btbg_remote& l = layer(roof.sprite, roof.x, roof.y, kBehindTheBox);
        if (roof.mirrored) l.image_xscale = -l.image_xscale;
    }
    constexpr Layer kBlocks[] = {
        {btbg_building, 150, 360},  {btbg_building, 550, 360, true},
        {btbg_building, 850, 360},  {btbg_building, 1250, 360, true},
        {btbg_building, 1550, 360}, {btbg_building, 1950, 360, true},
    };
    for (const Layer& block : kBlocks) {
        btbg_remote& l = layer(block.sprite, block.x, block.y, kBehindTheBox);
        l.set_speed(0.5);
        if (block.mirrored) l.image_xscale = -l.image_xscale;
    }
}

engine::Instance& finale_forest() {
    btbg_remote& trees = layer(btbg_rimvaletree, 0, 80, kBehindTheBox);
    sharp(trees, 2.8, 8);
    trees._blura = 0.0015;
    return trees;
}

// The fog is pixel art at three times its size like the rest of the scenery, not a few texels
// blown up thirty times, which shows as flat blocks.
engine::Instance& finale_fog() {
    btbg_remote& fog = layer(btbg_rimvalefog, 0, 320, -301);
    sharp(fog, 3, 0.8);
    fog._blura = 0;
    return fog;
}

void finale_castle() {
    btbg_remote& castle = layer(btbg_castle, 400, 110, kBehindTheBox);
    castle.set_speed(0.06);
    castle._blura = 0.0015;
    castle.image_blend = kWhite;
    castle.image_xscale = castle.image_yscale = 2;
    btbg_remote& floor = layer(btbg_wtf, 320, 310, kBehindTheBox);
    sharp(floor, 1, 0);
    floor.image_xscale = 640;
    floor.image_yscale = 1.5;
}

void finale_core() {
    btbg_remote& hall = layer(btbg_core, 320, 0, kBehindTheBox);
    hall.set_speed(0.07);
    hall.image_blend = kWhite;
    hall.image_xscale = hall.image_yscale = 1.75;
    hall._blura = 0.0015;
}

void finale_core_wall() {
    for (int i = 0; i < 4; ++i) sharp(layer(btbg_corewall, 442.4 * i, 0, kBehindTheGlow), 2.8, 0.5);
}

void finale_pillar() {
    sharp(layer(btbg_corezhuzi, 680, 360, kBehindTheGlow), 2, 2);
}
