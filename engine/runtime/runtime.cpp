/*
 * Runs the game: owns the instances, raises their events in a fixed order each frame, and switches
 * rooms. step() drives it all; room changes and restarts requested by events are only noted in
 * pending_ and carried out at the end of the frame. instances_ owns the objects, while by_id_,
 * by_type_ and draw_order_ hold plain pointers to them that must be kept in step. destroy() merely
 * marks an instance dead and compact() frees the dead later, so pointers stay valid while handlers
 * run. self_ and other_ name the instances of the running event.
 */
#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/frame.h"
#include "engine/gfx/draw.h"
#include "engine/input/input.h"
#include "engine/physics/room_physics.h"
#include "engine/runtime/globals.h"
#include "engine/runtime/random.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

// Every event that is not a per-frame pass is raised on everyone (kHandlesEverything).
bool answers(const Instance& inst, unsigned only) {
    return only == kHandlesEverything || (inst.handled_events() & only) != 0;
}

bool box_outside(const Instance::Box& b, double left, double top, double right, double bottom) {
    // The comparisons are strict: a box that just touches an edge still counts as inside.
    return b.right < left || b.left > right || b.bottom < top || b.top > bottom;
}
}  // namespace

Runtime& rt() {
    return *g_current;
}
bool has_runtime() {
    return g_current != nullptr;
}

Runtime::Runtime(const Options& options) : options_(options), fps_(options.room_speed) {
    g_current = this;
    // One slot per type index, so types must be registered before the Runtime is constructed.
    by_type_.resize(ObjectRegistry::get().count());
    int largest = 0;
    for (const ObjectType* t : ObjectRegistry::get().all()) largest = std::max(largest, t->number);
    first_seen_.resize(static_cast<size_t>(largest) + 1);
    rng().set_seed(options.seed);
}

Runtime::~Runtime() {
    if (started_ && !ended_) end_run();
    // Instances go while g_current is still set, so code run by their destructors can still call
    // rt().
    instances_.clear();
    stored_rooms_.clear();
    if (g_current == this) g_current = nullptr;
}

// ---------------------------------------------------------------- instances

Instance* Runtime::spawn(int object, double x, double y, const double* depth,
                         const RoomDef::Placement* placement) {
    const ObjectType* type = ObjectRegistry::get().find(object);
    if (!type || !type->make) return nullptr;
    std::unique_ptr<Instance> owned = type->make();
    Instance* inst = owned.get();
    // Ids only grow, and new instances go to the back of both lists, which keeps instances_ and
    // each type list in id order.
    inst->id_ = next_id_++;
    inst->object_ = object;
    inst->handles_ = type->handled_events;
    inst->x = inst->xstart = inst->xprevious = x;
    inst->y = inst->ystart = inst->yprevious = y;
    // Set before on_create, so that event already sees the requested depth.
    if (depth) inst->depth = *depth, inst->depth_given_ = true;
    instances_.push_back(std::move(owned));
    type_list(object).push_back(inst);
    by_id_[inst->id_] = inst;
    roster_changed();
    dispatch(*inst, &Instance::on_create);
    // on_create may have destroyed the instance; the caller then still gets a pointer, but to a
    // dead one.
    if (placement && placement->creation_code && inst->alive_) {
        Instance* keep_self = self_;
        self_ = inst;
        placement->creation_code(*inst);
        self_ = keep_self;
    }
    return inst;
}

Instance* Runtime::create(int object, double x, double y) {
    return spawn(object, x, y, nullptr, nullptr);
}

Instance* Runtime::create_at_depth(int object, double x, double y, double depth) {
    return spawn(object, x, y, &depth, nullptr);
}

void Runtime::destroy(Instance* inst, bool run_destroy_event) {
    if (!inst || !inst->alive_) return;
    if (run_destroy_event) dispatch(*inst, &Instance::on_destroy);
    if (!inst->alive_) return;  // its destroy event destroyed it already
    // Cleared before on_cleanup, so a destroy() call from there returns at once instead of
    // recursing.
    inst->alive_ = false;
    roster_changed();
    Instance* keep_self = self_;
    self_ = inst;
    inst->on_cleanup();
    self_ = keep_self;
    // Erased after on_cleanup, so find() still returns the instance while it cleans up.
    by_id_.erase(inst->id_);
    dead_waiting_ = true;
}

Instance* Runtime::find(InstanceId id) const {
    auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
}

