// Every shader the game ships builds against the engine's attribute and uniform names.
#include <gtest/gtest.h>

#include "tests/engine/gfx_support.h"

#ifndef WYRDFOLD_ASSET_DIR
#error "the asset tests need WYRDFOLD_ASSET_DIR"
#endif

namespace engine::gfx::testing {
namespace {

class GameShaders : public GfxTest {};

TEST_F(GameShaders, EveryShaderOfTheGameBuilds) {
    std::string error;
    ASSERT_TRUE(Assets::get().load(WYRDFOLD_ASSET_DIR, error)) << error;
    int found = 0;
    for (const char* name : {"shd_inv_round", "shd_radial_deform", "shd_scanline_jitter",
                             "shd_guas_self", "shd_bloodworld"}) {
        int shader = shader_number(name);
        ASSERT_GE(shader, 0) << name;
        EXPECT_TRUE(shader_is_compiled(shader)) << name;
        ++found;
    }
    EXPECT_EQ(found, 5);
}

}  // namespace
}  // namespace engine::gfx::testing
