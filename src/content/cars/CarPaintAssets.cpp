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

// A sticker with a white border and a simple white emblem on its colour: a round one with a star, a square one
// with a stripe, a round one with a ring, or a heart.
enum class Emblem { Star, Stripe, Ring, Heart };

glm::vec4 Sticker(glm::vec2 p, glm::vec3 base, Emblem emblem)
{
    float d;
    if (emblem == Emblem::Heart) {
        // Two round lobes over a point.
        const glm::vec2 q{std::abs(p.x), p.y + 0.15f};
        const float lobe = glm::length(q - glm::vec2(0.36f, 0.3f)) - 0.42f;
        const float point = std::max(q.x * 0.8f + (-q.y) * 0.6f - 0.42f, q.y - 0.35f);
        d = std::min(lobe, point);
    } else if (emblem == Emblem::Stripe) {
        d = std::max(std::abs(p.x), std::abs(p.y * 1.4f)) - 0.8f;
    } else {
        d = glm::length(p) - 0.8f;
    }
    if (d > 0.03f)
        return glm::vec4(0);
    const glm::vec3 border(0.97f);
    if (d > -0.09f)
        return {border, 1};
    glm::vec3 c = base;
    const float a = std::atan2(p.y, p.x), r = glm::length(p);
    switch (emblem) {
    case Emblem::Star:
        if (r < 0.35f + 0.18f * std::cos(5 * a))
            c = border;
        break;
    case Emblem::Stripe:
        if (std::abs(p.y - p.x * 0.3f) < 0.14f)
            c = border;
        break;
    case Emblem::Ring:
        if (std::abs(r - 0.38f) < 0.09f || r < 0.12f)
            c = border;
        break;
    case Emblem::Heart:
        if (glm::length(p - glm::vec2(-0.25f, 0.3f)) < 0.11f) // its shine
            c = border;
        break;
    }
    return {c, 1};
}

