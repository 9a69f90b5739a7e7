// The twenty props that turn up at the storage lot: old car parts and the odds and ends of a garage, each a small
// model that never moves, in bright paint, worn chrome, leather and wood.

#include "content/props/PropModels.h"

#include "engine/render/MeshKit.h"

#include <cmath>

namespace content::props {
namespace {

using engine::MeshBuilder;
namespace meshkit = engine::meshkit;

const glm::vec4 Chrome = Hex("#D5DEE8"), ChromeDark = Hex("#9AA8BA"), Rubber = Hex("#2E3440"), Ink = Hex("#24324A");
const glm::vec4 Rust = Hex("#B5652E"), Brass = Hex("#E0A93B"), BrassDark = Hex("#B07F22");
const glm::vec4 Leather = Hex("#8A4B2A"), LeatherLight = Hex("#B8713F"), Walnut = Hex("#9A5B2E");
const glm::vec4 Red = Hex("#F0524F"), Cream = Hex("#FFF8EA"), Paper = Hex("#F1E4C8"), Glass = Hex("#7FC4E0");
const glm::vec4 Yellow = Hex("#FFB627"), Green = Hex("#4FA35A"), Blue = Hex("#2F8FE8");

// A rounded rectangle's outline in the xy plane.
std::vector<P> RoundedRect(P size, float radius, int steps = 4)
{
    std::vector<P> out;
    const P c[4] = {{size.x / 2 - radius, size.y / 2 - radius},
                    {-size.x / 2 + radius, size.y / 2 - radius},
                    {-size.x / 2 + radius, -size.y / 2 + radius},
                    {size.x / 2 - radius, -size.y / 2 + radius}};
    for (int q = 0; q < 4; ++q)
        for (int k = 0; k <= steps; ++k) {
            const float a = Pi / 2 * (float(q) + float(k) / float(steps));
            out.push_back(c[q] + radius * P(std::cos(a), std::sin(a)));
        }
    return out;
}

// A tyre-less wheel rim standing on its edge, its dish towards the viewer, with a little rust.
Look OldRim()
{
    Look l;
    const float r = 0.17f;
    // Outer lip, barrel, the dish and the hub cap, turned about the axle.
    Turned(l.shiny,
           {{r, -0.05f},
            {r + 0.012f, -0.045f},
            {r + 0.012f, -0.035f},
            {r - 0.01f, -0.03f},
            {r - 0.01f, 0.03f},
            {r + 0.012f, 0.035f},
            {r + 0.012f, 0.045f},
            {r, 0.05f},
            {r - 0.03f, 0.045f},
            {0.05f, 0.01f},
            {0.045f, 0.03f},
            {0.02f, 0.04f},
            {0, 0.04f}},
           {0, 0.07f, 0}, Chrome, {-90, 0, 0}, 32);
    // Five spokes from the hub to the barrel, and the wheel nuts.
    for (int k = 0; k < 5; ++k) {
        const float a = 2 * Pi * float(k) / 5;
        const V dir{std::sin(a), std::cos(a), 0};
        Box(l.shiny, {0.03f, 0.1f, 0.012f}, V(0, 0.07f, -0.02f) + dir * 0.1f, ChromeDark, 0.005f,
            {0, 0, -glm::degrees(a)});
        Rod(l.satin, 0.008f, 0.015f, V(0, 0.07f, -0.04f) + dir * 0.03f, Ink, {-90, 0, 0}, 6);
    }
    for (auto [x, y, s] : {std::tuple{0.1f, 0.16f, 1.0f}, {-0.12f, -0.01f, 0.8f}, {0.05f, -0.06f, 0.6f}})
        Ball(l.matt, 0.02f * s, {x, y, -0.048f}, Rust, {1.4f, 1, 0.3f});
    return l;
}

// A brass horn: a rubber bulb, a coiled tube and a flared bell, on a little wooden mount.
Look BrassHorn()
{
    Look l;
    Box(l.matt, {0.22f, 0.03f, 0.1f}, {0, Base + 0.015f, 0}, Walnut, 0.01f);
    Box(l.satin, {0.03f, 0.05f, 0.03f}, {-0.04f, Base + 0.05f, 0}, BrassDark, 0.004f);
    std::vector<V> coil;
    for (int k = 0; k <= 24; ++k) {
        const float t = float(k) / 24, a = t * 2 * Pi * 1.1f;
        coil.push_back({-0.12f + t * 0.2f, 0.05f + 0.05f * std::sin(a), 0.05f * std::cos(a) - 0.05f * (1 - t)});
    }
    Tube(l.shiny, coil, 0.011f, Brass, 10);
    // The bell opens towards the front right.
    Turned(l.shiny, {{0.012f, 0}, {0.02f, 0.05f}, {0.045f, 0.09f}, {0.07f, 0.105f}, {0.066f, 0.11f}, {0.04f, 0.1f}},
           coil.back(), Brass, {0, 0, -90}, 24);
    Ball(l.matt, 0.05f, coil.front() + V(-0.045f, 0, 0), Rubber, {1.2f, 1, 1});
    Rod(l.satin, 0.014f, 0.03f, coil.front() + V(-0.01f, 0, 0), BrassDark, {0, 0, 90}, 10);
    return l;
}

// A chrome-faced car radio with a glowing tuning strip, two knobs and a row of ivory push buttons.
Look OldRadio()
{
    Look l;
    Box(l.matt, {0.34f, 0.15f, 0.16f}, {0, Base + 0.075f, 0.01f}, Hex("#3A4454"), 0.02f);
    Box(l.shiny, {0.36f, 0.16f, 0.02f}, {0, Base + 0.08f, -0.075f}, Chrome, 0.012f);
    // The speaker's grille: slots across the left half.
    Box(l.matt, {0.12f, 0.09f, 0.006f}, {-0.1f, Base + 0.09f, -0.087f}, Hex("#5C6B84"), 0.004f);
    for (int k = 0; k < 6; ++k)
        Box(l.shiny, {0.11f, 0.006f, 0.004f}, {-0.1f, Base + 0.055f + float(k) * 0.014f, -0.091f}, ChromeDark, 0);
    // The tuning strip with its scale and needle.
    Box(l.shiny, {0.16f, 0.04f, 0.006f}, {0.07f, Base + 0.125f, -0.087f}, Hex("#FFE8A8"), 0.004f);
    for (int k = 0; k < 9; ++k)
        Box(l.matt, {0.003f, k % 2 ? 0.01f : 0.018f, 0.002f}, {0.005f + float(k) * 0.016f, Base + 0.13f, -0.091f}, Ink,
            0);
    Box(l.matt, {0.004f, 0.034f, 0.003f}, {0.09f, Base + 0.125f, -0.092f}, Red, 0);
    for (int k = 0; k < 5; ++k)
        Box(l.satin, {0.022f, 0.022f, 0.018f}, {0.013f + float(k) * 0.029f, Base + 0.065f, -0.09f}, Cream, 0.004f);
    for (float x : {-0.175f, 0.175f}) {
        Disc(l.satin, 0.024f, 0.02f, {x, Base + 0.08f, -0.09f}, Hex("#E8DCC4"), 16);
        Disc(l.shiny, 0.012f, 0.01f, {x, Base + 0.08f, -0.101f}, Chrome, 12);
    }
    return l;
}

// A leather-rimmed steering wheel with three chrome spokes and a horn button, leaning back on its column.
Look LeatherWheel()
{
    Look l;
    const V centre{0, 0.07f, 0};
    const V tilt{-25, 0, 0};
    const glm::mat4 lean = At(centre, tilt);
    MeshBuilder rim;
    Ring(rim, 0.15f, 0.03f, V(0), Leather, {}, 40);
    // Stitching round the rim's front.
    for (int k = 0; k < 30; ++k) {
        const float a = 2 * Pi * float(k) / 30;
        Box(rim, {0.006f, 0.002f, 0.002f}, {0.15f * std::sin(a), 0.15f * std::cos(a), -0.015f}, LeatherLight, 0,
            {0, 0, -glm::degrees(a)});
    }
    l.satin.Append(rim, lean);
    MeshBuilder spokes;
    for (float a : {90.0f, 270.0f, 180.0f}) {
        const float r = glm::radians(a);
        Box(spokes, {0.026f, 0.13f, 0.01f}, V(std::sin(r), std::cos(r), 0) * 0.08f, ChromeDark, 0.004f, {0, 0, -a});
    }
    Disc(spokes, 0.045f, 0.03f, {0, 0, -0.005f}, Ink, 20);
    Disc(spokes, 0.03f, 0.01f, {0, 0, -0.022f}, Red, 16);
    l.shiny.Append(spokes, lean);
    // The column behind the hub, down to the stand.
    Rod(l.matt, 0.018f, 0.14f, V(0, 0.0f, 0.07f), Ink, {-25, 0, 0}, 10);
    Box(l.matt, {0.1f, 0.02f, 0.08f}, {0, Base + 0.01f, 0.1f}, Ink, 0.006f);
    return l;
}

// A round chrome wing mirror on its arm and foot.
Look RetroMirror()
{
    Look l;
    const V head{0.02f, 0.09f, 0};
    Turned(l.shiny, {{0, 0.03f}, {0.07f, 0.028f}, {0.095f, 0.015f}, {0.1f, 0}, {0.092f, -0.008f}}, head, Chrome,
           {90, -20, 0}, 32);
    Turned(l.shiny, {{0.088f, -0.008f}, {0, -0.01f}}, head, Hex("#CFEAF6"), {90, -20, 0}, 32);
    Ring(l.shiny, 0.094f, 0.012f, head + V(0, 0, -0.002f), Chrome, {0, -20, 0}, 32);
    // A streak of sky across the glass.
    Box(l.shiny, {0.02f, 0.11f, 0.002f}, head + V(-0.02f, 0.0f, -0.012f), Cream, 0, {0, -20, 30});
    Tube(l.shiny, {{0.02f, 0.05f, 0.03f}, {0.0f, -0.01f, 0.05f}, {-0.06f, Base + 0.03f, 0.05f}}, 0.013f, ChromeDark,
         10);
    Box(l.matt, {0.1f, 0.024f, 0.07f}, {-0.08f, Base + 0.012f, 0.05f}, Ink, 0.008f);
    return l;
}

// A round fog lamp: black shell, chrome bezel and a ribbed amber lens, on its bracket.
Look FogLamp()
{
    Look l;
    const V at{0, 0.06f, 0};
    Turned(l.satin, {{0, 0.09f}, {0.07f, 0.07f}, {0.11f, 0.02f}, {0.115f, 0}}, at, Ink, {90, 0, 0}, 32);
    Ring(l.shiny, 0.112f, 0.018f, at + V(0, 0, -0.002f), Chrome, {}, 32);
    Turned(l.shiny, {{0.105f, 0}, {0.08f, -0.014f}, {0, -0.02f}}, at, Yellow, {90, 0, 0}, 32);
    for (int k = -3; k <= 3; ++k)
        Box(l.shiny, {0.004f, 0.17f - float(std::abs(k)) * 0.02f, 0.004f}, at + V(float(k) * 0.026f, 0, -0.018f),
            Hex("#FFD46B"), 0);
    // The bracket and its foot.
    Box(l.satin, {0.03f, 0.09f, 0.02f}, {0, Base + 0.04f, 0.05f}, ChromeDark, 0.006f);
    Box(l.satin, {0.12f, 0.02f, 0.07f}, {0, Base + 0.01f, 0.05f}, ChromeDark, 0.006f);
    return l;
}

// A red bucket seat with black bolsters, a white stripe and the slots for a harness.
Look RacingSeat()
{
    Look l;
    const glm::vec4 Dark = Hex("#2E3440");
    // The cushion, the back leaning back, and the bolsters along both.
    Box(l.satin, {0.22f, 0.05f, 0.2f}, {0, Base + 0.06f, -0.02f}, Red, 0.02f);
    Box(l.satin, {0.22f, 0.3f, 0.05f}, {0, 0.11f, 0.09f}, Red, 0.02f, {-12, 0, 0});
    for (float x : {-0.12f, 0.12f}) {
        Box(l.satin, {0.05f, 0.08f, 0.22f}, {x, Base + 0.08f, -0.02f}, Dark, 0.02f);
        Box(l.satin, {0.05f, 0.26f, 0.08f}, {x, 0.1f, 0.08f}, Dark, 0.02f, {-12, 0, 0});
    }
    Box(l.matt, {0.04f, 0.28f, 0.004f}, {0, 0.11f, 0.064f}, Cream, 0, {-12, 0, 0});
    for (float x : {-0.05f, 0.05f})
        Box(l.matt, {0.03f, 0.05f, 0.06f}, {x, 0.22f, 0.11f}, Dark, 0.01f, {-12, 0, 0});
    Box(l.satin, {0.2f, 0.02f, 0.2f}, {0, Base + 0.01f, -0.01f}, ChromeDark, 0.006f);
    return l;
}

// A maker's badge: chrome wings round a round blue enamel centre with a star, on a small stand.
Look Badge()
{
    Look l;
    const V at{0, 0.08f, 0};
    std::vector<P> wing{{0.05f, 0.025f},  {0.17f, 0.06f},  {0.16f, 0.035f}, {0.14f, 0.015f},
                        {0.12f, -0.005f}, {0.09f, -0.02f}, {0.05f, -0.025f}};
    for (float side : {-1.0f, 1.0f}) {
        std::vector<P> w;
        for (P p : wing)
            w.push_back({p.x * side, p.y});
        Plate(l.shiny, w, 0.016f, at, Chrome, 0.004f);
        for (int k = 0; k < 3; ++k)
            Box(l.shiny, {0.07f - float(k) * 0.015f, 0.004f, 0.004f},
                at + V(side * (0.1f + float(k) * 0.008f), 0.02f - float(k) * 0.015f, -0.011f), ChromeDark, 0);
    }
    Ring(l.shiny, 0.058f, 0.016f, at, Chrome, {}, 32);
    Disc(l.shiny, 0.052f, 0.014f, at, Blue, 32);
    std::vector<P> star;
    for (int k = 0; k < 10; ++k)
        star.push_back(Circle(k % 2 ? 0.014f : 0.034f, 10)[k]);
    Plate(l.shiny, star, 0.006f, at + V(0, 0, -0.009f), Yellow, 0.001f);
    Box(l.matt, {0.012f, 0.1f, 0.012f}, {0, Base + 0.07f, 0.02f}, Ink, 0.004f);
    Box(l.matt, {0.1f, 0.02f, 0.07f}, {0, Base + 0.01f, 0.02f}, Ink, 0.008f);
    return l;
}

// A chrome grille: a rounded frame, upright bars and a badge in the middle, standing on its foot.
Look ChromeGrille()
{
    Look l;
    const V at{0, 0.06f, 0};
    const std::vector<P> frame = RoundedRect({0.36f, 0.18f}, 0.05f);
    Plate(l.shiny, frame, 0.03f, at + V(0, 0, 0.01f), Chrome, 0.008f);
    Plate(l.matt, RoundedRect({0.32f, 0.14f}, 0.035f), 0.01f, at + V(0, 0, -0.004f), Hex("#1E2736"), 0.002f);
    for (int k = -7; k <= 7; ++k)
        Box(l.shiny, {0.008f, 0.135f - float(std::abs(k) > 5) * 0.03f, 0.02f}, at + V(float(k) * 0.02f, 0, -0.01f),
            Chrome, 0.002f);
    Box(l.shiny, {0.3f, 0.01f, 0.02f}, at + V(0, 0, -0.012f), ChromeDark, 0.002f);
    Disc(l.shiny, 0.028f, 0.012f, at + V(0, 0, -0.022f), Red, 20);
    Box(l.matt, {0.26f, 0.02f, 0.06f}, {0, Base + 0.01f, 0.01f}, Ink, 0.008f);
    return l;
}

// A turned walnut gear knob with the gate pattern on its crown, on its leather boot and plate.
Look GearKnob()
{
    Look l;
    Box(l.satin, {0.16f, 0.02f, 0.16f}, {0, Base + 0.01f, 0}, ChromeDark, 0.008f);
    // The boot's folds, wider at the bottom.
    Turned(l.satin,
           {{0.07f, 0},
            {0.072f, 0.015f},
            {0.058f, 0.03f},
            {0.06f, 0.045f},
            {0.045f, 0.06f},
            {0.046f, 0.075f},
            {0.03f, 0.09f},
            {0.02f, 0.1f}},
           {0, Base + 0.02f, 0}, Leather, {}, 20);
    Rod(l.shiny, 0.012f, 0.08f, {0, Base + 0.15f, 0}, Chrome, {}, 10);
    Turned(l.satin, {{0.012f, 0}, {0.035f, 0.01f}, {0.06f, 0.04f}, {0.065f, 0.07f}, {0.05f, 0.1f}, {0, 0.112f}},
           {0, Base + 0.17f, 0}, Walnut, {}, 24);
    // The gate: three slots and a bar across, inlaid in brass.
    const float top = Base + 0.28f;
    for (float x : {-0.02f, 0.0f, 0.02f})
        Box(l.shiny, {0.005f, 0.003f, 0.04f}, {x, top, 0}, Brass, 0);
    Box(l.shiny, {0.045f, 0.003f, 0.005f}, {0, top + 0.001f, 0}, Brass, 0);
    return l;
}

// The raised strokes of a digit on a plate, as on a seven-part display.
void Digit(MeshBuilder& b, int digit, V at, float h, glm::vec4 colour)
{
    static const int parts[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float w = h * 0.55f, t = h * 0.14f;
    const struct {
        V at;
        bool across;
    } strokes[7] = {{{0, h / 2, 0}, true},  {{w / 2, h / 4, 0}, false},   {{w / 2, -h / 4, 0}, false},
                    {{0, -h / 2, 0}, true}, {{-w / 2, -h / 4, 0}, false}, {{-w / 2, h / 4, 0}, false},
                    {{0, 0, 0}, true}};
    for (int k = 0; k < 7; ++k)
        if (parts[digit] & (1 << k))
            Box(b, strokes[k].across ? V(w, t, 0.006f) : V(t, h / 2, 0.006f), at + strokes[k].at, colour, 0.002f);
}

// An old enamelled number plate, slightly bent, with its bolts and a patch of rust, leaning on a stand.
Look OldPlate()
{
    Look l;
    const glm::mat4 lean = At({0, 0.04f, 0}, {-12, 0, 3});
    MeshBuilder plate;
    Plate(plate, RoundedRect({0.38f, 0.12f}, 0.015f), 0.01f, V(0), Yellow, 0.003f);
    Plate(plate, RoundedRect({0.36f, 0.1f}, 0.01f), 0.004f, V(0, 0, -0.006f), Ink, 0.001f);
    Plate(plate, RoundedRect({0.35f, 0.09f}, 0.008f), 0.004f, V(0, 0, -0.008f), Yellow, 0.001f);
    const int text[] = {6, 2, -1, 1, 0, 5, 8};
    for (int k = 0; k < 7; ++k)
        if (text[k] >= 0)
            Digit(plate, text[k], {-0.135f + float(k) * 0.045f, 0, -0.012f}, 0.06f, Ink);
    for (float x : {-0.16f, 0.16f})
        Disc(plate, 0.008f, 0.006f, {x, 0.0f, -0.012f}, ChromeDark, 8);
    Ball(plate, 0.025f, {0.13f, -0.035f, -0.01f}, Rust, {1.6f, 0.8f, 0.2f});
    l.satin.Append(plate, lean);
    Box(l.matt, {0.3f, 0.02f, 0.08f}, {0, Base + 0.01f, 0.04f}, Walnut, 0.008f);
    return l;
}

// A ribbed oil drum in green with a cream band, its bungs on top and a drop on the band.
Look OilDrum()
{
    Look l;
    const float r = 0.11f, h = 0.3f;
    std::vector<P> profile{{0, 0}, {r - 0.006f, 0}, {r, 0.008f}};
    for (float y : {h / 3, 2 * h / 3}) {
        profile.push_back({r, y - 0.012f});
        profile.push_back({r + 0.008f, y});
        profile.push_back({r, y + 0.012f});
    }
    profile.insert(profile.end(), {{r, h - 0.008f}, {r - 0.006f, h}, {r - 0.012f, h + 0.004f}, {0, h}});
    Turned(l.satin, profile, {0, Base, 0}, Hex("#3E9A5A"), {}, 28);
    Turned(l.matt, {{r + 0.002f, 0}, {r + 0.002f, 0.07f}}, {0, Base + 0.115f, 0}, Cream, {}, 28);
    // An amber drop on the band, and the bungs.
    Ball(l.shiny, 0.022f, {0, Base + 0.145f, -r - 0.004f}, Yellow, {0.8f, 1, 0.35f});
    Box(l.shiny, {0.02f, 0.02f, 0.01f}, {0, Base + 0.168f, -r - 0.003f}, Yellow, 0.004f, {0, 0, 45});
    Rod(l.satin, 0.018f, 0.012f, {0.05f, Base + h + 0.006f, 0.02f}, ChromeDark, {}, 12);
    Rod(l.satin, 0.012f, 0.012f, {-0.05f, Base + h + 0.006f, -0.02f}, ChromeDark, {}, 10);
    return l;
}

// A red scissor jack: four arms in a diamond round the screw, a saddle on top, a crank at the side.
Look Jack()
{
    Look l;
    Box(l.satin, {0.3f, 0.02f, 0.1f}, {0, Base + 0.01f, 0}, Hex("#3A4454"), 0.006f);
    const float low = Base + 0.03f, mid = Base + 0.11f, high = Base + 0.19f, half = 0.12f;
    for (float z : {-0.03f, 0.03f})
        for (auto [x0, y0, x1, y1] : {std::tuple{0.0f, low, -half, mid},
                                      {0.0f, low, half, mid},
                                      {-half, mid, 0.0f, high},
                                      {half, mid, 0.0f, high}}) {
            const float len = std::hypot(x1 - x0, y1 - y0), a = glm::degrees(std::atan2(y1 - y0, x1 - x0));
            Box(l.satin, {len, 0.026f, 0.012f}, {(x0 + x1) / 2, (y0 + y1) / 2, z}, Red, 0.005f, {0, 0, a});
        }
    Rod(l.shiny, 0.01f, 0.3f, {0, mid, 0}, Chrome, {0, 0, 90}, 10);
    for (float x : {-half, half})
        Rod(l.satin, 0.018f, 0.09f, {x, mid, 0}, ChromeDark, {90, 0, 0}, 10);
    Box(l.satin, {0.12f, 0.02f, 0.08f}, {0, high + 0.01f, 0}, Hex("#3A4454"), 0.006f);
    // The crank.
    Tube(l.shiny, {{0.15f, mid, 0}, {0.19f, mid, 0}, {0.19f, mid - 0.06f, 0}, {0.19f, mid - 0.06f, -0.05f}}, 0.007f,
         Chrome, 8);
    Rod(l.matt, 0.012f, 0.04f, {0.19f, mid - 0.06f, -0.06f}, Ink, {90, 0, 0}, 10);
    return l;
}

// One open-ended spanner of `size`, lying along x in the xz plane, its jaws at +x.
void Spanner(MeshBuilder& b, float size, V at, float yaw)
{
    const glm::mat4 m = At(at, {0, yaw, 0});
    MeshBuilder s;
    Box(s, {size * 5, 0.008f, size * 0.7f}, V(0), Chrome, 0.003f);
    // The jaw at one end, a ring at the other.
    const std::vector<P> jaw{{0, -size * 0.8f},           {size * 1.3f, -size * 0.9f},
                             {size * 1.6f, -size * 0.5f}, {size * 0.8f, -size * 0.35f},
                             {size * 0.8f, size * 0.35f}, {size * 1.6f, size * 0.5f},
                             {size * 1.3f, size * 0.9f},  {0, size * 0.8f}};
    Plate(s, jaw, 0.01f, V(0), Chrome, 0.002f, {90, 0, 0});
    s.Transform(At({size * 2.4f, 0, 0}));
    Ring(s, size * 0.45f, size * 0.4f, {-size * 2.6f, 0, 0}, Chrome, {90, 0, 0}, 16);
    b.Append(s, m);
}

// A rack of spanners from small to large in a red tray that leans back on its foot.
Look SpannerSet()
{
    Look l;
    const glm::mat4 lean = At({0, 0.03f, 0.02f}, {-62, 0, 0});
    MeshBuilder rack;
    Box(rack, {0.36f, 0.03f, 0.26f}, V(0), Red, 0.012f);
    Box(rack, {0.33f, 0.006f, 0.23f}, {0, 0.016f, 0}, Ink, 0.002f);
    MeshBuilder tools;
    for (int k = 0; k < 4; ++k)
        Spanner(tools, 0.026f + float(k) * 0.005f, {0, 0.026f, -0.08f + float(k) * 0.055f}, float(k % 2) * 180);
    l.satin.Append(rack, lean);
    l.shiny.Append(tools, lean);
    Box(l.satin, {0.3f, 0.025f, 0.12f}, {0, Base + 0.0125f, 0.04f}, Hex("#3A4454"), 0.008f);
    return l;
}

// A little pine-tree scent card on its string, hanging from a ring.
Look CarScent()
{
    Look l;
    std::vector<P> tree{{0, 0.2f},        {0.05f, 0.14f},   {0.03f, 0.14f},   {0.075f, 0.08f},   {0.045f, 0.08f},
                        {0.095f, 0.01f},  {0.018f, 0.01f},  {0.018f, -0.03f}, {-0.018f, -0.03f}, {-0.018f, 0.01f},
                        {-0.095f, 0.01f}, {-0.045f, 0.08f}, {-0.075f, 0.08f}, {-0.03f, 0.14f},   {-0.05f, 0.14f}};
    Plate(l.matt, tree, 0.008f, {0, Base + 0.03f, 0}, Hex("#4CC24A"), 0.002f, {0, 0, 5});
    Box(l.matt, {0.12f, 0.025f, 0.003f}, {0.004f, Base + 0.085f, -0.005f}, Cream, 0.001f, {0, 0, 5});
    Tube(l.matt, {{-0.012f, Base + 0.23f, 0}, {-0.02f, Base + 0.3f, 0}, {0, Base + 0.33f, 0}}, 0.002f, Cream, 5);
    Ring(l.shiny, 0.016f, 0.005f, {0, Base + 0.345f, 0}, Chrome, {0, 90, 0}, 16);
    return l;
}

// A road map folded in three, standing open in a zigzag, with roads, a river, a wood and a red cross.
Look OldMap()
{
    Look l;
    const float w = 0.12f, h = 0.26f;
    for (int k = 0; k < 3; ++k) {
        const float yaw = k == 1 ? -28.0f : 28.0f;
        const V at{(float(k) - 1) * w * 0.9f, Base + h / 2, k == 1 ? 0.02f : -0.01f};
        MeshBuilder panel;
        Box(panel, {w, h, 0.004f}, V(0), Paper, 0.001f);
        Box(panel, {w * 0.7f, 0.012f, 0.002f}, {0, 0.05f - float(k) * 0.03f, -0.003f}, Hex("#F0A24F"), 0,
            {0, 0, 20.0f - float(k) * 15});
        Box(panel, {0.01f, h * 0.8f, 0.002f}, {-0.02f + float(k) * 0.01f, 0, -0.003f}, Hex("#F6EBD5"), 0, {0, 0, 8});
        Ball(panel, 0.03f, {0.02f, -0.06f + float(k) * 0.04f, -0.002f}, Hex("#8CCB5E"), {1.3f, 1, 0.05f});
        Box(panel, {w * 0.9f, 0.014f, 0.002f}, {0, -0.09f + float(k) * 0.02f, -0.003f}, Glass, 0, {0, 0, -15});
        if (k == 2) {
            Box(panel, {0.03f, 0.007f, 0.002f}, {0.02f, 0.08f, -0.004f}, Red, 0, {0, 0, 45});
            Box(panel, {0.03f, 0.007f, 0.002f}, {0.02f, 0.08f, -0.004f}, Red, 0, {0, 0, -45});
        }
        l.matt.Append(panel, At(at, {0, yaw, 0}));
    }
    return l;
}

// A streamlined roof box in navy on two roof bars with their feet.
Look RoofBox()
{
    Look l;
    std::vector<std::vector<V>> rings;
    const int around = 16;
    for (int i = 0; i <= 10; ++i) {
        const float t = float(i) / 10, z = (t - 0.5f) * 0.4f;
        const float taper = std::sqrt(std::max(0.05f, 1 - std::pow(2 * t - 1, 4.0f)));
        const float halfWidth = 0.1f * (0.6f + 0.4f * taper), height = 0.1f * taper;
        std::vector<V> ring;
        for (int k = 0; k < around; ++k) {
            const float a = 2 * Pi * float(k) / around, c = std::cos(a), s = std::sin(a);
            const float x = std::copysign(std::pow(std::abs(c), 0.5f), c) * halfWidth;
            const float y = s > 0 ? std::pow(s, 0.7f) * height : s * 0.02f;
            ring.push_back({x, Base + 0.07f + y, z});
        }
        rings.push_back(ring);
    }
    MeshBuilder shell = meshkit::Loft(rings);
    shell.Recolor(Hex("#2F4F7F"));
    shell.SmoothNormals();
    l.shiny.Append(shell, At({0, 0, 0}, {0, 62, 0}));
    // The lid's seam and lock, and the bars under it.
    Box(l.satin, {0.005f, 0.004f, 0.3f}, {0, Base + 0.07f, 0}, Hex("#1E3152"), 0, {0, 62, 0});
    for (float z : {-0.08f, 0.08f}) {
        const V at = V(At(V(0), {0, 62, 0}) * glm::vec4(0, Base + 0.045f, z, 1));
        Box(l.matt, {0.34f, 0.016f, 0.024f}, at, Ink, 0.005f, {0, 62, 0});
        for (float x : {-0.15f, 0.15f}) {
            const V foot = V(At(V(0), {0, 62, 0}) * glm::vec4(x, Base + 0.02f, z, 1));
            Box(l.matt, {0.03f, 0.04f, 0.04f}, foot, Rubber, 0.008f, {0, 62, 0});
        }
    }
    Disc(l.shiny, 0.012f, 0.006f, V(At(V(0), {0, 62, 0}) * glm::vec4(0, Base + 0.12f, -0.17f, 1)), Chrome, 10);
    return l;
}

// A lucky charm on a cord: a red knot of cord, two gold beads and a tassel.
Look Charm()
{
    Look l;
    Ring(l.shiny, 0.016f, 0.005f, {0, Base + 0.35f, 0}, Brass, {0, 90, 0}, 16);
    Tube(l.matt, {{0, Base + 0.335f, 0}, {0, Base + 0.27f, 0}}, 0.004f, Red, 6);
    Ball(l.shiny, 0.016f, {0, Base + 0.26f, 0}, Brass);
    // The knot: a square of red cord turned to a diamond, with loops at its corners.
    const V knot{0, Base + 0.18f, 0};
    Box(l.satin, {0.09f, 0.09f, 0.025f}, knot, Red, 0.012f, {0, 0, 45});
    for (int k = 0; k < 4; ++k) {
        const float a = Pi / 2 * float(k);
        Ring(l.satin, 0.017f, 0.008f, knot + V(std::sin(a), std::cos(a), 0) * 0.08f, Red, {}, 14);
    }
    Box(l.shiny, {0.03f, 0.03f, 0.028f}, knot, Brass, 0.006f, {0, 0, 45});
    Ball(l.shiny, 0.014f, {0, Base + 0.09f, 0}, Brass);
    // The tassel's threads.
    for (int k = 0; k < 9; ++k) {
        const float a = 2 * Pi * float(k) / 9;
        Rod(l.matt, 0.004f, 0.07f, {0.009f * std::sin(a), Base + 0.045f, 0.009f * std::cos(a)}, Red,
            {std::cos(a) * 6, 0, std::sin(a) * 6}, 5);
    }
    Ring(l.shiny, 0.012f, 0.006f, {0, Base + 0.077f, 0}, Brass, {90, 0, 0}, 14);
    return l;
}

// A wiper standing on its pivot: the sprung arm rising to the right, and the blade with its rubber edge.
Look Wiper()
{
    Look l;
    const glm::mat4 rise = At({-0.12f, Base + 0.05f, 0}, {0, 0, 32});
    MeshBuilder arm;
    Disc(arm, 0.03f, 0.03f, V(0), Ink, 16);
    Disc(arm, 0.015f, 0.01f, {0, 0, -0.02f}, Hex("#9AA8BA"), 12);
    Box(arm, {0.2f, 0.022f, 0.016f}, {0.1f, 0, -0.01f}, Ink, 0.006f);
    Box(arm, {0.12f, 0.014f, 0.012f}, {0.25f, 0.004f, -0.01f}, Ink, 0.004f, {0, 0, 3});
    Box(arm, {0.03f, 0.03f, 0.02f}, {0.3f, -0.012f, -0.01f}, Hex("#3A4454"), 0.006f);
    // The blade hangs under the arm's end, along it.
    Box(arm, {0.34f, 0.022f, 0.022f}, {0.16f, -0.04f, -0.01f}, Hex("#3A4454"), 0.006f);
    Box(arm, {0.34f, 0.012f, 0.008f}, {0.16f, -0.056f, -0.01f}, Rubber, 0.003f);
    l.satin.Append(arm, rise);
    Box(l.matt, {0.12f, 0.02f, 0.08f}, {-0.12f, Base + 0.01f, 0}, Ink, 0.008f);
    return l;
}

// An antique key in brass: a trefoil bow, a long shank and a toothed bit, with a leather tag on a ring.
Look AntiqueKey()
{
    Look l;
    const glm::mat4 stand = At({0, 0.06f, 0}, {0, 0, 35});
    MeshBuilder key;
    for (int k = 0; k < 3; ++k) {
        const float a = 2 * Pi * float(k) / 3;
        Ring(key, 0.026f, 0.012f, V(std::sin(a), std::cos(a) + 1.4f, 0) * 0.028f + V(0, 0.1f, 0), Brass, {}, 18);
    }
    Ball(key, 0.016f, {0, 0.139f, 0}, BrassDark);
    Rod(key, 0.009f, 0.24f, {0, -0.01f, 0}, Brass, {}, 10);
    Ring(key, 0.014f, 0.008f, {0, 0.075f, 0}, BrassDark, {90, 0, 0}, 14);
    Box(key, {0.05f, 0.05f, 0.012f}, {0.025f, -0.105f, 0}, Brass, 0.003f);
    Box(key, {0.016f, 0.02f, 0.014f}, {0.04f, -0.09f, 0}, BrassDark, 0.002f);
    l.shiny.Append(key, stand);
    Ring(l.shiny, 0.02f, 0.005f, V(stand * glm::vec4(0, 0.2f, 0, 1)), Chrome, {0, 90, 0}, 16);
    Plate(l.satin, RoundedRect({0.06f, 0.09f}, 0.02f), 0.008f,
          V(stand * glm::vec4(0, 0.2f, 0, 1)) + V(-0.045f, -0.04f, 0), Leather, 0.002f, {0, 0, 25});
    return l;
}

} // namespace

void RegisterProps()
{
    const std::pair<const char*, Look (*)()> props[] = {
        {"Prop_20001", OldRim},       {"Prop_20002", BrassHorn},   {"Prop_20003", OldRadio},
        {"Prop_20004", LeatherWheel}, {"Prop_20005", RetroMirror}, {"Prop_20006", FogLamp},
        {"Prop_20007", RacingSeat},   {"Prop_20008", Badge},       {"Prop_20009", ChromeGrille},
        {"Prop_20010", GearKnob},     {"Prop_20011", OldPlate},    {"Prop_20012", OilDrum},
        {"Prop_20013", Jack},         {"Prop_20014", SpannerSet},  {"Prop_20015", CarScent},
        {"Prop_20016", OldMap},       {"Prop_20017", RoofBox},     {"Prop_20018", Charm},
        {"Prop_20019", Wiper},        {"Prop_20020", AntiqueKey},
    };
    for (auto [name, build] : props)
        RegisterStill(name, build);
}

} // namespace content::props
