#pragma once
// A map from values to values with a one-line text form: numeric keys stay
// numbers, numbers stay exact, texts stay exact (any character), and reading
// the text back gives an equal map. Save files are made of it.
//
//     {0:"PLAYER",1:19,2:0.1,"k":"a\"b\nc"}

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/value.h"

namespace engine {

using ValueMap = std::map<Value, Value>;

std::string serialize_map(const ValueMap& map);
// Nothing, with a reason in error, when the text is not a whole serialised map.
std::optional<ValueMap> deserialize_map(std::string_view text, std::string* error = nullptr);

// One value in the same text form: a round-trip number or a quoted, escaped text.
std::string serialize_value(const Value& v);
std::string quote_text(std::string_view text);

}  // namespace engine
