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

// The boxes also have colours called Gold, GoldLight and Brass. Both sets are in unnamed
// namespaces, so they are separate constants, and changing one here leaves the boxes as they are.
const glm::vec4 Gold = Hex("#F2B33D"), GoldLight = Hex("#FFD46B"), GoldDark = Hex("#C98A1F");
const glm::vec4 Ink = Hex("#24324A"), Cream = Hex("#FFF8EA"), Paper = Hex("#F1E4C8");

// A stand that a flat piece leans on: a small plinth in the set's colour.
void Plinth(MeshBuilder& b, glm::vec4 colour, float width = 0.16f)
{
    // The plinth stands on Base and its top is at y = -0.075, the height a piece has to reach down
    // to if it is to look supported. It is centred 0.02 behind the origin, so more of it lies
    // behind a flat piece than in front.
    Box(b, {width, 0.025f, width * 0.6f}, {0, Base + 0.0125f, 0.02f}, colour, 0.008f);
}

std::vector<P> Star(float outer, float inner, int points)
{
    // Walks one circle of twice `points` steps and switches between the two radii. With five
    // points that is ten corners 36 degrees apart; corner 0 is an outer one at the top, so the
    // star stands upright.
    std::vector<P> star;
    for (int k = 0; k < points * 2; ++k)
        star.push_back(Circle(k % 2 ? inner : outer, points * 2)[k]);
    return star;
}

