#version 330 core
// A slow shimmer over everything drawn: the colours breathe a little brighter and dimmer in
// waves that run down the screen as "time" (seconds) goes on.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float time;
out vec4 frag_colour;

void main() {
    vec4 c = texture(u_texture, v_texcoord) * v_colour;
    float wave = 0.08 * sin(gl_FragCoord.y * 0.05 - time * 2.0);
    frag_colour = vec4(clamp(c.rgb * (1.0 + wave), 0.0, 1.0), c.a);
}
