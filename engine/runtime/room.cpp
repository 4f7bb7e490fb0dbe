/*
 * Keeps rooms as registered build functions and turns them into definitions on the first query.
 * add() only records an entry, so it can run during static initialisation; build() then fills
 * every RoomDef and the sorted order once, and again after a later add(). That rebuild clears
 * rooms_, so pointers from find() do not outlive it.
 */
#include "engine/runtime/room.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

RoomRegistry& RoomRegistry::get() {
    static RoomRegistry registry;
    return registry;
}

void RoomRegistry::add(int number, std::string name, int order, void (*build)(RoomDef&)) {
    for (const Entry& e : entries_)
        if (e.number == number || e.name == name) {
            std::fprintf(stderr, "room %s (%d) registered twice\n", name.c_str(), number);
            std::abort();
        }
    entries_.push_back({number, std::move(name), order, build});
    built_ = false;
}

void RoomRegistry::build() const {
    if (built_) return;
    rooms_.clear();
    order_.clear();
    for (const Entry& e : entries_) {
        RoomDef def;
        def.number = e.number;
        def.name = e.name;
        def.order = e.order;
        e.build(def);
        rooms_.push_back(std::move(def));
    }
    std::vector<const RoomDef*> sorted;
    // Addresses are taken only once rooms_ is full, because push_back could move the elements.
    for (const RoomDef& r : rooms_) sorted.push_back(&r);
    // Rooms with equal order keep their registration order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](auto* a, auto* b) { return a->order < b->order; });
    for (const RoomDef* r : sorted) order_.push_back(r->number);
    built_ = true;
}

const RoomDef* RoomRegistry::find(int number) const {
    build();
    for (const RoomDef& r : rooms_)
        if (r.number == number) return &r;
    return nullptr;
}

const RoomDef* RoomRegistry::find(std::string_view name) const {
    build();
    for (const RoomDef& r : rooms_)
        if (r.name == name) return &r;
    return nullptr;
}

const std::vector<int>& RoomRegistry::order() const {
    build();
    return order_;
}

int RoomRegistry::next(int room) const {
    const auto& o = order();
    auto it = std::find(o.begin(), o.end(), room);
    // An unknown room gives -1 just as the last one does: with order {12, 5, 7}, next(12) is 5 and
    // next(7) is -1.
    return it == o.end() || it + 1 == o.end() ? -1 : *(it + 1);
}

int RoomRegistry::previous(int room) const {
    const auto& o = order();
    auto it = std::find(o.begin(), o.end(), room);
    return it == o.end() || it == o.begin() ? -1 : *(it - 1);
}

}  // namespace engine
