#pragma once
// The base of every game object. Events are virtual member functions; a child
// class inherits an event by calling its base class's version.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/runtime/fields.h"
#include "engine/runtime/shape.h"
#include "engine/runtime/value.h"

namespace engine {

using InstanceId = std::int64_t;
constexpr InstanceId kNoInstance = -4;
// Instance ids start far above every object, room and asset number.
constexpr InstanceId kFirstInstanceId = 100000;
constexpr int kAlarmCount = 12;

// The passes of a frame that an object's class answers; the runtime visits an instance in
// a pass only when its class overrides that event.
enum HandledEvent : unsigned {
    kHandlesBeginStep = 1u << 0,
    kHandlesKeyPress = 1u << 1,
    kHandlesStep = 1u << 2,
    kHandlesEndStep = 1u << 3,
    kHandlesPreDraw = 1u << 4,
    kHandlesPostDraw = 1u << 5,
    kHandlesDrawGui = 1u << 6,
    kHandlesOutsideRoom = 1u << 7,
    kHandlesOutsideView = 1u << 8,
    kHandlesAnimationEnd = 1u << 9,
    kHandlesAudioAsync = 1u << 10,
    kHandlesEverything = ~0u,
};

struct AudioAsyncEvent {
    int queue = -1;   // the play queue whose buffer finished
    int buffer = -1;  // the buffer's id
};

class Instance {
    // Identity and the flags every pass reads first, kept beside the vtable pointer.
    friend class Runtime;
    InstanceId id_ = kNoInstance;
    int object_ = -1;
    bool alive_ = true;
    bool outside_room_ = false;
    bool outside_view_ = false;
    bool in_draw_order_ = false;
    bool depth_given_ = false;
    unsigned handles_ = kHandlesEverything;

public:
    using Self = Instance;
    Instance() = default;
    virtual ~Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    static int type_number() { return -1; }
    static int registered_type_or_ancestor() { return -1; }
    static int& type_number_storage() {
        static int n = -1;
        return n;
    }
    static FieldTable& class_fields();
    virtual const FieldTable& fields() const { return class_fields(); }

    // ---- events ----
    virtual void on_create() {}
    virtual void on_destroy() {}
    virtual void on_cleanup() {}
    virtual void on_begin_step() {}
    virtual void on_alarm(int n) {}
    virtual void on_key_press(int key) {}
    virtual void on_step() {}
    virtual void on_end_step() {}
    virtual void on_pre_draw() {}
    virtual void on_draw();  // the sprite at the instance's place, as a plain object looks
    virtual void on_post_draw() {}
    virtual void on_draw_gui() {}
    virtual void on_user(int n) {}
    virtual void on_room_start() {}
    virtual void on_room_end() {}
    virtual void on_game_start() {}
    virtual void on_game_end() {}
    virtual void on_animation_end() {}
    virtual void on_outside_room() {}
    virtual void on_outside_view() {}
    virtual void on_audio_async(const AudioAsyncEvent& e) {}

    // ---- identity ----
    unsigned handled_events() const { return handles_; }
    InstanceId id() const { return id_; }
    int object_index() const { return object_; }
    bool alive() const { return alive_; }

    // ---- built-in fields ----
    double x = 0, y = 0;
    double xprevious = 0, yprevious = 0;
    double xstart = 0, ystart = 0;
    double friction = 0;
    double gravity = 0;
    double gravity_direction = 270;
    int sprite_index = -1;
    double image_index = 0;
    double image_speed = 1;
    double image_xscale = 1, image_yscale = 1;
    double image_angle = 0;
    int image_blend = 0xFFFFFF;
    double image_alpha = 1;
    double depth = 0;
    // A family's own depth for its instances, which stands only where the creator gave none:
    // an instance made at a depth keeps that depth through its create event.
    void default_depth(double d) {
        if (!depth_given_) depth = d;
    }
    bool visible = true;
    bool persistent = false;
    int mask_index = -1;
    std::array<double, kAlarmCount> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    // Speed and direction are kept in step with the horizontal and vertical speeds, both ways.
    double speed() const { return speed_; }
    double direction() const { return direction_; }
    double hspeed() const { return hspeed_; }
    double vspeed() const { return vspeed_; }
    void set_speed(double s);
    void set_direction(double d);
    void set_hspeed(double h);
    void set_vspeed(double v);
    void motion_add(double dir, double amount);