// A sprayed tag: two looping strokes with a dark outline.
glm::vec4 Graffiti(glm::vec2 p, int seed, glm::vec3 colour)
{
    float d = 10;
    glm::vec2 prev(-0.8f, 0);
    for (int k = 1; k <= 12; ++k) {
        const float t = float(k) / 12.0f;
        const glm::vec2 next(-0.8f + 1.6f * t, 0.45f * std::sin(t * 9.0f + float(seed)) * (1 - 0.3f * t));
        d = std::min(d, Segment(p, prev, next));
        prev = next;
    }
    const float stroke = Edge(d - 0.09f, 0.04f), outline = Edge(d - 0.14f, 0.04f);
    const glm::vec3 c = glm::mix(glm::vec3(0.1f), colour, stroke);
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

// A crack run long across the glass from the edge: a jagged line with short branches off it.
glm::vec4 LongCrack(glm::vec2 p, int seed)
{
    float d = 10;
    glm::vec2 prev(-0.95f, -0.55f);
    for (int k = 1; k <= 9; ++k) {
        const float t = float(k) / 9.0f;
        const glm::vec2 next(-0.95f + 1.9f * t, -0.55f + 1.1f * t + 0.12f * (Hash(k, 2, seed) - 0.5f));
        d = std::min(d, Segment(p, prev, next));
        if (k % 3 == 1) {
            const float side = k % 2 == 0 ? 1.f : -1.f;
            d = std::min(d, Segment(p, next, next + glm::vec2(-0.12f, 0.22f) * side));
        }
        prev = next;
    }
    const float line = Edge(d - 0.01f, 0.02f);
    return {glm::vec3(0.92f, 0.96f, 1.0f), line * 0.95f};
}

// Sap dripped from a tree: a few round amber drops, each with a bright glint.
glm::vec4 Sap(glm::vec2 p, int seed)
{
    float cover = 0, glint = 0;
    for (int k = 0; k < 7; ++k) {
        const glm::vec2 c(Hash(k, 1, seed) * 1.3f - 0.65f, Hash(k, 2, seed) * 1.3f - 0.65f);
        const float r = 0.1f + 0.12f * Hash(k, 3, seed);
        cover = std::max(cover, Edge(glm::length(p - c) - r, 0.04f));
        glint = std::max(glint, Edge(glm::length(p - c - glm::vec2(-r, r) * 0.4f) - r * 0.25f, 0.03f));
    }
    return {glm::mix(glm::vec3(0.80f, 0.45f, 0.05f), glm::vec3(1.0f, 0.93f, 0.7f), glint), cover * 0.92f};
}

// Tar flicked up off the road: many small black specks.
glm::vec4 Tar(glm::vec2 p, int seed)
{
    float cover = 0;
    for (int k = 0; k < 26; ++k) {
        const glm::vec2 c(Hash(k, 4, seed) * 1.7f - 0.85f, Hash(k, 5, seed) * 1.2f - 0.6f);
        cover = std::max(cover, Edge(glm::length(p - c) - 0.035f - 0.05f * Hash(k, 6, seed), 0.03f));
    }
    return {glm::vec3(0.07f, 0.07f, 0.08f), cover};
}

// A parking ticket under the wiper or stuck on: a white slip with a red head and printed lines.
glm::vec4 Ticket(glm::vec2 p)
{
    const glm::vec2 q{p.x * 0.94f - p.y * 0.34f, p.x * 0.34f + p.y * 0.94f}; // stuck on at a slant
    const float d = std::max(std::abs(q.x) - 0.45f, std::abs(q.y) - 0.75f);
    if (d > 0.02f)
        return glm::vec4(0);
    if (q.y > 0.5f)
        return {0.88f, 0.2f, 0.2f, 1};
    const bool line = q.y < 0.35f && q.y > -0.6f && std::fmod(q.y + 1.0f, 0.2f) < 0.06f && std::abs(q.x) < 0.32f;
    return {line ? glm::vec3(0.35f, 0.38f, 0.45f) : glm::vec3(0.98f, 0.97f, 0.92f), 1};
}

// A wet leaf stuck flat: a pointed green blade with its midrib and veins.
glm::vec4 Leaf(glm::vec2 p)
{
    const glm::vec2 q{p.x * 0.8f + p.y * 0.6f, -p.x * 0.6f + p.y * 0.8f};
    const float halfWidth = 0.42f * (1 - q.x * q.x / 0.81f);
    const float d = std::max(std::abs(q.y) - halfWidth, std::abs(q.x) - 0.9f);
    const float stalk = Segment(q, {-1.0f, 0}, {-0.85f, 0}) - 0.03f;
    if (std::min(d, stalk) > 0.02f)
        return glm::vec4(0);
    const bool vein =
        std::abs(q.y) < 0.025f || std::abs(std::fmod(q.x + 2.0f - std::abs(q.y) * 0.8f, 0.3f) - 0.15f) < 0.02f;
    return {vein ? glm::vec3(0.55f, 0.7f, 0.25f) : glm::vec3(0.30f, 0.55f, 0.18f), 1};
}

// Paint run down the panel: a band along the top with drips hanging from it.
glm::vec4 PaintDrips(glm::vec2 p, int seed)
{
    float d = std::abs(p.y - 0.55f) - 0.1f;
    for (int k = 0; k < 6; ++k) {
        const float x = -0.7f + 0.28f * float(k) + 0.05f * Hash(k, 7, seed);
        const float bottom = 0.3f - 0.9f * Hash(k, 8, seed);
        d = std::min({d, Segment(p, {x, 0.55f}, {x, bottom}) - 0.045f, glm::length(p - glm::vec2(x, bottom)) - 0.075f});
    }
    if (std::abs(p.x) > 0.85f)
        d = std::max(d, std::abs(p.x) - 0.85f);
    return {glm::vec3(0.55f, 0.22f, 0.78f), Edge(d, 0.03f)};
}

// A coffee cup's ring: a brown ring, darker at its rim, with a splash beside it.
glm::vec4 CoffeeRing(glm::vec2 p)
{
    const float ring = std::abs(glm::length(p - glm::vec2(-0.1f, 0)) - 0.5f) - 0.07f;
    const float splash = glm::length(p - glm::vec2(0.62f, -0.42f)) - 0.13f;
    const float d = std::min(ring, splash);
    return {glm::vec3(0.42f, 0.25f, 0.12f), Edge(d, 0.05f) * 0.9f};
}

// A face drawn in chalk: a round head with two eyes and a grin, in dusty white strokes.
glm::vec4 ChalkDoodle(glm::vec2 p, int seed)
{
    const float head = std::abs(glm::length(p) - 0.7f);
    const float eyes =
        std::min(glm::length(p - glm::vec2(-0.25f, 0.22f)), glm::length(p - glm::vec2(0.25f, 0.22f))) - 0.04f;
    const float a = std::atan2(p.y, p.x);
    const float grin = p.y < -0.05f && a < -0.5f && a > -2.64f ? std::abs(glm::length(p) - 0.4f) : 10.0f;
    const float d = std::min({head, eyes, grin}) - 0.05f;
    const float dust = 0.6f + 0.4f * Noise(p * 18.0f, seed);
    return {glm::vec3(0.97f, 0.97f, 0.94f), Edge(d, 0.04f) * dust};
}

// A thrown egg: runny white round a bright yolk.
glm::vec4 EggSplat(glm::vec2 p, int seed)
{
    const float n = Fbm(p * 3.0f, seed);
    const float white = glm::length(p * glm::vec2(1.0f, 0.8f)) - (0.62f + (n - 0.5f) * 0.45f);
    const float yolk = glm::length(p - glm::vec2(0.08f, 0.05f)) - 0.24f;
    const glm::vec3 c = yolk < 0 ? glm::vec3(1.0f, 0.72f, 0.08f) : glm::vec3(0.98f, 0.96f, 0.82f);
    return {c, std::max(Edge(white, 0.05f) * 0.85f, Edge(yolk, 0.03f))};
}

// Where tape was pulled off: two crossed strips of tacky beige with torn ends.
glm::vec4 TapeMarks(glm::vec2 p, int seed)
{
    float d = 10;
    for (float tilt : {0.45f, -0.55f}) {
        const glm::vec2 along = glm::normalize(glm::vec2(1, tilt));
        const float t = glm::dot(p, along), side = std::abs(glm::dot(p, glm::vec2(-along.y, along.x)));
        const float ragged = 0.72f + 0.08f * Noise(glm::vec2(side * 20.0f, tilt * 9.0f), seed);
        d = std::min(d, std::max(side - 0.14f, std::abs(t) - ragged));
    }
    return {glm::vec3(0.86f, 0.78f, 0.58f), Edge(d, 0.03f) * 0.95f};
}

// Hard water dried on: pale runs down from a line of drops.
glm::vec4 WaterStreaks(glm::vec2 p, int seed)
{
    float cover = 0;
    for (int k = 0; k < 7; ++k) {
        const float x = -0.75f + 0.25f * float(k) + 0.06f * Hash(k, 9, seed);
        const float top = 0.6f - 0.2f * Hash(k, 10, seed), bottom = -0.2f - 0.6f * Hash(k, 11, seed);
        cover = std::max(cover, Edge(Segment(p, {x, top}, {x + 0.03f, bottom}) - 0.03f, 0.04f) * 0.8f);
        cover = std::max(cover, Edge(glm::length(p - glm::vec2(x, top)) - 0.07f, 0.03f));
    }
    return {glm::vec3(0.93f, 0.95f, 0.97f), cover * 0.85f};
}

// Oil smeared on: a dark patch with a rainbow sheen through it.
glm::vec4 OilSmear(glm::vec2 p, int seed)
{
    const float n = Fbm(p * 2.5f, seed);
    const float d = glm::length(p * glm::vec2(0.8f, 1.2f)) - (0.6f + (n - 0.5f) * 0.5f);
    const float band = 0.5f + 0.5f * std::sin(n * 22.0f);
    const glm::vec3 sheen = glm::mix(glm::vec3(0.25f, 0.15f, 0.45f), glm::vec3(0.15f, 0.45f, 0.4f), band);
    return {glm::mix(glm::vec3(0.06f, 0.06f, 0.07f), sheen, 0.45f * Fbm(p * 6.0f, seed + 3)), Edge(d, 0.05f) * 0.95f};
}

// Lines keyed into the paint, each a bright scratch over the dark groove it cut.
glm::vec4 Keyed(const std::function<float(glm::vec2)>& distance, glm::vec2 p, float width)
{
    const float line = Edge(distance(p) - width, 0.02f);
    const float dark = Edge(distance(p + glm::vec2(0, 0.03f)) - width * 1.5f, 0.02f);
    const glm::vec3 c = glm::mix(glm::vec3(0.20f, 0.22f, 0.26f), glm::vec3(0.95f, 0.95f, 0.93f), line);
    return {c, std::max(line, dark * 0.85f)};
}

enum class ScratchShape { Key, Scuffs, Swirls, Zigzag, Claw, Kerb };

glm::vec4 ScratchMark(glm::vec2 p, ScratchShape shape, int seed)
{
    switch (shape) {
    case ScratchShape::Key: // one long wavering line, end to end
        return Keyed(
            [](glm::vec2 q) {
                return std::abs(q.y - 0.15f * std::sin(q.x * 4.0f)) + std::max(0.0f, std::abs(q.x) - 0.9f);
            },
            p, 0.018f);
    case ScratchShape::Scuffs: // a patch of short strokes every which way
        return Keyed(
            [seed](glm::vec2 q) {
                float d = 10;
                for (int k = 0; k < 14; ++k) {
                    const glm::vec2 c(Hash(k, 12, seed) * 1.2f - 0.6f, Hash(k, 13, seed) * 1.2f - 0.6f);
                    const float a = Hash(k, 14, seed) * 3.0f;
                    const glm::vec2 dir(std::cos(a) * 0.22f, std::sin(a) * 0.22f);
                    d = std::min(d, Segment(q, c - dir, c + dir));
                }
                return d;
            },
            p, 0.012f);
    case ScratchShape::Swirls: // rings rubbed round by a dirty cloth
        return Keyed(
            [](glm::vec2 q) {
                const float r = glm::length(q);
                return r > 0.85f ? 10.0f : std::abs(std::fmod(r + 0.05f, 0.2f) - 0.1f);
            },
            p, 0.012f);
    case ScratchShape::Zigzag:
        return Keyed(
            [](glm::vec2 q) {
                float d = 10;
                for (int k = 0; k < 6; ++k)
                    d = std::min(d, Segment(q, {-0.85f + 0.3f * float(k), k % 2 ? 0.35f : -0.35f},
                                            {-0.55f + 0.3f * float(k), k % 2 ? -0.35f : 0.35f}));
                return d;
            },
            p, 0.02f);
    case ScratchShape::Claw: // three deep parallel rakes
        return Keyed(
            [](glm::vec2 q) {
                float d = 10;
                for (int k = -1; k <= 1; ++k)
                    d = std::min(d, std::abs(q.y - 0.28f * float(k) - 0.25f * q.x * q.x) +
                                        std::max(0.0f, std::abs(q.x) - 0.8f));
                return d;
            },
            p, 0.035f);
    case ScratchShape::Kerb: // a scraped arc round the rim's edge
        return Keyed(
            [](glm::vec2 q) {
                const float a = std::atan2(q.y, q.x);
                return a < 0.2f || a > 2.6f ? 10.0f : std::abs(glm::length(q) - 0.78f) - 0.05f * std::sin(a * 30.0f);
            },
            p, 0.05f);
    }
    return glm::vec4(0);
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

// Each mark number's look. The numbers that one place of the car uses each look different, and each defect's name
// says which it is, so that two marks side by side on a door are told apart by eye.
glm::vec4 DecalPixel(int index, glm::vec2 p)
{
    switch (DecalLookOf(index)) {
    case DecalLook::Mud: return Mud(p, index);
    case DecalLook::BirdDroppings: return Droppings(p, index);
    case DecalLook::Grime: return Grime(p, index);
    case DecalLook::Sap: return Sap(p, index);
    case DecalLook::Tar: return Tar(p, index);
    case DecalLook::RedGraffiti: return Graffiti(p, index, {0.92f, 0.18f, 0.2f});
    case DecalLook::BlueGraffiti: return Graffiti(p, index, {0.2f, 0.55f, 0.95f});
    case DecalLook::GreenGraffiti: return Graffiti(p, index, {0.5f, 0.88f, 0.2f});
    case DecalLook::StarSticker: return Sticker(p, {0.98f, 0.72f, 0.1f}, Emblem::Star);
    case DecalLook::StripedSticker: return Sticker(p, {0.15f, 0.45f, 0.85f}, Emblem::Stripe);
    case DecalLook::TargetSticker: return Sticker(p, {0.9f, 0.2f, 0.2f}, Emblem::Ring);
    case DecalLook::HeartSticker: return Sticker(p, {0.95f, 0.42f, 0.66f}, Emblem::Heart);
    case DecalLook::Ticket: return Ticket(p);
    case DecalLook::Leaf: return Leaf(p);
    case DecalLook::PaintDrips: return PaintDrips(p, index);
    case DecalLook::CoffeeRing: return CoffeeRing(p);
    case DecalLook::ChalkDoodle: return ChalkDoodle(p, index);
    case DecalLook::EggSplat: return EggSplat(p, index);
    case DecalLook::TapeMarks: return TapeMarks(p, index);
    case DecalLook::WaterStreaks: return WaterStreaks(p, index);
    case DecalLook::OilSmear: return OilSmear(p, index);
    case DecalLook::ChipCrack: return Crack(p, index);
    case DecalLook::LongCrack: return LongCrack(p, index);
    case DecalLook::KeyScratch: return ScratchMark(p, ScratchShape::Key, index);
    case DecalLook::Scuffs: return ScratchMark(p, ScratchShape::Scuffs, index);
    case DecalLook::Swirls: return ScratchMark(p, ScratchShape::Swirls, index);
    case DecalLook::ZigzagScratch: return ScratchMark(p, ScratchShape::Zigzag, index);
    case DecalLook::ClawMarks: return ScratchMark(p, ScratchShape::Claw, index);
    case DecalLook::KerbScuff: return ScratchMark(p, ScratchShape::Kerb, index);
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

DecalLook DecalLookOf(int index)
{
    using L = DecalLook;
    // By mark number, 1 to DecalCount; where a number serves several places, its look is one none of them repeats.
    static const L looks[DecalCount + 1] = {
        L::Mud, // (none)
        L::Mud,
        L::BirdDroppings,
        L::BirdDroppings,
        L::Sap,
        L::Leaf, // 1-5
        L::Mud,
        L::Grime,
        L::ChipCrack,
        L::LongCrack,
        L::Grime, // 6-10
        L::BirdDroppings,
        L::Sap,
        L::Mud,
        L::Grime,
        L::BirdDroppings, // 11-15
        L::StarSticker,
        L::Grime,
        L::Sap,
        L::Mud,
        L::Grime, // 16-20
        L::Mud,
        L::Tar,
        L::Mud,
        L::BirdDroppings,
        L::StarSticker, // 21-25
        L::RedGraffiti,
        L::Grime,
        L::Sap,
        L::Tar,
        L::BlueGraffiti, // 26-30
        L::BlueGraffiti,
        L::GreenGraffiti,
        L::StripedSticker,
        L::StripedSticker,
        L::KerbScuff, // 31-35
        L::OilSmear,
        L::Grime,
        L::Leaf,
        L::TargetSticker,
        L::StarSticker, // 36-40
        L::Grime,
        L::WaterStreaks,
        L::GreenGraffiti,
        L::HeartSticker,
        L::Ticket, // 41-45
        L::Tar,
        L::Leaf,
        L::WaterStreaks,
        L::KeyScratch,
        L::Scuffs, // 46-50
        L::Swirls,
        L::ZigzagScratch,
        L::ChalkDoodle,
        L::PaintDrips,
        L::ClawMarks, // 51-55
        L::Mud,
        L::HeartSticker,
        L::Tar,
        L::CoffeeRing,
        L::ChalkDoodle, // 56-60
        L::EggSplat,
        L::TapeMarks, // 61-62
    };
    return index >= 1 && index <= DecalCount ? looks[index] : L::Mud;
}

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
