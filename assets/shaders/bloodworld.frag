#version 330 core
// The world seen through blood: everything in shades of red.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
out vec4 frag_colour;

void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    float light = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    frag_colour = vec4(light, light * 0.08, light * 0.08, c.a);
}