Instance* Runtime::find_id(double id) const {
    constexpr double kLargestId =
        9007199254740992.0;  // 2^53: ids stay far below, where doubles are exact
    return id >= kFirstInstanceId && id <= kLargestId ? find(static_cast<InstanceId>(id)) : nullptr;
}

bool Runtime::exists(double id_or_object) const {
    if (id_or_object >= kFirstInstanceId) return find_id(id_or_object) != nullptr;
    auto object = whole_int(std::trunc(id_or_object));
    return object && count(*object) > 0;
}

int Runtime::count(int object) const {
    int n = 0;
    const_cast<Runtime*>(this)->for_each(object, [&](Instance&) { ++n; });
    return n;
}

Instance* Runtime::nth_walking(int object, int n) const {
    Instance* found = nullptr;
    int i = 0;
    const_cast<Runtime*>(this)->for_each(object, [&](Instance& inst) {
        // n counts from 0, so of three matches n = 2 is the last, and n = 3 gives null.
        if (i++ == n && !found) found = &inst;
    });
    return found;
}

Instance* Runtime::find_first(int object) const {
    if (object >= kFirstInstanceId) return find(object);
    if (object == kAll) {
        for (const auto& inst : instances_)
            if (inst->alive_) return inst.get();
        return nullptr;
    }
    const ObjectType* type = ObjectRegistry::get().find(object);
    if (!type) return nullptr;
    // Each type's list is in creation order, so the family's oldest is the oldest of the fronts.
    Instance* oldest = nullptr;
    // Dead instances stay listed until compact(), so each list is searched for its first living
    // one; whatever follows that one is younger.
    for (int t : type->subtree_index)
        for (Instance* inst : by_type_[static_cast<size_t>(t)])
            if (inst->alive_) {
                if (!oldest || inst->id_ < oldest->id_) oldest = inst;
                break;
            }
    if (static_cast<size_t>(object) < first_seen_.size())
        first_seen_[static_cast<size_t>(object)] = {roster_generation_, oldest};
    return oldest;
}

size_t Runtime::live_count() const {
    // by_id_ drops an instance when it is destroyed or stored with its room, so neither kind is
    // counted.
    return by_id_.size();
}

std::vector<Instance*>& Runtime::type_list(int object) {
    return by_type_[static_cast<size_t>(ObjectRegistry::get().find(object)->index)];
}

std::vector<Instance*> Runtime::list(double target) {
    // A snapshot: the caller can create or destroy while walking it, but entries may be dead by
    // their turn.
    std::vector<Instance*> out;
    for_each(target, [&](Instance& i) { out.push_back(&i); });
    return out;
}

// ---------------------------------------------------------------- events

void Runtime::dispatch(Instance& inst, Event e) {
    Instance* keep_self = self_;
    Instance* keep_other = other_;
    // Events nest, as when on_step creates an instance and its on_create runs, so the outer pair
    // is restored afterwards.
    self_ = &inst;
    other_ = &inst;
    (inst.*e)();
    self_ = keep_self;
    other_ = keep_other;
}

void Runtime::user_event(Instance& target, int n) {
    if (!target.alive_) return;
    Instance* keep_self = self_;
    Instance* keep_other = other_;
    // Reads self_ before the next line replaces it: the target sees its caller as other, or itself
    // when no event is running.
    other_ = self_ ? self_ : &target;
    self_ = &target;
    target.on_user(n);
    self_ = keep_self;
    other_ = keep_other;
}

void Runtime::user_event_all(double target, int n) {
    for_each(target, [&](Instance& i) { user_event(i, n); });
}

void Runtime::pass(Event e, unsigned only) {
    // The count is fixed first, so instances created during the pass wait for the next one;
    // indexing is used because push_back may reallocate instances_.
    size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance* inst = instances_[i].get();
        if (inst->alive_ && answers(*inst, only)) dispatch(*inst, e);
    }
}

// All of an instance's alarms count down first, then the ones that reached 0 fire in order,
// so an alarm armed by another's event counts from the next frame, whatever its number.
void Runtime::run_alarms() {
    size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance* inst = instances_[i].get();
        bool armed = false;  // most instances have none: one branch-free look at all twelve
        for (double left : inst->alarm) armed |= left > 0;
        if (!armed || !inst->alive_) continue;
        bool due[kAlarmCount] = {};
        for (int a = 0; a < kAlarmCount; ++a) {
            double& left = inst->alarm[a];
            if (left <= 0) continue;
            // Set to 2, an alarm drops to 1 on the first run and fires on the second; 0.5 fires on
            // the first.
            left -= 1;
            if (left > 0) continue;
            // Disarmed before any handler runs, so on_alarm can arm the same alarm again and keep
            // its value.
            left = -1;
            due[a] = true;
        }
        for (int a = 0; a < kAlarmCount && inst->alive_; ++a) {
            if (!due[a]) continue;
            Instance* keep_self = self_;
            self_ = inst;
            inst->on_alarm(a);
            self_ = keep_self;
        }
    }
}

