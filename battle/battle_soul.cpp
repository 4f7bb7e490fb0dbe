/*
 * Gives the heart its base step, the shared walk, its two kinds of damage and the check for death.
 * Bullets and souls talk through user events: a bullet raises the collision on the souls, a soul
 * that accepts it raises one back on the bullet, and the bullet decides what the touch does. Those
 * calls find their partners through the runtime's self and other, so they work only from inside
 * the right event. Karma is a global that both kinds of hit change along with HP, and the end step
 * looks only at the HP that is left.
 */
#include "battle/battle_soul.h"

#include <cmath>

#include "battle/battle.h"
#include "battle/battle_board.h"
#include "battle/battle_bullet.h"
#include "battle/battle_util.h"
#include "battle/block.h"
#include "battle/encounter.h"
#include "core/camera.h"
#include "core/flag.h"
#include "core/globals.h"
#include "core/input.h"
#include "core/player.h"
#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/collision.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/scripts.h"

WYRD_REGISTER_OBJECT(battle_soul, 185);

namespace {

// In px. Walk moves and tests in steps this small, so the heart stops close against a wall.
constexpr double kSubStep = 0.1;
constexpr double kKarmaProtection = 2, kKarmaProtectionIndulgentia = 4;
constexpr double kHeavyProtection = 45, kHeavyProtectionFursuit = 60;
constexpr double kHeavyDamage = 15, kHeavyDamageFursuit = 9;
constexpr double kFlashSpeed = 0.5;
constexpr int kSmallHeart = 12;  // px: narrower hearts get the wider ring

bool on(double global_switch) {
    return global_switch == 1;
}

}  // namespace

// The shapes are borrowed pointers, good only while their instances and masks last, so walk
// gathers them anew on each blocked call. A negative type leaves the list empty, and an empty list
// blocks nothing.
void SoulObstacles::gather(int type) {
    shapes_.clear();
    if (type < 0) return;
    engine::rt().for_each(type, [&](engine::Instance& inst) {
        if (const engine::Shape* s = inst.shape()) shapes_.push_back(s);
    });
}

bool SoulObstacles::contain(double px, double py) const {
    // The cheap box test comes first and spares most points the exact one. Right and bottom edges
    // are outside the box.
    for (const engine::Shape* s : shapes_)
        if (px >= s->box.left && px < s->box.right && py >= s->box.top && py < s->box.bottom &&
            s->contains(px, py))
            return true;
    return false;
}

void battle_soul::gather_obstacles() {
    // Looked up by name on the first call only, then kept for the rest of the run.
    static const int platform = battle_util::object_named("zy_board");
    walls_.gather(block::type_number());
    platforms_.gather(platform);
}

// ---------------------------------------------------------------- base soul

void battle_soul::on_create() {
    depth = DEPTH_SOUL;
    sprite_index = engine::sprite_number("spr_battle_soul_red");
    image_speed = 0;
    image_index = 0;
    follow_board = 0;
    _inv = _invkr = 0;
    moved = 0;
    stinv = 0;
    krcount = 0;
}

void battle_soul::on_step() {
    double state = Battle_GetState();
    if (follow_board == 1 &&
        (state == BATTLE_STATE_TURN_PREPARATION || state == BATTLE_STATE_TURN)) {
        if (battle_board* board = Battle_GetBoard()) {
            // Adds the board's movement since its previous position, so the heart is carried along
            // and keeps its place relative to the box.
            x += board->x - board->xprevious;
            y += board->y - board->yprevious;
        }
    }
    if (_invkr > 0) _invkr -= 1;
    // Only heavy-hit protection makes the heart flash; karma protection runs down unseen. The
    // flash starts on frame 1 and goes back to a still frame 0 on the step after the count reaches
    // 0.
    if (_inv > 0) {
        _inv -= 1;
        if (image_speed == 0) image_index = 1, image_speed = kFlashSpeed;
    } else if (image_speed != 0) {
        image_index = 0, image_speed = 0;
    }
}

void battle_soul::become(const char* sprite) {
    // The qualified name runs the base setup even in a mode that overrides on_create; a virtual
    // call from there would come back to that mode. The sprite is set afterwards because the base
    // setup picks the red heart.
    battle_soul::on_create();
    sprite_index = engine::sprite_number(sprite);
    moveable = 1;
}

void battle_soul::step_and_clear_moved() {
    battle_soul::on_step();
    moved = 0;
}

void battle_soul_clear_moved_alarm(battle_soul& soul, int alarm) {
    if (alarm == 0) soul.moved = 0;
}

