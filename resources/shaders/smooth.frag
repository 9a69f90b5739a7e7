#version 300 es
// Smooths the edges of the drawn scene in one pass over the finished picture. The pixel's four neighbours give the
// brightness round it and the way it changes; across an edge the pixel is blended with its neighbours along the
// edge, and where the wider blend strays outside the brightness found round the pixel (a thin line, a corner) the
// narrower one is kept. Flat areas come out as they went in. The software rasteriser pays for every extra sample
// of a multisampled buffer in full, and for this pass once per pixel.
// Built with MARK, it is the cheap first of two passes: it copies the pixel and marks in depth whether its
// brightness differs from its neighbours'; the blend then runs only where the depth test finds a mark, and skips
// every block of pixels with none.
precision highp float;

uniform sampler2D u_scene;
uniform vec2 u_texel; // one pixel of the scene, in texture units

out vec4 fragColor;

// A faint step is not an edge: this much of the local brightness, and never less than the floor.
const float ContrastShare = 1.0 / 8.0;
const float ContrastFloor = 1.0 / 128.0;
// The farthest the blend reaches along an edge, in pixels.
const float Reach = 8.0;
// Below this spread of brightness round a pixel (three levels of eight bits), the blend gives it back within two
// levels of what it was: no mark. Lighting's slow gradients stay below it; any edge worth smoothing is far above.
const float FlatSpread = 3.0 / 255.0;
// The marks in depth, against the full-screen triangle's own depth of a half.
const float Flat = 0.0;
const float Edge = 1.0;

float Brightness(vec3 c)
{
    return dot(c, vec3(0.299, 0.587, 0.114));
}

vec3 At(vec2 uv)
{
    return texture(u_scene, uv).rgb;
}

void main()
{
    // The pixel and its four neighbours are read as they are, without filtering, which costs least.
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 centre = texelFetch(u_scene, at, 0).rgb;
    float m = Brightness(centre);
    float n = Brightness(texelFetch(u_scene, at + ivec2(0, 1), 0).rgb);
    float s = Brightness(texelFetch(u_scene, at + ivec2(0, -1), 0).rgb);
    float e = Brightness(texelFetch(u_scene, at + ivec2(1, 0), 0).rgb);
    float w = Brightness(texelFetch(u_scene, at + ivec2(-1, 0), 0).rgb);
    float low = min(m, min(min(n, s), min(e, w)));
    float high = max(m, max(max(n, s), max(e, w)));
#ifdef MARK
    fragColor = vec4(centre, 1.0);
    gl_FragDepth = high - low < FlatSpread ? Flat : Edge;
    return;
#endif

    // The way the brightness climbs, turned a quarter: the way the edge runs.
    vec2 along = vec2(s - n, e - w);
    float damp = max((n + s + e + w) * 0.25 * ContrastShare, ContrastFloor);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damp);
    along = clamp(along, -Reach, Reach) * u_texel;

    vec2 uv = gl_FragCoord.xy * u_texel;
    vec3 narrow = 0.5 * (At(uv - along / 6.0) + At(uv + along / 6.0));
    vec3 wide = 0.5 * narrow + 0.25 * (At(uv - along * 0.5) + At(uv + along * 0.5));
    float b = Brightness(wide);
    fragColor = vec4(b < low || b > high ? narrow : wide, 1.0);
}
