#version 300 es
// The interface's greyed-out look: the picture's brightness only, a little lifted, for what cannot be used yet.
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_coverage;
out vec4 fragColor;

void main()
{
    vec4 t = texture(u_texture, v_uv);
    vec4 c = u_coverage > 0.5 ? vec4(v_color.rgb, v_color.a * t.r) : v_color * t;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(grey * 0.85 + 0.08), c.a);
}