int battle_soul::walk(bool blocked) {
    double speed = Player_GetSpdTotal();
    // Holding cancel halves the speed: 4 px a frame becomes 2, which is 20 sub-steps instead of
    // 40.
    if (Input_IsHeld(INPUT_CANCEL)) speed /= 2;
    const double half_w = sprite_width() / 2, half_h = sprite_height() / 2;
    const struct {
        int input;
        double probe_x, probe_y, dx, dy;
    } ways[] = {{INPUT_UP, 0, -half_h, 0, -kSubStep},
                {INPUT_DOWN, 0, half_h, 0, kSubStep},
                {INPUT_LEFT, -half_w, 0, -kSubStep, 0},
                {INPUT_RIGHT, half_w, 0, kSubStep, 0}};
    bool held[4];
    for (int i = 0; i < 4; ++i) held[i] = Input_IsHeld(ways[i].input);
    const long substeps = Player_GetSpeedSubSteps(speed);
    if (blocked) gather_obstacles();
    int moves = 0;
    for (long n = 0; n < substeps; ++n)
        for (int i = 0; i < 4; ++i) {
            // Each way is tested alone, at the middle of the heart's edge on that side, so a wall
            // to the right still lets the heart slide up or down. The test looks at the place
            // before the move, so an edge enters a wall by at most about one sub-step. Opposite
            // keys cancel out in position but still count as moves and set moved.
            if (!held[i]) continue;
            const double px = x + ways[i].probe_x, py = y + ways[i].probe_y;
            if (blocked && (in_wall(px, py) || in_platform(px, py))) continue;
            x += ways[i].dx;
            y += ways[i].dy;
            moved = 1;
            ++moves;
        }
    return moves;
}

// HP 0 ends the battle in the game-over room, wherever the HP went, unless the fight forbids dying.
void battle_soul::on_end_step() {
    if (on(global().fatelx)) return;
    if (Flag_Get(FLAG_TYPE_STATIC, FLAG_STATIC_HP, 0).number() > 0) return;
    camera* cam = the_camera();
    // Stored relative to the camera, and before the room changes; without a camera the room
    // position is kept.
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_X, x - (cam ? cam->x : 0));
    Flag_Set(FLAG_TYPE_TEMP, FLAG_TEMP_DEATH_Y, y - (cam ? cam->y : 0));
    engine::rt().goto_room(Battle_Rooms().gameover);
}

void battle_soul::on_user(int event) {
    switch (event) {
        case BATTLE_SOUL_EVENT_BULLET_COLLISION:
            // With stinv set the soul does not answer, so the bullet never gets its collision
            // event.
            if (stinv != 1) Battle_CallBulletEventSoulCollision();
            break;
        case BATTLE_SOUL_EVENT_HURT: karma_hit(); break;
        case BATTLE_SOUL_EVENT_HEAVY_HIT: heavy_hit(); break;
        default: break;
    }
}

// Each check works on the HP and karma the one before it left: above 2 HP a hit turns one HP into
// karma and takes one more; at the last HP karma is spent first.
void battle_soul::karma_hit() {
    if (_invkr > 0) return;
    battle_util::play_sound("snd_hurt");
    double& kr = global().kr;
    // The order of the checks decides the result. From 10 HP and no karma a hit leaves 8 HP and 1
    // karma. From 3 HP and 5 karma it leaves 1 HP and 5 karma: one is gained on the way down and
    // one spent at the last HP. With no karma, 3 HP goes all the way to 0.
    if (Player_GetHp() > 2) Player_Hurt(1), kr += 1;
    if (Player_GetHp() > 1) Player_Hurt(1);
    if (Player_GetHp() == 1 && kr > 0) kr -= 1;
    if (Player_GetHp() == 1 && kr <= 0) Player_Hurt(1);
    _invkr = on(global().iskarma) ? kKarmaProtectionIndulgentia : kKarmaProtection;
}

// Karma absorbs a heavy hit first; what is left comes off HP.
void battle_soul::heavy_hit() {
    // Separate from karma protection, so a karma hit does not shield the heart from a heavy one,
    // nor the other way round.
    if (_inv > 0) return;
    bool fursuit = on(global().isfurry);
    _inv = fursuit ? kHeavyProtectionFursuit : kHeavyProtection;
    battle_util::play_sound("snd_hurt");
    Camera_Shake(2, 2, 4, 4);
    double damage = fursuit ? kHeavyDamageFursuit : kHeavyDamage;
    double& kr = global().kr;
    // With 15 damage, 6 karma is used up and 9 comes off HP, while 20 karma drops to 5 and HP is
    // untouched. Exactly 15 karma takes it all and ends at 0.
    if (damage > kr) {
        damage -= kr;
        kr = 0;
        Player_Hurt(damage);
    } else {
        kr -= damage;
    }
}

