#include "content/cars/CarPaintAssets.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"

#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

namespace content::cars {
namespace {

using engine::Image;
using engine::Library;
using engine::Material;
using engine::Texture;

constexpr int MarkSize = 128;
constexpr int MetalCount = 6; // the models' metal maps, CarMetal_001 to _006

// A small, repeatable noise for the edges of mud and rust.
float Hash(int x, int y, int seed)
{
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float(h ^ (h >> 16)) / 4294967295.0f;
}

float Noise(glm::vec2 p, int seed)
{
    const glm::ivec2 i(std::floor(p.x), std::floor(p.y));
    const glm::vec2 f = p - glm::vec2(i), u = f * f * (3.0f - 2.0f * f);
    const float a = Hash(i.x, i.y, seed), b = Hash(i.x + 1, i.y, seed);
    const float c = Hash(i.x, i.y + 1, seed), d = Hash(i.x + 1, i.y + 1, seed);
    return glm::mix(glm::mix(a, b, u.x), glm::mix(c, d, u.x), u.y);
}

float Fbm(glm::vec2 p, int seed)
{
    float v = 0, amp = 0.5f;
    for (int k = 0; k < 4; ++k, p *= 2.0f, amp *= 0.5f)
        v += Noise(p, seed + k) * amp;
    return v;
}

// A picture drawn by a function of the point in -1..1 (y up) returning straight-alpha colour.
std::shared_ptr<Image> Draw(int size, const std::function<glm::vec4(glm::vec2)>& f)
{
    auto img = std::make_shared<Image>();
    img->width = img->height = size;
    img->rgba.resize(size_t(size) * size * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const glm::vec2 p((float(x) + 0.5f) / float(size) * 2 - 1, 1 - (float(y) + 0.5f) / float(size) * 2);
            const glm::vec4 c = glm::clamp(f(p), 0.0f, 1.0f) * 255.0f + 0.5f;
            for (int k = 0; k < 4; ++k)
                img->rgba[(size_t(y) * size + x) * 4 + k] = uint8_t(c[k]);
        }
    return img;
}

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b)
{
    const glm::vec2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - a - ab * t);
}

float Edge(float d, float soft)
{
    return glm::clamp(0.5f - d / soft, 0.0f, 1.0f);
}

// Splashed mud: a lumpy blob with drops round it, darker where it is thick.
glm::vec4 Mud(glm::vec2 p, int seed)
{
    const float n = Fbm(p * 3.0f + float(seed), seed);
    float d = glm::length(p) - (0.55f + (n - 0.5f) * 0.6f);
    for (int k = 0; k < 6; ++k) {
        const float a = Hash(k, 1, seed) * glm::two_pi<float>(), r = 0.65f + 0.25f * Hash(k, 2, seed);
        d = std::min(d, glm::length(p - glm::vec2(std::cos(a), std::sin(a)) * r) - 0.05f - 0.06f * Hash(k, 3, seed));
    }
    const float cover = Edge(d, 0.06f);
    const glm::vec3 wet(0.30f, 0.22f, 0.14f), dry(0.66f, 0.54f, 0.38f);
    return {glm::mix(dry, wet, glm::clamp(n * 1.4f - 0.2f, 0.0f, 1.0f)), cover * 0.95f};
}

// A bird's mess: white with a grey heart and a few flecks.
glm::vec4 Droppings(glm::vec2 p, int seed)
{
    const float n = Fbm(p * 4.0f, seed);
    const float d = glm::length(p * glm::vec2(1.0f, 1.3f)) - (0.45f + (n - 0.5f) * 0.5f);
    const float core = Edge(glm::length(p + glm::vec2(0.05f, 0.05f)) - 0.18f, 0.1f);
    const glm::vec3 c = glm::mix(glm::vec3(0.96f, 0.95f, 0.9f), glm::vec3(0.35f, 0.33f, 0.3f), core);
    return {c, Edge(d, 0.05f)};
}

