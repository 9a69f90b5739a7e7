#version 300 es
// Interface triangles: canvas (or world) positions, a picture's uv and a straight-alpha colour.
in vec3 a_position;
in vec4 a_color;
in vec2 a_uv0;
uniform mat4 u_transform;
out vec2 v_uv;
out vec4 v_color;

void main()
{
    v_uv = a_uv0;
    v_color = a_color;
    gl_Position = u_transform * vec4(a_position, 1.0);
}
