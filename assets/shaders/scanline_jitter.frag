#version 330 core
// The king as a broken signal: bands of rows slip sideways as "time" runs.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float time;
out vec4 frag_colour;

void main() {
    float band = floor(v_texcoord.y * 60.0);
    float slip = sin(band * 12.9898 + time * 0.7) * step(0.8, fract(sin(band * 78.233 + floor(time / 4.0)) * 43758.5));
    vec2 uv = v_texcoord + vec2(slip * 0.02, 0.0);
    frag_colour = texture(u_texture, uv) * v_colour;
}
