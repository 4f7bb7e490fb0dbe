#version 330 core
// Scenery out of focus: a blur "blur" texels wide.
in vec2 v_texcoord;
in vec4 v_colour;
uniform sampler2D u_texture;
uniform float blur;
out vec4 frag_colour;

void main() {
    vec2 texel = blur / vec2(textureSize(u_texture, 0));
    const float weights[3] = float[](0.4, 0.2, 0.1);
    vec4 sum = vec4(0.0);
    for (int y = -2; y <= 2; ++y)
        for (int x = -2; x <= 2; ++x)
            sum += texture(u_texture, v_texcoord + vec2(x, y) * texel) * weights[abs(x)] * weights[abs(y)];
    frag_colour = sum * v_colour;
}
