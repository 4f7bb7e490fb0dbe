#version 330 core
// Draws the texture tinted, then swaps in a colour of its own where "tint" asks for it.
in vec4 v_colour;
in vec2 v_texcoord;
uniform sampler2D u_texture;
uniform vec4 tint;
out vec4 out_colour;
void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    out_colour = vec4(mix(c.rgb, tint.rgb, tint.a), c.a);
}
