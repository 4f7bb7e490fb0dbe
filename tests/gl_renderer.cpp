// gl_renderer: prints the GL that the screenshot tests draw with, opened as they open it. With no
// GL to be had it fails, so a machine without one cannot pass the tests with their pictures
// unseen; WYRDFOLD_SKIP_GFX=1 turns that into a skip (exit 77).
#include <epoxy/gl.h>

#include <cstdio>
#include <optional>
#include <string>

#include "engine/platform/platform.h"
#include "tests/support/screenshot.h"

namespace {

constexpr int kSkipped = 77;

std::string gl_string(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "?";
}

}  // namespace

int main() {
    engine::Platform platform(offscreen_platform());
    if (const std::optional<std::string> why = no_gl_reason()) {
        const bool skipped = gfx_tests_skipped();
        std::printf("GL renderer: none (%s); %s\n", why->c_str(),
                    skipped ? "WYRDFOLD_SKIP_GFX=1 skips the tests that draw"
                            : "the tests that draw fail, or WYRDFOLD_SKIP_GFX=1 skips them");
        return skipped ? kSkipped : 1;
    }
    std::printf("GL renderer: %s, OpenGL %s\n", gl_string(GL_RENDERER).c_str(),
                gl_string(GL_VERSION).c_str());
    return 0;
}
