/*
 * Carries out an instance's motion, its sprite and collision measurements, its access to fields by
 * name and its default drawing. Velocity is held both as speed with direction and as horizontal
 * and vertical parts, and each setter changes one form and then recomputes the other. Sprite
 * lookups, turned shapes, reach and trigonometry are cached in mutable members and checked against
 * their inputs on each call, so plain writes to public fields need no notice. Access by name tries
 * the class's field tables first, then the instance's own map.
 */
#include "engine/runtime/instance.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/gfx/draw.h"
#include "engine/runtime/runtime.h"

namespace engine {
namespace {

constexpr double kDegToRad = M_PI / 180.0;

// Brings an angle into one turn. fmod keeps the sign of its input, so negatives need the extra
// turn: 725 gives 5, and -90 gives 270.
double wrap_degrees(double d) {
    d = std::fmod(d, 360.0);
    return d < 0 ? d + 360.0 : d;
}

// A built-in field with its own getter and setter.
class BuiltinField final : public FieldAccessor {
public:
    using Get = Value (*)(const Instance&);
    using Set = bool (*)(Instance&, double);
    BuiltinField(Get g, Set s) : get_(g), set_(s) {}
    Value get(const Instance& self) const override { return get_(self); }
    // A null setter marks a read-only field; text is refused because the setters take only
    // numbers.
    bool set(Instance& self, const Value& v) const override {
        return set_ && v.is_number() && set_(self, v.number());
    }

private:
    Get get_;
    Set set_;
};

// Exposes the alarms to reading by name: a plain read gives alarm 0, an array read copies them
// all, and writes by name are refused.
class AlarmField final : public FieldAccessor {
public:
    Value get(const Instance& self) const override { return self.alarm[0]; }
    bool set(Instance& self, const Value& v) const override { return false; }
    bool is_array() const override { return true; }
    std::vector<Value> get_array(const Instance& self) const override {
        return std::vector<Value>(self.alarm.begin(), self.alarm.end());
    }
};

FieldTable make_builtin_table() {
    // No parent: this is the root table, where a lookup climbing from a child class ends.
    FieldTable t(nullptr);
    auto add = [&](const char* name, BuiltinField::Get g, BuiltinField::Set s) {
        t.add(name, std::make_unique<BuiltinField>(g, s));
    };
// For members that can be written directly. The cast back to the member's own type drops the
// fraction for integer ones, so setting sprite_index to 3.7 stores 3.
#define WYRD_PLAIN(name)                                                             \
    add(                                                                             \
        #name, [](const Instance& i) { return Value(static_cast<double>(i.name)); }, \
        [](Instance& i, double v) {                                                  \
            i.name = static_cast<decltype(i.name)>(v);                               \
            return true;                                                             \
        })
    WYRD_PLAIN(x);
    WYRD_PLAIN(y);
    WYRD_PLAIN(xprevious);
    WYRD_PLAIN(yprevious);
    WYRD_PLAIN(xstart);
    WYRD_PLAIN(ystart);
    WYRD_PLAIN(friction);
    WYRD_PLAIN(gravity);
    WYRD_PLAIN(gravity_direction);
    WYRD_PLAIN(sprite_index);
    WYRD_PLAIN(image_index);
    WYRD_PLAIN(image_speed);
    WYRD_PLAIN(image_xscale);
    WYRD_PLAIN(image_yscale);
    WYRD_PLAIN(image_angle);
    WYRD_PLAIN(image_blend);
    WYRD_PLAIN(image_alpha);
    WYRD_PLAIN(depth);
    WYRD_PLAIN(mask_index);
#undef WYRD_PLAIN
    add(
        "visible", [](const Instance& i) { return Value(i.visible); },
        [](Instance& i, double v) {
            i.visible = v > 0.5;
            return true;
        });
    add(
        "persistent", [](const Instance& i) { return Value(i.persistent); },
        [](Instance& i, double v) {
            i.persistent = v > 0.5;
            return true;
        });
    // The four motion fields go through their setters, since storing one value alone would leave
    // the polar and component forms disagreeing.
    add(
        "speed", [](const Instance& i) { return Value(i.speed()); },
        [](Instance& i, double v) {
            i.set_speed(v);
            return true;
        });
    add(
        "direction", [](const Instance& i) { return Value(i.direction()); },
        [](Instance& i, double v) {
            i.set_direction(v);
            return true;
        });
    add(
        "hspeed", [](const Instance& i) { return Value(i.hspeed()); },
        [](Instance& i, double v) {
            i.set_hspeed(v);
            return true;
        });
    add(
        "vspeed", [](const Instance& i) { return Value(i.vspeed()); },
        [](Instance& i, double v) {
            i.set_vspeed(v);
            return true;
        });
    add(
        "id", [](const Instance& i) { return Value(static_cast<double>(i.id())); }, nullptr);
    add(
        "object_index", [](const Instance& i) { return Value(i.object_index()); }, nullptr);
    add(
        "image_number", [](const Instance& i) { return Value(i.image_number()); }, nullptr);
    add(
        "sprite_width", [](const Instance& i) { return Value(i.sprite_width()); }, nullptr);
    add(
        "sprite_height", [](const Instance& i) { return Value(i.sprite_height()); }, nullptr);
    // Each bbox field calls bbox(), so reading one brings the cached shape up to date first.
    add(
        "bbox_left", [](const Instance& i) { return Value(i.bbox().left); }, nullptr);
    add(
        "bbox_top", [](const Instance& i) { return Value(i.bbox().top); }, nullptr);
    add(
        "bbox_right", [](const Instance& i) { return Value(i.bbox().right); }, nullptr);
    add(
        "bbox_bottom", [](const Instance& i) { return Value(i.bbox().bottom); }, nullptr);
    t.add("alarm", std::make_unique<AlarmField>());
    return t;
}

}  // namespace

FieldTable& Instance::class_fields() {
    // A function-local static, so field registrations that run during static initialization can
    // reach the table whatever their order.
    static FieldTable table = make_builtin_table();
    return table;
}

// ---------------------------------------------------------------- motion

void Instance::sync_from_polar() {
    // Room y grows downward while angles turn counter-clockwise, hence the minus: speed 4 at
    // direction 90 gives a vspeed of -4.
    hspeed_ = speed_ * std::cos(direction_ * kDegToRad);
    vspeed_ = -speed_ * std::sin(direction_ * kDegToRad);
}

void Instance::sync_from_components() {
    // The speed found here is never negative, so a backward speed turns into a reversed direction:
    // speed -4 at direction 0 has hspeed -4, and after set_vspeed(0) reads as speed 4 at direction
    // 180.
    speed_ = std::hypot(hspeed_, vspeed_);
    // At rest there is no angle to derive, so the last direction is kept for a later set_speed.
    if (hspeed_ != 0 || vspeed_ != 0)
        direction_ = wrap_degrees(std::atan2(-vspeed_, hspeed_) / kDegToRad);
}

void Instance::set_speed(double s) {
    speed_ = s;
    sync_from_polar();
}

void Instance::set_direction(double d) {
    direction_ = wrap_degrees(d);
    sync_from_polar();
}

void Instance::set_hspeed(double h) {
    hspeed_ = h;
    sync_from_components();
}

void Instance::set_vspeed(double v) {
    vspeed_ = v;
    sync_from_components();
}

// Adds a push to the component form, then rederives speed and direction. An amount of 0.5 at 270
// raises vspeed by 0.5, which is downward.
void Instance::motion_add(double dir, double amount) {
    hspeed_ += amount * std::cos(dir * kDegToRad);
    vspeed_ -= amount * std::sin(dir * kDegToRad);
    sync_from_components();
}

// Friction first (a negative friction speeds the instance up, from rest too), then
// gravity, which turns the direction, then the move itself.
void Instance::apply_motion() {
    if (friction != 0) {
        double s = speed_;
        if (friction > 0) {
            // Friction shrinks the size of the speed whatever its sign and stops at zero instead
            // of crossing it: with friction 0.5, a speed of 0.3 becomes 0 and -2 becomes -1.5.
            s = s > 0 ? std::max(0.0, s - friction) : std::min(0.0, s + friction);
        } else {
            // Here friction is negative, so the speed grows away from zero on its own side: with
            // -0.5, 0 becomes 0.5 and -2 becomes -2.5.
            s = s >= 0 ? s - friction : s + friction;
        }
        if (s != speed_) set_speed(s);
    }
    if (gravity != 0) motion_add(gravity_direction, gravity);
    x += hspeed_;
    y += vspeed_;
}

// ---------------------------------------------------------------- sprite and box

const Sprite* Instance::sprite() const {
    const Assets& assets = Assets::get();
    // The cached pointer holds for one sprite index and one asset generation. The cached index
    // starts at -2, which differs from the default sprite_index of -1, so a missing sprite is
    // looked at once and its nullptr cached too.
    if (sprite_cache_index_ != sprite_index || sprite_cache_generation_ != assets.generation()) {
        sprite_cache_index_ = sprite_index;
        sprite_cache_generation_ = assets.generation();
        sprite_cache_ = sprite_index >= 0 ? assets.sprite(sprite_index) : nullptr;
    }
    return sprite_cache_;
}

int Instance::image_number() const {
    const Sprite* s = sprite();
    return s ? static_cast<int>(s->frames.size()) : 0;
}

double Instance::sprite_width() const {
    const Sprite* s = sprite();
    // The size ignores mirroring: a width of 32 at xscale -2 gives 64.
    return s ? s->width * std::fabs(image_xscale) : 0;
}

double Instance::sprite_height() const {
    const Sprite* s = sprite();
    return s ? s->height * std::fabs(image_yscale) : 0;
}

// The result points into this instance's cache, and a later call rewrites it in place after a move
// or a change of form. Copy the shape if two placements are needed at once.
const Shape* Instance::shape() const {
    ShapeCache& c = shape_cache_;
    const Assets& assets = Assets::get();
    int mask = mask_index >= 0 ? mask_index : sprite_index;
    // Floor, not truncation, so -0.5 belongs to frame -1. The cache compares this number before it
    // is wrapped to the sprite's frame count.
    int frame = static_cast<int>(std::floor(image_index));
    // Position is left out of the test because moving shifts the box without changing its size or
    // angle. A new input to the shape must be added here, or stale shapes would be returned.
    bool same_form = c.valid && c.mask == mask && c.frame == frame &&
                     c.generation == assets.generation() && c.xscale == image_xscale &&
                     c.yscale == image_yscale && c.angle == image_angle;
    if (same_form) {
        // Only moved: slide the worked-out shape along.
        if (c.solid && (c.x != x || c.y != y)) {
            Shape& sh = c.shape;
            double dx = x - sh.x, dy = y - sh.y;
            sh.x = x, sh.y = y;
            sh.box.left += dx, sh.box.right += dx, sh.box.top += dy, sh.box.bottom += dy;
        }
        c.x = x, c.y = y;
        return c.solid ? &c.shape : nullptr;
    }
    // Marked valid before the solid test, so an instance that cannot collide is remembered as well
    // and returns nullptr early next time.
    c.valid = true;
    c.mask = mask, c.frame = frame, c.generation = assets.generation();
    c.x = x, c.y = y, c.xscale = image_xscale, c.yscale = image_yscale, c.angle = image_angle;
    const Sprite* s = mask >= 0 ? assets.sprite(mask) : nullptr;
    c.solid = s && !s->frames.empty() && image_xscale != 0 && image_yscale != 0;
    if (!c.solid) return nullptr;
    Shape& out = c.shape;
    out.sprite = s;
    int frames = static_cast<int>(s->frames.size());
    // Wraps either way, since % keeps the sign: with 4 frames, 5 becomes 1 and -1 becomes 3.
    out.frame = ((frame % frames) + frames) % frames;
    out.x = x, out.y = y, out.xscale = image_xscale, out.yscale = image_yscale;
    angle_trig(out.cos_a, out.sin_a);
    // The mask rectangle's centre, turned into the room, and the half extents of its turned box.
    double l = (s->bbox_left - s->origin_x) * image_xscale,
           r = (s->bbox_right + 1 - s->origin_x) * image_xscale;
    // The bounds name whole pixels, so the far edge is one past the last: columns 0 to 15 with
    // origin 8 at scale 2 span -16 to 16. A negative scale swaps the edges, which is why the half
    // extents below take fabs.
    double t = (s->bbox_top - s->origin_y) * image_yscale,
           b = (s->bbox_bottom + 1 - s->origin_y) * image_yscale;
    double cx = (l + r) / 2, cy = (t + b) / 2, hw = std::fabs(r - l) / 2, hh = std::fabs(b - t) / 2;
    double wx = x + cx * out.cos_a + cy * out.sin_a, wy = y - cx * out.sin_a + cy * out.cos_a;
    // Each axis of the box gathers both half extents by the turn: 16 by 4 becomes 4 by 16 at 90
    // degrees, and about 14.1 each way at 45.
    double ex = hw * std::fabs(out.cos_a) + hh * std::fabs(out.sin_a);
    double ey = hw * std::fabs(out.sin_a) + hh * std::fabs(out.cos_a);
    out.box = {wx - ex, wy - ey, wx + ex, wy + ey};
    return &out;
}

bool Instance::reach_box(Box& out) const {
    ReachCache& c = reach_cache_;
    const Assets& assets = Assets::get();
    int mask = mask_index >= 0 ? mask_index : sprite_index;
    // Neither position nor angle is compared: the radius holds for any turn, and the position is
    // added afresh on each call.
    if (!c.valid || c.mask != mask || c.generation != assets.generation() ||
        c.xscale != image_xscale || c.yscale != image_yscale) {
        c = {true, false, mask, assets.generation(), image_xscale, image_yscale, 0};
        const Sprite* s = mask >= 0 ? assets.sprite(mask) : nullptr;
        c.solid = s && !s->frames.empty() && image_xscale != 0 && image_yscale != 0;
        if (c.solid) {
            // The mask rectangle's farthest corner from the origin, padded against rounding.
            double l = (s->bbox_left - s->origin_x) * image_xscale,
                   r = (s->bbox_right + 1 - s->origin_x) * image_xscale;
            double t = (s->bbox_top - s->origin_y) * image_yscale,
                   b = (s->bbox_bottom + 1 - s->origin_y) * image_yscale;
            // Taking the larger edge on each axis finds the farthest corner even when the origin
            // lies outside the mask. Edges of -16 to 16 and -4 to 4 give the root of 272, about
            // 16.5.
            c.radius =
                std::sqrt(std::max(l * l, r * r) + std::max(t * t, b * b)) * (1 + 1e-9) + 1e-9;
        }
    }
    if (!c.solid) return false;
    out = {x - c.radius, y - c.radius, x + c.radius, y + c.radius};
    return true;
}

Instance::Box Instance::bbox() const {
    const Shape* s = shape();
    // Without a shape the box shrinks to the instance's own point.
    return s ? s->box : Box{x, y, x, y};
}

void Instance::angle_trig(double& c, double& s) const {
    // The cache starts at angle 0 with cosine 1 and sine 0, so an instance that is never turned
    // computes nothing.
    if (trig_angle_ != image_angle) {
        trig_angle_ = image_angle;
        trig_cos_ = std::cos(image_angle * kDegToRad);
        trig_sin_ = std::sin(image_angle * kDegToRad);
    }
    c = trig_cos_;
    s = trig_sin_;
}

// ---------------------------------------------------------------- fields by name

bool Instance::has_field(std::string_view name) const {
    if (fields().find(name)) return true;
    return dynamic_fields_ && dynamic_fields_->count(std::string(name));
}

bool Instance::get_field(std::string_view name, Value& out) const {
    // A declared field is found before the instance's own map is tried. On failure out is left
    // untouched.
    if (const FieldAccessor* f = fields().find(name)) {
        out = f->get(*this);
        return true;
    }
    if (!dynamic_fields_) return false;
    auto it = dynamic_fields_->find(std::string(name));
    if (it == dynamic_fields_->end()) return false;
    out = it->second;
    return true;
}

Value Instance::field(std::string_view name, const Value& fallback) const {
    Value v;
    return get_field(name, v) ? v : fallback;
}

bool Instance::set_field(std::string_view name, const Value& v) {
    // The accessor's answer is final: a declared field that refuses the value returns false and
    // does not become a dynamic field.
    if (const FieldAccessor* f = fields().find(name)) return f->set(*this, v);
    if (!dynamic_fields_)
        dynamic_fields_ = std::make_unique<std::unordered_map<std::string, Value>>();
    (*dynamic_fields_)[std::string(name)] = v;
    return true;
}

bool Instance::get_field_array(std::string_view name, std::vector<Value>& out) const {
    if (const FieldAccessor* f = fields().find(name)) {
        out = f->get_array(*this);
        return true;
    }
    // Reached for undeclared names, whose single value is returned as an array of one.
    Value v;
    if (!get_field(name, v)) return false;
    out = {v};
    return true;
}

// ---------------------------------------------------------------- drawing

void Instance::on_draw() {
    // An override replaces this drawing, so a class that still wants its sprite shown calls
    // draw_self itself.
    draw_self();
}

void Instance::draw_self() const {
    if (sprite_index < 0) return;
    gfx::draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                         image_blend, image_alpha);
}

}  // namespace engine
