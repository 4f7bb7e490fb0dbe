#include "encounters/king/finale_scenery.h"

#include "assets/asset_ids.h"
#include "attacks/btbg_scenery.h"
#include "encounters/king/turn_24.h"

namespace {

constexpr double kWhite = 16777215;
constexpr double kBehindTheBox = -100, kBehindTheGlow = -101;

struct Layer {
    int sprite;
    double x, y;
    bool mirrored = false;
};

btbg_remote& layer(turn_24& turn, int sprite, double x, double y, double depth) {
    return static_cast<btbg_remote&>(turn.add_layer(sprite, x, y, depth));
}
// Sharp, untinted and of the given size: the layers the turn does not blur.
void sharp(btbg_remote& l, double scale, double speed) {
    l.shader = 0;
    l.image_blend = kWhite;
    l.image_xscale = l.image_yscale = scale;
    l.set_speed(speed);
}

}  // namespace

void finale_city(turn_24& turn) {
    // Made from the back to the front, so that the nearer layers are drawn over the farther.
    btbg_remote& far = layer(turn, btbg_remotecity, 400, 250, kBehindTheBox);
    far.set_speed(0.06);
    far._blura = 0.0015;
    constexpr Layer kRoofs[] = {
        {btbg_buildtop, 1100, 270},       {btbg_buildtop, 1100, 270},
        {btbg_buildupmid, 300, 300},      {btbg_buildupmid, 500, 300, true},
        {btbg_buildupmid, 1000, 300},     {btbg_buildupmid, 1200, 300, true},
        {btbg_middlebuild, 400, 310},     {btbg_middlebuild, 1100, 310},
    };
    for (const Layer& roof : kRoofs) {
        btbg_remote& l = layer(turn, roof.sprite, roof.x, roof.y, kBehindTheBox);
        if (roof.mirrored) l.image_xscale = -l.image_xscale;
    }
    constexpr Layer kBlocks[] = {
        {btbg_building, 150, 360},  {btbg_building, 550, 360, true},  {btbg_building, 850, 360},
        {btbg_building, 1250, 360, true}, {btbg_building, 1550, 360}, {btbg_building, 1950, 360, true},
    };
    for (const Layer& block : kBlocks) {
        btbg_remote& l = layer(turn, block.sprite, block.x, block.y, kBehindTheBox);
        l.set_speed(0.5);
        if (block.mirrored) l.image_xscale = -l.image_xscale;
    }
}

engine::Instance& finale_forest(turn_24& turn) {
    btbg_remote& trees = layer(turn, btbg_rimvaletree, 0, 80, kBehindTheBox);
    sharp(trees, 2.8, 8);
    trees._blura = 0.0015;
    return trees;
}

// The fog is pixel art at three times its size like the rest of the scenery, not a few texels
// blown up thirty times, which shows as flat blocks.
engine::Instance& finale_fog(turn_24& turn) {
    btbg_remote& fog = layer(turn, btbg_rimvalefog, 0, 320, -301);
    sharp(fog, 3, 0.8);
    fog._blura = 0;
    return fog;
}

void finale_castle(turn_24& turn) {
    btbg_remote& castle = layer(turn, btbg_castle, 400, 110, kBehindTheBox);
    castle.set_speed(0.06);
    castle._blura = 0.0015;
    castle.image_blend = kWhite;
    castle.image_xscale = castle.image_yscale = 2;
    btbg_remote& floor = layer(turn, btbg_wtf, 320, 310, kBehindTheBox);
    sharp(floor, 1, 0);
    floor.image_xscale = 640;
    floor.image_yscale = 1.5;
}

void finale_core(turn_24& turn) {
    btbg_remote& hall = layer(turn, btbg_core, 320, 0, kBehindTheBox);
    hall.set_speed(0.07);
    hall.image_blend = kWhite;
    hall.image_xscale = hall.image_yscale = 1.75;
    hall._blura = 0.0015;
}

void finale_core_wall(turn_24& turn) {
    for (int i = 0; i < 4; ++i) sharp(layer(turn, btbg_corewall, 442.4 * i, 0, kBehindTheGlow), 2.8, 0.5);
}

void finale_pillar(turn_24& turn) {
    sharp(layer(turn, btbg_corezhuzi, 680, 360, kBehindTheGlow), 2, 2);
}
