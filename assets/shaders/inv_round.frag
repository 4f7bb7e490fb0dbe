#version 330 core
// Time stop: a circle grows around the soul ("offset" counts its frames) in
// which the colours turn inside out by "indensity"; "_gray_off" greys the world.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float offset;
uniform float indensity;
uniform float _gray_off;
uniform vec2 v_Center;
out vec4 frag_colour;

void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    vec2 aspect = vec2(640.0 / 480.0, 1.0);
    float radius = offset / 120.0;
    float inside = 1.0 - smoothstep(radius - 0.02, radius, distance(v_texcoord * aspect, v_Center * aspect));
    vec3 inverted = mix(c.rgb, vec3(1.0) - c.rgb, clamp(indensity, 0.0, 1.0) * inside);
    float grey = dot(inverted, vec3(0.299, 0.587, 0.114));
    frag_colour = vec4(mix(inverted, vec3(grey), clamp(_gray_off, 0.0, 1.0)), c.a);
}
