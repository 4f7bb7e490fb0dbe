#pragma once
// Every script of the game, callable by name with up to 15 values. The text
// command `script` and the scenario runner's `call` go through this table.
//
// A function is exported as it is, its arguments read from the script's values by their types,
// with the value each argument takes when the script leaves it out (or, for a number or a switch,
// gives a text) named in order; arguments past the named ones read as 0, off or empty:
//
//     WYRD_EXPORT(Battle_SetMenuChoiceButton, -1, 1);  // bool (double choice, bool call = true)
//
// A script that does more than call one function is written out:
//
//     WYRD_SCRIPT(Battle_End) { Battle_End(); return engine::Value(); }

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/runtime/value.h"

namespace engine {

constexpr size_t kMaxScriptArgs = 15;

class ScriptArgs {
public:
    explicit ScriptArgs(std::span<const Value> values) : values_(values) {}
    size_t size() const { return values_.size(); }
    bool has(size_t i) const { return i < values_.size(); }
    Value value(size_t i, const Value& fallback = Value()) const {
        return has(i) ? values_[i] : fallback;
    }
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
    void add(const std::string& name, ScriptFunction fn);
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

// ---- exporting a function by its signature ----

// How a script value becomes an argument of type T; `fallback` is null when none was named.
template <class T>
struct ScriptArg;
template <>
struct ScriptArg<double> {
    static double read(const ScriptArgs& a, size_t i, const Value* fallback) {
        return a.number(i, fallback ? fallback->number() : 0);
    }
};
// A switch is on above one half.
template <>
struct ScriptArg<bool> {
    static bool read(const ScriptArgs& a, size_t i, const Value* fallback) {
        return ScriptArg<double>::read(a, i, fallback) > 0.5;
    }
};
template <>
struct ScriptArg<std::string> {
    static std::string read(const ScriptArgs& a, size_t i, const Value* fallback) {
        return a.text(i, fallback ? fallback->to_text() : "");
    }
};
template <>
struct ScriptArg<Value> {
    static Value read(const ScriptArgs& a, size_t i, const Value* fallback) {
        return a.value(i, fallback ? *fallback : Value());
    }
};

template <class... Fallbacks>
std::array<Value, sizeof...(Fallbacks)> script_fallbacks(const Fallbacks&... fallbacks) {
    return {Value(fallbacks)...};
}

template <size_t I, size_t N>
const Value* script_fallback(const std::array<Value, N>& fallbacks) {
    if constexpr (I < N)
        return &fallbacks[I];
    else
        return nullptr;
}

// Calls fn with the script's values as its arguments; a function without a result answers 0.
template <class R, class... P, size_t N>
Value call_exported(R (*fn)(P...), const ScriptArgs& a, const std::array<Value, N>& fallbacks) {
    static_assert(N <= sizeof...(P), "more fallbacks named than the function has arguments");
    return [&]<size_t... I>(std::index_sequence<I...>)->Value {
        if constexpr (std::is_void_v<R>) {
            fn(ScriptArg<std::decay_t<P>>::read(a, I, script_fallback<I>(fallbacks))...);
            return Value();
        } else {
            return Value(
                fn(ScriptArg<std::decay_t<P>>::read(a, I, script_fallback<I>(fallbacks))...));
        }
    }
    (std::index_sequence_for<P...>{});
}

}  // namespace engine

// clang-format off
#define WYRD_EXPORT(Name, ...)                                                                  \
    static ::engine::Value wyrd_script_##Name(const ::engine::ScriptArgs& a) {                  \
        static const auto fallbacks = ::engine::script_fallbacks(__VA_ARGS__);                  \
        return ::engine::call_exported(&Name, a, fallbacks);                                    \
    }                                                                                           \
    static const ::engine::ScriptRegistration wyrd_script_reg_##Name##_{#Name, &wyrd_script_##Name}

#define WYRD_SCRIPT(Name)                                                                       \
    static ::engine::Value wyrd_script_##Name(const ::engine::ScriptArgs& a);                   \
    static const ::engine::ScriptRegistration wyrd_script_reg_##Name##_{#Name, &wyrd_script_##Name}; \
    static ::engine::Value wyrd_script_##Name([[maybe_unused]] const ::engine::ScriptArgs& a)
// clang-format on
