#version 300 es
// Lit vertex-coloured surfaces: the world, the cars and the people.
in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
in vec2 a_uv0;
in vec2 a_uv1;

uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform mat4 u_shadowMatrix;
uniform vec4 _MainTex_ST;
uniform vec4 _PaintTex_ST;
uniform vec3 u_lightDir; // the way the light travels

out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uvMain;
out vec2 v_uvPaint;
out vec3 v_shadow;
out vec3 v_light;

// How far the sun's light wraps round the form past the line where it grazes it.
const float Wrap = 0.3;

void main()
{
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    vec3 n = normalize(v_normal);
    float facing = dot(n, -u_lightDir);
    v_light = vec3(max((facing + Wrap) / (1.0 + Wrap), 0.0), max((Wrap - facing) / (1.0 + Wrap), 0.0), n.y * 0.5 + 0.5);
    v_color = a_color;
    v_uvMain = a_uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_uvPaint = a_uv0 * _PaintTex_ST.xy + _PaintTex_ST.zw;
    v_shadow = (u_shadowMatrix * world).xyz;
    gl_Position = u_viewProj * world;
}
