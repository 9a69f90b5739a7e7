#version 300 es
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_coverage; // 1: the texture's red channel is the glyph's coverage
uniform float u_alphaClip; // fragments fainter than this are dropped (mask shapes written to the stencil)
out vec4 fragColor;

void main()
{
    vec4 t = texture(u_texture, v_uv);
    fragColor = u_coverage > 0.5 ? vec4(v_color.rgb, v_color.a * t.r) : v_color * t;
    if (fragColor.a < u_alphaClip)
        discard;
}
