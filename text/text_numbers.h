#pragma once
// Texts and fields hold every number as a double; asset numbers, colours,
// indices and instance ids are taken from them here. A value that no int (or
// id) can hold, too large or not a number at all, becomes one that names
// nothing, so a wild value in a text finds nothing instead of overflowing.

#include <climits>

#include "engine/runtime/instance.h"
#include "engine/runtime/runtime.h"

inline int Text_Int(double v) {
    return v > INT_MIN && v < INT_MAX ? static_cast<int>(v) : -1;
}

inline engine::Instance* Text_Find(double id) {
    constexpr double kLargestId = 9e18;
    return id >= engine::kFirstInstanceId && id < kLargestId
               ? engine::rt().find(static_cast<engine::InstanceId>(id))
               : nullptr;
}
