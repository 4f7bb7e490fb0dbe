/*
 * Keeps accessors by name and searches from a class's own table up through its parents, so a
 * child's field hides an ancestor's namesake.
 */
#include "engine/runtime/fields.h"

namespace engine {

void FieldTable::add(std::string name, std::unique_ptr<FieldAccessor> accessor) {
    own_[std::move(name)] = std::move(accessor);
}

const FieldAccessor* FieldTable::find(std::string_view name) const {
    for (const FieldTable* t = this; t; t = t->parent_) {
        auto it = t->own_.find(name);
        if (it != t->own_.end()) return it->second.get();
    }
    return nullptr;
}

// A name held by both child and parent is listed twice.
std::vector<std::string> FieldTable::names() const {
    std::vector<std::string> out;
    for (const FieldTable* t = this; t; t = t->parent_)
        for (const auto& [name, accessor] : t->own_) out.push_back(name);
    return out;
}

}  // namespace engine
