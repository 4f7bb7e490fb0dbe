/*
 * Holds the single Globals object, which code reaches through global() and by name through the
 * table filled during static initialisation.
 */
#include "core/globals.h"

#include "engine/runtime/globals.h"

namespace {
Globals g_globals;

// Reached by name from tweens, text commands and the scenario runner.
const bool g_declared = [] {
    auto& table = engine::GlobalTable::get();
    table.declare("kr", &g_globals.kr);
    table.declare("fatelx", &g_globals.fatelx);
    table.declare("isfurry", &g_globals.isfurry);
    table.declare("iskarma", &g_globals.iskarma);
    table.declare("language", &g_globals.language);
    table.declare("noob", &g_globals.noob);
    table.declare("tempbgm", &g_globals.tempbgm);
    table.declare("gl", &g_globals.gl);
    // Assigns over the same object, so the field addresses declared above stay valid after a
    // reset.
    table.on_reset([] { g_globals = Globals{}; });
    return true;
}();
}  // namespace

Globals& global() {
    return g_globals;
}
