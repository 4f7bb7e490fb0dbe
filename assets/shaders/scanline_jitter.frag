#version 330 core
// The king as a broken signal: thin bands of rows slip sideways as "time" runs. A band slips by
// one texel at most, so it never reaches past the transparent texel between sprites on a page.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float time;
out vec4 frag_colour;

void main() {
    vec2 texel = 1.0 / vec2(textureSize(u_texture, 0));
    float band = floor(v_texcoord.y / texel.y / 3.0);
    float slipping = step(0.7, fract(sin(band * 78.233 + floor(time / 4.0)) * 43758.5));
    float side = sign(sin(band * 12.9898 + time * 0.7));
    vec2 uv = v_texcoord + vec2(slipping * side * texel.x, 0.0);
    frag_colour = texture(u_texture, uv) * v_colour;
}