// The right half of an outline, from its top on the axis round to its bottom on the axis, made whole.
std::vector<P> Mirrored(std::vector<P> half)
{
    // Walks back up the half outline, adding each point with x negated. The first and last points
    // lie on the axis and are left out, as repeating them would give the outline edges of no
    // length. A half of 17 points becomes an outline of 32. It needs at least two points, because
    // the start index is unsigned.
    for (size_t k = half.size() - 2; k >= 1; --k)
        half.push_back({-half[k].x, half[k].y});
    return half;
}
// A heart-shaped clover leaf, pointing up.
std::vector<P> Leaf(float size)
{
    // Traces the right half from the notch to the tip. At t = 0 it is on the axis at 0.4 times
    // `size`, at a quarter turn it is widest at x = `size`, and at the end it is back on the axis
    // at y = -`size`. The finished leaf is therefore twice `size` wide.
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
    // The outline starts at its own left edge, so the left tail is shifted by a further tail
    // width. At scale 1 the tops cover -0.057 to -0.012 and 0.012 to 0.057, an even gap about the
    // middle. The turns of 14 degrees in opposite directions spread the lower ends apart.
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
    // The badge's centre: the other layers are placed relative to it. Smaller z is nearer the
    // viewer, so the studs and the clover have negative offsets and the ribbon tails a positive
    // one. The clover's back is sunk 0.001 into the cream disc, which avoids two faces in one
    // plane.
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

Look BadgeLeaf()
{
    Look l;
    // The leaf's tip is 0.13 below its centre, at y = -0.08, so it goes 0.005 into the plinth and
    // stands without a gap. The veins are centred at z = -0.011, just ahead of the leaf's front at
    // -0.01.
    Plate(l.satin, Leaf(0.13f), 0.02f, {0, 0.05f, 0}, Clover, 0.006f);
    Box(l.satin, {0.008f, 0.1f, 0.006f}, {0, 0.04f, -0.011f}, CloverDark, 0.002f);
    // The side veins come in pairs; going down the leaf they shorten from 0.04 to 0.032 and 0.024,
    // and `side` flips both their place and their slope.
    for (float side : {-1.0f, 1.0f})
        for (int k = 0; k < 3; ++k)
            Box(l.satin, {0.005f, 0.04f - float(k) * 0.008f, 0.005f}, {side * 0.02f, 0.07f - float(k) * 0.03f, -0.011f},
                CloverDark, 0.001f, {0, 0, side * -50});
    Plinth(l.matt, Gold);
    return l;
}

Look BadgeRibbon()
{
    Look l;
    RibbonTails(l.satin, {0, 0.1f, 0}, 1.7f);
    // The knot covers the tops of the tails. The gold band round it is 0.005 taller and 0.004
    // deeper, so it shows on the knot's front, top and bottom.
    Box(l.satin, {0.07f, 0.05f, 0.03f}, {0, 0.11f, -0.006f}, Ribbon * 0.9f, 0.012f);
    Box(l.shiny, {0.02f, 0.055f, 0.034f}, {0, 0.11f, -0.006f}, Gold, 0.004f);
    Plinth(l.matt, Ink);
    return l;
}

// A rim standing on its own, with `count` studs round its face.
void Rim(MeshBuilder& b, glm::vec4 colour, int count, glm::vec4 stud)
{
    // The ring's outer edge is 0.145 from its centre, which puts its lowest point at -0.075,
    // exactly on the plinth's top. A change of radius or thickness needs a new centre height. The
    // studs are centred on the tube's front at z = -0.015, so half of each stands out.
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
    // The pin is modelled lying flat along x in a builder of its own, then added through this
    // matrix. That way the 20 degree tilt turns the parts as one, and their positions can be
    // written without it.
    const glm::mat4 lean = At({0, 0.05f, 0}, {0, 0, 20});
    MeshBuilder pin;
    Box(pin, {0.05f, 0.05f, 0.02f}, {-0.11f, 0, 0}, Gold, 0.008f);
    Rod(pin, 0.006f, 0.24f, {0.01f, 0, 0}, GoldLight, {0, 0, 90}, 8);
    // The wire leaves the needle's end at x = 0.13, bends round at 0.15 and runs back 0.03 above
    // the needle, like the spring of a safety pin.
    Tube(pin, {{0.13f, 0, 0}, {0.15f, 0.015f, 0}, {0.13f, 0.03f, 0}, {-0.1f, 0.03f, 0}}, 0.004f, GoldLight, 6);
    Box(pin, {0.035f, 0.04f, 0.03f}, {0.13f, 0.01f, 0}, GoldDark, 0.006f);
    l.shiny.Append(pin, lean);
    Plinth(l.matt, Clover);
    return l;
}

Look Horseshoe()
{
    Look l;
    // The arc runs from -27 to 207 degrees, more than a half circle, so the two ends curve in
    // towards each other. It is drawn with the opening downwards.
    std::vector<V> path;
    for (int k = 0; k <= 16; ++k) {
        const float a = Pi * (-0.15f + 1.3f * float(k) / 16);
        path.push_back({0.1f * std::cos(a), 0.11f * std::sin(a) - 0.04f, 0});
    }
    std::vector<glm::vec2> section{{-0.018f, -0.01f}, {0.018f, -0.01f}, {0.018f, 0.01f}, {-0.018f, 0.01f}};
    MeshBuilder shoe;
    shoe.Append(meshkit::Sweep(path, section), glm::mat4(1), Gold);
    // Indices 2, 5, 8, 11 and 14 give five nail heads, evenly placed about the middle of the arc
    // at 8. Taking them from the path keeps them on the shoe if its curve changes.
    for (int k = 2; k <= 14; k += 3)
        Disc(shoe, 0.006f, 0.006f, path[size_t(k)] + V(0, 0, -0.011f), GoldDark, 8);
    // The half turn about z brings the opening to the top. It leaves front and back as they were,
    // so the nail heads still face the viewer.
    l.shiny.Append(shoe, At({0, 0.06f, 0}, {0, 0, 180}));
    Plinth(l.matt, Clover);
    return l;
}

Look LuckyStar()
{
    Look l;
    // Three stars stacked towards the viewer, their front faces at z = -0.02, -0.026 and -0.033.
    // An upper star is partly sunk into the one below, so no gap shows from the side.
    Plate(l.shiny, Star(0.14f, 0.06f, 5), 0.04f, {0, 0.07f, 0}, Gold, 0.012f);
    Plate(l.satin, Star(0.09f, 0.04f, 5), 0.012f, {0, 0.07f, -0.02f}, Ribbon, 0.003f);
    Plate(l.shiny, Star(0.035f, 0.016f, 5), 0.012f, {0, 0.07f, -0.027f}, GoldLight, 0.002f);
    Plinth(l.matt, Ribbon);
    return l;
}

Look Ladybird()
{
    Look l;
    Ball(l.shiny, 0.12f, {0, Base + 0.02f, 0}, Ribbon, {1, 0.7f, 1.15f});
    Box(l.shiny, {0.004f, 0.09f, 0.26f}, {0, Base + 0.06f, 0}, Ink, 0.001f);
    for (auto [x, z] : {std::pair{0.05f, -0.04f}, {-0.05f, -0.04f}, {0.06f, 0.05f}, {-0.06f, 0.05f}, {0.0f, 0.1f}})
        Ball(l.matt, 0.022f, {x, Base + 0.08f - std::abs(z) * 0.2f, z}, Ink, {1, 0.5f, 1});
    // The eyes are about 0.055 from the head's centre, which is the head's radius, so they sit on
    // its surface with half of each showing.
    Ball(l.matt, 0.055f, {0, Base + 0.05f, -0.13f}, Ink);
    for (float x : {-0.02f, 0.02f})
        Ball(l.shiny, 0.012f, {x, Base + 0.075f, -0.175f}, Cream);
    Box(l.matt, {0.28f, 0.01f, 0.3f}, {0, Base + 0.005f, 0}, CloverDark, 0.004f);
    return l;
}

Look MedalCase()
{
    Look l;
    const glm::vec4 Velvet = Hex("#2F6B4A");
    Box(l.satin, {0.24f, 0.06f, 0.18f}, {0, Base + 0.03f, 0}, Ink, 0.012f);
    Box(l.matt, {0.21f, 0.01f, 0.15f}, {0, Base + 0.061f, 0}, Velvet, 0.004f);
    Box(l.satin, {0.24f, 0.16f, 0.03f}, {0, Base + 0.13f, 0.09f}, Ink, 0.012f, {-15, 0, 0});
    Box(l.matt, {0.21f, 0.13f, 0.004f}, {0, Base + 0.13f, 0.073f}, Velvet, 0.002f, {-15, 0, 0});
    // The disc faces the viewer, so the medal stands on edge. It reaches down to 0.035 above Base
    // while the velvet ends at 0.066, so it looks pressed into a slot.
    Disc(l.shiny, 0.035f, 0.012f, {0, Base + 0.07f, 0}, Gold, 20);
    Box(l.shiny, {0.02f, 0.015f, 0.01f}, {0, Base + 0.03f, -0.092f}, Gold, 0.003f);
    return l;
}

// --- The detective's magnifier: brass, dark wood, glass and tweed
// ------------------------------------------------------

const glm::vec4 Brass = Hex("#E0A93B"), BrassDark = Hex("#B07F22"), Wood = Hex("#7A4526"), Lens = Hex("#BFE6FA"),
                Tweed = Hex("#8A7650");
const glm::vec4 TweedDark = Hex("#5E5038");

// Glass and metal go to separate builders so that a caller can keep just one of them. The measures
// are fractions of `r`, so the lens keeps its look at other sizes. The disc's radius is 0.95 r and
// the rim's inner edge is at 0.91 r, an overlap that leaves no gap between them.
void LensAndRim(MeshBuilder& glass, MeshBuilder& metal, V at, float r, V euler = {})
{
    Ring(metal, r, r * 0.18f, at, Brass, euler, 36);
    // The glass and its streak of light are put together at the origin and placed in one step, so
    // the streak keeps its place on the lens when the lens is turned.
    MeshBuilder disc;
    Disc(disc, r * 0.95f, r * 0.08f, V(0), Lens, 32);
    Box(disc, {r * 0.18f, r * 1.1f, r * 0.1f}, {-r * 0.3f, r * 0.15f, -r * 0.05f}, Cream, 0.002f, {0, 0, 35});
    glass.Append(disc, At(at, euler));
}

// The magnifier's handle, turned in brass.
void Handle(MeshBuilder& b, V at, V euler, float length)
{
    // The heights are shares of `length` while the radii are fixed, so a longer handle gets no
    // thicker. The last point has radius 0, which closes the far end.
    Turned(b,
           {{0.018f, 0},
            {0.022f, length * 0.1f},
            {0.018f, length * 0.3f},
            {0.024f, length * 0.7f},
            {0.02f, length * 0.95f},
            {0, length}},
           at, Brass, euler, 16);
    // The w of 0 makes the matrix turn the offset without moving it, and `at` is added once,
    // outside. For a handle turned 150 degrees about z, the rings step down and to the left with
    // it.
    for (float t : {0.25f, 0.5f, 0.75f})
        Ring(b, 0.021f, 0.006f, at + V(At(V(0), euler) * glm::vec4(0, length * t, 0, 0)), BrassDark,
             euler + V(90, 0, 0), 16);
}

Look Magnifier()
{
    Look l;
    // The neck's turn of -30 points it up at the lens. The handle is drawn upwards from its
    // origin, so 150 degrees, half a turn from -30, sends it the opposite way along the same line.
    // The three turns must change together.
    LensAndRim(l.shiny, l.shiny, {0.04f, 0.12f, 0}, 0.1f, {0, 0, -30});
    Rod(l.shiny, 0.022f, 0.04f, {-0.025f, 0.015f, 0}, Brass, {0, 0, -30}, 14);
    Handle(l.shiny, {-0.035f, -0.0f, 0}, {0, 0, 150}, 0.14f);
    Plinth(l.matt, TweedDark);
    return l;
}

Look LensGlass()
{
    Look l;
    // Receives the rim and is then dropped, so this piece shows the glass alone.
    MeshBuilder unused;
    LensAndRim(l.shiny, unused, {0, 0.07f, 0}, 0.13f);
    Plinth(l.matt, TweedDark);
    return l;
}

Look LensRim()
{
    Look l;
    // A count of 3 puts the studs 120 degrees apart, the first at the top.
    Rim(l.shiny, Brass, 3, Hex("#9AA8BA"));
    Rod(l.shiny, 0.022f, 0.05f, {0, -0.085f, 0}, Brass, {}, 14);
    Plinth(l.matt, TweedDark);
    return l;
}

Look LensHandle()
{
    Look l;
    Handle(l.shiny, {0, Base + 0.03f, 0}, {}, 0.24f);
    // This collar covers 0.245 to 0.275 above Base. The handle narrows to nothing between 0.258
    // and 0.27, so its closing tip is hidden inside.
    Rod(l.shiny, 0.024f, 0.03f, {0, Base + 0.26f, 0}, Brass, {}, 14);
    Plinth(l.matt, TweedDark, 0.12f);
    return l;
}

Look Pipe()
{
    Look l;
    // The profile climbs the outside, crosses the lip from radius 0.05 to 0.035 and goes down
    // again inside, which makes the bowl hollow.
    Turned(l.satin, {{0, 0}, {0.045f, 0.01f}, {0.055f, 0.06f}, {0.05f, 0.1f}, {0.035f, 0.1f}, {0.03f, 0.02f}},
           {0.08f, Base + 0.03f, 0}, Wood, {}, 20);
    // At this height the bowl's wall lies between about x = 0.031 and 0.049. The stem starts at
    // 0.04, inside the wood, so it neither leaves a gap nor shows within the bowl.
    Tube(l.satin, {{0.04f, Base + 0.06f, 0}, {-0.06f, Base + 0.08f, 0}, {-0.13f, Base + 0.12f, 0}}, 0.012f, Ink, 10);
    Ring(l.shiny, 0.014f, 0.006f, {0.03f, Base + 0.062f, 0}, Brass, {0, 90, 0}, 14);
    Box(l.matt, {0.3f, 0.02f, 0.12f}, {0, Base + 0.01f, 0}, TweedDark, 0.008f);
    return l;
}

Look Notebook()
{
    Look l;
    // The book is built square to the axes and turned 20 degrees as a whole, pencil included, so
    // the measures below stay simple.
    const glm::mat4 lean = At({0, Base + 0.02f, 0}, {0, 20, 0});
    MeshBuilder book;
    Box(book, {0.2f, 0.03f, 0.26f}, {0, 0.015f, 0}, Cream, 0.004f);
    // The covers are 0.01 wider and longer than the pages, which leaves an edge of 0.005 all
    // round, as on a bound book.
    Box(book, {0.21f, 0.008f, 0.27f}, {0, 0.032f, 0}, Tweed, 0.003f);
    Box(book, {0.21f, 0.008f, 0.27f}, {0, -0.002f, 0}, Tweed, 0.003f);
    Box(book, {0.02f, 0.04f, 0.27f}, {-0.1f, 0.015f, 0}, TweedDark, 0.006f);
    Box(book, {0.01f, 0.004f, 0.27f}, {0.06f, 0.037f, 0}, Hex("#F0524F"), 0.001f);
    Rod(book, 0.01f, 0.22f, {0.02f, 0.05f, -0.02f}, Hex("#FFB627"), {90, 35, 0}, 6);
    l.satin.Append(book, lean);
    return l;
}

Look Deerstalker()
{
    Look l;
    Ball(l.matt, 0.12f, {0, Base + 0.05f, 0}, Tweed, {1, 0.9f, 1.05f});
    // Peaks front and back, ear flaps tied over the crown, a button on top.
    for (float z : {-1.0f, 1.0f})
        Ball(l.matt, 0.09f, {0, Base + 0.05f, z * 0.13f}, TweedDark, {1, 0.12f, 0.7f});
    for (float x : {-1.0f, 1.0f})
        Box(l.matt, {0.02f, 0.08f, 0.06f}, {x * 0.11f, Base + 0.12f, 0}, TweedDark, 0.008f, {0, 0, x * -40});
    Ball(l.matt, 0.015f, {0, Base + 0.16f, 0}, TweedDark);
    return l;
}

Look FingerprintCard()
{
    Look l;
    // The card is built upright about its centre. Leaned by 10 degrees its lower edge comes to
    // about y = -0.088, which is inside the plinth, so it looks slotted in.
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

Look PocketWatch()
{
    Look l;
    const V at{0, 0.06f, 0};
    Ring(l.shiny, 0.1f, 0.026f, at, Brass, {}, 36);
    Disc(l.shiny, 0.1f, 0.02f, at + V(0, 0, 0.006f), Brass, 36);
    Disc(l.satin, 0.09f, 0.01f, at + V(0, 0, -0.008f), Cream, 32);
    // The hour marks follow the clockwise circle from the top and turn by -30 degrees a step, so
    // their long side keeps pointing at the centre. The hands are further forward, at z offsets of
    // -0.016 and -0.017; the small difference keeps their faces out of one plane where they cross.
    for (int k = 0; k < 12; ++k)
        Box(l.satin, {0.006f, 0.016f, 0.003f}, at + V(Circle(0.075f, 12)[k], -0.014f), Ink, 0,
            {0, 0, -30.0f * float(k)});
    Box(l.satin, {0.008f, 0.06f, 0.003f}, at + V(0.0f, 0.026f, -0.016f), Ink, 0);
    Box(l.satin, {0.006f, 0.05f, 0.003f}, at + V(0.02f, 0.0f, -0.017f), Ink, 0, {0, 0, -60});
    Rod(l.shiny, 0.012f, 0.025f, at + V(0, 0.115f, 0), Brass, {}, 10);
    Ring(l.shiny, 0.02f, 0.006f, at + V(0, 0.14f, 0), Brass, {0, 90, 0}, 14);
    Plinth(l.matt, TweedDark);
    return l;
}

// --- The second-chance coin: silver with a gold rim and a teal arrow that turns back ------------------------------

const glm::vec4 Silver = Hex("#D5DEE8"), SilverDark = Hex("#9AA8BA"), Teal = Hex("#2BB3A3"), TealDark = Hex("#1E7F74");

// The arrow that comes round to where it began, on a face looking along -z.
void TurnArrow(MeshBuilder& b, V at, float r)
{
    // Twenty steps from 45 to 315 degrees give three quarters of a circle and leave the gap on the
    // +x side. The measures are multiples of `r`, so the arrow looks alike on the coin at 0.07 and
    // alone at 0.12.
    std::vector<V> arc;
    for (int k = 0; k <= 20; ++k) {
        const float a = Pi * (0.25f + 1.5f * float(k) / 20);
        arc.push_back(at + V(r * std::cos(a), r * std::sin(a), 0));
    }
    std::vector<glm::vec2> section{
        {-r * 0.12f, -r * 0.08f}, {r * 0.12f, -r * 0.08f}, {r * 0.12f, r * 0.08f}, {-r * 0.12f, r * 0.08f}};
    b.Append(meshkit::Sweep(arc, section), glm::mat4(1), Teal);
    // The arc ends at the lower right, heading up and to the right. The head is turned that way
    // and is 0.7 r wide against the band's 0.24 r, so it stands out clearly as a point.
    const V tip = arc.back();
    Plate(b, {{-r * 0.35f, 0}, {r * 0.35f, 0}, {0, r * 0.45f}}, r * 0.16f, tip + V(r * 0.05f, -r * 0.1f, 0), Teal,
          0.002f, {0, 0, -60});
}

void Coin(MeshBuilder& b, V at, float r, float depth)
{
    // The rim is a little thicker than the disc, so it stands proud of both faces. The 36 ridges
    // step by 10 degrees, with a matching turn to keep them square to the edge. Ridges and rim
    // scale with `depth`, so small coins can reuse this.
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
    // The coin's face is at z = -0.015. The arrow is about 0.011 deep and centred at -0.018, so
    // its back is sunk in the metal while most of it stands out.
    TurnArrow(l.shiny, {0, 0.07f, -0.018f}, 0.07f);
    Plinth(l.matt, TealDark);
    return l;
}

// Half of the coin, broken along a zigzag; `side` -1 for the left half.
Look CoinHalf(float side)
{
    Look l;
    // The outline goes from the top round the outer edge to the bottom in 17 points, then climbs
    // back along the break in 5. Multiplying x by `side` chooses the half: with -1, the point at k
    // = 8 is (-0.13, 0).
    std::vector<P> half;
    for (int k = 0; k <= 16; ++k) {
        const float a = Pi * float(k) / 16;
        half.push_back({side * 0.13f * std::sin(a), 0.13f * std::cos(a)});
    }
    for (int k = 1; k <= 5; ++k)
        half.push_back({side * (k % 2 ? 0.012f : -0.008f), -0.13f + 0.26f * float(k) / 6});
    Plate(l.shiny, half, 0.03f, {0, 0.07f, 0}, Silver, 0.006f);
    Plate(l.shiny, {{side * 0.03f, 0.06f}, {side * 0.08f, 0.02f}, {side * 0.05f, -0.06f}}, 0.01f, {0, 0.07f, -0.018f},
          Teal, 0.002f);
    Plinth(l.matt, TealDark);
    return l;
}

Look CoinLeft()
{
    // RegisterStill takes a plain function without arguments, so the two halves need a small
    // wrapper each to fix the side.
    return CoinHalf(-1);
}
Look CoinRight()
{
    return CoinHalf(1);
}

Look CoinEdge()
{
    Look l;
    // Uses the radius and thickness of the whole coin, so the two look related. The 40 ridges step
    // by 9 degrees, which closes the circle exactly; a new count needs a new angle.
    Ring(l.shiny, 0.13f, 0.03f, {0, 0.07f, 0}, Gold, {}, 40);
    for (int k = 0; k < 40; ++k)
        Box(l.shiny, {0.01f, 0.03f, 0.034f}, V(0, 0.07f, 0) + V(Circle(0.145f, 40)[k], 0), GoldDark, 0,
            {0, 0, -9.0f * float(k)});
    Plinth(l.matt, TealDark, 0.12f);
    return l;
}

Look CoinArrow()
{
    Look l;
    TurnArrow(l.shiny, {0, 0.07f, 0}, 0.12f);
    Plinth(l.matt, Gold);
    return l;
}

Look CoinPurse()
{
    Look l;
    // The profile swells to a belly of 0.12, narrows to a neck of 0.045 and flares again to 0.07,
    // which gives the gathered mouth above the cord.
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
    // Turned flat to go round the neck. At this height the purse is about 0.0525 in radius and the
    // cord covers 0.044 to 0.056, so it bites into the cloth and still shows outside.
    Ring(l.satin, 0.05f, 0.012f, {0, Base + 0.19f, 0}, Gold, {90, 0, 0}, 20);
    Coin(l.shiny, {0.1f, Base + 0.05f, -0.08f}, 0.04f, 0.012f);
    return l;
}

Look CoinStack()
{
    Look l;
    // The pitch of 0.023 leaves 0.001 between coins 0.022 thick, so they read as separate. The
    // sine shifts them sideways by less than 0.006: it looks uneven but comes out the same on each
    // build. The silver stack stands just far enough off to clear the widest shift.
    for (int k = 0; k < 7; ++k)
        Rod(l.shiny, 0.07f, 0.022f, {std::sin(float(k)) * 0.006f, Base + 0.011f + float(k) * 0.023f, 0}, Gold, {}, 24);
    for (int k = 0; k < 4; ++k)
        Rod(l.shiny, 0.06f, 0.022f, {0.13f, Base + 0.011f + float(k) * 0.023f, 0.04f}, Silver, {}, 24);
    Coin(l.shiny, {-0.1f, Base + 0.06f, -0.06f}, 0.06f, 0.018f);
    return l;
}

Look Dice()
{
    Look l;
    // Builds a die at the origin and then places it, so its pips turn with it. A pip is squashed
    // along the direction its face looks, to lie flat on the surface.
    const auto die = [&](V at, V euler, glm::vec4 face) {
        MeshBuilder d;
        Box(d, V(0.1f), V(0), face, 0.02f);
        // Pips on the faces in view: one, two, three.
        Ball(d, 0.011f, {0, 0, -0.05f}, Ink, {1, 1, 0.4f});
        for (float t : {-0.025f, 0.025f})
            Ball(d, 0.01f, {t, 0.05f, t}, Ink, {1, 0.4f, 1});
        for (float t : {-0.025f, 0.0f, 0.025f})
            Ball(d, 0.01f, {-0.05f, t, t}, Ink, {0.4f, 1, 1});
        l.satin.Append(d, At(at, euler));
    };
    // Half a die's height puts both on Base, and turning about y alone keeps them flat on it. At
    // these angles they reach 0.064 and 0.061 sideways, less together than the 0.13 between their
    // centres, so they do not touch.
    die({-0.06f, Base + 0.05f, 0}, {0, 20, 0}, Cream);
    die({0.07f, Base + 0.05f, 0.02f}, {0, -15, 0}, Teal);
    return l;
}

Look PiggyBank()
{
    Look l;
    const glm::vec4 Pig = Hex("#F59AB0");
    // The body's lowest point is 0.012 above Base and the legs are 0.06 tall from Base upwards, so
    // the legs carry it and their tops vanish inside.
    Ball(l.satin, 0.12f, {0, Base + 0.12f, 0}, Pig, {1, 0.9f, 1.2f});
    Rod(l.satin, 0.04f, 0.03f, {0, Base + 0.12f, -0.15f}, Pig * 0.95f, {90, 0, 0}, 16);
    for (float x : {-0.012f, 0.012f})
        Disc(l.satin, 0.007f, 0.004f, {x, Base + 0.12f, -0.166f}, Ink, 8);
    for (float x : {-0.05f, 0.05f}) {
        // `x * 400` turns the ear's offset into its tilt: 0.05 gives 20 degrees and -0.05 gives
        // -20. Moving the ears apart would therefore tilt them more as well.
        Box(l.satin, {0.04f, 0.04f, 0.012f}, {x, Base + 0.22f, -0.07f}, Pig * 0.9f, 0.008f, {0, 0, x * 400});
        Ball(l.shiny, 0.01f, {x * 0.8f, Base + 0.16f, -0.12f}, Ink);
        for (float z : {-0.07f, 0.07f})
            Rod(l.satin, 0.025f, 0.06f, {x, Base + 0.03f, z}, Pig * 0.9f, {}, 12);
    }
    // The body's top is 0.12 + 0.12 * 0.9 = 0.228 above Base, which is where the slot is centred.
    // The coin above it reaches down below that height, so it looks halfway in.
    Box(l.shiny, {0.06f, 0.01f, 0.012f}, {0, Base + 0.228f, 0.02f}, Ink, 0.002f);
    Coin(l.shiny, {0, Base + 0.25f, 0.02f}, 0.035f, 0.01f);
    return l;
}

// --- The bargaining handbook: navy leather, gold tooling and cream pages -------------------------------------------

const glm::vec4 Navy = Hex("#2A3F73"), NavyDark = Hex("#1C2B52"), Page = Hex("#FFF3D6");

// Two stylised hands meeting, on a face looking along -z.
void Handshake(MeshBuilder& b, V at, float s)
{
    // The measures here are multiples of `s`, which lets the book use 0.12 and the emblem 0.22.
    // The fingers are 0.02 s nearer the viewer than the hands, so they show on top where the two
    // meet.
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
    // Leather and gold have different finishes and so need two builders, though they are drawn in
    // the same local space. Both must be placed with the same `at` and `euler`, or the tooling
    // would slip off the cover.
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
        // Each half is drawn outwards from the spine at x = 0. The gold sheet is 0.02 larger than
        // the dark one lying on it both ways, which leaves a border 0.01 wide. The tilt of 16
        // degrees changes sign with the side, so both outer edges rise.
        MeshBuilder half;
        Box(half, {0.19f, 0.012f, 0.27f}, {side * 0.095f, 0, 0}, Navy, 0.005f);
        Box(half, {0.17f, 0.004f, 0.24f}, {side * 0.095f, 0.007f, 0}, Gold, 0.001f);
        Box(half, {0.15f, 0.004f, 0.22f}, {side * 0.095f, 0.009f, 0}, NavyDark, 0.001f);
        l.satin.Append(half, At({side * 0.012f, Base + 0.03f, 0}, {-20, 0, side * 16}));
    }
    // The 70 degrees are 90 to lay the rod down, less the 20 by which the boards are tipped, so
    // the spine runs along the same slope as they do.
    Rod(l.satin, 0.02f, 0.27f, {0, Base + 0.02f, 0}, NavyDark, {70, 0, 0}, 12);
    return l;
}

Look BookPages()
{
    Look l;
    Box(l.matt, {0.24f, 0.08f, 0.18f}, {0, Base + 0.04f, 0}, Page, 0.01f);
    // Seven thin sheets, 0.01 apart and 0.002 larger than the block, stand out by 0.001 on its
    // sides and look like the edges of pages.
    for (int k = 1; k < 8; ++k)
        Box(l.matt, {0.242f, 0.002f, 0.182f}, {0, Base + float(k) * 0.01f, 0}, Paper * 0.92f, 0);
    Box(l.matt, {0.24f, 0.005f, 0.18f}, {0, Base + 0.082f, 0}, Page * 1.02f, 0.002f, {0, 0, 0});
    Box(l.satin, {0.02f, 0.004f, 0.12f}, {0.05f, Base + 0.086f, 0}, Hex("#F0524F"), 0.001f);
    return l;
}

Look Bookmark()
{
    Look l;
    // The ribbon drops from y = 0.24 to -0.06 while x swings to one side and back across to -0.08,
    // and z passes from 0.04 behind to 0.04 in front, so it curls in depth as well.
    std::vector<V> path;
    for (int k = 0; k <= 12; ++k) {
        const float t = float(k) / 12;
        path.push_back({0.08f * std::sin(t * Pi * 1.5f), 0.24f - t * 0.3f, 0.04f * std::cos(t * Pi)});
    }
    l.satin.Append(meshkit::Sweep(path, {{-0.02f, -0.002f}, {0.02f, -0.002f}, {0.02f, 0.002f}, {-0.02f, 0.002f}}),
                   glm::mat4(1), Hex("#F0524F"));
    Ball(l.shiny, 0.018f, path.back() + V(0, -0.015f, 0), Gold);
    // The strands are one radian apart on a circle of 0.006. Seven of them span six radians,
    // nearly a full turn, so the tassel is close to even all round.
    for (int k = 0; k < 7; ++k)
        Rod(l.matt, 0.003f, 0.05f, path.back() + V(0.006f * std::sin(float(k)), -0.05f, 0.006f * std::cos(float(k))),
            Gold, {}, 4);
    Plinth(l.matt, NavyDark);
    return l;
}

Look BookClasp()
{
    Look l;
    Box(l.satin, {0.24f, 0.05f, 0.012f}, {0, 0.06f, 0}, Navy, 0.006f);
    // The clasp is flush with the strap's back at z = 0.006 and stands 0.008 ahead of its front,
    // so it reads as a plate fixed on the leather.
    Box(l.shiny, {0.06f, 0.07f, 0.02f}, {0.09f, 0.06f, -0.004f}, Gold, 0.008f);
    Disc(l.shiny, 0.012f, 0.006f, {0.09f, 0.06f, -0.016f}, GoldDark, 10);
    Ring(l.shiny, 0.02f, 0.008f, {-0.13f, 0.06f, 0}, Gold, {0, 90, 0}, 14);
    Plinth(l.matt, NavyDark);
    return l;
}

Look HandshakeEmblem()
{
    Look l;
    Plate(l.satin, {{-0.16f, -0.1f}, {0.16f, -0.1f}, {0.16f, 0.1f}, {-0.16f, 0.1f}}, 0.012f, {0, 0.07f, 0.01f}, Navy,
          0.004f);
    Handshake(l.shiny, {0, 0.07f, -0.01f}, 0.22f);
    Plinth(l.matt, NavyDark);
    return l;
}

Look PriceTag()
{
    Look l;
    // Five corners: a rectangle whose right end runs to a point at x = 0.13. The eyelet at 0.075
    // sits near that end.
    const std::vector<P> tag{{-0.1f, 0.06f}, {0.07f, 0.06f}, {0.13f, 0}, {0.07f, -0.06f}, {-0.1f, -0.06f}};
    const glm::mat4 lean = At({0, 0.06f, 0}, {0, 0, -20});
    MeshBuilder t;
    Plate(t, tag, 0.008f, V(0), Page, 0.002f);
    Ring(t, 0.012f, 0.005f, {0.075f, 0, -0.005f}, Gold, {}, 14);
    // A bold "%" cut to the bone: two rings and a slash.
    Ring(t, 0.012f, 0.008f, {-0.06f, 0.025f, -0.006f}, Navy, {}, 14);
    Ring(t, 0.012f, 0.008f, {-0.01f, -0.025f, -0.006f}, Navy, {}, 14);
    Box(t, {0.008f, 0.08f, 0.004f}, {-0.035f, 0, -0.006f}, Navy, 0, {0, 0, -35});
    l.satin.Append(t, lean);
    // The string is drawn outside the leaning tag, so its start has to go through the same matrix.
    // With w = 1 the eyelet's point is turned and moved, from (0.075, 0) to about (0.07, 0.034).
    // The other two points are already in model space.
    Tube(l.matt, {V(lean * glm::vec4(0.075f, 0, 0, 1)), {0.1f, 0.15f, 0}, {0.05f, 0.2f, 0}}, 0.003f, Gold, 5);
    Plinth(l.matt, NavyDark);
    return l;
}

Look FountainPen()
{
    Look l;
    // The scale applies to the whole pen, turning its modelled length of 0.28 into about 0.39, so
    // the sizes below are smaller than those seen.
    const glm::mat4 lay = At({0, Base + 0.1f, 0}, {0, 30, 60}, glm::vec3(1.4f));
    MeshBuilder pen;
    Turned(pen, {{0, -0.16f}, {0.018f, -0.14f}, {0.02f, 0.06f}, {0.017f, 0.08f}, {0.0f, 0.12f}}, V(0), Navy, {}, 16);
    Ring(pen, 0.021f, 0.006f, {0, 0.0f, 0}, Gold, {90, 0, 0}, 16);
    Box(pen, {0.006f, 0.1f, 0.006f}, {0.022f, -0.1f, 0}, Gold, 0.002f);
    Plate(pen, {{-0.006f, 0}, {0.006f, 0}, {0, 0.05f}}, 0.004f, {0, 0.1f, 0}, Gold, 0.001f, {90, 0, 0});
    l.shiny.Append(pen, lay);
    return l;
}

Look Calculator()
{
    Look l;
    // The calculator's lower edge is on the origin, so the 28 degrees tip it back about its foot
    // and that edge stays where it is.
    const glm::mat4 lean = At({0, Base + 0.02f, 0}, {28, 0, 0});
    MeshBuilder c;
    Box(c, {0.16f, 0.24f, 0.025f}, {0, 0.12f, 0}, Navy, 0.01f);
    Box(c, {0.13f, 0.05f, 0.006f}, {0, 0.205f, -0.014f}, Hex("#B8D8A8"), 0.002f);
    // Rows go down from y = 0.14 in steps of 0.038, columns across from -0.042 in steps of 0.042.
    // The last key, row 3 and column 2, is the gold one.
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 3; ++k)
            Box(c, {0.032f, 0.026f, 0.01f}, {-0.042f + float(k) * 0.042f, 0.14f - float(r) * 0.038f, -0.014f},
                r == 3 && k == 2 ? Gold : Page, 0.004f);
    l.satin.Append(c, lean);
    Box(l.matt, {0.16f, 0.04f, 0.04f}, {0, Base + 0.02f, 0.02f}, NavyDark, 0.008f);
    return l;
}

} // namespace

