#include "engine/runtime/scripts.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

ScriptRegistry& ScriptRegistry::get() {
    static ScriptRegistry registry;
    return registry;
}

void ScriptRegistry::add(std::string name, ScriptFunction fn) {
    if (!scripts_.emplace(name, fn).second) {
        std::fprintf(stderr, "script %s registered twice\n", name.c_str());
        std::abort();
    }
}

bool ScriptRegistry::exists(std::string_view name) const { return scripts_.count(std::string(name)) > 0; }

std::optional<Value> ScriptRegistry::call(std::string_view name, std::span<const Value> args) const {
    auto it = scripts_.find(std::string(name));
    if (it == scripts_.end() || args.size() > kMaxScriptArgs) return std::nullopt;
    return it->second(ScriptArgs(args));
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> out;
    for (const auto& [n, f] : scripts_) out.push_back(n);
    return out;
}

}  // namespace engine