void Runtime::run_key_presses() {
    for (int key = 0; key < input::kKeyCount; ++key) {
        if (!input::key_pressed(key)) continue;
        // Taken anew for each key, so an instance created by one key's handler can receive the
        // higher keys pressed in the same frame.
        size_t n = instances_.size();
        for (size_t i = 0; i < n; ++i) {
            Instance* inst = instances_[i].get();
            if (!inst->alive_ || !(inst->handles_ & kHandlesKeyPress)) continue;
            Instance* keep_self = self_;
            self_ = inst;
            inst->on_key_press(key);
            self_ = keep_self;
        }
    }
}

void Runtime::run_motion() {
    // The range-for holds iterators into instances_, so apply_motion must not create instances.
    for (auto& inst : instances_)
        if (inst->alive_) inst->apply_motion();
}

void Runtime::run_outside_tests() {
    size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance* inst = instances_[i].get();
        if (!inst->alive_ || !(inst->handles_ & (kHandlesOutsideRoom | kHandlesOutsideView)))
            continue;
        Instance::Box b = inst->bbox();
        bool out_room = box_outside(b, 0, 0, room_width_, room_height_);
        // The flag makes the event fire once on leaving; coming back clears it, so leaving again
        // fires again. An instance created outside fires on its first test.
        if (out_room && !inst->outside_room_) {
            inst->outside_room_ = true;
            dispatch(*inst, &Instance::on_outside_room);
        } else if (!out_room) {
            inst->outside_room_ = false;
        }
        if (!inst->alive_) continue;
        bool out_view = view_.enabled && box_outside(b, view_.x, view_.y, view_.x + view_.width,
                                                     view_.y + view_.height);
        if (out_view && !inst->outside_view_) {
            inst->outside_view_ = true;
            dispatch(*inst, &Instance::on_outside_view);
        } else if (!out_view) {
            inst->outside_view_ = false;
        }
    }
}

void Runtime::run_audio_events() {
    audio::update_frame(1.0 / options_.room_speed);
    for (const AudioAsyncEvent& e : audio::take_async_events()) {
        size_t n = instances_.size();
        for (size_t i = 0; i < n; ++i) {
            Instance* inst = instances_[i].get();
            if (!inst->alive_ || !(inst->handles_ & kHandlesAudioAsync)) continue;
            Instance* keep_self = self_;
            self_ = inst;
            inst->on_audio_async(e);
            self_ = keep_self;
        }
    }
}

void Runtime::run_animation() {
    size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance* inst = instances_[i].get();
        if (!inst->alive_) continue;
        int frames = inst->image_number();
        if (frames <= 0) continue;
        inst->image_index += inst->image_speed;
        bool ended = false;
        if (inst->image_index >= frames) {
            // The floor covers several loops at once: with 4 frames, 9.5 becomes 9.5 - 4 * 2 =
            // 1.5, and the end event still fires once.
            inst->image_index -= frames * std::floor(inst->image_index / frames);
            ended = true;
        } else if (inst->image_index < 0) {
            inst->image_index += frames * std::ceil(-inst->image_index / frames);
            // A tiny negative index plus frames can round to exactly frames, which is past the
            // last valid index.
            if (inst->image_index >= frames) inst->image_index = 0;
            ended = true;
        }
        if (ended && (inst->handles_ & kHandlesAnimationEnd))
            dispatch(*inst, &Instance::on_animation_end);
    }
}