// A round or square sticker with a white border and a simple emblem.
glm::vec4 Sticker(glm::vec2 p, int seed)
{
    static const glm::vec3 colours[] = {{0.9f, 0.2f, 0.2f},  {0.15f, 0.45f, 0.85f}, {0.98f, 0.75f, 0.1f},
                                        {0.2f, 0.7f, 0.35f}, {0.6f, 0.25f, 0.75f},  {0.95f, 0.45f, 0.1f}};
    const glm::vec3 base = colours[seed % 6];
    const bool round = seed % 2 == 0;
    const float d = round ? glm::length(p) - 0.8f : std::max(std::abs(p.x), std::abs(p.y * 1.4f)) - 0.8f;
    if (d > 0.03f)
        return glm::vec4(0);
    const glm::vec3 border(0.97f);
    if (d > -0.09f)
        return {border, 1};
    // Emblem: a star, a stripe or a ring.
    glm::vec3 c = base;
    const float a = std::atan2(p.y, p.x), r = glm::length(p);
    switch (seed % 3) {
    case 0:
        if (r < 0.35f + 0.18f * std::cos(5 * a))
            c = border;
        break;
    case 1:
        if (std::abs(p.y - p.x * 0.3f) < 0.14f)
            c = border;
        break;
    default:
        if (std::abs(r - 0.38f) < 0.09f)
            c = border;
        break;
    }
    return {c, 1};
}

// A sprayed tag: two looping strokes with a dark outline.
glm::vec4 Graffiti(glm::vec2 p, int seed)
{
    static const glm::vec3 colours[] = {{0.95f, 0.25f, 0.55f}, {0.2f, 0.8f, 0.9f}, {0.6f, 0.9f, 0.2f}};
    float d = 10;
    glm::vec2 prev(-0.8f, 0);
    for (int k = 1; k <= 12; ++k) {
        const float t = float(k) / 12.0f;
        const glm::vec2 next(-0.8f + 1.6f * t, 0.45f * std::sin(t * 9.0f + float(seed)) * (1 - 0.3f * t));
        d = std::min(d, Segment(p, prev, next));
        prev = next;
    }
    const float stroke = Edge(d - 0.09f, 0.04f), outline = Edge(d - 0.14f, 0.04f);
    const glm::vec3 c = glm::mix(glm::vec3(0.1f), colours[seed % 3], stroke);
    return {c, outline};
}

// Grime and dust wiped across: a faint streaky patch.
glm::vec4 Grime(glm::vec2 p, int seed)
{
    const float n = Fbm(glm::vec2(p.x * 2.0f, p.y * 8.0f), seed);
    const float fade = Edge(glm::length(p) - 0.75f, 0.3f);
    return {glm::vec3(0.38f, 0.34f, 0.28f), fade * glm::clamp(n * 1.6f - 0.35f, 0.0f, 0.85f)};
}

// A crack in glass: lines from a point of impact with a ring round it.
glm::vec4 Crack(glm::vec2 p, int seed)
{
    float d = std::abs(glm::length(p) - 0.2f - 0.05f * Hash(seed, 9, seed));
    const int rays = 7 + seed % 3;
    for (int k = 0; k < rays; ++k) {
        const float a = (float(k) + Hash(k, 4, seed) * 0.6f) / float(rays) * glm::two_pi<float>();
        const float len = 0.6f + 0.35f * Hash(k, 5, seed);
        const glm::vec2 mid = glm::vec2(std::cos(a + 0.2f), std::sin(a + 0.2f)) * len * 0.5f;
        const glm::vec2 end = glm::vec2(std::cos(a), std::sin(a)) * len;
        d = std::min({d, Segment(p, glm::vec2(0), mid), Segment(p, mid, end)});
    }
    const float line = Edge(d - 0.008f, 0.02f);
    return {glm::vec3(0.92f, 0.96f, 1.0f), line * 0.95f};
}

