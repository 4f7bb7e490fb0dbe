#pragma once
// The base of everything that hurts the soul, and the two templates that hurt
// only a moving or only a still soul.
//
// What every bullet shares, set by its creator in the frame it is made:
//   depth       where it is drawn; a bullet made at a depth keeps it, one made without stands
//               at DEPTH_BULLET (families with a depth of their own set it with default_depth)
//   show        0 draws into the board surface (clipped to the box), 1 straight at the depth
//   protectOut  1 keeps a bullet that leaves the room; families that remove leavers call
//               remove_when_outside() from their outside-room event
//   _type       the colour code; a family tests it with touch_soul(rule, code), where rule is
//               kBulletColours (bones, fire, spears) or kBeamColours (beam cannons, swipes)
//   alarm 0     the lifetime: the base's alarm 0 removes the bullet
// The base step tests the overlap alone; bullet event 0 is the karma hit, event 1 removal.
// The time stop's events 3 and 4 reach every bullet and do nothing here: a family that stands
// still while time does answers them itself.

#include <array>

#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"

// When a colour code lets a touch hurt, by the soul's `moved` of its latest step.
enum class SoulTest { always, still, moving, never };
// The meaning of codes 0, 1 and 2 in one numbering; every other code never hurts.
using ColourRule = std::array<SoulTest, 3>;

constexpr int BULLET_TYPE_NORMAL = 0;
constexpr int BULLET_TYPE_ORANGE = 1;
constexpr int BULLET_TYPE_BLUE = 2;
constexpr int BULLET_TYPE_HARMLESS = 3;
constexpr int BEAM_TYPE_NORMAL = 0;
constexpr int BEAM_TYPE_BLUE = 1;
constexpr int BEAM_TYPE_ORANGE = 2;

// Bones, fire and spears: orange hurts a still soul, aqua a moving one.
inline constexpr ColourRule kBulletColours{SoulTest::always, SoulTest::still, SoulTest::moving};
// Beam cannons, swipes and flash eyes number the two colours the other way round.
inline constexpr ColourRule kBeamColours{SoulTest::always, SoulTest::moving, SoulTest::still};

bool Bullet_SoulTestPasses(SoulTest test, double moved);
bool Bullet_ColourHurts(const ColourRule& rule, double code, double moved);

class battle_bullet : public engine::Instance {
    WYRD_OBJECT(battle_bullet, engine::Instance)
public:
    double show = 0;
    WYRD_FIELD(show);
    double protectOut = 0;
    WYRD_FIELD(protectOut);
    double _type = 0;
    WYRD_FIELD(_type);

    void on_create() override;
    void on_step() override;
    void on_alarm(int n) override;
    void on_user(int event) override;
    void on_draw() override;  // its sprite, on the layer `show` picks

protected:
    // Starts the hit hand-shake when the bullet overlaps the soul and the test lets it.
    void touch_soul(SoulTest test = SoulTest::always);
    void touch_soul(const ColourRule& rule, double code);
    // Makes the board surface the drawing target when `show` is 0; false when there is no
    // board to draw into. Pair a true answer with leave_layer().
    bool enter_layer() const;
    void leave_layer() const;
    // Removal on leaving the room, unless `protectOut` keeps the bullet.
    void remove_when_outside();
};

class battle_still : public battle_bullet {
    WYRD_OBJECT(battle_still, battle_bullet)
public:
    void on_step() override;
};

class battle_move : public battle_bullet {
    WYRD_OBJECT(battle_move, battle_bullet)
public:
    void on_step() override;
};

bool Battle_IsBulletValid(double value);