void Runtime::run_draw() {
    gfx::begin_frame();
    const RoomDef* def = room_def();
    gfx::begin_room_pass(view_, def ? def->background_color : 0);
    // Comes before the sort, so depth or visible changed in on_pre_draw counts this frame; hidden
    // instances get this event too.
    pass(&Instance::on_pre_draw, kHandlesPreDraw);
    // Greatest depth first; among equals, the older instance first, so the newer one is on top.
    // Last frame's order is nearly right, so an insertion sort puts it straight in a pass.
    std::vector<Instance*>& order = draw_order_;
    // The dead can still be read here, because compact() takes them out of draw_order_ before
    // freeing them.
    std::erase_if(order, [](Instance* i) {
        bool keep = i->alive_ && i->visible;
        if (!keep) i->in_draw_order_ = false;
        return !keep;
    });
    // in_draw_order_ mirrors membership of the list, so newcomers are found without searching it.
    for (auto& inst : instances_)
        if (inst->alive_ && inst->visible && !inst->in_draw_order_) {
            inst->in_draw_order_ = true;
            order.push_back(inst.get());
        }
    auto before = [](const Instance* a, const Instance* b) {
        return a->depth != b->depth ? a->depth > b->depth : a->id_ < b->id_;
    };
    for (size_t i = 1; i < order.size(); ++i) {
        Instance* item = order[i];
        size_t j = i;
        for (; j > 0 && before(item, order[j - 1]); --j) order[j] = order[j - 1];
        order[j] = item;
    }
    // spawn() does not touch the list, so an instance created while drawing gets its first on_draw
    // next frame. The checks are repeated because an earlier event may hide or destroy a later
    // instance.
    auto draw_in_order = [&](Event e, unsigned only) {
        for (Instance* inst : order)
            if (inst->alive_ && inst->visible && answers(*inst, only)) dispatch(*inst, e);
    };
    draw_in_order(&Instance::on_draw, kHandlesEverything);
    gfx::begin_window_pass();
    if (on_frame_end) on_frame_end();
    // Post-draw goes in creation order, not by depth, and the fresh count includes instances
    // created during on_draw.
    size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i)
        if (instances_[i]->alive_ && instances_[i]->visible &&
            (instances_[i]->handles_ & kHandlesPostDraw))
            dispatch(*instances_[i], &Instance::on_post_draw);
    gfx::begin_gui_pass();
    draw_in_order(&Instance::on_draw_gui, kHandlesDrawGui);
    gfx::end_frame();
}

// ---------------------------------------------------------------- the frame

void Runtime::start() {
    if (started_) return;
    started_ = true;
    int first = options_.first_room;
    if (first < 0 && !RoomRegistry::get().order().empty())
        first = RoomRegistry::get().order().front();
    // If no room is registered, first stays negative and enter_room() falls back to an empty 640
    // by 480 room.
    enter_room(first, true);
}

void Runtime::step() {
    if (!started_) start();
    if (ended_) return;
    ++frame_;
    input::begin_frame();
    // Taken before this frame's events, so xprevious and yprevious hold the position where the
    // frame began.
    for (auto& inst : instances_)
        if (inst->alive_) inst->xprevious = inst->x, inst->yprevious = inst->y;
    pass(&Instance::on_begin_step, kHandlesBeginStep);
    run_alarms();
    run_key_presses();
    pass(&Instance::on_step, kHandlesStep);
    run_motion();
    run_outside_tests();
    pass(&Instance::on_end_step, kHandlesEndStep);
    physics::step_frame();
    run_audio_events();
    run_animation();
    if (draw_enabled_) run_draw();
    // Comes after the frame's events, so the room never changes under a running pass.
    apply_pending();
    compact();
}

// ---------------------------------------------------------------- rooms

void Runtime::set_room_persistent(int room, bool on) {
    room_persistence_[room] = on;
}

bool Runtime::room_persistent(int room) const {
    auto it = room_persistence_.find(room);
    if (it != room_persistence_.end()) return it->second;
    const RoomDef* def = RoomRegistry::get().find(room);
    return def && def->persistent;
}

bool Runtime::goto_room(int room) {
    if (!room_exists(room)) return false;
    // Returns true though the request is dropped: ending or restarting the game outranks a room
    // change. Between goto_room() and restart_room() the last call wins.
    if (pending_ == Pending::RestartGame || pending_ == Pending::End) return true;
    pending_ = Pending::Room;
    pending_room_ = room;
    return true;
}

bool Runtime::goto_next_room() {
    int next = RoomRegistry::get().next(room_);
    return next >= 0 && goto_room(next);
}

void Runtime::restart_room() {
    if (pending_ == Pending::None || pending_ == Pending::Room) pending_ = Pending::RestartRoom;
}

void Runtime::restart_game() {
    if (pending_ != Pending::End) pending_ = Pending::RestartGame;
}

void Runtime::end_game() {
    pending_ = Pending::End;
}

