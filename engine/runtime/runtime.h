#pragma once
// The frame loop, the live instances and the rooms. One Runtime runs at a time;
// game code reaches it through rt() and the free functions below.
//
// A frame, in order: previous positions saved → begin step → alarms → key
// presses → step → motion → outside tests → end step → audio events →
// animation → pre-draw → draw (greatest depth first) → post-draw → draw GUI →
// present → room change. `world`, the first instance of the run, comes first
// in every pass but the depth-sorted draw.

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/gfx/frame.h"
#include "engine/runtime/instance.h"
#include "engine/runtime/object_type.h"
#include "engine/runtime/room.h"
#include "engine/runtime/value.h"

namespace engine {

constexpr int kAll = -3;  // every instance, as a query target

class Runtime {
public:
    struct Options {
        int first_room = -1;  // -1: the first room of the room order
        std::uint32_t seed = 1;
        double room_speed = 60;  // frames a second the game is written for
    };

    explicit Runtime(const Options& options);
    ~Runtime();  // ends the run: game end and clean-up for everything
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Enters the first room. The first step() runs the first frame.
    void start();
    // Exactly one frame.
    void step();
    bool ended() const { return ended_; }
    std::uint64_t frame() const { return frame_; }
    double room_speed() const { return options_.room_speed; }
    void set_room_speed(double fps) { options_.room_speed = fps; }
    // The measured frame rate, which the clock policy reports; the room speed until it does.
    double fps() const { return fps_; }
    void set_measured_fps(double fps) { fps_ = fps; }

    // ---- instances ----
    Instance* create(int object, double x, double y);
    Instance* create_at_depth(int object, double x, double y, double depth);
    template <class T>
    T* create(double x, double y) {
        return static_cast<T*>(create(T::type_number(), x, y));
    }
    template <class T>
    T* create_at_depth(double x, double y, double depth) {
        return static_cast<T*>(create_at_depth(T::type_number(), x, y, depth));
    }
    // Runs the destroy and clean-up events at once; the instance is gone for every later
    // event and query, its memory is reclaimed at the end of the frame.
    void destroy(Instance* inst, bool run_destroy_event = true);
    Instance* find(InstanceId id) const;
    // An instance by an id held as a number; nothing for a number no id can be (NaN, too large).
    Instance* find_id(double id) const;
    bool exists(double id_or_object) const;  // an instance id, or an object type with instances
    int count(int object) const;             // descendants included; kAll counts everything
    // Creation order, descendants included.
    Instance* nth(int object, int n) const {
        return n == 0 ? first(object) : nth_walking(object, n);
    }
    // The oldest live instance of a type or its descendants. Remembered until an instance is
    // made or removed, so looking up a one-off object (the soul, the board) every frame is cheap.
    Instance* first(int object) const {
        if (object >= 0 && static_cast<size_t>(object) < first_seen_.size()) {
            const FirstSeen& seen = first_seen_[static_cast<size_t>(object)];
            if (seen.generation == roster_generation_) return seen.inst;
        }
        return find_first(object);
    }
    size_t live_count() const;

    // Visits every live instance of a type (descendants included), of one id, or kAll, in
    // creation order. Instances made during the walk are not visited by it.
    template <class F>
    void for_each(double target, F&& fn);
    template <class T, class F>
    void with(F&& fn) {
        for_each(T::type_number(), [&](Instance& i) { fn(static_cast<T&>(i)); });
    }
    std::vector<Instance*> list(double target);

    // ---- events ----
    // Raises user event n on target, nested in the caller, who becomes the target's other.
    void user_event(Instance& target, int n);
    void user_event_all(double target, int n);
    Instance* self() const { return self_; }
    Instance* other() const { return other_; }

    // ---- rooms ----
    int room() const { return room_; }
    const RoomDef* room_def() const { return RoomRegistry::get().find(room_); }
    double room_width() const { return room_width_; }
    double room_height() const { return room_height_; }
    // The current room's size until the next room begins with its own (a view that grows
    // takes the room with it, so whatever leaves "the room" leaves what is seen).
    void set_room_size(double width, double height) { room_width_ = width, room_height_ = height; }
    void set_room_persistent(int room, bool on);
    bool room_persistent(int room) const;
    bool room_exists(int room) const { return RoomRegistry::get().find(room) != nullptr; }
    // Changes take effect at the end of the frame.
    bool goto_room(int room);
    bool goto_next_room();
    void restart_room();
    void restart_game();
    void end_game();

    gfx::ViewState& view() { return view_; }

