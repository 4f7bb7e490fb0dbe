#pragma once
// Globals by name. The game declares its globals as plain members of its own
// struct and names them here; a name set that nothing declared becomes a
// global of its own, as a script would make it.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/runtime/value.h"

namespace engine {

class GlobalTable {
public:
    static GlobalTable& get();

    void declare(std::string name, double* number);
    void declare(std::string name, std::string* text);
    void declare(std::string name, Value* value);
    // Called when the game restarts, before the first room; puts declared globals back.
    void on_reset(std::function<void()> reset);

    bool exists(std::string_view name) const;
    bool get(std::string_view name, Value& out) const;
    Value value(std::string_view name, const Value& fallback = Value()) const;
    bool set(std::string_view name,
             const Value& v);  // false when a declared global refuses the kind
    std::vector<std::string> names() const;

    void reset();  // declared globals to their start values, undeclared ones gone

private:
    struct Slot {
        double* number = nullptr;
        std::string* text = nullptr;
        Value* value = nullptr;
    };
    std::unordered_map<std::string, Slot> declared_;
    std::unordered_map<std::string, Value> dynamic_;
    std::vector<std::function<void()>> resets_;
};

}  // namespace engine
