/*
 * Builds GLSL programs from the two sources held here or from a shader asset's files, and
 * remembers the outcome per shader number. The path runs from program() through build() and
 * shader_sources() to link_program(), which compiles, fixes the attribute slots and links.
 * Failures come back as 0 with a reason in a string, and build() prints that reason.
 */
#include "engine/gfx/gl_programs.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"

namespace engine::gfx {
namespace {

constexpr const char* kDefaultVertex = R"(#version 330 core
in vec2 in_Position;
in vec4 in_Colour;
in vec2 in_TextureCoord;
uniform mat4 u_matrix;
out vec4 v_colour;
out vec2 v_texcoord;
void main() {
    gl_Position = u_matrix * vec4(in_Position, 0.0, 1.0);
    v_colour = in_Colour;
    v_texcoord = in_TextureCoord;
}
)";

// The texel is multiplied by the vertex colour, so with a white texture the plain vertex colour
// comes out.
constexpr const char* kDefaultFragment = R"(#version 330 core
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
out vec4 out_colour;
void main() {
    out_colour = texture(u_texture, v_texcoord) * v_colour;
}
)";

// On success the caller owns the shader and must delete it; on failure it is already deleted and
// error holds the log, cut to 2047 characters.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(s);
    return 0;
}

bool read_file(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

std::string asset_path(const std::string& file) {
    // Absolute paths, and names when no asset directory is set, pass unchanged; otherwise "a.vert"
    // with directory "game" becomes "game/a.vert".
    if (file.empty() || file[0] == '/' || Assets::get().dir().empty()) return file;
    return Assets::get().dir() + "/" + file;
}

}  // namespace

GLuint link_program(const std::string& vertex_source, const std::string& fragment_source,
                    std::string& error) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_source, error);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment_source, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    // Bindings only take effect at the next link, so they come before it. Slots 0, 1 and 2 must
    // match the attribute layout set in GlRenderer's constructor.
    glBindAttribLocation(p, 0, "in_Position");
    glBindAttribLocation(p, 1, "in_Colour");
    glBindAttribLocation(p, 2, "in_TextureCoord");
    glLinkProgram(p);
    // The shaders are still attached, so GL only marks them and frees them when the program goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error = std::string("link: ") + log;
        glDeleteProgram(p);
        return 0;
    }
    // A uniform is set on the program in use, so this one is made current and stays so on return.
    // Unit 0 is where GlRenderer::draw binds its texture; a program without u_texture gives
    // location -1, which GL ignores.
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "u_texture"), 0);
    return p;
}

GLuint link_default_program(std::string& error) {
    return link_program(kDefaultVertex, kDefaultFragment, error);
}

GlPrograms::GlPrograms() {
    default_ = link_default_program(error_);
}

GlPrograms::~GlPrograms() {
    for (auto& [n, p] : programs_)
        if (p) glDeleteProgram(p);
    if (default_) glDeleteProgram(default_);
}

bool shader_sources(int shader, std::string& vertex, std::string& fragment, std::string& error) {
    const ShaderAsset* asset = Assets::get().shader(shader);
    if (!asset) {
        error = "no such shader";
        return false;
    }
    if (!read_file(asset_path(asset->vertex_file), vertex) ||
        !read_file(asset_path(asset->fragment_file), fragment)) {
        error = "cannot read " + asset->vertex_file + " or " + asset->fragment_file;
        return false;
    }
    return true;
}

GLuint GlPrograms::build(int shader) {
    std::string vs, fs, error;
    // Nothing to do in this branch: error is already filled, and control falls through to the
    // message below.
    if (!shader_sources(shader, vs, fs, error)) {
    } else if (GLuint p = link_program(vs, fs, error)) {
        // A program that links but reads other names would draw nothing where it should.
        if (glGetAttribLocation(p, "in_Position") >= 0 && glGetUniformLocation(p, "u_matrix") >= 0)
            return p;
        glDeleteProgram(p);
        error = "it does not take in_Position and u_matrix";
    }
    std::fprintf(stderr, "gfx: shader %d cannot be used, drawing without it: %s\n", shader,
                 error.c_str());
    return 0;
}

GLuint GlPrograms::program(int shader) {
    auto it = programs_.find(shader);
    // A result of 0 is stored as well, so a broken shader is built and reported once, not again
    // for each batch.
    if (it == programs_.end()) it = programs_.emplace(shader, build(shader)).first;
    return it->second;
}

}  // namespace engine::gfx