    // Frame skip: a frame with drawing disabled runs no draw events.
    void set_draw_enabled(bool on) { draw_enabled_ = on; }
    bool draw_enabled() const { return draw_enabled_; }

    // Called once a frame before drawing; the game's presentation hooks in here.
    std::function<void()> on_frame_end;

private:
    enum class Pending { None, Room, RestartRoom, RestartGame, End };
    using Event = void (Instance::*)();

    Instance* spawn(int object, double x, double y, const double* depth,
                    const RoomDef::Placement* placement);
    void pass(Event e, unsigned only = kHandlesEverything);
    void run_alarms();
    void run_key_presses();
    void run_motion();
    void run_outside_tests();
    void run_audio_events();
    void run_animation();
    void run_draw();
    void dispatch(Instance& inst, Event e);
    void apply_pending();
    void leave_room();
    void enter_room(int room, bool game_start);
    void end_run();
    void compact();

    Options options_;
    std::vector<std::unique_ptr<Instance>> instances_;  // creation order, dead ones until compact()
    std::vector<std::vector<Instance*>> by_type_;       // by dense type index
    std::vector<Instance*>& type_list(int object);
    void roster_changed() { ++roster_generation_; }
    Instance* nth_walking(int object, int n) const;
    Instance* find_first(int object) const;
    struct FirstSeen {
        std::uint64_t generation = 0;
        Instance* inst = nullptr;
    };
    std::uint64_t roster_generation_ = 1;  // grows whenever an instance joins or leaves the lists
    mutable std::vector<FirstSeen> first_seen_;  // by object number
    std::unordered_map<InstanceId, Instance*> by_id_;
    std::unordered_map<int, std::vector<std::unique_ptr<Instance>>> stored_rooms_;
    std::unordered_map<int, bool> room_persistence_;
    InstanceId next_id_ = kFirstInstanceId;
    Instance* self_ = nullptr;
    Instance* other_ = nullptr;
    int room_ = -1;
    double room_width_ = 640, room_height_ = 480;
    gfx::ViewState view_;
    Pending pending_ = Pending::None;
    int pending_room_ = -1;
    bool started_ = false;
    bool ended_ = false;
    bool draw_enabled_ = true;
    bool dead_waiting_ = false;
    std::uint64_t frame_ = 0;
    std::vector<Instance*> draw_order_;
    double fps_ = 60;
};

Runtime& rt();
bool has_runtime();

template <class F>
void Runtime::for_each(double target, F&& fn) {
    if (target >= kFirstInstanceId) {
        if (Instance* inst = find_id(target)) fn(*inst);
        return;
    }
    auto object = whole_int(std::trunc(target));  // NaN and numbers past an int name nothing
    if (!object) return;
    if (*object == kAll) {
        size_t n = instances_.size();
        for (size_t i = 0; i < n; ++i)
            if (instances_[i]->alive_) fn(*instances_[i]);
        return;
    }
    const ObjectType* type = ObjectRegistry::get().find(*object);
    if (!type) return;
    // Each type keeps its own instances in creation order; the subtree's lists merge by id.
    struct Cursor {
        const std::vector<Instance*>* list;
        size_t pos, end;
    };
    constexpr size_t kInline = 8;
    Cursor inline_cursors[kInline];
    std::vector<Cursor> more;
    size_t k = 0;
    for (int t : type->subtree_index) {
        const std::vector<Instance*>& list = by_type_[static_cast<size_t>(t)];
        if (list.empty()) continue;
        Cursor c{&list, 0, list.size()};
        if (k < kInline)
            inline_cursors[k] = c;
        else
            more.push_back(c);
        ++k;
    }
    if (k == 1) {  // the common case: one type of the family is present
        const Cursor& c = inline_cursors[0];
        for (size_t i = 0; i < c.end; ++i)
            if ((*c.list)[i]->alive_) fn(*(*c.list)[i]);
        return;
    }
    auto cursor = [&](size_t i) -> Cursor& {
        return i < kInline ? inline_cursors[i] : more[i - kInline];
    };
    for (;;) {
        Cursor* best = nullptr;
        for (size_t i = 0; i < k; ++i) {
            Cursor& c = cursor(i);
            if (c.pos < c.end && (!best || (*c.list)[c.pos]->id_ < (*best->list)[best->pos]->id_))
                best = &c;
        }
        if (!best) return;
        Instance* inst = (*best->list)[best->pos++];
        if (inst->alive_) fn(*inst);
    }
}

}  // namespace engine
