/*
 * Collects object types at registration and lazily derives lookup tables from them: names, dense
 * indices, parents and descendant lists. Each query goes through resolve(), which rebuilds
 * everything after an add() and is otherwise just a flag test. Returned pointers refer to entries
 * of by_number_, whose addresses an unordered_map keeps stable as it grows.
 */
#include "engine/runtime/object_type.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

ObjectRegistry& ObjectRegistry::get() {
    static ObjectRegistry registry;
    return registry;
}

void ObjectRegistry::add(int number, std::string name, std::unique_ptr<Instance> (*make)(),
                         int (*parent_number)(), FieldTable& (*class_fields)(),
                         unsigned handled_events) {
    if (by_number_.count(number)) {
        std::fprintf(stderr, "object number %d given to both %s and %s\n", number,
                     by_number_[number].name.c_str(), name.c_str());
        std::abort();
    }
    ObjectType& t = by_number_[number];
    t.number = number;
    t.name = std::move(name);
    t.make = make;
    t.parent_number = parent_number;
    t.class_fields = class_fields;
    t.handled_events = handled_events;
    resolved_ = false;
}

void ObjectRegistry::resolve() const {
    if (resolved_) return;
    auto& self = const_cast<ObjectRegistry&>(*this);
    by_name_.clear();
    all_.clear();
    for (auto& [number, t] : self.by_number_) {
        // Asked only now because the order of static registration across source files is not
        // fixed; during add() the parent's number may still be unset.
        t.parent = t.parent_number ? t.parent_number() : kNoObject;
        t.subtree.clear();
        t.subtree_index.clear();
        by_name_[t.name] = number;
        all_.push_back(&t);
    }
    std::sort(all_.begin(), all_.end(), [](auto* a, auto* b) { return a->number < b->number; });
    // Numbers outside 0..65535 get no slot here, and find() takes them from the map instead.
    small_numbers_.assign(65536, nullptr);
    for (const ObjectType* t : all_)
        if (t->number >= 0 && t->number < 65536) small_numbers_[static_cast<size_t>(t->number)] = t;
    for (size_t i = 0; i < all_.size(); ++i)
        const_cast<ObjectType*>(all_[i])->index = static_cast<int>(i);
    // Walks up from each type and enters it in the list of every ancestor, itself included: for C
    // under B under A, C lands in all three. Since all_ is sorted, each list comes out in number
    // order. at() throws if a parent number is not registered.
    for (const ObjectType* t : all_)
        for (int p = t->number; p != kNoObject;) {
            ObjectType& anc = self.by_number_.at(p);
            anc.subtree.push_back(t->number);
            anc.subtree_index.push_back(t->index);
            p = anc.parent;
        }
    resolved_ = true;
}

const ObjectType* ObjectRegistry::find(int number) const {
    resolve();
    if (number >= 0 && number < 65536) return small_numbers_[static_cast<size_t>(number)];
    auto it = by_number_.find(number);
    return it == by_number_.end() ? nullptr : &it->second;
}

const ObjectType* ObjectRegistry::find(std::string_view name) const {
    resolve();
    auto it = by_name_.find(std::string(name));
    return it == by_name_.end() ? nullptr : find(it->second);
}

int ObjectRegistry::base_parent(int number) const {
    const ObjectType* t = find(number);
    if (!t || t->parent == kNoObject) return kNoObject;
    while (t->parent != kNoObject) t = find(t->parent);
    return t->number;
}

bool ObjectRegistry::is_a(int type, int ancestor) const {
    // The climb ends when a root's parent, kNoObject, finds no type.
    for (const ObjectType* t = find(type); t; t = find(t->parent))
        if (t->number == ancestor) return true;
    return false;
}

const std::vector<const ObjectType*>& ObjectRegistry::all() const {
    resolve();
    return all_;
}

}  // namespace engine
