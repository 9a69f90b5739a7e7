// The four collection sets and their eight pieces each: the lucky badge, the detective's magnifier, the second-chance
// coin and the bargaining handbook. A set's pieces are the parts and companions of its object, in its colours, so that
// a set's row reads as one family.

#include "content/props/PropModels.h"

#include "engine/render/MeshKit.h"

#include <cmath>

namespace content::props {
namespace {

using engine::MeshBuilder;
namespace meshkit = engine::meshkit;

const glm::vec4 Gold = Hex("#F2B33D"), GoldLight = Hex("#FFD46B"), GoldDark = Hex("#C98A1F");
const glm::vec4 Ink = Hex("#24324A"), Cream = Hex("#FFF8EA"), Paper = Hex("#F1E4C8");

// A stand that a flat piece leans on: a small plinth in the set's colour.
void Plinth(MeshBuilder& b, glm::vec4 colour, float width = 0.16f)
{
    Box(b, {width, 0.025f, width * 0.6f}, {0, Base + 0.0125f, 0.02f}, colour, 0.008f);
}

std::vector<P> Star(float outer, float inner, int points)
{
    std::vector<P> star;
    for (int k = 0; k < points * 2; ++k)
        star.push_back(Circle(k % 2 ? inner : outer, points * 2)[k]);
    return star;
}

// The right half of an outline, from its top on the axis round to its bottom on the axis, made whole.
std::vector<P> Mirrored(std::vector<P> half)
{
    for (size_t k = half.size() - 2; k >= 1; --k)
        half.push_back({-half[k].x, half[k].y});
    return half;
}

// A heart-shaped clover leaf, pointing up.
std::vector<P> Leaf(float size)
{
    std::vector<P> leaf;
    for (int k = 0; k <= 16; ++k) {
        const float t = Pi * float(k) / 16;
        // Two lobes at the top, meeting in a point at the bottom.
        const float x = size * std::sin(t) * std::sin(t) * std::sin(t);
        const float y = size * (0.8f * std::cos(t) - 0.3f * std::cos(2 * t) - 0.1f * std::cos(3 * t));
        leaf.push_back({x, y});
    }
    return Mirrored(leaf);
}

// --- The lucky badge: gold, clover green and ribbon red -----------------------------------------------------------

const glm::vec4 Clover = Hex("#4CC24A"), CloverDark = Hex("#2F8F3A"), Ribbon = Hex("#F0524F");

void Clover4(MeshBuilder& b, V at, float size)
{
    for (int k = 0; k < 4; ++k)
        Plate(b, Leaf(size), 0.01f, at, k % 2 ? Clover : CloverDark * 1.2f, 0.003f, {0, 0, 45.0f + 90.0f * float(k)});
    Box(b, {0.008f, size * 1.4f, 0.008f}, at + V(size * 0.3f, -size * 0.8f, 0), CloverDark, 0.002f, {0, 0, 20});
}

void RibbonTails(MeshBuilder& b, V at, float scale)
{
    for (float side : {-1.0f, 1.0f}) {
        const std::vector<P> tail{{0, 0},
                                  {0.045f * scale, 0},
                                  {0.05f * scale, -0.14f * scale},
                                  {0.025f * scale, -0.11f * scale},
                                  {0.0f, -0.14f * scale}};
        Plate(b, tail, 0.008f, at + V(side * 0.012f * scale - (side < 0 ? 0.045f * scale : 0), 0, 0.006f), Ribbon,
              0.002f, {0, 0, side * 14});
    }
}

Look LuckyBadge()
{
    Look l;
    const V at{0, 0.1f, 0};
    RibbonTails(l.satin, at + V(0, -0.05f, 0.01f), 1.3f);
    Ring(l.shiny, 0.095f, 0.024f, at, Gold, {}, 36);
    for (int k = 0; k < 16; ++k)
        Ball(l.shiny, 0.008f, at + V(Circle(0.095f, 16)[k], -0.012f), GoldLight);
    Disc(l.satin, 0.088f, 0.016f, at, Cream, 36);
    Clover4(l.satin, at + V(0, 0.01f, -0.012f), 0.035f);
    Plate(l.shiny, Star(0.03f, 0.013f, 5), 0.01f, at + V(0, 0.115f, 0), Gold, 0.003f);
    Plinth(l.matt, Ink);
    Box(l.matt, {0.012f, 0.1f, 0.012f}, {0, Base + 0.06f, 0.03f}, Ink, 0.003f);
    return l;
}

Look BadgeRibbon()
{
    Look l;
    RibbonTails(l.satin, {0, 0.1f, 0}, 1.7f);
    Box(l.satin, {0.07f, 0.05f, 0.03f}, {0, 0.11f, -0.006f}, Ribbon * 0.9f, 0.012f);
    Box(l.shiny, {0.02f, 0.055f, 0.034f}, {0, 0.11f, -0.006f}, Gold, 0.004f);
    Plinth(l.matt, Ink);
    return l;
}

// A sprig of laurel: pointed leaves in pairs along a curved stem, gold-edged green.
Look LaurelLeaf()
{
    Look l;
    std::vector<P> leaf;
    for (int k = 0; k <= 12; ++k) {
        const float t = Pi * float(k) / 12;
        leaf.push_back({0.022f * std::sin(t), -0.05f * std::cos(t)});
    }
    leaf = Mirrored(leaf);
    std::vector<V> stem;
    for (int k = 0; k <= 8; ++k) {
        const float t = float(k) / 8;
        stem.push_back({0.06f * std::sin(t * 2.2f) - 0.03f, Base + 0.04f + t * 0.28f, 0});
    }
    Tube(l.satin, stem, 0.006f, GoldDark, 6);
    for (int k = 1; k < 8; ++k)
        for (float side : {-1.0f, 1.0f}) {
            const V at = stem[size_t(k)] + V(side * 0.03f, 0.01f, 0);
            Plate(l.satin, leaf, 0.008f, at, k % 2 ? Clover : CloverDark * 1.2f, 0.002f, {0, 0, side * -50});
        }
    Plinth(l.matt, Gold);
    return l;
}

Look FourLeafClover()
{
    Look l;
    Clover4(l.satin, {0, 0.1f, 0}, 0.07f);
    Ring(l.shiny, 0.15f, 0.012f, {0, 0.1f, 0.01f}, Gold, {}, 36);
    Plinth(l.matt, Ink);
    return l;
}

// A soft cloth folded twice, striped at its hem, with the badge it shines lying on it.
Look PolishingCloth()
{
    Look l;
    const glm::vec4 Cloth = Hex("#FFF1C2"), ClothShade = Hex("#F2DFA4"), Stripe = Hex("#2F8FE8");
    for (int k = 0; k < 3; ++k) {
        const float w = 0.26f - float(k) * 0.02f, d = 0.2f - float(k) * 0.015f, y = Base + 0.01f + float(k) * 0.02f;
        const V turn{0, float(k) * 5 - 5, 0};
        Box(l.matt, {w, 0.02f, d}, {float(k) * 0.005f, y, 0}, k % 2 ? ClothShade : Cloth, 0.009f, turn);
        for (float z : {-0.75f, -0.62f})
            Box(l.matt, {w + 0.002f, 0.021f, 0.008f},
                V(At(V(0), turn) * glm::vec4(0, 0, d * z * 0.5f / 0.75f * 0.75f, 0)) + V(float(k) * 0.005f, y, 0),
                Stripe, 0.002f, turn);
    }
    // The badge in small: its gold rim, its cream face and the clover.
    const V at{0.02f, Base + 0.066f, -0.01f};
    MeshBuilder badge;
    Ring(badge, 0.05f, 0.014f, V(0), Gold, {}, 28);
    Disc(badge, 0.046f, 0.01f, V(0), Cream, 28);
    Clover4(badge, {0, 0.004f, -0.006f}, 0.018f);
    l.shiny.Append(badge, At(at, {80, 0, 0}));
    return l;
}

// A rim standing on its own, with `count` studs round its face.
void Rim(MeshBuilder& b, glm::vec4 colour, int count, glm::vec4 stud)
{
    Ring(b, 0.13f, 0.03f, {0, 0.07f, 0}, colour, {}, 40);
    for (int k = 0; k < count; ++k)
        Ball(b, 0.01f, V(0, 0.07f, 0) + V(Circle(0.13f, count)[k], -0.015f), stud);
}

Look BadgeRim()
{
    Look l;
    Rim(l.shiny, Gold, 20, GoldLight);
    Plinth(l.matt, Ink, 0.12f);
    return l;
}

Look BadgePin()
{
    Look l;
    const glm::mat4 lean = At({0, 0.05f, 0}, {0, 0, 20});
    MeshBuilder pin;
    Box(pin, {0.05f, 0.05f, 0.02f}, {-0.11f, 0, 0}, Gold, 0.008f);
    Rod(pin, 0.006f, 0.24f, {0.01f, 0, 0}, GoldLight, {0, 0, 90}, 8);
    Tube(pin, {{0.13f, 0, 0}, {0.15f, 0.015f, 0}, {0.13f, 0.03f, 0}, {-0.1f, 0.03f, 0}}, 0.004f, GoldLight, 6);
    Box(pin, {0.035f, 0.04f, 0.03f}, {0.13f, 0.01f, 0}, GoldDark, 0.006f);
    l.shiny.Append(pin, lean);
    Plinth(l.matt, Clover);
    return l;
}

Look Horseshoe()
{
    Look l;
    std::vector<V> path;
    for (int k = 0; k <= 16; ++k) {
        const float a = Pi * (-0.15f + 1.3f * float(k) / 16);
        path.push_back({0.1f * std::cos(a), 0.11f * std::sin(a) - 0.04f, 0});
    }
    std::vector<glm::vec2> section{{-0.018f, -0.01f}, {0.018f, -0.01f}, {0.018f, 0.01f}, {-0.018f, 0.01f}};
    MeshBuilder shoe;
    shoe.Append(meshkit::Sweep(path, section), glm::mat4(1), Gold);
    for (int k = 2; k <= 14; k += 3)
        Disc(shoe, 0.006f, 0.006f, path[size_t(k)] + V(0, 0, -0.011f), GoldDark, 8);
    l.shiny.Append(shoe, At({0, 0.06f, 0}, {0, 0, 180}));
    Plinth(l.matt, Clover);
    return l;
}

Look EnamelStar()
{
    Look l;
    Plate(l.shiny, Star(0.14f, 0.06f, 5), 0.04f, {0, 0.07f, 0}, Gold, 0.012f);
    Plate(l.satin, Star(0.09f, 0.04f, 5), 0.012f, {0, 0.07f, -0.02f}, Ribbon, 0.003f);
    Plate(l.shiny, Star(0.035f, 0.016f, 5), 0.012f, {0, 0.07f, -0.027f}, GoldLight, 0.002f);
    Plinth(l.matt, Ribbon);
    return l;
}

// --- The detective's magnifier: brass, dark wood, glass and tweed
// ------------------------------------------------------

const glm::vec4 Brass = Hex("#E0A93B"), BrassDark = Hex("#B07F22"), Lens = Hex("#BFE6FA"), Tweed = Hex("#8A7650");
const glm::vec4 TweedDark = Hex("#5E5038");

void LensAndRim(MeshBuilder& glass, MeshBuilder& metal, V at, float r, V euler = {})
{
    Ring(metal, r, r * 0.18f, at, Brass, euler, 36);
    MeshBuilder disc;
    Disc(disc, r * 0.95f, r * 0.08f, V(0), Lens, 32);
    Box(disc, {r * 0.18f, r * 1.1f, r * 0.1f}, {-r * 0.3f, r * 0.15f, -r * 0.05f}, Cream, 0.002f, {0, 0, 35});
    glass.Append(disc, At(at, euler));
}

// The magnifier's handle, turned in brass.
void Handle(MeshBuilder& b, V at, V euler, float length)
{
    Turned(b,
           {{0.018f, 0},
            {0.022f, length * 0.1f},
            {0.018f, length * 0.3f},
            {0.024f, length * 0.7f},
            {0.02f, length * 0.95f},
            {0, length}},
           at, Brass, euler, 16);
    for (float t : {0.25f, 0.5f, 0.75f})
        Ring(b, 0.021f, 0.006f, at + V(At(V(0), euler) * glm::vec4(0, length * t, 0, 0)), BrassDark,
             euler + V(90, 0, 0), 16);
}

Look Magnifier()
{
    Look l;
    LensAndRim(l.shiny, l.shiny, {0.04f, 0.12f, 0}, 0.1f, {0, 0, -30});
    Rod(l.shiny, 0.022f, 0.04f, {-0.025f, 0.015f, 0}, Brass, {0, 0, -30}, 14);
    Handle(l.shiny, {-0.035f, -0.0f, 0}, {0, 0, 150}, 0.14f);
    Plinth(l.matt, TweedDark);
    return l;
}

Look LensGlass()
{
    Look l;
    MeshBuilder unused;
    LensAndRim(l.shiny, unused, {0, 0.07f, 0}, 0.13f);
    Plinth(l.matt, TweedDark);
    return l;
}

Look LensRim()
{
    Look l;
    Rim(l.shiny, Brass, 3, Hex("#9AA8BA"));
    Rod(l.shiny, 0.022f, 0.05f, {0, -0.085f, 0}, Brass, {}, 14);
    Plinth(l.matt, TweedDark);
    return l;
}

Look LensHandle()
{
    Look l;
    Handle(l.shiny, {0, Base + 0.03f, 0}, {}, 0.24f);
    Rod(l.shiny, 0.024f, 0.03f, {0, Base + 0.26f, 0}, Brass, {}, 14);
    Plinth(l.matt, TweedDark, 0.12f);
    return l;
}

Look Notebook()
{
    Look l;
    const glm::mat4 lean = At({0, Base + 0.02f, 0}, {0, 20, 0});
    MeshBuilder book;
    Box(book, {0.2f, 0.03f, 0.26f}, {0, 0.015f, 0}, Cream, 0.004f);
    Box(book, {0.21f, 0.008f, 0.27f}, {0, 0.032f, 0}, Tweed, 0.003f);
    Box(book, {0.21f, 0.008f, 0.27f}, {0, -0.002f, 0}, Tweed, 0.003f);
    Box(book, {0.02f, 0.04f, 0.27f}, {-0.1f, 0.015f, 0}, TweedDark, 0.006f);
    Box(book, {0.01f, 0.004f, 0.27f}, {0.06f, 0.037f, 0}, Hex("#F0524F"), 0.001f);
    Rod(book, 0.01f, 0.22f, {0.02f, 0.05f, -0.02f}, Hex("#FFB627"), {90, 35, 0}, 6);
    l.satin.Append(book, lean);
    return l;
}

// A pocket torch: a brass-ringed head with a warm lens, a ribbed tweed-green body and its switch.
Look Torch()
{
    Look l;
    const glm::mat4 lie = At({0, Base + 0.05f, 0}, {0, -20, 90});
    MeshBuilder body, metal;
    Turned(body, {{0, -0.14f}, {0.035f, -0.14f}, {0.035f, 0.06f}, {0.05f, 0.1f}, {0.05f, 0.13f}}, V(0), TweedDark, {},
           18);
    for (int k = 0; k < 5; ++k)
        Ring(metal, 0.036f, 0.006f, {0, -0.12f + float(k) * 0.03f, 0}, Brass, {90, 0, 0}, 16);
    Ring(metal, 0.05f, 0.012f, {0, 0.13f, 0}, Brass, {90, 0, 0}, 20);
    Turned(metal, {{0.046f, 0.13f}, {0, 0.135f}}, V(0), Hex("#FFE8A8"), {}, 18);
    Box(metal, {0.02f, 0.03f, 0.014f}, {0, 0.02f, -0.036f}, Ink, 0.004f);
    l.satin.Append(body, lie);
    l.shiny.Append(metal, lie);
    return l;
}

// A box of chalk: white sticks, one lying out, and a chalked cross.
Look Chalk()
{
    Look l;
    Box(l.satin, {0.2f, 0.06f, 0.12f}, {0, Base + 0.03f, 0.02f}, Tweed, 0.008f);
    Box(l.satin, {0.18f, 0.004f, 0.1f}, {0, Base + 0.062f, 0.02f}, TweedDark, 0.001f);
    for (int k = 0; k < 6; ++k)
        Rod(l.matt, 0.012f, 0.07f, {-0.07f + float(k) * 0.028f, Base + 0.08f, 0.02f + (k % 2) * 0.02f}, Cream,
            {float(k % 3) * 6 - 6, 0, 0}, 8);
    Rod(l.matt, 0.012f, 0.08f, {0.02f, Base + 0.012f, -0.09f}, Cream, {0, 30, 90}, 8);
    Box(l.matt, {0.1f, 0.004f, 0.012f}, {-0.08f, Base + 0.002f, -0.1f}, Cream, 0, {0, 45, 0});
    Box(l.matt, {0.1f, 0.004f, 0.012f}, {-0.08f, Base + 0.002f, -0.1f}, Cream, 0, {0, -45, 0});
    return l;
}

// A manila case file, its papers showing, a red seal and a clip.
Look CaseFile()
{
    Look l;
    const glm::mat4 lean = At({0, 0.05f, 0}, {-12, 10, 0});
    MeshBuilder f;
    Box(f, {0.24f, 0.3f, 0.008f}, {0, 0, 0.006f}, Hex("#E8C27A"), 0.003f);
    Box(f, {0.22f, 0.28f, 0.004f}, {0.008f, 0.004f, -0.001f}, Cream, 0.001f, {0, 0, -3});
    for (int k = 0; k < 5; ++k)
        Box(f, {0.15f - float(k % 2) * 0.04f, 0.008f, 0.002f}, {-0.01f, 0.08f - float(k) * 0.035f, -0.004f}, Ink, 0);
    Box(f, {0.24f, 0.14f, 0.008f}, {0, -0.08f, -0.008f}, Hex("#F0CF8A"), 0.003f);
    Disc(f, 0.03f, 0.006f, {0.06f, -0.09f, -0.014f}, Hex("#F0524F"), 16);
    Box(f, {0.012f, 0.06f, 0.012f}, {-0.08f, 0.15f, -0.002f}, Hex("#9AA8BA"), 0.003f);
    l.matt.Append(f, lean);
    Plinth(l.matt, TweedDark);
    return l;
}

Look FingerprintCard()
{
    Look l;
    const glm::mat4 lean = At({0, 0.05f, 0}, {-10, 0, 0});
    MeshBuilder card;
    Box(card, {0.22f, 0.28f, 0.006f}, V(0), Cream, 0.002f);
    Box(card, {0.2f, 0.03f, 0.002f}, {0, 0.11f, -0.004f}, Hex("#2F8FE8"), 0);
    for (int k = 1; k <= 6; ++k)
        Ring(card, 0.011f * float(k), 0.004f, {0.0f, -0.02f, -0.004f}, Ink, {0, 0, float(k) * 20}, 20);
    l.matt.Append(card, lean);
    Plinth(l.matt, TweedDark);
    return l;
}

// --- The second-chance coin: silver with a gold rim and a teal arrow that turns back ------------------------------

const glm::vec4 Silver = Hex("#D5DEE8"), SilverDark = Hex("#9AA8BA"), Teal = Hex("#2BB3A3"), TealDark = Hex("#1E7F74");

// The arrow that comes round to where it began, on a face looking along -z.
void TurnArrow(MeshBuilder& b, V at, float r)
{
    std::vector<V> arc;
    for (int k = 0; k <= 20; ++k) {
        const float a = Pi * (0.25f + 1.5f * float(k) / 20);
        arc.push_back(at + V(r * std::cos(a), r * std::sin(a), 0));
    }
    std::vector<glm::vec2> section{
        {-r * 0.12f, -r * 0.08f}, {r * 0.12f, -r * 0.08f}, {r * 0.12f, r * 0.08f}, {-r * 0.12f, r * 0.08f}};
    b.Append(meshkit::Sweep(arc, section), glm::mat4(1), Teal);
    const V tip = arc.back();
    Plate(b, {{-r * 0.35f, 0}, {r * 0.35f, 0}, {0, r * 0.45f}}, r * 0.16f, tip + V(r * 0.05f, -r * 0.1f, 0), Teal,
          0.002f, {0, 0, -60});
}

void Coin(MeshBuilder& b, V at, float r, float depth)
{
    Disc(b, r, depth, at, Silver, 40);
    Ring(b, r, depth * 1.1f, at, Gold, {}, 40);
    for (int k = 0; k < 36; ++k)
        Box(b, {depth * 0.35f, depth * 0.9f, depth * 1.1f}, at + V(Circle(r + depth * 0.5f, 36)[k], 0), GoldDark, 0,
            {0, 0, -10.0f * float(k)});
}

Look SecondChanceCoin()
{
    Look l;
    Coin(l.shiny, {0, 0.07f, 0}, 0.13f, 0.03f);
    TurnArrow(l.shiny, {0, 0.07f, -0.018f}, 0.07f);
    Plinth(l.matt, TealDark);
    return l;
}

// The coin before it is struck: a plain silver disc.
Look SilverBlank()
{
    Look l;
    Disc(l.shiny, 0.13f, 0.03f, {0, 0.07f, 0}, Silver, 40);
    Ring(l.shiny, 0.128f, 0.012f, {0, 0.07f, -0.014f}, SilverDark, {}, 40);
    Plinth(l.matt, TealDark);
    return l;
}

// A striking die: a steel block with its face cut into the coin's side, heads or tails.
Look StrikingDie(bool heads)
{
    Look l;
    Turned(l.satin, {{0, 0}, {0.07f, 0}, {0.075f, 0.02f}, {0.06f, 0.2f}, {0.065f, 0.22f}, {0, 0.22f}}, {0, Base, 0},
           SilverDark, {}, 24);
    Turned(l.shiny, {{0.062f, 0}, {0, 0.004f}}, {0, Base + 0.22f, 0}, Gold, {}, 24);
    if (heads)
        TurnArrow(l.shiny, {0, Base + 0.226f, 0}, 0.035f);
    else
        Plate(l.shiny, Star(0.04f, 0.018f, 5), 0.008f, {0, Base + 0.226f, 0}, Teal, 0.002f, {90, 0, 0});
    return l;
}

Look HeadsDie()
{
    return StrikingDie(true);
}

Look TailsDie()
{
    return StrikingDie(false);
}

Look CoinEdge()
{
    Look l;
    Ring(l.shiny, 0.13f, 0.03f, {0, 0.07f, 0}, Gold, {}, 40);
    for (int k = 0; k < 40; ++k)
        Box(l.shiny, {0.01f, 0.03f, 0.034f}, V(0, 0.07f, 0) + V(Circle(0.145f, 40)[k], 0), GoldDark, 0,
            {0, 0, -9.0f * float(k)});
    Plinth(l.matt, TealDark, 0.12f);
    return l;
}

Look CoinPurse()
{
    Look l;
    Turned(l.satin,
           {{0, 0},
            {0.08f, 0.01f},
            {0.12f, 0.06f},
            {0.11f, 0.13f},
            {0.06f, 0.18f},
            {0.045f, 0.2f},
            {0.07f, 0.24f},
            {0.04f, 0.245f}},
           {0, Base, 0}, TealDark, {}, 20);
    Ring(l.satin, 0.05f, 0.012f, {0, Base + 0.19f, 0}, Gold, {90, 0, 0}, 20);
    Coin(l.shiny, {0.1f, Base + 0.05f, -0.08f}, 0.04f, 0.012f);
    return l;
}

// --- The bargaining handbook: navy leather, gold tooling and cream pages -------------------------------------------

const glm::vec4 Navy = Hex("#2A3F73"), NavyDark = Hex("#1C2B52"), Page = Hex("#FFF3D6");

// Two stylised hands meeting, on a face looking along -z.
void Handshake(MeshBuilder& b, V at, float s)
{
    for (float side : {-1.0f, 1.0f}) {
        Box(b, {s * 0.5f, s * 0.22f, s * 0.08f}, at + V(side * s * 0.32f, -side * s * 0.04f, 0), Gold, s * 0.04f,
            {0, 0, side * 15});
        for (int k = 0; k < 3; ++k)
            Box(b, {s * 0.16f, s * 0.07f, s * 0.08f},
                at + V(side * s * 0.02f, s * (0.1f - float(k) * 0.08f) - side * s * 0.02f, -s * 0.02f), GoldLight,
                s * 0.02f, {0, 0, side * -20});
        Box(b, {s * 0.16f, s * 0.3f, s * 0.09f}, at + V(side * s * 0.62f, -side * s * 0.1f, 0), GoldDark, s * 0.03f,
            {0, 0, side * 15});
    }
}

void Book(MeshBuilder& satin, MeshBuilder& shiny, V at, V euler)
{
    MeshBuilder cover, tooling;
    Box(cover, {0.2f, 0.27f, 0.07f}, V(0), Navy, 0.012f);
    Box(cover, {0.19f, 0.255f, 0.074f}, {0.006f, 0, 0}, Page, 0.004f);
    Box(cover, {0.202f, 0.272f, 0.012f}, {0, 0, -0.03f}, Navy, 0.006f);
    Box(cover, {0.202f, 0.272f, 0.012f}, {0, 0, 0.03f}, Navy, 0.006f);
    Box(cover, {0.03f, 0.275f, 0.074f}, {-0.09f, 0, 0}, NavyDark, 0.01f);
    Box(cover, {0.012f, 0.14f, 0.004f}, {0.04f, -0.19f, -0.025f}, Hex("#F0524F"), 0.001f);
    Handshake(tooling, {0.0f, 0.03f, -0.038f}, 0.12f);
    Box(tooling, {0.15f, 0.006f, 0.004f}, {0.0f, -0.07f, -0.037f}, Gold, 0);
    Box(tooling, {0.15f, 0.006f, 0.004f}, {0.0f, 0.1f, -0.037f}, Gold, 0);
    Box(tooling, {0.04f, 0.05f, 0.08f}, {0.1f, 0, 0}, Gold, 0.006f);
    satin.Append(cover, At(at, euler));
    shiny.Append(tooling, At(at, euler));
}

Look BargainingHandbook()
{
    Look l;
    Book(l.satin, l.shiny, {0, 0.05f, 0}, {0, 0, 0});
    Plinth(l.matt, NavyDark);
    return l;
}

Look BookCover()
{
    Look l;
    // Lying open with nothing in it, the boards tipped up a little from the spine, their gold border inside.
    for (float side : {-1.0f, 1.0f}) {
        MeshBuilder half;
        Box(half, {0.19f, 0.012f, 0.27f}, {side * 0.095f, 0, 0}, Navy, 0.005f);
        Box(half, {0.17f, 0.004f, 0.24f}, {side * 0.095f, 0.007f, 0}, Gold, 0.001f);
        Box(half, {0.15f, 0.004f, 0.22f}, {side * 0.095f, 0.009f, 0}, NavyDark, 0.001f);
        l.satin.Append(half, At({side * 0.012f, Base + 0.03f, 0}, {-20, 0, side * 16}));
    }
    Rod(l.satin, 0.02f, 0.27f, {0, Base + 0.02f, 0}, NavyDark, {70, 0, 0}, 12);
    return l;
}

Look Bookmark()
{
    Look l;
    std::vector<V> path;
    for (int k = 0; k <= 12; ++k) {
        const float t = float(k) / 12;
        path.push_back({0.08f * std::sin(t * Pi * 1.5f), 0.24f - t * 0.3f, 0.04f * std::cos(t * Pi)});
    }
    l.satin.Append(meshkit::Sweep(path, {{-0.02f, -0.002f}, {0.02f, -0.002f}, {0.02f, 0.002f}, {-0.02f, 0.002f}}),
                   glm::mat4(1), Hex("#F0524F"));
    Ball(l.shiny, 0.018f, path.back() + V(0, -0.015f, 0), Gold);
    for (int k = 0; k < 7; ++k)
        Rod(l.matt, 0.003f, 0.05f, path.back() + V(0.006f * std::sin(float(k)), -0.05f, 0.006f * std::cos(float(k))),
            Gold, {}, 4);
    Plinth(l.matt, NavyDark);
    return l;
}

Look Calculator()
{
    Look l;
    const glm::mat4 lean = At({0, Base + 0.02f, 0}, {28, 0, 0});
    MeshBuilder c;
    Box(c, {0.16f, 0.24f, 0.025f}, {0, 0.12f, 0}, Navy, 0.01f);
    Box(c, {0.13f, 0.05f, 0.006f}, {0, 0.205f, -0.014f}, Hex("#B8D8A8"), 0.002f);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k)
            Box(c, {0.032f, 0.026f, 0.01f}, {-0.042f + float(k) * 0.042f, 0.14f - float(r) * 0.038f, -0.014f},
                r == 3 && k == 2 ? Gold : Page, 0.004f);
    l.satin.Append(c, lean);
    Box(l.matt, {0.16f, 0.04f, 0.04f}, {0, Base + 0.02f, 0.02f}, NavyDark, 0.008f);
    return l;
}

// A red cord with small coins threaded on it, tied in a loop.
Look LuckyString()
{
    Look l;
    std::vector<V> cord;
    for (int k = 0; k <= 24; ++k) {
        const float a = 2 * Pi * float(k) / 24;
        cord.push_back({0.12f * std::sin(a), 0.07f + 0.12f * std::cos(a) * 0.9f, 0.02f * std::sin(3 * a)});
    }
    Tube(l.satin, cord, 0.006f, Hex("#F0524F"), 6);
    for (int k = 0; k < 5; ++k) {
        const V at = cord[size_t(8 + k * 2)];
        Coin(l.shiny, at, 0.025f, 0.008f);
    }
    Box(l.satin, {0.03f, 0.03f, 0.02f}, cord.front(), Hex("#F0524F"), 0.008f, {0, 0, 45});
    Plinth(l.matt, TealDark);
    return l;
}

// A round tin of coin polish, its lid ajar.
Look PolishTin()
{
    Look l;
    Rod(l.shiny, 0.1f, 0.05f, {0, Base + 0.025f, 0}, Silver, {}, 32);
    Rod(l.matt, 0.092f, 0.004f, {0, Base + 0.052f, 0}, Hex("#E8E0C8"), {}, 32);
    MeshBuilder lid;
    Rod(lid, 0.104f, 0.02f, V(0), Teal, {}, 32);
    Disc(lid, 0.05f, 0.004f, {0, 0, 0}, Gold, 24);
    Ring(lid, 0.06f, 0.006f, {0, 0.011f, 0}, Gold, {90, 0, 0}, 24);
    l.satin.Append(lid, At({0.02f, Base + 0.1f, 0.07f}, {-60, 0, 0}));
    return l;
}

// A leather thumb guard for flipping the coin, with a gold stud.
Look ThumbGuard()
{
    Look l;
    Turned(l.satin, {{0, 0.16f}, {0.03f, 0.155f}, {0.045f, 0.13f}, {0.05f, 0.06f}, {0.052f, 0}, {0.045f, 0}},
           {0, Base, 0}, Teal, {}, 20);
    Ring(l.shiny, 0.052f, 0.01f, {0, Base + 0.005f, 0}, Gold, {90, 0, 0}, 20);
    Disc(l.shiny, 0.014f, 0.008f, {0, Base + 0.1f, -0.05f}, Gold, 12);
    Plinth(l.matt, Ink);
    return l;
}

// The book's spine, standing: rounded navy leather with gold bands and its title block.
Look Spine()
{
    Look l;
    Turned(l.satin, {{0, 0}, {0.05f, 0}, {0.05f, 0.3f}, {0, 0.3f}}, {0, Base + 0.02f, 0}, Navy, {0, 0, 0}, 20);
    for (float y : {0.05f, 0.09f, 0.23f, 0.27f})
        Ring(l.shiny, 0.051f, 0.008f, {0, Base + 0.02f + y, 0}, Gold, {90, 0, 0}, 20);
    Box(l.shiny, {0.05f, 0.06f, 0.01f}, {0, Base + 0.18f, -0.046f}, Gold, 0.003f);
    Plinth(l.matt, NavyDark, 0.12f);
    return l;
}

// A chapter of the book: a bundle of pages with its emblem on the first one.
Look Chapter(void (*emblem)(MeshBuilder&, V))
{
    Look l;
    const glm::mat4 lean = At({0, 0.05f, 0}, {-10, 0, 0});
    MeshBuilder pages;
    Box(pages, {0.2f, 0.27f, 0.03f}, V(0), Page, 0.006f);
    for (int k = 1; k < 5; ++k)
        Box(pages, {0.202f, 0.272f, 0.002f}, {0, 0, -0.015f + float(k) * 0.006f}, Paper * 0.92f, 0);
    for (int k = 0; k < 4; ++k)
        Box(pages, {0.14f, 0.006f, 0.002f}, {0, -0.05f - float(k) * 0.022f, -0.016f}, Ink * 1.6f, 0);
    Box(pages, {0.16f, 0.012f, 0.002f}, {0, 0.1f, -0.016f}, Navy, 0);
    emblem(pages, {0, 0.03f, -0.017f});
    l.matt.Append(pages, lean);
    Plinth(l.matt, NavyDark);
    return l;
}

void Smile(MeshBuilder& b, V at)
{
    Disc(b, 0.045f, 0.004f, at, Gold, 24);
    for (float x : {-0.015f, 0.015f})
        Disc(b, 0.006f, 0.004f, at + V(x, 0.012f, -0.003f), Ink, 8);
    std::vector<V> mouth;
    for (int k = 0; k <= 8; ++k) {
        const float a = Pi * (1.15f + 0.7f * float(k) / 8);
        mouth.push_back(at + V(0.024f * std::cos(a), 0.024f * std::sin(a), -0.003f));
    }
    Tube(b, mouth, 0.003f, Ink, 5);
}

void Hourglass(MeshBuilder& b, V at)
{
    Plate(b, {{-0.03f, 0.045f}, {0.03f, 0.045f}, {0.004f, 0}, {0.03f, -0.045f}, {-0.03f, -0.045f}, {-0.004f, 0}},
          0.004f, at, Gold, 0.001f);
    for (float y : {-0.05f, 0.05f})
        Box(b, {0.07f, 0.008f, 0.006f}, at + V(0, y, 0), Navy, 0.002f);
}

Look ChapterSmile()
{
    return Chapter(Smile);
}

Look ChapterWait()
{
    return Chapter(Hourglass);
}

// A price table: a card ruled into rows, prices in gold, one crossed out for a better one.
Look PriceTable()
{
    Look l;
    const glm::mat4 lean = At({0, 0.05f, 0}, {-12, -10, 0});
    MeshBuilder card;
    Box(card, {0.24f, 0.28f, 0.006f}, V(0), Page, 0.002f);
    Box(card, {0.24f, 0.04f, 0.002f}, {0, 0.12f, -0.004f}, Navy, 0);
    for (int k = 0; k < 5; ++k) {
        const float y = 0.07f - float(k) * 0.045f;
        Box(card, {0.22f, 0.003f, 0.002f}, {0, y - 0.022f, -0.004f}, Navy, 0);
        Box(card, {0.09f, 0.01f, 0.002f}, {-0.05f, y, -0.004f}, Ink * 1.6f, 0);
        Box(card, {0.05f, 0.012f, 0.002f}, {0.07f, y, -0.004f}, k == 2 ? Hex("#F0524F") : GoldDark, 0);
    }
    Box(card, {0.07f, 0.004f, 0.002f}, {0.07f, -0.02f, -0.005f}, Ink, 0, {0, 0, 12});
    l.matt.Append(card, lean);
    Plinth(l.matt, NavyDark);
    return l;
}

// A note card with the handshake on it, folded to stand.
Look HandshakeNote()
{
    Look l;
    MeshBuilder note;
    Box(note, {0.26f, 0.16f, 0.005f}, V(0), Page, 0.002f);
    Handshake(note, {0, 0.01f, -0.004f}, 0.2f);
    Box(note, {0.2f, 0.004f, 0.002f}, {0, -0.06f, -0.003f}, Gold, 0);
    l.satin.Append(note, At({0, 0.0f, -0.02f}, {-15, 0, 0}));
    Box(l.matt, {0.26f, 0.16f, 0.005f}, {0, 0.0f, 0.03f}, Paper, 0.002f, {15, 0, 0});
    return l;
}

} // namespace

