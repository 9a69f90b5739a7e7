#version 300 es
// A triangle over the whole view; the fragment shader finds each pixel's direction.
uniform mat4 u_inverseViewProj;
out vec3 v_dir;

void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 farPoint = u_inverseViewProj * vec4(corner, 1.0, 1.0);
    vec4 nearPoint = u_inverseViewProj * vec4(corner, -1.0, 1.0);
    v_dir = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0); // on the far plane: only what nothing covers passes the depth test
}
