#version 330 core
// The world seen through blood: everything in dark shades of red, by its lightness, except what
// is already a strong, bright red (the king's swipes, the heart), which keeps its full red and so
// stays the brightest thing on the screen, the one thing to dodge. While it is set it also lies on
// the game surface as that is shown, so a picture already seen through it must come out the same:
// a red that is not bright enough to hurt keeps its shade, only held down to the backdrop's light.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 frag_colour;

const float kBackdropLight = 0.55;  // the brightest a backdrop pixel may become
const float kHurtingRed = 0.8;      // a red at least this bright and hardly any other colour

void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    bool red_only = max(c.g, c.b) < 0.25 * c.r;
    float light = red_only ? min(c.r, kBackdropLight) : dot(c.rgb, vec3(0.299, 0.587, 0.114)) * kBackdropLight;
    vec3 blood = red_only && c.r > kHurtingRed ? vec3(c.r, 0.0, 0.0) : vec3(light, light * 0.08, light * 0.08);
    frag_colour = vec4(blood, c.a);
}