void RegisterCollections()
{
    // One row links a short model name to its builder, and RegisterStill adds the "_Props/"
    // prefix. A new still model in these sets needs its function above and a row here; without the
    // row it is never registered.
    const std::pair<const char*, Look (*)()> models[] = {
        {"Set_50001", LuckyBadge},        {"Piece_40001", BadgeLeaf},
        {"Piece_40002", BadgeRibbon},     {"Piece_40003", BadgeRim},
        {"Piece_40004", BadgePin},        {"Piece_40005", Horseshoe},
        {"Piece_40006", LuckyStar},       {"Piece_40007", Ladybird},
        {"Piece_40008", MedalCase},       {"Set_50002", Magnifier},
        {"Piece_40009", LensGlass},       {"Piece_40010", LensRim},
        {"Piece_40011", LensHandle},      {"Piece_40012", Pipe},
        {"Piece_40013", Notebook},        {"Piece_40014", Deerstalker},
        {"Piece_40015", FingerprintCard}, {"Piece_40016", PocketWatch},
        {"Set_50003", SecondChanceCoin},  {"Piece_40017", CoinLeft},
        {"Piece_40018", CoinRight},       {"Piece_40019", CoinEdge},
        {"Piece_40020", CoinArrow},       {"Piece_40021", CoinPurse},
        {"Piece_40022", CoinStack},       {"Piece_40023", Dice},
        {"Piece_40024", PiggyBank},       {"Set_50004", BargainingHandbook},
        {"Piece_40025", BookCover},       {"Piece_40026", BookPages},
        {"Piece_40027", Bookmark},        {"Piece_40028", BookClasp},
        {"Piece_40029", HandshakeEmblem}, {"Piece_40030", PriceTag},
        {"Piece_40031", FountainPen},     {"Piece_40032", Calculator},
    };
    for (auto [name, build] : models)
        RegisterStill(name, build);
}

} // namespace content::props
