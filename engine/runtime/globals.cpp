/*
 * Serves global values by text name from two maps: declared names lead to pointers into storage
 * owned elsewhere, while undeclared names keep their values here. Reads and writes try the
 * declared map first, so a declared name hides an undeclared one. The pointers are followed at
 * each access, so that storage must outlive its use through the table.
 */
#include "engine/runtime/globals.h"

namespace engine {

GlobalTable& GlobalTable::get() {
    // Built on the first call, so declarations made during static initialization find it ready.
    static GlobalTable table;
    return table;
}

void GlobalTable::declare(std::string name, double* number) {
    declared_[std::move(name)] = {number, nullptr, nullptr};
}
void GlobalTable::declare(std::string name, std::string* text) {
    declared_[std::move(name)] = {nullptr, text, nullptr};
}
void GlobalTable::declare(std::string name, Value* value) {
    declared_[std::move(name)] = {nullptr, nullptr, value};
}
void GlobalTable::on_reset(std::function<void()> reset) {
    resets_.push_back(std::move(reset));
}

bool GlobalTable::exists(std::string_view name) const {
    std::string key(name);
    return declared_.count(key) || dynamic_.count(key);
}

bool GlobalTable::get(std::string_view name, Value& out) const {
    std::string key(name);
    if (auto it = declared_.find(key); it != declared_.end()) {
        const Slot& s = it->second;
        out = s.number ? Value(*s.number) : s.text ? Value(*s.text) : *s.value;
        return true;
    }
    if (auto it = dynamic_.find(key); it != dynamic_.end()) {
        out = it->second;
        return true;
    }
    return false;
}

Value GlobalTable::value(std::string_view name, const Value& fallback) const {
    Value v;
    return get(name, v) ? v : fallback;
}

bool GlobalTable::set(std::string_view name, const Value& v) {
    std::string key(name);
    if (auto it = declared_.find(key); it != declared_.end()) {
        Slot& s = it->second;
        // A Value slot takes either kind; a number or text slot refuses the other kind and stays
        // unchanged.
        if (s.value)
            *s.value = v;
        else if (s.number && v.is_number())
            *s.number = v.number();
        else if (s.text && v.is_text())
            *s.text = v.text();
        else
            return false;
        return true;
    }
    dynamic_[key] = v;
    return true;
}

std::vector<std::string> GlobalTable::names() const {
    std::vector<std::string> out;
    for (const auto& [n, s] : declared_) out.push_back(n);
    for (const auto& [n, v] : dynamic_) out.push_back(n);
    return out;
}

void GlobalTable::reset() {
    // Cleared before the callbacks run, so an undeclared global that a callback sets survives the
    // reset.
    dynamic_.clear();
    for (auto& r : resets_) r();
}

}  // namespace engine
