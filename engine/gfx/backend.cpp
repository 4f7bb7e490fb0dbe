/*
 * Holds the backend in use and swaps it, falling back to a built-in null backend.
 */
#include "engine/gfx/backend.h"

#include "engine/gfx/frame_state.h"
#include "engine/gfx/null_backend.h"
#include "engine/gfx/surfaces.h"

namespace engine::gfx {
namespace {

// Constant initialisation makes the null backend usable before other static objects are
// constructed.
constinit NullBackend g_null;
std::unique_ptr<Backend> g_installed;

}  // namespace

namespace detail {
constinit Backend* current_backend = &g_null;
}

void set_backend(std::unique_ptr<Backend> next) {
    frame_state().leave_passes();  // nothing may point into the old backend's targets
    // Redirected before the next line destroys the old backend, so the pointer never dangles.
    detail::current_backend = next ? next.get() : &g_null;
    g_installed = std::move(next);
    surfaces().make_all_anew();
    frame_state().leave_passes();
}

}  // namespace engine::gfx