void RegisterCollections()
{
    const std::pair<const char*, Look (*)()> models[] = {
        {"Set_50001", LuckyBadge},       {"Piece_40001", BadgeRibbon},
        {"Piece_40002", BadgePin},       {"Piece_40003", BadgeRim},
        {"Piece_40004", EnamelStar},     {"Piece_40005", LaurelLeaf},
        {"Piece_40006", Horseshoe},      {"Piece_40007", FourLeafClover},
        {"Piece_40008", PolishingCloth}, {"Set_50002", Magnifier},
        {"Piece_40009", LensHandle},     {"Piece_40010", LensGlass},
        {"Piece_40011", LensRim},        {"Piece_40012", FingerprintCard},
        {"Piece_40013", Notebook},       {"Piece_40014", Torch},
        {"Piece_40015", Chalk},          {"Piece_40016", CaseFile},
        {"Set_50003", SecondChanceCoin}, {"Piece_40017", SilverBlank},
        {"Piece_40018", HeadsDie},       {"Piece_40019", TailsDie},
        {"Piece_40020", CoinEdge},       {"Piece_40021", CoinPurse},
        {"Piece_40022", LuckyString},    {"Piece_40023", PolishTin},
        {"Piece_40024", ThumbGuard},     {"Set_50004", BargainingHandbook},
        {"Piece_40025", BookCover},      {"Piece_40026", Spine},
        {"Piece_40027", ChapterSmile},   {"Piece_40028", ChapterWait},
        {"Piece_40029", PriceTable},     {"Piece_40030", Bookmark},
        {"Piece_40031", Calculator},     {"Piece_40032", HandshakeNote},
    };
    for (auto [name, build] : models)
        RegisterStill(name, build);
}

} // namespace content::props