// Rust: orange-brown flaking with a dark pitted heart, inside a dark rim of lifted paint, so that it stands out of
// grey and silver paint as well as of bright.
glm::vec4 Rust(glm::vec2 p, int seed)
{
    const float n = Fbm(p * 3.5f, seed * 7 + 1);
    const float d = glm::length(p) - (0.5f + (n - 0.5f) * 0.8f);
    const float pits = Fbm(p * 12.0f, seed);
    glm::vec3 c = glm::mix(glm::vec3(0.86f, 0.42f, 0.10f), glm::vec3(0.34f, 0.13f, 0.04f),
                           glm::clamp(pits * 1.5f - 0.3f, 0.0f, 1.0f));
    const float rim = Edge(-d - 0.07f, 0.05f);
    c = glm::mix(c, glm::vec3(0.22f, 0.10f, 0.05f), rim * 0.85f);
    return {c, Edge(d, 0.08f)};
}

// Scratches: a few fine bright lines keyed across the paint, each over the dark groove it cut, so that they read
// on light paint as on dark.
glm::vec4 Scratch(glm::vec2 p, int seed)
{
    float d = 10, groove = 10;
    const glm::vec2 below{0, -0.03f};
    for (int k = 0; k < 5; ++k) {
        const float y = -0.5f + 0.25f * float(k) + 0.1f * Hash(k, 6, seed);
        const float tilt = 0.25f + 0.1f * Hash(k, 7, seed) * float(seed);
        const glm::vec2 a{-0.85f, y - tilt}, b{0.85f, y + tilt};
        d = std::min(d, Segment(p, a, b));
        groove = std::min(groove, Segment(p, a + below, b + below));
    }
    const float line = Edge(d - 0.012f, 0.02f), dark = Edge(groove - 0.018f, 0.02f);
    const glm::vec3 c = glm::mix(glm::vec3(0.20f, 0.22f, 0.26f), glm::vec3(0.95f, 0.95f, 0.93f), line);
    return {c, std::max(line, dark * 0.85f)};
}

enum class MarkKind { Mud, Droppings, Sticker, Graffiti, Grime, Crack };

// Which kind each sticker number is: cracks for the glass's cracks, mud on the wheels, and the rest in turn.
MarkKind KindOf(int index)
{
    if (index == 8 || index == 9)
        return MarkKind::Crack;
    if (index == 1 || index == 2 || index == 19 || index == 20 || index == 35 || index == 58)
        return MarkKind::Mud;
    static const MarkKind cycle[] = {MarkKind::Sticker,  MarkKind::Mud,   MarkKind::Droppings,
                                     MarkKind::Graffiti, MarkKind::Grime, MarkKind::Sticker};
    return cycle[index % 6];
}

glm::vec4 DecalPixel(int index, glm::vec2 p)
{
    switch (KindOf(index)) {
    case MarkKind::Mud: return Mud(p, index);
    case MarkKind::Droppings: return Droppings(p, index);
    case MarkKind::Sticker: return Sticker(p, index);
    case MarkKind::Graffiti: return Graffiti(p, index);
    case MarkKind::Grime: return Grime(p, index);
    case MarkKind::Crack: return Crack(p, index);
    }
    return glm::vec4(0);
}

void RegisterMark(const std::string& path, const std::function<glm::vec4(glm::vec2)>& f)
{
    Library<Material>::Register(path, [path, f] {
        auto mat = Material::CreateTransparent(glm::vec4(1), path);
        mat->SetTexture("_MainTex", Texture::CreateReadable(Draw(MarkSize, f)));
        return mat;
    });
}

} // namespace

std::shared_ptr<Material> PaintableMaterial(const char* name, float gloss)
{
    auto mat = Material::Create(nullptr, name);
    mat->SetGlossiness(gloss);
    mat->SetTexture("_PaintTex", Library<Texture>::Get("_Car/_Paint/PaintLayer_512_d"));
    return mat;
}

