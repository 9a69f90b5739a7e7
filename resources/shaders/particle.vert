#version 300 es
// Camera-facing particle quads: each corner is pushed out from the particle's centre along the camera's axes.
in vec3 a_position; // centre
in vec3 a_normal;   // x, y: corner in -1..1; z: size
in vec4 a_color;
uniform mat4 u_viewProj;
uniform vec3 u_cameraRight;
uniform vec3 u_cameraUp;
out vec2 v_corner;
out vec4 v_color;

void main()
{
    v_corner = a_normal.xy;
    v_color = a_color;
    vec3 p = a_position + (u_cameraRight * a_normal.x + u_cameraUp * a_normal.y) * (a_normal.z * 0.5);
    gl_Position = u_viewProj * vec4(p, 1.0);
}
