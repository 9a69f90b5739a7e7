#version 300 es
precision highp float;
in vec3 v_dir;
uniform vec3 u_skyZenith;
uniform vec3 u_skyHorizon;
uniform vec3 u_groundColor;
out vec4 fragColor;

void main()
{
    vec3 d = normalize(v_dir);
    vec3 above = mix(u_skyHorizon, u_skyZenith, clamp(d.y * 1.5, 0.0, 1.0));
    fragColor = vec4(mix(u_groundColor, above, smoothstep(-0.1, 0.02, d.y)), 1.0);
}