// Hidden while the FIGHT menu aims, animates or shows damage, and in any state other than the
// menu, turn preparation and the turn.
bool battle_soul::drawn_now() const {
    double state = Battle_GetState();
    double menu = Battle_GetMenu();
    bool aiming = menu == BATTLE_MENU_FIGHT_AIM || menu == BATTLE_MENU_FIGHT_ANIM ||
                  menu == BATTLE_MENU_FIGHT_DAMAGE;
    return state == BATTLE_STATE_TURN_PREPARATION || state == BATTLE_STATE_TURN ||
           (state == BATTLE_STATE_MENU && !aiming);
}

void Soul_DrawOutlined(int sprite, double frame, double x, double y, double xscale, double yscale,
                       double angle, int blend, double alpha) {
    namespace gfx = engine::gfx;
    // The ring is the heart's own shape moved each way, so it follows any turned heart; the
    // pickup heart of a few pixels gets a ring twice as wide, or it is lost on a busy backdrop.
    const engine::Sprite* s = engine::Assets::get().sprite(sprite);
    const int ring = s && s->width < kSmallHeart ? 2 : 1;
    // Eight black copies for a ring of 1 and 24 for a ring of 2. The heart is drawn after them so
    // that it covers their middle.
    for (int dy = -ring; dy <= ring; ++dy)
        for (int dx = -ring; dx <= ring; ++dx)
            if (dx != 0 || dy != 0)
                gfx::draw_sprite_ext(sprite, frame, x + dx, y + dy, xscale, yscale, angle,
                                     gfx::kBlack, alpha);
    gfx::draw_sprite_ext(sprite, frame, x, y, xscale, yscale, angle, blend, alpha);
}

void battle_soul::draw_heart() const {
    Soul_DrawOutlined(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                      image_blend, image_alpha);
}

void battle_soul::on_draw() {
    if (drawn_now()) draw_heart();
}

// ---------------------------------------------------------------- scripts

battle_soul* Battle_GetSoulInstance() {
    if (!engine::has_runtime()) return nullptr;
    return static_cast<battle_soul*>(engine::rt().nth(battle_soul::type_number(), 0));
}

bool Battle_IsSoulValid(double value) {
    return battle_util::is_of_family(value, battle_soul::type_number());
}

bool Battle_SetSoul(double soul) {
    // Takes an object type, not a living instance: values from the first instance id upwards are
    // refused before the cast.
    if (soul >= engine::kFirstInstanceId || !Battle_IsSoulValid(soul)) return false;
    double x = 0, y = 0;
    // The position is read before the old souls are destroyed, so the new heart appears where the
    // old one was, or at 0, 0 if there was none.
    if (battle_soul* present = Battle_GetSoulInstance()) x = present->x, y = present->y;
    for (engine::Instance* old : engine::rt().list(battle_soul::type_number()))
        engine::rt().destroy(old);
    engine::rt().create_at_depth(static_cast<int>(soul), x, y, DEPTH_SOUL);
    return true;
}

bool Battle_CallSoulEventBulletCollision() {
    // Must be called from a bullet's own event; from anywhere else it returns false and no soul
    // hears of it.
    engine::Instance* bullet = engine::rt().self();
    if (!bullet || !Battle_IsBulletValid(bullet->object_index())) return false;
    engine::rt().for_each(battle_soul::type_number(), [&](engine::Instance& soul) {
        engine::rt().user_event(soul, BATTLE_SOUL_EVENT_BULLET_COLLISION);
    });
    return true;
}

bool Battle_CallBulletEventSoulCollision() {
    engine::Instance* soul = engine::rt().self();
    // Inside the soul's collision event the roles are turned round: self is the soul and other is
    // the bullet that raised the event.
    engine::Instance* bullet = engine::rt().other();
    if (!soul || !bullet || !Battle_IsSoulValid(soul->object_index()) ||
        !Battle_IsBulletValid(bullet->object_index()))
        return false;
    engine::rt().user_event(*bullet, BATTLE_BULLET_EVENT_SOUL_COLLISION);
    return true;
}

bool Battle_CallSoulEventHurt() {
    // Needs no bullet as caller, and returns true even when there is no soul to hurt.
    engine::rt().user_event_all(battle_soul::type_number(), BATTLE_SOUL_EVENT_HURT);
    return true;
}

// ---- by name ----
WYRD_EXPORT(Battle_IsSoulValid, -1);
WYRD_EXPORT(Battle_SetSoul, -1);
WYRD_EXPORT(Battle_CallSoulEventBulletCollision);
WYRD_EXPORT(Battle_CallBulletEventSoulCollision);
WYRD_EXPORT(Battle_CallSoulEventHurt);
