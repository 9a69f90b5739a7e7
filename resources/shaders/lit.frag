#version 300 es
// A warm sun wrapped a little round the form, a cool sky light from above and a warm bounce from below, soft
// shadows from one map, and for glossy paint a highlight plus the reflected sky, stronger at grazing angles.
// Built in variants, each with only the work its draws need: TEXTURED reads the main, paint and gloss maps (else
// they are the defaults: white, no paint, no gloss map), GLOSSY adds the highlight and reflection, SHADOWED the
// sun's shadow map, FOG the distance fog.
precision highp float;
precision highp sampler2DShadow;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uvMain;
in vec2 v_uvPaint;
in vec3 v_shadow;
in vec3 v_light; // the sun on the front and on the back, and how far the front faces the sky (lit.vert)

uniform vec3 u_cameraPos;
uniform vec3 u_lightDir;   // the way the light travels
uniform vec3 u_lightColor; // colour times intensity; black without a sun
uniform vec3 u_skyColor;
uniform vec3 u_groundColor;
uniform vec3 u_shadowTint;
uniform vec3 u_skyZenith;
uniform vec3 u_skyHorizon;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength; // 0 when this renderer or the frame has no shadows
uniform vec4 u_fog;             // colour (and whether fog is on, in the alpha)
uniform vec2 u_fogRange;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _PaintTex;          // painted-on layer, blended by its alpha
uniform sampler2D _MetallicGlossMap;  // r: metal, a: gloss multiplier
uniform float _Glossiness;
uniform float _Metallic;
uniform vec4 _EmissionColor;

out vec4 fragColor;

float Shadow()
{
#ifndef SHADOWED
    return 1.0;
#else
    vec3 p = v_shadow; // the sun's projection is orthographic: no divide
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    // One tap, compared and blended over a 2x2 block by the hardware: the edge spreads over about a texel, and the
    // smoothing pass softens its steps. Four taps cost a sixth of the frame for a softness hardly seen from above.
    float lit = texture(u_shadowMap, p);
    return mix(1.0, lit, u_shadowStrength);
#endif
}

vec3 Sky(vec3 dir)
{
    vec3 above = mix(u_skyHorizon, u_skyZenith, clamp(dir.y, 0.0, 1.0));
    return mix(u_groundColor * 0.8, above, smoothstep(-0.15, 0.05, dir.y));
}

void main()
{
#ifdef TEXTURED
    vec4 albedo = v_color * _Color * texture(_MainTex, v_uvMain);
    vec4 paint = texture(_PaintTex, v_uvPaint);
    albedo.rgb = mix(albedo.rgb, paint.rgb, paint.a);
    vec4 glossMap = texture(_MetallicGlossMap, v_uvMain);
#else
    vec4 albedo = v_color * _Color;
    vec4 glossMap = vec4(1.0);
#endif
    float gloss = clamp(_Glossiness * glossMap.a, 0.0, 1.0);
    float metal = clamp(_Metallic * glossMap.r, 0.0, 1.0);
#ifdef TEXTURED
    // What is painted on (rust, mud, grime, a sticker) is matte: the lacquer's sheen would wash it out.
    gloss *= 1.0 - paint.a;
    metal *= 1.0 - paint.a;
#endif

    float shadow = Shadow();
    // Diffuse light and the sky's share change slowly over a surface, so they come from the corners.
    float diffuse = gl_FrontFacing ? v_light.x : v_light.y;
    vec3 ambient = mix(u_groundColor, u_skyColor, gl_FrontFacing ? v_light.z : 1.0 - v_light.z);
    vec3 color = albedo.rgb * (ambient + u_lightColor * diffuse * shadow) * (1.0 - metal * 0.5);
    color *= mix(u_shadowTint, vec3(1.0), shadow);

#ifdef GLOSSY
    {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing)
            n = -n;
        vec3 toCamera = normalize(u_cameraPos - v_world);
        vec3 toLight = -u_lightDir;
        vec3 h = normalize(toLight + toCamera);
        // A broad sheen under a tight highlight reads as lacquer even on a small screen.
        float power = mix(12.0, 200.0, gloss * gloss);
        float nh = max(dot(n, h), 0.0);
        float spec = (pow(nh, power) * 1.2 + pow(nh, power * 0.05) * 0.25) * gloss;
        color += u_lightColor * spec * shadow * step(0.0, dot(n, toLight));
        float facing = 1.0 - max(dot(n, toCamera), 0.0);
        float base = mix(0.18, 0.9, metal);
        float fresnel = base + (1.0 - base) * pow(facing, 4.0);
        vec3 reflected = Sky(reflect(-toCamera, n)) * mix(vec3(1.0), albedo.rgb, metal);
        color = mix(color, reflected, clamp(fresnel * gloss * 0.8, 0.0, 1.0));
        albedo.a = max(albedo.a, fresnel * gloss);
    }
#endif
    color += _EmissionColor.rgb;
#ifdef FOG
    float f = smoothstep(u_fogRange.x, u_fogRange.y, distance(u_cameraPos, v_world));
    color = mix(color, u_fog.rgb, f);
#endif
    fragColor = vec4(color, albedo.a);
}