void RegisterPaintAssets()
{
    // The clean layer is clear throughout, so a cleared paint texture gives its memory back.
    Library<Texture>::Register("_Car/_Paint/PaintLayer_512_d", [] {
        auto img = std::make_shared<Image>();
        img->width = img->height = 512;
        img->rgba.assign(size_t(512) * 512 * 4, 0);
        return Texture::CreateReadable(img, engine::TextureFilter::Nearest);
    });
    Library<Material>::Register("_Car/_Paint/PaintMatLayer", [] {
        auto mat = Material::Create(nullptr, "PaintMatLayer");
        mat->SetTexture("_MainTex", Library<Texture>::Get("_Car/_Paint/PaintLayer_512_d"));
        return mat;
    });
    for (int k = 1; k <= DecalCount; ++k)
        RegisterMark(engine::Format("_Car/_Paint/PaintMat_Decal_{0:D3}", k),
                     [k](glm::vec2 p) { return DecalPixel(k, p); });
    for (int k = 1; k <= RustCount; ++k)
        RegisterMark(engine::Format("_Car/_Paint/PaintMat_Rust_{0:D3}", k), [k](glm::vec2 p) { return Rust(p, k); });
    for (int k = 1; k <= ScratchCount; ++k)
        RegisterMark(engine::Format("_Car/_Paint/PaintMat_Scratch_{0:D3}", k),
                     [k](glm::vec2 p) { return Scratch(p, k); });
    // The metal maps of the paint: r is how metallic, a how glossy. Higher numbers carry more flake; "_1" is the matte
    // version of each, for matte paint parts.
    for (int k = 1; k <= MetalCount; ++k)
        for (bool matte : {false, true})
            Library<Texture>::Register(engine::Format("_CarTex/CarMetal_{0:D3}{1}", k, matte ? "_1" : ""), [k, matte] {
                std::vector<uint8_t> px(size_t(32) * 32 * 4);
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x) {
                        const float flake = Hash(x, y, k) * 0.12f * float(k);
                        uint8_t* p = &px[(size_t(y) * 32 + x) * 4];
                        p[0] = p[1] = p[2] = uint8_t(glm::clamp(0.55f + flake, 0.0f, 1.0f) * 255);
                        p[3] = uint8_t((matte ? 0.22f : glm::clamp(0.85f + flake * 0.5f, 0.0f, 1.0f)) * 255);
                    }
                return Texture::Create(32, 32, engine::TextureFormat::Rgba8, px.data(), engine::TextureFilter::Linear,
                                       engine::TextureWrap::Repeat);
            });
    // The identification game's mark: a bold red ring with a tick.
    Library<Texture>::Register("_Car/check_mark_red1", [] {
        return Texture::CreateReadable(Draw(MarkSize, [](glm::vec2 p) {
            const float ring = std::abs(glm::length(p) - 0.78f) - 0.1f;
            const float tick =
                std::min(Segment(p, {-0.38f, 0.0f}, {-0.1f, -0.3f}), Segment(p, {-0.1f, -0.3f}, {0.4f, 0.35f})) - 0.09f;
            const float cover = std::max(Edge(ring, 0.05f), Edge(tick, 0.05f));
            return glm::vec4(0.92f, 0.12f, 0.1f, cover);
        }));
    });
    // Foam and water: a pale film of bubbles over the whole car, its alpha driven by the work.
    Library<Material>::Register("_Car/_Paint/PaintMat_Bubble_001", [] {
        auto mat = Material::CreateTransparent({1, 1, 1, 1}, "PaintMat_Bubble_001");
        mat->SetGlossiness(0.6f);
        mat->SetTexture("_MainTex",
                        Texture::Create(64, 64, engine::TextureFormat::Rgba8,
                                        Draw(64,
                                             [](glm::vec2 p) {
                                                 const glm::vec2 q = p * 4.0f;
                                                 const glm::vec2 cell = q - glm::floor(q) - 0.5f;
                                                 const float bubble = std::abs(glm::length(cell) - 0.3f);
                                                 const float shade = 0.82f + 0.18f * Edge(bubble - 0.05f, 0.08f);
                                                 return glm::vec4(shade, shade, std::min(1.0f, shade + 0.06f), 0.9f);
                                             })
                                            ->rgba.data(),
                                        engine::TextureFilter::Linear, engine::TextureWrap::Repeat));
        return mat;
    });
}

} // namespace content::cars
