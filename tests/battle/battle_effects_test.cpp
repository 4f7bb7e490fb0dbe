// The damage number and the dissolve: the number's hop, its digits, MISS and the
// HP bar; the dissolve's scan and its end, wherever its sprite stands.
#include <cmath>
#include <vector>

#include "battle/battle_damage.h"
#include "battle/battle_death_particle.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/particles/particle_system.h"
#include "tests/battle/battle_fixture.h"

namespace gfx = engine::gfx;

class EffectTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        enter_battle();
    }

    battle_damage* damage_at(double x, double y, double damage) {
        auto* d = engine::rt().create<battle_damage>(x, y);
        d->damage = damage;
        return d;
    }

    std::vector<gfx::DrawRecord> drawn_in_one_frame() {
        gfx::draw_log_enable(true);
        gfx::draw_log_clear();
        game.frames(1);
        std::vector<gfx::DrawRecord> out = gfx::draw_log();
        gfx::draw_log_enable(false);
        return out;
    }

    std::vector<gfx::DrawRecord> sprites_drawn(const char* sprite) {
        std::vector<gfx::DrawRecord> out;
        for (const auto& r : drawn_in_one_frame())
            if (r.op == "sprite" && r.asset == engine::sprite_number(sprite)) out.push_back(r);
        return out;
    }
};

// Hidden in the frame it is made, then up by 8/3 px a frame against 0.25 px of gravity, and back
// on its start line some 21 frames later; it is gone display_time + 2 frames after its making.
TEST_F(EffectTest, ADamageNumberHopsAndLandsWhereItWasMade) {
    battle_damage* d = damage_at(244, 100, BATTLE_DAMAGE_MISS);
    const engine::InstanceId id = d->id();
    EXPECT_FALSE(d->visible);
    EXPECT_EQ(d->depth, -1001);
    game.frames(1);
    EXPECT_TRUE(d->visible);
    double highest = 100;
    int landed = 0;
    for (int frame = 1; frame <= 30 && !landed; ++frame) {
        game.frames(1);
        highest = std::min(highest, d->y);
        if (d->y == 100 && d->speed() == 0) landed = frame;
    }
    EXPECT_GE(landed, 20);
    EXPECT_LE(landed, 23);
    EXPECT_LT(highest, 100 - 12);
    EXPECT_EQ(d->gravity, 0);
    int frames = 1 + landed;  // the frame it showed, then the hop
    while (engine::rt().find(id) && frames < 200) game.frames(1), ++frames;
    EXPECT_EQ(frames, 60 + 2);
}

TEST_F(EffectTest, MissAndDeflectShowTheirWordInGrey) {
    const struct {
        double damage;
        const char* sprite;
    } rows[] = {{BATTLE_DAMAGE_MISS, "spr_battle_damage_miss"},
                {BATTLE_DAMAGE_DEFLECT, "spr_deflect"}};
    for (const auto& r : rows) {
        damage_at(244, 100, r.damage);
        game.frames(1);
        auto drawn = sprites_drawn(r.sprite);
        ASSERT_EQ(drawn.size(), 1u) << r.sprite;
        EXPECT_EQ(drawn[0].x, 244);
        EXPECT_EQ(drawn[0].color, gfx::make_color(128, 128, 128));
        engine::rt().with<battle_damage>([](battle_damage& d) { engine::rt().destroy(&d); });
    }
    damage_at(244, 100, 0);
    game.frames(1);
    EXPECT_TRUE(sprites_drawn("spr_battle_damage").empty());
}

// One digit sits on the creation point; two stand s + 1 apart about it, the first s/2 left of it.
TEST_F(EffectTest, DigitsStandAboutTheCreationPointInTheNumbersColour) {
    const double s = engine::Assets::get().sprite("spr_battle_damage")->width;
    const struct {
        double damage;
        std::vector<double> xs, frames;
    } rows[] = {{7, {300}, {7}},
                {25, {300 - s / 2, 300 + s / 2 + 1}, {2, 5}},
                {130, {300 - (s + 1), 300, 300 + s + 1}, {1, 3, 0}}};
    for (const auto& r : rows) {
        battle_damage* d = damage_at(300, 100, r.damage);
        d->color = gfx::make_color(0, 0, 255);
        d->bar_visible = 0;
        game.frames(1);
        auto drawn = sprites_drawn("spr_battle_damage");
        ASSERT_EQ(drawn.size(), r.xs.size()) << r.damage;
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_DOUBLE_EQ(drawn[i].x, r.xs[i]) << r.damage;
            EXPECT_EQ(drawn[i].frame, r.frames[i]) << r.damage;
            EXPECT_EQ(drawn[i].color, gfx::make_color(0, 0, 255));
        }
        engine::rt().destroy(d);
    }
}

