#version 330 core
// The vertex stage every game shader shares: positions in room pixels through
// the engine's projection, texture coordinates and the blend colour passed on.
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_texcoord;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_projection;
out vec2 v_texcoord;
out vec4 v_colour;

void main() {
    v_texcoord = a_texcoord;
    v_colour = a_colour;
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
