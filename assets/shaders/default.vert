#version 330 core
// The vertex stage every game shader shares, in the engine's names: positions in
// pixels through u_matrix, texture coordinates and the blend colour passed on.
in vec2 in_Position;
in vec4 in_Colour;
in vec2 in_TextureCoord;
uniform mat4 u_matrix;
out vec2 v_texcoord;
out vec4 v_colour;

void main() {
    v_texcoord = in_TextureCoord;
    v_colour = in_Colour;
    gl_Position = u_matrix * vec4(in_Position, 0.0, 1.0);
}
