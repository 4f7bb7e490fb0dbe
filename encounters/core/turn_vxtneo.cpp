/*
 * Registers the CORE's turn classes by name at start-up, so that the CORE can look one up from the
 * turn number.
 */
#include "encounters/core/turn_vxtneo.h"

#include <string>
#include <utility>

#include "encounters/core/enemy_vxtneo.h"

namespace {

constexpr int kFirstNumber = 2750;

template <std::size_t... N>
bool register_turns(std::index_sequence<N...>) {
    (engine::ObjectRegistration<turn_VXTNEO<N>>(kFirstNumber + N,
                                                ("turn_VXTNEO" + std::to_string(N)).c_str()),
     ...);
    return true;
}

// Indices 0 to 11 take the object numbers 2750 to 2761; one more turn would run into the
// thermometer's 2762.
const bool kTurnsRegistered = register_turns(std::make_index_sequence<CORE_LAST_TURN + 1>{});

}  // namespace
