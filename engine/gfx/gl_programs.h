#pragma once
// GLSL programs: our default one and the game's, compiled from their asset files
// the first time they are used. A program that does not compile is reported once
// and its draws fall back to the default program.

#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine::gfx {

class GlPrograms {
public:
    GlPrograms();  // needs a current context
    ~GlPrograms();
    GlPrograms(const GlPrograms&) = delete;
    GlPrograms& operator=(const GlPrograms&) = delete;

    bool ok() const { return default_ != 0; }
    const std::string& error() const { return error_; }
    GLuint default_program() const { return default_; }
    // 0 when the shader asset is missing or does not build.
    GLuint program(int shader);

private:
    GLuint build(int shader);
    GLuint default_ = 0;
    std::string error_;
    std::unordered_map<int, GLuint> programs_;
};

// A game shader's two sources, read from its asset files; false with the reason.
bool shader_sources(int shader, std::string& vertex, std::string& fragment, std::string& error);

// Links a program with our attribute names bound to their slots; 0 with the reason on failure.
GLuint link_program(const std::string& vertex_source, const std::string& fragment_source,
                    std::string& error);
// The program drawn with when no shader is set.
GLuint link_default_program(std::string& error);

}  // namespace engine::gfx
