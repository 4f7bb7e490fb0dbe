#version 330 core
// The smallest game shader: our attribute and uniform names, passed straight through.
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