void Runtime::apply_pending() {
    Pending what = pending_;
    // Cleared first, so a change requested by the events raised below is kept for the next frame
    // instead of being wiped.
    pending_ = Pending::None;
    switch (what) {
        case Pending::None: return;
        case Pending::Room:
            leave_room();
            enter_room(pending_room_, false);
            return;
        case Pending::RestartRoom: {
            int same = room_;
            leave_room();
            // leave_room() has just stored the room if it is persistent; dropping that copy makes
            // enter_room() place its instances afresh.
            stored_rooms_.erase(same);
            enter_room(same, false);
            return;
        }
        case Pending::RestartGame:
            end_run();
            // end_run() has set this, and step() would otherwise do nothing from now on.
            ended_ = false;
            compact();
            GlobalTable::get().reset();
            stored_rooms_.clear();
            room_persistence_.clear();
            rng().set_seed(options_.seed);
            {
                int first = options_.first_room;
                if (first < 0 && !RoomRegistry::get().order().empty())
                    first = RoomRegistry::get().order().front();
                enter_room(first, true);
            }
            return;
        case Pending::End: end_run(); return;
    }
}

void Runtime::leave_room() {
    pass(&Instance::on_room_end);
    // Stored instances keep this flag while away; left set, run_draw() would take them as already
    // listed.
    for (Instance* i : draw_order_) i->in_draw_order_ = false;
    draw_order_.clear();
    bool keep = room_persistent(room_);
    std::vector<std::unique_ptr<Instance>> kept;
    for (size_t i = 0; i < instances_.size(); ++i) {
        Instance* inst = instances_[i].get();
        if (!inst || !inst->alive_ || inst->persistent) continue;
        if (keep) {
            by_id_.erase(inst->id_);
            std::erase(type_list(inst->object_), inst);
            roster_changed();
            kept.push_back(std::move(instances_[i]));
        } else {
            destroy(inst, false);
        }
    }
    // Moving kept instances out leaves null slots without going through destroy(); unless the flag
    // is set here, compact() could return early and leave them.
    dead_waiting_ = true;
    compact();
    if (keep) stored_rooms_[room_] = std::move(kept);
}

void Runtime::enter_room(int room, bool game_start) {
    const RoomDef* def = RoomRegistry::get().find(room);
    room_ = room;
    room_width_ = def ? def->width : 640;
    room_height_ = def ? def->height : 480;
    view_ = def ? def->view : gfx::ViewState{};
    auto stored = stored_rooms_.find(room);
    bool restored = stored != stored_rooms_.end();
    if (restored) {
        for (auto& inst : stored->second) {
            by_id_[inst->id_] = inst.get();
            type_list(inst->object_).push_back(inst.get());
            instances_.push_back(std::move(inst));
        }
        stored_rooms_.erase(stored);
        roster_changed();
        auto by_id = [](const auto& a, const auto& b) { return a->id_ < b->id_; };
        // Persistent instances brought along may be older or younger than the stored ones; sorting
        // restores the id order that find_first() relies on.
        std::stable_sort(instances_.begin(), instances_.end(), by_id);
        for (auto& v : by_type_)
            std::stable_sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->id_ < b->id_; });
    } else if (def) {
        // Each placement runs on_create and its own code before the next is spawned, so neither
        // can find instances placed later.
        for (const RoomDef::Placement& p : def->placements) spawn(p.object, p.x, p.y, nullptr, &p);
    }
    if (game_start) pass(&Instance::on_game_start);
    // A restored room skips its creation code and on_create, but still gets on_room_start.
    if (!restored && def && def->creation_code) def->creation_code();
    pass(&Instance::on_room_start);
}

void Runtime::end_run() {
    pass(&Instance::on_game_end);
    // The size is read each round, so instances created by on_cleanup are destroyed as well.
    for (size_t i = 0; i < instances_.size(); ++i)
        if (instances_[i]->alive_) destroy(instances_[i].get(), false);
    // Stored instances are not in instances_, so neither the pass nor the loop above reached them.
    for (auto& [room, list] : stored_rooms_)
        for (auto& inst : list) {
            inst->alive_ = false;
            inst->on_cleanup();
        }
    stored_rooms_.clear();
    ended_ = true;
}

void Runtime::compact() {
    if (!dead_waiting_) return;
    dead_waiting_ = false;
    // The plain pointers go first: these tests read alive_, so the owners in instances_ must be
    // freed last.
    for (auto& list : by_type_) std::erase_if(list, [](Instance* i) { return !i->alive_; });
    std::erase_if(draw_order_, [](Instance* i) { return !i->alive_; });
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& i) { return !i || !i->alive_; });
}

}  // namespace engine