    int image_number() const;
    double sprite_width() const;
    double sprite_height() const;
    // The collision box in room coordinates: the mask's bounds under scale and rotation.
    using Box = engine::Box;
    Box bbox() const;
    // The collision mask where the instance stands; nullptr when it cannot collide
    // (no mask sprite, or a zero scale). Worked out again only when something it rests on changes.
    const Shape* shape() const;
    // A square about the instance's position that holds its mask at every angle, found without
    // turning anything: a rotating bullet far from what it is tested against never works out
    // its turned shape. False when the instance cannot collide.
    bool reach_box(Box& out) const;
    // The instance's sprite, or nullptr.
    const Sprite* sprite() const;
    // Cosine and sine of image_angle, worked out again only when the angle changes.
    void angle_trig(double& c, double& s) const;

    // ---- fields by name ----
    bool has_field(std::string_view name) const;
    bool get_field(std::string_view name, Value& out) const;
    Value field(std::string_view name, const Value& fallback = Value()) const;
    // Sets a declared field; an undeclared name becomes a field of this instance alone.
    bool set_field(std::string_view name, const Value& v);
    bool get_field_array(std::string_view name, std::vector<Value>& out) const;

    // ---- drawing helpers ----
    void draw_self() const;

private:
    void apply_motion();
    void advance_animation();
    void sync_from_components();
    void sync_from_polar();

    double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
    mutable double trig_angle_ = 0, trig_cos_ = 1, trig_sin_ = 0;
    struct ShapeCache {
        bool valid = false, solid = false;
        int mask = -1, frame = 0;
        unsigned generation = 0;
        double x = 0, y = 0, xscale = 0, yscale = 0, angle = 0;
        Shape shape;
    };
    mutable ShapeCache shape_cache_;
    struct ReachCache {
        bool valid = false, solid = false;
        int mask = -1;
        unsigned generation = 0;
        double xscale = 0, yscale = 0, radius = 0;
    };
    mutable ReachCache reach_cache_;
    mutable int sprite_cache_index_ = -2;
    mutable unsigned sprite_cache_generation_ = 0;
    mutable const Sprite* sprite_cache_ = nullptr;
    std::unique_ptr<std::unordered_map<std::string, Value>> dynamic_fields_;
};

// Which of the pass events class T overrides, found by where name lookup finds each one.
template <class M>
struct member_owner;
template <class C, class R, class... A>
struct member_owner<R (C::*)(A...)> {
    using type = C;
};

template <class T>
constexpr unsigned handled_events_of() {
    auto own = []<class M>(M) { return !std::is_same_v<typename member_owner<M>::type, Instance>; };
    unsigned m = 0;
    if (own(&T::on_begin_step)) m |= kHandlesBeginStep;
    if (own(&T::on_key_press)) m |= kHandlesKeyPress;
    if (own(&T::on_step)) m |= kHandlesStep;
    if (own(&T::on_end_step)) m |= kHandlesEndStep;
    if (own(&T::on_pre_draw)) m |= kHandlesPreDraw;
    if (own(&T::on_post_draw)) m |= kHandlesPostDraw;
    if (own(&T::on_draw_gui)) m |= kHandlesDrawGui;
    if (own(&T::on_outside_room)) m |= kHandlesOutsideRoom;
    if (own(&T::on_outside_view)) m |= kHandlesOutsideView;
    if (own(&T::on_animation_end)) m |= kHandlesAnimationEnd;
    if (own(&T::on_audio_async)) m |= kHandlesAudioAsync;
    return m;
}

}  // namespace engine
