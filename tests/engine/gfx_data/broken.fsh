#version 330 core
out vec4 out_colour;
void main() { out_colour = not_a_thing; }
