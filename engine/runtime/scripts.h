#pragma once
// Every script of the game, callable by name with up to 15 values. The text
// command `script` and the scenario runner's `call` go through this table.
//
//     WYRD_SCRIPT(Flag_Get) { return Flag_Get(a.number(0), a.number(1), a.value(2, 0)); }

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime/value.h"

namespace engine {

constexpr size_t kMaxScriptArgs = 15;

class ScriptArgs {
public:
    explicit ScriptArgs(std::span<const Value> values) : values_(values) {}
    size_t size() const { return values_.size(); }
    bool has(size_t i) const { return i < values_.size(); }
    Value value(size_t i, const Value& fallback = Value()) const { return has(i) ? values_[i] : fallback; }
    double number(size_t i, double fallback = 0) const {
        return has(i) && values_[i].is_number() ? values_[i].number() : fallback;
    }
    std::string text(size_t i, const std::string& fallback = "") const {
        return has(i) ? values_[i].to_text() : fallback;
    }

private:
    std::span<const Value> values_;
};

using ScriptFunction = Value (*)(const ScriptArgs&);

class ScriptRegistry {
public:
    static ScriptRegistry& get();
    void add(std::string name, ScriptFunction fn);
    bool exists(std::string_view name) const;
    // Nothing, when no script has that name; more than 15 arguments are refused the same way.
    std::optional<Value> call(std::string_view name, std::span<const Value> args) const;
    std::vector<std::string> names() const;
    // Scripts are numbered from 0 in the order of their names, so a number holds for one build
    // of the game; -1 or nothing where no script answers.
    int number_of(std::string_view name) const;
    std::optional<std::string> name_of(double number) const;

private:
    const std::vector<std::string>& sorted_names() const;
    std::unordered_map<std::string, ScriptFunction> scripts_;
    mutable std::vector<std::string> sorted_;  // rebuilt when a script is added
};

struct ScriptRegistration {
    ScriptRegistration(const char* name, ScriptFunction fn) { ScriptRegistry::get().add(name, fn); }
};

}  // namespace engine

#define WYRD_SCRIPT(Name)                                                                       \
    static ::engine::Value wyrd_script_##Name(const ::engine::ScriptArgs& a);                   \
    static const ::engine::ScriptRegistration wyrd_script_reg_##Name##_{#Name, &wyrd_script_##Name}; \
    static ::engine::Value wyrd_script_##Name([[maybe_unused]] const ::engine::ScriptArgs& a)
