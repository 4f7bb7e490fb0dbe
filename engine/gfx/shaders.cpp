// Game shaders as draw state: set until reset, across draws and frames, with
// float uniforms by name. Uniform handles work headless too (they just set nothing).
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/gfx/backend.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/draw_state.h"

namespace engine::gfx {
namespace {

struct Uniform {
    int shader;
    std::string name;
};

std::vector<Uniform>& uniforms() {
    static std::vector<Uniform> table;
    return table;
}

}  // namespace

void shader_set(int shader) {
    draw_state().shader = shader;
}
void shader_reset() {
    draw_state().shader = -1;
}
int shader_current() {
    return draw_state().shader;
}

bool shader_is_compiled(int shader) {
    return backend().shader_compiled(shader);
}

int shader_get_uniform(int shader, std::string_view name) {
    if (!Assets::get().shader(shader)) return -1;
    auto& table = uniforms();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].shader == shader && table[i].name == name) return static_cast<int>(i);
    table.push_back({shader, std::string(name)});
    return static_cast<int>(table.size() - 1);
}

void shader_set_uniform_f(int uniform, std::span<const float> values) {
    if (uniform < 0 || uniform >= static_cast<int>(uniforms().size()) || values.empty() ||
        values.size() > 4)
        return;
    const Uniform& u = uniforms()[static_cast<size_t>(uniform)];
    backend().set_uniform(u.shader, u.name, values);
}

}  // namespace engine::gfx