// The green part falls from the HP before the hit to the HP after it; without an HP scale the
// bar stays empty rather than dividing by nothing.
TEST_F(EffectTest, TheHpBarFallsToTheNewHp) {
    auto green_width = [&]() {
        for (const auto& r : drawn_in_one_frame())
            if (r.op == "rectangle" && r.color == gfx::make_color(0, 255, 0)) return r.xscale;
        return -1.0;
    };
    battle_damage* d = damage_at(300, 100, 12);
    d->bar_hp_max = 40, d->bar_hp_original = 40, d->bar_hp_target = 28;
    game.frames(1);  // shown, and the fall has begun
    EXPECT_DOUBLE_EQ(green_width(), 100 * (40 - 2 * 12.0 / 45) / 40);
    game.frames(43);
    EXPECT_DOUBLE_EQ(green_width(), 100 * 28.0 / 40);
    d->bar_hp_max = 0;
    EXPECT_EQ(green_width(), -1);
    std::vector<double> grey_tops;
    for (const auto& r : drawn_in_one_frame())
        if (r.op == "rectangle" && r.color == gfx::make_color(64, 64, 64)) grey_tops.push_back(r.y);
    EXPECT_EQ(grey_tops, std::vector<double>{118});
}

class DissolveTest : public EffectTest {
protected:
    battle_death_particle* dissolve(double sprite, double x, double y, double scale = 1) {
        auto* d = engine::rt().create<battle_death_particle>(x, y);
        d->sprite = sprite;
        d->scale_x = d->scale_y = scale;
        return d;
    }

    // Frames until the dissolve and everything it made are gone.
    int frames_until_gone(const battle_death_particle& d) {
        const engine::InstanceId id = d.id();
        int n = 0;
        while (engine::rt().find(id) && n < 1000) game.frames(1), ++n;
        return n;
    }

    int bone() { return engine::sprite_number("spr_bone"); }
};

TEST_F(DissolveTest, WithoutASpriteItGoesAfterOneFrame) {
    for (double sprite : {-1.0, 99999.0, 2.5}) {
        EXPECT_EQ(frames_until_gone(*dissolve(sprite, 320, 200)), 1) << sprite;
    }
    EXPECT_EQ(engine::rt().count(battle_death_particle_collision::type_number()), 0);
}

// The scan moves 8 px a frame from the sprite's top; specks rise from its pixels only, and once
// the scan has passed the sprite and the last speck has faded everything it made is gone.
TEST_F(DissolveTest, ScansTheSpriteFromTheTopAndEndsWhenItsSpecksHaveFaded) {
    const engine::Sprite* s = engine::Assets::get().sprite(bone());
    battle_death_particle* d = dissolve(bone(), 320, 200, 4);
    EXPECT_EQ(d->image_alpha, 0);
    game.frames(1);
    const double top = 200 - s->origin_y * 4;
    EXPECT_EQ(d->_line, top + 8);
    const auto system_id = static_cast<engine::InstanceId>(d->_system);
    auto* system = engine::particles::find_system(system_id);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->depth, -1000);
    size_t born = system->count();
    EXPECT_GT(born, 0u);
    for (const auto& p : system->particles()) {
        EXPECT_GE(p.y, top - 1);
        EXPECT_LE(p.y, top + 7);
        EXPECT_GE(p.x, 320 - s->origin_x * 4 - 1);
        EXPECT_LE(p.x, 320 + (s->width - s->origin_x) * 4 + 1);
    }
    const int frames = frames_until_gone(*d);
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 100);
    EXPECT_EQ(engine::rt().count(battle_death_particle_collision::type_number()), 0);
    EXPECT_EQ(engine::particles::find_system(system_id), nullptr);
}

// Only the part below the scan line still shows, from its own surface.
TEST_F(DissolveTest, TheSpriteShowsOnlyBelowTheScanLine) {
    battle_death_particle* d = dissolve(bone(), 320, 200, 4);
    game.frames(2);
    const double line = d->_line;
    bool shown = false;
    for (const auto& r : drawn_in_one_frame())
        if (r.op == "surface" && r.asset == static_cast<int>(d->_surface)) shown = true;
    EXPECT_TRUE(shown);
    EXPECT_EQ(d->_line, line + 8);
}

TEST_F(DissolveTest, ASpriteWhoseTopIsAboveTheRoomStartsTheScanAtRowZero) {
    battle_death_particle* d = dissolve(bone(), 320, 10, 10);
    game.frames(1);
    EXPECT_EQ(d->_line, 8);
}

// The scan stops at the room's bottom; a sprite reaching further still lets the dissolve end.
TEST_F(DissolveTest, ASpriteReachingBelowTheRoomStillEnds) {
    battle_death_particle* d = dissolve(bone(), 320, 470, 10);
    EXPECT_LT(frames_until_gone(*d), 200);
}
