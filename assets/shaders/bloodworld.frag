#version 330 core
// The world seen through blood: everything in dark shades of red, by its lightness, except what
// is already a strong red (the king's swipes, the heart), which keeps its full red and so stays
// the brightest thing on the screen, the one thing to dodge.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 frag_colour;

const float kBackdropLight = 0.55;  // the brightest a backdrop pixel may become

void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    float light = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    bool strong_red = c.r > 0.5 && max(c.g, c.b) < 0.25 * c.r;
    vec3 blood = strong_red ? vec3(c.r, 0.0, 0.0) : vec3(light, light * 0.08, light * 0.08) * kBackdropLight;
    frag_colour = vec4(blood, c.a);
}
