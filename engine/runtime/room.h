#pragma once
// Rooms: numbered, in a room order, each with a size, a persistence switch,
// view 0 and the instances placed in it with their creation code.
//
//     WYRD_ROOM(room_logo, 12, 1) {
//         r.place<logo>(0, 0);
//     }

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/frame.h"

namespace engine {

class Instance;

struct RoomDef {
    int number = -1;
    std::string name;
    int order = 0;  // position in the room order
    double width = 640, height = 480;
    bool persistent = false;
    int background_color = 0;
    gfx::ViewState view;

    struct Placement {
        int object = -1;
        double x = 0, y = 0;
        std::function<void(Instance&)> creation_code;
    };
    std::vector<Placement> placements;
    std::function<void()> creation_code;  // the room's own, after its instances exist

    template <class T>
    void place(double px, double py, std::function<void(T&)> code = {}) {
        placements.push_back({T::type_number(), px, py,
                              code ? std::function<void(Instance&)>(
                                         [code](Instance& i) { code(static_cast<T&>(i)); })
                                   : std::function<void(Instance&)>()});
    }
};

class RoomRegistry {
public:
    static RoomRegistry& get();
    void add(int number, std::string name, int order, void (*build)(RoomDef&));
    const RoomDef* find(int number) const;
    const RoomDef* find(std::string_view name) const;
    // Room numbers in the room order.
    const std::vector<int>& order() const;
    int next(int room) const;      // -1 after the last
    int previous(int room) const;  // -1 before the first

private:
    void build() const;
    struct Entry {
        int number;
        std::string name;
        int order;
        void (*build)(RoomDef&);
    };
    std::vector<Entry> entries_;
    mutable std::vector<RoomDef> rooms_;
    mutable std::vector<int> order_;
    mutable bool built_ = false;
};

struct RoomRegistration {
    RoomRegistration(int number, const char* name, int order, void (*build)(RoomDef&)) {
        RoomRegistry::get().add(number, name, order, build);
    }
};

}  // namespace engine

#define WYRD_ROOM(Name, Number, Order)                                                    \
    static void wyrd_room_build_##Name(::engine::RoomDef& r);                             \
    static const ::engine::RoomRegistration wyrd_room_##Name##_{Number, #Name, Order,     \
                                                                &wyrd_room_build_##Name}; \
    static void wyrd_room_build_##Name([[maybe_unused]] ::engine::RoomDef& r)
