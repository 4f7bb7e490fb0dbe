#version 330 core
// Time stop: space ripples outward from the soul; "offset" is the ripple's strength.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float offset;
uniform vec2 v_Center;
out vec4 frag_colour;

void main() {
    vec2 d = v_texcoord - v_Center;
    float r = length(d);
    vec2 warped = v_Center + d * (1.0 + offset * 0.02 * sin(r * 40.0) * exp(-r * 3.0));
    frag_colour = texture(u_texture, warped) * v_colour;
}
