/*
 * Checks the green soul's parry: a press of C spends energy from the bar and restarts its timer,
 * and a spear that reaches the soul is judged by that timer as perfect, guarded or landed. The
 * fixture switches to the green soul and creates the bar; the tests then write the bar's energy
 * and timer directly, create spears on the soul and step whole frames. The bar steps before the
 * spears, so the expected numbers include its work for that frame.
 */
#include <algorithm>

#include "battle/battle_parry.h"
#include "battle/battle_soul_green.h"
#include "battle/ui_parry.h"
#include "core/globals.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/particles/particle_system.h"
#include "tests/battle/soul_mode_fixture.h"

namespace {

// Looks for numbered variants of a sound, counting from 0: "snd_par_" with 4 covers snd_par_0 to
// snd_par_3. One of them playing is enough, so a test need not know which variant was picked.
bool any_playing(const char* prefix, int count) {
    auto voices = engine::audio::playing_sounds();
    for (int i = 0; i < count; ++i)
        if (std::count(voices.begin(), voices.end(),
                       engine::sound_number(prefix + std::to_string(i))))
            return true;
    return false;
}

}  // namespace

class ParryTest : public SoulModeTest {
protected:
    void SetUp() override {
        SoulModeTest::SetUp();
        become<battle_soul_green>();
        bar = engine::rt().create<ui_parry>(80, 440);
        game.frames(1);
        // Silence after the first frame keeps sounds of the set-up out of later checks.
        engine::audio::stop_all();
    }

    void press_c() { game.tap('C'); }

    ui_parry* bar = nullptr;
};

TEST_F(ParryTest, APressCostsThirtyAndNeedsMoreThanThirty) {
    bar->energy = 31;
    press_c();
    EXPECT_EQ(bar->energy, 1);  // no regeneration in the frame of a press
    EXPECT_EQ(bar->pressed_time, 1);
    game.frames(5);
    // The timer stands at 1 after the press and at 6 after five more frames; the frame of the
    // refused press makes it 7. An accepted press would have set it back to 1.
    bar->energy = 30;
    press_c();
    EXPECT_EQ(bar->pressed_time, 7) << "refused: the timer runs on from the last press";
    EXPECT_EQ(bar->energy, 30);
}

TEST_F(ParryTest, ChargingRefusesPressesUntilConfirmIsLetGo) {
    bar->energy = 50;
    hold(kKeyConfirm, true);
    game.frames(3);
    // Three frames of charging give 3 and regeneration gives 3 x 0.01, so 50 becomes 53.03. The
    // next frame adds the charge point alone, as a frame with a press does not regenerate.
    EXPECT_NEAR(bar->energy, 53.03, 1e-9);  // a point a frame and the regeneration
    EXPECT_EQ(bar->charge, 1);
    press_c();
    EXPECT_NEAR(bar->energy, 54.03, 1e-9) << "no press while charging";
    hold(kKeyConfirm, false);
    game.frames(1);
    const double energy = bar->energy;
    press_c();
    EXPECT_NEAR(bar->energy, energy - 30, 1e-9);
    bar->energy = 120;
    game.frames(5);
    EXPECT_EQ(bar->energy, 120) << "no regeneration above the maximum";
}

