#version 300 es
// A soft round sprite: full in the middle, fading to nothing at the rim.
precision mediump float;
in vec2 v_corner;
in vec4 v_color;
uniform float u_softness;
out vec4 fragColor;

void main()
{
    float r = length(v_corner);
    float a = 1.0 - smoothstep(1.0 - u_softness, 1.0, r);
    fragColor = vec4(v_color.rgb, v_color.a * a);
}
