#pragma once
// Object types: a fixed number, a name and at most one parent. Every game object
// is a C++ class deriving (through its parent's class) from Instance; its number
// is fixed at registration because save files store it.
//
//     class battle_soul_red : public battle_soul {
//         WYRD_OBJECT(battle_soul_red, battle_soul)
//         ...
//     };
//     WYRD_REGISTER_OBJECT(battle_soul_red, 187);   // in the .cpp

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime/fields.h"
#include "engine/runtime/instance.h"

namespace engine {

class Instance;

constexpr int kNoObject = -1;

struct ObjectType {
    int number = kNoObject;
    std::string name;
    int parent = kNoObject;
    std::unique_ptr<Instance> (*make)() = nullptr;
    int (*parent_number)() = nullptr;  // resolved once every type is registered
    FieldTable& (*class_fields)() = nullptr;
    unsigned handled_events = ~0u;   // the pass events its class overrides
    std::vector<int> subtree;        // this type and all its descendants, by number
    std::vector<int> subtree_index;  // the same types by dense index
    int index = -1;                  // dense, 0 .. count-1, in number order
};

class ObjectRegistry {
public:
    static ObjectRegistry& get();

    void add(int number, std::string name, std::unique_ptr<Instance> (*make)(),
             int (*parent_number)(), FieldTable& (*class_fields)(), unsigned handled_events);

    const ObjectType* find(int number) const;
    const ObjectType* find(std::string_view name) const;
    bool exists(int number) const { return find(number) != nullptr; }

    // Topmost ancestor of a type with a parent; -1 for a type without one and for no type.
    int base_parent(int number) const;
    // True when type is ancestor itself or descends from it.
    bool is_a(int type, int ancestor) const;

    const std::vector<const ObjectType*>& all() const;
    size_t count() const { return all().size(); }

private:
    void resolve() const;

    std::unordered_map<int, ObjectType> by_number_;
    mutable std::vector<const ObjectType*> small_numbers_;  // direct lookup for the usual numbers
    mutable std::unordered_map<std::string, int> by_name_;
    mutable std::vector<const ObjectType*> all_;
    mutable bool resolved_ = false;
};

template <class T>
struct ObjectRegistration {
    explicit ObjectRegistration(int number, const char* name) {
        T::type_number_storage() = number;
        ObjectRegistry::get().add(
            number, name, []() -> std::unique_ptr<Instance> { return std::make_unique<T>(); },
            []() { return T::Base::registered_type_or_ancestor(); }, &T::class_fields,
            handled_events_of<T>());
    }
};

}  // namespace engine

// The class body's first line: names the class and its parent class.
#define WYRD_OBJECT(Class, Parent)                                                         \
public:                                                                                    \
    using Self = Class;                                                                    \
    using Base = Parent;                                                                   \
    static int& type_number_storage() {                                                    \
        static int n = ::engine::kNoObject;                                                \
        return n;                                                                          \
    }                                                                                      \
    static int type_number() {                                                             \
        return type_number_storage();                                                      \
    }                                                                                      \
    /* a helper class left unregistered is passed over by the family chain */              \
    static int registered_type_or_ancestor() {                                             \
        return type_number() != ::engine::kNoObject ? type_number()                        \
                                                    : Base::registered_type_or_ancestor(); \
    }                                                                                      \
    static ::engine::FieldTable& class_fields() {                                          \
        static ::engine::FieldTable table(&Base::class_fields());                          \
        return table;                                                                      \
    }                                                                                      \
    const ::engine::FieldTable& fields() const override {                                  \
        return class_fields();                                                             \
    }                                                                                      \
                                                                                           \
private:

#define WYRD_REGISTER_OBJECT(Class, Number)                                   \
    static const ::engine::ObjectRegistration<Class> wyrd_object_##Class##_ { \
        Number, #Class                                                        \
    }