// Every frame after a press counts for one window: perfect below 12, a guard below 24, and from
// 24 on the spear lands as a heavy hit.
TEST_F(ParryTest, EachSpearIsJudgedOnceByTheTimeSinceThePress) {
    enum Outcome { Perfect, Guard, Landed };
    const struct {
        double t;
        Outcome outcome;
    } rows[] = {{1, Perfect}, {11, Perfect}, {12, Guard}, {23, Guard}, {24, Landed}, {40, Landed}};
    global().fatelx = 1;
    for (const auto& r : rows) {
        Player_SetHp(90);
        global().kr = 0;
        // A heavy hit leaves protection that outlasts the few frames of a row, so without this
        // reset the spear at 24 would shield the soul from the one at 40.
        soul()._inv = 0;
        bar->energy = 50;
        bar->pressed_time = r.t - 1;  // the bar steps before the spear in the next frame
        engine::audio::stop_all();
        auto* spear = engine::rt().create<parry_spear>(soul().x, soul().y);
        game.frames(1);
        EXPECT_EQ(spear->parryed, 1) << r.t;
        const double energy = bar->energy;
        // A perfect parry pays 30, taking 50 to just over 80, while the other outcomes stay near
        // 50; 75 separates the two.
        EXPECT_EQ(energy > 75, r.outcome == Perfect) << r.t;
        EXPECT_EQ(engine::rt().count(effect_parry::type_number()) > 0, r.outcome == Perfect) << r.t;
        EXPECT_EQ(any_playing("snd_par_", 4), r.outcome == Perfect) << r.t;
        EXPECT_EQ(any_playing("snd_def_", 3), r.outcome == Guard) << r.t;
        EXPECT_EQ(Player_GetHp(), r.outcome == Landed ? 75 : 90) << r.t;
        game.frames(3);
        EXPECT_EQ(Player_GetHp(), r.outcome == Landed ? 75 : 90) << "judged once " << r.t;
        engine::rt().destroy(spear);
        // Flashes outlive the row, and one left over would make the count above wrong for the next
        // row.
        engine::rt().with<effect_parry>([](effect_parry& e) { engine::rt().destroy(&e); });
    }
}

TEST_F(ParryTest, PerfectParriesAreNotCapped) {
    bar->energy = 95;
    press_c();
    for (int i = 0; i < 2; ++i) engine::rt().create<parry_spear>(soul().x, soul().y);
    game.frames(1);
    // The press leaves 95 - 30 = 65. In the next frame the bar regenerates 0.01 first, then both
    // spears are judged perfect on that one press and pay 30 each: 125.01.
    EXPECT_NEAR(bar->energy, 125.01, 1e-9);
}

TEST_F(ParryTest, TheBarShowsLossesDrainingAndGainsAtOnce) {
    bar->energy = 60;
    bar->energy_print = 100;
    game.frames(10);
    EXPECT_EQ(bar->energy_print, 90);
    bar->energy = 95;
    // The shown value moves a point a frame, upwards too: after the gain to 95 it goes from 90 to
    // 91, not straight to the new energy.
    game.frames(1);
    EXPECT_EQ(bar->energy_print, 91);
}

TEST_F(ParryTest, ThePracticeSpearBacksAwayThenFliesAtTheSoulEverFaster) {
    auto* spear = engine::rt().create<parry_spear_0>(soul().x - 200, soul().y);
    // The spear needs its start point and heading before the launch event. Heading 0 points right,
    // towards the soul 200 away.
    spear->xs = spear->x, spear->ys = spear->y, spear->dir = 0;
    EXPECT_EQ(spear->image_alpha, 0);
    engine::rt().user_event(*spear, PARRY_SPEAR_EVENT_LAUNCH);
    game.frames(20);
    EXPECT_NEAR(spear->image_alpha, 1, 1e-9);
    // Thirty frames after the launch it has backed 120 away from its start, against its heading.
    // The flight begins at speed 4 in the next frame and gains 1 a frame, so three frames later it
    // is 7.
    game.frames(10);
    EXPECT_NEAR(spear->x, spear->xs - 120, 1e-6);
    game.frames(1);
    EXPECT_EQ(spear->speed(), 4);
    game.frames(3);
    EXPECT_EQ(spear->speed(), 7);
    EXPECT_EQ(spear->direction(), 0);
}

TEST_F(ParryTest, TheFlashShedsSparksAndRingsAndGoes) {
    auto* flash = engine::rt().create<effect_parry>(320, 320);
    // Both ids are kept while the flash exists, because its pointer must not be used once it has
    // gone; looking the ids up later shows that the particle system went with it.
    const auto id = flash->id();
    const auto system_id = static_cast<engine::InstanceId>(flash->_system);
    game.frames(3);
    auto* system = engine::particles::find_system(system_id);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->count(), 10u);
    game.frames(60);
    EXPECT_EQ(engine::rt().find(id), nullptr);
    EXPECT_EQ(engine::particles::find_system(system_id), nullptr);
}
