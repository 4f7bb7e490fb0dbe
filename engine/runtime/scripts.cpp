/*
 * Keeps the table of scripts by name and calls them with a span of values. Registration fills an
 * unordered map; numbering works on a sorted copy of its names, built when first needed and
 * dropped by add(), so number_of() and name_of() agree with each other until another script is
 * added.
 */
#include "engine/runtime/scripts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {

// Made on first use, so registrations that run as static objects in other sources find it ready.
ScriptRegistry& ScriptRegistry::get() {
    static ScriptRegistry registry;
    return registry;
}

void ScriptRegistry::add(const std::string& name, ScriptFunction fn) {
    if (!scripts_.emplace(name, fn).second) {
        std::fprintf(stderr, "script %s registered twice\n", name.c_str());
        std::abort();
    }
    sorted_.clear();
}

bool ScriptRegistry::exists(std::string_view name) const {
    return scripts_.count(std::string(name)) > 0;
}

std::optional<Value> ScriptRegistry::call(std::string_view name,
                                          std::span<const Value> args) const {
    auto it = scripts_.find(std::string(name));
    if (it == scripts_.end() || args.size() > kMaxScriptArgs) return std::nullopt;
    return it->second(ScriptArgs(args));
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, f] : scripts_) out.push_back(n);
    return out;
}

const std::vector<std::string>& ScriptRegistry::sorted_names() const {
    // add() clears the copy and nothing here removes a script, so unequal sizes mean it is stale.
    if (sorted_.size() != scripts_.size()) {
        sorted_ = names();
        std::sort(sorted_.begin(), sorted_.end());
    }
    return sorted_;
}

int ScriptRegistry::number_of(std::string_view name) const {
    const auto& sorted = sorted_names();
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name);
    return it != sorted.end() && *it == name ? static_cast<int>(it - sorted.begin()) : -1;
}

std::optional<std::string> ScriptRegistry::name_of(double number) const {
    const auto& sorted = sorted_names();
    // With no scripts the range is 0 to -1, which admits nothing, so sorted is not indexed.
    auto i = whole_int(number, 0, static_cast<int>(sorted.size()) - 1);
    if (!i) return std::nullopt;
    return sorted[static_cast<size_t>(*i)];
}

}  // namespace engine
