// Game shaders as draw state: set until reset, across draws and frames, with
// float uniforms by name. Uniform handles work headless too (they just set nothing).
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/gfx/device.h"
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
    Device* d = device();
    return d && d->programs.program(shader) != 0;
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
    Device* d = device();
    if (!d || uniform < 0 || uniform >= static_cast<int>(uniforms().size()) || values.empty() ||
        values.size() > 4)
        return;
    const Uniform& u = uniforms()[static_cast<size_t>(uniform)];
    GLuint program = d->programs.program(u.shader);
    if (!program) return;
    d->renderer.use_program_for_uniforms(program);
    GLint location = glGetUniformLocation(program, u.name.c_str());
    if (location < 0) return;
    auto n = static_cast<GLsizei>(1);
    switch (values.size()) {
        case 1:
            glUniform1fv(location, n, values.data());
            break;
        case 2:
            glUniform2fv(location, n, values.data());
            break;
        case 3:
            glUniform3fv(location, n, values.data());
            break;
        default:
            glUniform4fv(location, n, values.data());
            break;
    }
}

}  // namespace engine::gfx
