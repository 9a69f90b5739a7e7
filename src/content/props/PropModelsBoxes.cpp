// The five mystery boxes. Each stands on its base at y = -0.1 and opens its own way: the crate and the toolbox
// swing their lid by the handler's child list, the iron box and the chest play an animator state named after the
// model, and the safe turns its dial and handle, draws its bolts and swings its door.

#include "content/props/PropModels.h"

#include "progression/props/GamePropHandler.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/MeshKit.h"
#include "engine/scene/Resources.h"

#include <cmath>

namespace content::props {
namespace {

using engine::MeshBuilder;
using engine::Object;
namespace meshkit = engine::meshkit;

// A four-pointed glint that flashes over an opened box's treasure.
MeshBuilder Glint(glm::vec4 colour)
{
    // Two full-length bars crossing at right angles give the four points, and two half-length bars
    // on the diagonals thicken the middle. Everything is centred on the origin, so scaling the
    // part from nothing makes the glint grow out of its own centre.
    MeshBuilder b;
    b.Append(meshkit::BevelBox({0.006f, 0.06f, 0.006f}), glm::mat4(1), colour);
    b.Append(meshkit::BevelBox({0.06f, 0.006f, 0.006f}), glm::mat4(1), colour);
    b.Append(meshkit::BevelBox({0.03f, 0.006f, 0.006f}), At(V(0), {0, 0, 45}), colour);
    b.Append(meshkit::BevelBox({0.03f, 0.006f, 0.006f}), At(V(0), {0, 0, -45}), colour);
    return b;
}

// The state a box's animator starts in: its lid down.
std::shared_ptr<engine::AnimationClip> Shut()
{
    // Two equal keys hold the lid flat for the clip's whole 0.1 seconds. The track finds its
    // target by name, so the lid part must be called "Lid". Each call makes a fresh clip, which
    // lets the chest add tracks of its own without changing the iron box's.
    auto shut = std::make_shared<engine::AnimationClip>("Shut", 0.1f);
    shut->Euler("Lid", {{0, V(0)}, {0.1f, V(0)}});
    return shut;
}

// A box's animator states: shut by default, and the opening, named after the model.
std::shared_ptr<const engine::AnimatorController> Opening(std::shared_ptr<engine::AnimationClip> shut,
                                                          std::shared_ptr<engine::AnimationClip> open)
{
    // The name is copied out before `open` is moved into the controller. Reading it inside the
    // same call as the move could find the pointer already emptied, since the order in which
    // arguments are evaluated is not fixed.
    auto controller = std::make_shared<engine::AnimatorController>();
    const std::string name = open->Name();
    controller->State("Shut", std::move(shut)).State(name, std::move(open)).SetDefault("Shut");
    return controller;
}

// --- The wooden crate -----------------------------------------------------------------------------------------

const glm::vec4 Pine = Hex("#D9A363"), PineDark = Hex("#B97F45"), PineEdge = Hex("#8E5A2E"), Hollow = Hex("#4A2E1A");
const glm::vec4 Straw = Hex("#F2D27A"), StrawDark = Hex("#D8B253");

// Builds the body outwards from a solid dark core: planks lie over it, posts cover the plank ends
// and braces go on last. Most positions derive from `size`, so a new size moves the parts with it,
// but the plank heights and the hinge in BuildCrate are separate numbers that need changing too.
MeshBuilder CrateBody()
{
    MeshBuilder b;
    const V size{0.40f, 0.25f, 0.32f};
    const float mid = Base + size.y / 2, top = Base + size.y;
    Box(b, {size.x - 0.02f, size.y - 0.01f, size.z - 0.02f}, {0, mid, 0}, PineDark);
    // Three planks a side, each a shade of its own, with a gap between them.
    for (int k = 0; k < 3; ++k) {
        // The plank centres fall at y = -0.055, 0.025 and 0.105. A pitch of 0.08 against a plank
        // height of 0.074 leaves gaps of 0.006, and the core, whose sides lie 0.01 further in than
        // the plank faces, shows through them as a dark line.
        const float y = Base + 0.045f + float(k) * 0.08f;
        const glm::vec4 c = k == 1 ? PineDark * 1.04f : Pine * (k == 0 ? 0.97f : 1.0f);
        Box(b, {size.x - 0.05f, 0.074f, 0.022f}, {0, y, -size.z / 2 + 0.011f}, c);
        Box(b, {size.x - 0.05f, 0.074f, 0.022f}, {0, y, size.z / 2 - 0.011f}, c);
        Box(b, {0.022f, 0.074f, size.z - 0.05f}, {-size.x / 2 + 0.011f, y, 0}, c);
        Box(b, {0.022f, 0.074f, size.z - 0.05f}, {size.x / 2 - 0.011f, y, 0}, c);
    }
    // Corner posts and the braces across the long faces.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            // A post is centred 0.183 out along x and is 0.042 wide, so it reaches 0.204 and
            // stands 0.004 proud of the 0.2 side. That step hides the ends of the planks, which
            // stop short of the corner.
            Box(b, {0.042f, size.y, 0.042f}, {x * (size.x / 2 - 0.017f), mid, z * (size.z / 2 - 0.017f)}, PineEdge);
            Rivets(b, {x * (size.x / 2 - 0.017f), Base + 0.03f, z * (size.z / 2 + 0.005f)},
                   {x * (size.x / 2 - 0.017f), top - 0.03f, z * (size.z / 2 + 0.005f)}, 3, Hex("#5A4632"), 0.006f);
        }
    // Tilted by 32 degrees, a brace 0.40 long and 0.04 wide covers about 0.246 in height, which
    // just fits the crate's 0.25. A longer or steeper brace would poke out above or below the
    // crate.
    for (float z : {-1.0f, 1.0f})
        Box(b, {0.40f, 0.04f, 0.02f}, {0, mid, z * (size.z / 2 + 0.004f)}, PineEdge, 0.006f, {0, 0, -32});
    // The inside, dark, and the straw that packs it.
    Box(b, {size.x - 0.06f, 0.01f, size.z - 0.06f}, {0, top - 0.012f, 0}, Hollow, 0.002f);
    Heap(b, {size.x - 0.08f, size.z - 0.08f}, top - 0.016f, 0.022f, Straw, StrawDark, {2.2f, 0.3f, 0.4f}, 3);
    return b;
}

// Planks across the top, hinged at the back edge: drawn from the hinge forward (-z).
MeshBuilder CrateLid()
{
    MeshBuilder b;
    // The planks are centred at z = -0.055, -0.161 and -0.267, so together they run from -0.003 to
    // -0.319. With the hinge at z = 0.16 the front edge lands at -0.159, almost level with the
    // crate's front at -0.16.
    for (int k = 0; k < 3; ++k)
        Box(b, {0.41f, 0.03f, 0.104f}, {0, 0.015f, -0.055f - float(k) * 0.106f}, k == 1 ? PineDark : Pine);
    for (float x : {-0.14f, 0.14f}) {
        Box(b, {0.05f, 0.02f, 0.30f}, {x, 0.038f, -0.16f}, PineEdge, 0.006f);
        Rivets(b, {x, 0.05f, -0.04f}, {x, 0.05f, -0.28f}, 3, Hex("#5A4632"), 0.006f);
    }
    return b;
}

// The lid is a part of its own with its origin on the hinge, so turning that one object opens the
// crate. The handler gets the lid and its angle in two lists whose entries pair up by index.
void BuildCrate(Object& root)
{
    auto& handler = Handler(root);
    Object& model = Model(root);
    Part(model, "Body", "Box_10001_Body", CrateBody);
    // The pivot repeats CrateBody's measures: 0.25 is its height and 0.16 is half its depth. If
    // the body's size changes and these do not, the lid floats or sinks, and swings about the
    // wrong edge.
    Object& lid = Part(model, "Lid", "Box_10001_Lid", CrateLid, Finish::Matt, {0, Base + 0.25f, 0.16f});
    handler.ChildAnimList = {&lid};
    // The lid extends along -z from its hinge, so a positive turn about x lifts its front edge. At
    // 90 degrees it would stand upright; 118 leans it 28 degrees further back, clear of the
    // contents.
    handler.ChildRotateList = {{118, 0, 0}};
}

// --- The iron box ---------------------------------------------------------------------------------------------

const glm::vec4 Iron = Hex("#6B7A8F"), IronDark = Hex("#4A5568"), Band = Hex("#9AA8BA"), Brass = Hex("#E0A93B");

MeshBuilder IronBody()
{
    MeshBuilder b;
    const V size{0.38f, 0.21f, 0.28f};
    const float mid = Base + size.y / 2, top = Base + size.y;
    Box(b, size, {0, mid, 0}, Iron, 0.014f);
    // Bands round the body, riveted, and caps on its corners.
    for (float x : {-0.11f, 0.11f}) {
        // A band is 0.012 deeper than the body, so its front face lies 0.006 ahead of the iron, at
        // z = -0.146. The rivets use that same offset; if the band's depth changes, their z has to
        // follow.
        Box(b, {0.04f, size.y + 0.004f, size.z + 0.012f}, {x, mid, 0}, Band, 0.006f);
        Rivets(b, {x, Base + 0.03f, -size.z / 2 - 0.006f}, {x, top - 0.03f, -size.z / 2 - 0.006f}, 3, IronDark);
    }
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            for (float y : {Base + 0.03f, top - 0.03f})
                Box(b, {0.05f, 0.05f, 0.05f}, {x * (size.x / 2 - 0.02f), y, z * (size.z / 2 - 0.02f)}, IronDark, 0.01f);
    // The staple the padlock hangs from, and the dark inside.
    Box(b, {0.05f, 0.05f, 0.012f}, {0, top - 0.035f, -size.z / 2 - 0.006f}, IronDark, 0.004f);
    Box(b, {size.x - 0.04f, 0.01f, size.z - 0.04f}, {0, top - 0.008f, 0}, Hex("#262D3A"), 0.002f);
    // Silver and gold coins piled up to the rim.
    Heap(b, {size.x - 0.06f, size.z - 0.06f}, top - 0.022f, 0.024f, Hex("#D5DEE8"), Hex("#F2C14E"), {1, 0.32f, 1}, 7);
    Heap(b, {size.x - 0.14f, size.z - 0.12f}, top - 0.01f, 0.022f, Hex("#FFE08A"), Hex("#C3CCD8"), {1, 0.32f, 1}, 3);
    return b;
}

MeshBuilder IronLid()
{
    // Drawn from the hinge at the origin towards -z, like the crate's lid. The main slab is 0.01
    // wider and 0.01 deeper than the body: with the hinge at z = 0.14 its back edge is flush and
    // the extra depth overhangs the front, where the hasp hangs down.
    MeshBuilder b;
    Box(b, {0.39f, 0.05f, 0.29f}, {0, 0.025f, -0.145f}, Iron, 0.016f);
    Box(b, {0.33f, 0.02f, 0.23f}, {0, 0.055f, -0.145f}, Iron * 1.08f, 0.01f);
    for (float x : {-0.11f, 0.11f}) {
        Box(b, {0.04f, 0.056f, 0.296f}, {x, 0.03f, -0.145f}, Band, 0.006f);
        Rivets(b, {x, 0.06f, -0.03f}, {x, 0.06f, -0.26f}, 4, IronDark);
    }
    // The hasp that drops over the staple.
    Box(b, {0.04f, 0.07f, 0.01f}, {0, -0.012f, -0.295f}, IronDark, 0.004f);
    return b;
}

MeshBuilder Padlock()
{
    MeshBuilder b;
    Box(b, {0.05f, 0.045f, 0.02f}, {0, -0.03f, 0}, Brass, 0.008f);
    Disc(b, 0.006f, 0.004f, {0, -0.03f, -0.011f}, Hex("#5A4632"), 8);
    return b;
}

MeshBuilder Shackle()
{
    // Sweeps a six-sided section of radius 0.004 along nine points that trace a half-ellipse from
    // one leg over to the other.
    std::vector<V> path;
    for (int k = 0; k <= 8; ++k) {
        const float a = Pi * float(k) / 8.0f;
        path.push_back({0.015f * std::cos(a), 0.012f * std::sin(a), 0});
    }
    // Pulling the two end points down from y = 0 to -0.012 adds the straight legs. With the part's
    // own offset of -0.008 their ends rest at -0.020 in the padlock, below the brass body's top at
    // -0.0075, so the shackle looks seated in the lock.
    path.front().y = path.back().y = -0.012f;
    std::vector<glm::vec2> ring;
    for (int k = 0; k < 6; ++k)
        ring.push_back({0.004f * std::cos(2 * Pi * float(k) / 6), 0.004f * std::sin(2 * Pi * float(k) / 6)});
    MeshBuilder b;
    b.Append(meshkit::Sweep(path, ring), glm::mat4(1), Band);
    return b;
}

std::shared_ptr<const engine::AnimatorController> IronOpening()
{
    using engine::AnimationClip;
    using engine::KeyShape;
    // Built on the first call and kept in a function-local static, so later iron boxes share the
    // same controller. The pointer is to const because a change made through one box would show in
    // the others.
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        // The clip's name becomes the state's name in Opening, so it has to stay equal to the
        // model's. The lid holds still until 0.22 seconds, while the padlock swings away, lifts 4
        // degrees and drops back, then overshoots to 116 degrees and rocks through 104 and 110
        // before it rests at 108.
        auto open = std::make_shared<AnimationClip>("Box_10002", 1.0f);
        // The padlock springs, swings aside, and the lid jolts before it swings up and settles.
        open->Position("Padlock/Shackle", {{0, V(0)}, {0.12f, {0, 0.014f, 0}}, {1, {0, 0.014f, 0}}}, KeyShape::Smooth)
            .Euler("Padlock",
                   {{0, V(0)}, {0.12f, {0, 0, 8}}, {0.3f, {0, 0, -38}}, {0.45f, {0, 0, -28}}, {1, {0, 0, -30}}},
                   KeyShape::Smooth)
            .Euler("Lid",
                   {{0, V(0)},
                    {0.22f, V(0)},
                    {0.28f, {4, 0, 0}},
                    {0.34f, V(0)},
                    {0.62f, {116, 0, 0}},
                    {0.74f, {104, 0, 0}},
                    {0.86f, {110, 0, 0}},
                    {1, {108, 0, 0}}},
                   KeyShape::Smooth);
        return Opening(Shut(), open);
    }();
    return made;
}

void BuildIronBox(Object& root)
{
    auto& handler = Handler(root);
    Object& model = Model(root);
    Part(model, "Body", "Box_10002_Body", IronBody, Finish::Satin);
    // The hinge is at the body's top back edge: 0.21 is the height and 0.14 half the depth used in
    // IronBody. These numbers must change together.
    Part(model, "Lid", "Box_10002_Lid", IronLid, Finish::Satin, {0, Base + 0.21f, 0.14f});
    Object& lock = Part(model, "Padlock", "Box_10002_Padlock", Padlock, Finish::Shiny, {0, Base + 0.155f, -0.16f});
    // The shackle is a child of the padlock, so it swings along with it while having a movement of
    // its own. This nesting is also what the clip's path "Padlock/Shackle" spells out, so renaming
    // either part breaks that track.
    Part(lock, "Shackle", "Box_10002_Shackle", Shackle, Finish::Shiny, {0, -0.008f, 0});
    // The animator goes on the model child, not on the root, because the clip paths start at the
    // model's own children: "Lid" is found directly beneath it.
    handler.SelfAnim = &model.Add<engine::Animator>(IronOpening());
}

// --- The treasure chest ---------------------------------------------------------------------------------------

const glm::vec4 Oak = Hex("#B0703A"), OakDark = Hex("#8A5428"), Gold = Hex("#F2B33D"), GoldLight = Hex("#FFD46B");
// Shared by the body, the lid, the treasure heights and the hinge, so the chest can be resized
// here. ChestArch is the lid's rise; at 0.135 it equals half the depth, which makes the lid an
// exact half circle, and a smaller value would flatten it.
constexpr float ChestWidth = 0.40f, ChestDepth = 0.27f, ChestHeight = 0.18f, ChestArch = 0.135f;

// Rings along x of the half-round lid, from its hinge at the back (z = 0) to the front (z = -depth).
MeshBuilder Arch(float x0, float x1, float grow, glm::vec4 colour)
{
    // Makes two matching half rings, one at `x0` and one at `x1`, and lofts a surface between
    // them. Both rings have 13 points in the same order, so the loft can join them point to point.
    std::vector<std::vector<V>> rings;
    for (float x : {x0, x1}) {
        std::vector<V> ring;
        // `grow` lifts a strap off the wood. For 0.004 the radius becomes 0.139 and the arch is
        // lowered by 0.0008, so at the crown the strap stands 0.0032 above the oak. At zero, the
        // strap and the wood would share one surface and flicker.
        const float r = ChestDepth / 2 + grow;
        for (int k = 0; k <= 12; ++k) {
            const float a = Pi * float(k) / 12.0f;
            ring.push_back(
                {x, -grow * 0.2f + std::sin(a) * ChestArch / (ChestDepth / 2) * r, -ChestDepth / 2 + std::cos(a) * r});
        }
        rings.push_back(ring);
    }
    MeshBuilder b;
    b.Append(meshkit::Loft(rings), glm::mat4(1), colour);
    return b;
}

MeshBuilder ChestBody()
{
    MeshBuilder b;
    const float mid = Base + ChestHeight / 2, top = Base + ChestHeight;
    Box(b, {ChestWidth, ChestHeight, ChestDepth}, {0, mid, 0}, Oak, 0.01f);
    // Boards: darker grooves along the front and back.
    for (float y : {Base + 0.06f, Base + 0.12f})
        for (float z : {-1.0f, 1.0f})
            Box(b, {ChestWidth - 0.01f, 0.006f, 0.004f}, {0, y, z * (ChestDepth / 2 + 0.001f)}, OakDark, 0.001f);
    // Gold straps round the body and gold corners.
    for (float x : {-0.13f, 0.13f})
        Box(b, {0.034f, ChestHeight + 0.004f, ChestDepth + 0.01f}, {x, mid, 0}, Gold, 0.005f);
    // The corner pieces are 0.006 taller than the wood and centred 0.01 in from the side, so with
    // a half width of 0.015 they wrap the corner and stand out by 0.005.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Box(b, {0.03f, ChestHeight + 0.006f, 0.03f},
                {x * (ChestWidth / 2 - 0.01f), mid, z * (ChestDepth / 2 - 0.01f)}, Gold, 0.008f);
    // The lock plate with its keyhole, on the front.
    Box(b, {0.07f, 0.07f, 0.012f}, {0, top - 0.04f, -ChestDepth / 2 - 0.006f}, Gold, 0.008f);
    // The keyhole is a round hole with a slot under it. The disc's lower edge is 0.044 below the
    // rim and the slot starts at 0.04, so the two overlap and read as one shape. The disc's top
    // edge is 0.026 below the rim, just under the lid's hasp, which ends at 0.025.
    Disc(b, 0.009f, 0.004f, {0, top - 0.035f, -ChestDepth / 2 - 0.012f}, Hex("#3A2414"), 10);
    Box(b, {0.006f, 0.02f, 0.004f}, {0, top - 0.05f, -ChestDepth / 2 - 0.012f}, Hex("#3A2414"), 0.001f);
    Box(b, {ChestWidth - 0.03f, 0.01f, ChestDepth - 0.03f}, {0, top - 0.006f, 0}, Hex("#3A2414"), 0.002f);
    return b;
}

MeshBuilder ChestLid()
{
    // The straps reuse the body's x positions and 0.034 width, so the gold bands run on from the
    // body over the closed lid. If one side is moved, the other must be too.
    MeshBuilder b = Arch(-ChestWidth / 2, ChestWidth / 2, 0, Oak);
    for (float x : {-0.13f, 0.13f})
        b.Append(Arch(x - 0.017f, x + 0.017f, 0.004f, Gold));
    for (float x : {-1.0f, 1.0f})
        b.Append(Arch(x * ChestWidth / 2 - 0.016f, x * ChestWidth / 2 + 0.016f, 0.005f, Gold));
    // The hasp over the lock plate, with a red stone.
    Box(b, {0.05f, 0.05f, 0.012f}, {0, 0.0f, -ChestDepth - 0.006f}, Gold, 0.008f);
    b.Append(meshkit::Sphere(0.013f, 6, 10), At({0, 0.004f, -ChestDepth - 0.013f}, V(0), {1, 1, 0.6f}), Hex("#F0524F"));
    return b;
}

// Gold coins and a jewel or two piled inside, pushed up as the lid comes off.
MeshBuilder ChestTreasure()
{
    // Modelled about y = 0 rather than at the chest's rim, because the part's position is
    // animated. The smaller second heap sits 0.012 higher on the first, which makes a mound, and
    // its different seed keeps the two from repeating the same pattern.
    MeshBuilder b;
    Heap(b, {ChestWidth - 0.06f, ChestDepth - 0.06f}, 0, 0.026f, Gold, GoldLight, {1, 0.32f, 1}, 11);
    Heap(b, {ChestWidth - 0.16f, ChestDepth - 0.14f}, 0.012f, 0.024f, GoldLight, Gold, {1, 0.32f, 1}, 5);
    b.Append(meshkit::Sphere(0.02f, 6, 10), At({-0.07f, 0.025f, -0.02f}, V(0), {1, 0.8f, 1}), Hex("#B569F0"));
    b.Append(meshkit::Sphere(0.018f, 6, 10), At({0.08f, 0.022f, 0.03f}, V(0), {1, 0.8f, 1}), Hex("#4CC24A"));
    b.Append(meshkit::Sphere(0.016f, 6, 10), At({0.01f, 0.03f, 0.05f}, V(0), {1, 0.8f, 1}), Hex("#2F8FE8"));
    return b;
}

std::shared_ptr<const engine::AnimatorController> ChestOpening()
{
    using engine::AnimationClip;
    using engine::KeyShape;
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        // The shared Shut clip keys only the lid. Holding both glints at zero scale here as well
        // keeps them hidden for as long as the chest is in its closed state.
        auto shut = Shut();
        shut->Scale("Glint", {{0, V(0)}, {0.1f, V(0)}}).Scale("Glint2", {{0, V(0)}, {0.1f, V(0)}});
        // The first Treasure key repeats the height that BuildChest gives the part, so the opening
        // starts without a jump. From 0.3 seconds the treasure climbs 0.025, then sinks back by
        // 0.005. The first glint peaks at 0.62 seconds and the second at 0.8, both after the lid
        // has passed 120 degrees at 0.5.
        auto open = std::make_shared<AnimationClip>("Box_10003", 1.2f);
        // It rattles, the lid flies up and settles, the treasure swells and glints.
        open->Euler("Lid",
                    {{0, V(0)},
                     {0.05f, {5, 0, 0}},
                     {0.1f, V(0)},
                     {0.15f, {5, 0, 0}},
                     {0.2f, V(0)},
                     {0.5f, {122, 0, 0}},
                     {0.62f, {106, 0, 0}},
                     {0.74f, {112, 0, 0}},
                     {1.2f, {110, 0, 0}}},
                    KeyShape::Smooth)
            .Position("Treasure",
                      {{0, {0, Base + ChestHeight - 0.03f, 0}},
                       {0.3f, {0, Base + ChestHeight - 0.03f, 0}},
                       {0.6f, {0, Base + ChestHeight - 0.005f, 0}},
                       {1.2f, {0, Base + ChestHeight - 0.01f, 0}}},
                      KeyShape::Smooth)
            .Scale("Glint", {{0, V(0)}, {0.45f, V(0)}, {0.62f, V(1.2f)}, {0.85f, V(0)}, {1.2f, V(0)}}, KeyShape::Smooth)
            .Euler("Glint", {{0, V(0)}, {1.2f, {0, 0, 90}}})
            .Scale("Glint2", {{0, V(0)}, {0.6f, V(0)}, {0.8f, V(0.9f)}, {1.05f, V(0)}, {1.2f, V(0)}}, KeyShape::Smooth);
        return Opening(shut, open);
    }();
    return made;
}

void BuildChest(Object& root)
{
    auto& handler = Handler(root);
    Object& model = Model(root);
    Part(model, "Body", "Box_10003_Body", ChestBody, Finish::Satin);
    Part(model, "Treasure", "Box_10003_Treasure", ChestTreasure, Finish::Shiny, {0, Base + ChestHeight - 0.03f, 0});
    Part(model, "Lid", "Box_10003_Lid", ChestLid, Finish::Satin, {0, Base + ChestHeight, ChestDepth / 2});
    // Both glints use the same mesh name, so the shape is built once and drawn twice. They still
    // need object names of their own, since the clip drives "Glint" and "Glint2" by separate
    // tracks.
    const auto glint = [] { return Glint(Hex("#FFF6C8")); };
    // The glints stay out of sight until the lid is up.
    for (auto [name, at] : {std::pair{"Glint", V(-0.06f, Base + ChestHeight + 0.06f, -0.03f)},
                            std::pair{"Glint2", V(0.09f, Base + ChestHeight + 0.045f, 0.04f)}})
        Part(model, name, "Box_10003_Glint", glint, Finish::Shiny, at).transform().SetLocalScale(V(0));
    handler.SelfAnim = &model.Add<engine::Animator>(ChestOpening());
}

// --- The toolbox ----------------------------------------------------------------------------------------------

const glm::vec4 Repair = Hex("#F28C28"), RepairDark = Hex("#C9661A"), Steel = Hex("#C3CCD8");

MeshBuilder ToolboxBody()
{
    MeshBuilder b;
    const V size{0.40f, 0.17f, 0.2f};
    const float top = Base + size.y;
    Box(b, size, {0, Base + size.y / 2, 0}, Repair, 0.014f);
    // The lip under the lid, ribs pressed in the front, the latches and the feet.
    Box(b, {size.x + 0.006f, 0.022f, size.z + 0.006f}, {0, top - 0.016f, 0}, RepairDark, 0.006f);
    for (float x : {-0.1f, 0.0f, 0.1f})
        Box(b, {0.05f, 0.07f, 0.006f}, {x, Base + 0.06f, -size.z / 2 - 0.002f}, RepairDark, 0.004f);
    for (float x : {-0.14f, 0.14f}) {
        Box(b, {0.036f, 0.05f, 0.014f}, {x, top - 0.02f, -size.z / 2 - 0.006f}, Steel, 0.005f);
        Box(b, {0.06f, 0.014f, 0.18f}, {x, Base + 0.004f, 0}, Hex("#3A4454"), 0.005f);
    }
    // The tray of tools that shows once the lid is up.
    Box(b, {size.x - 0.03f, 0.01f, size.z - 0.03f}, {0, top - 0.01f, 0}, Hex("#3A4454"), 0.002f);
    // Four screwdrivers lie along z, 0.05 apart. A handle covers z = -0.055 to -0.005 and its
    // shaft -0.005 to 0.065, so the two meet end to end. The quarter turn about x is what lays the
    // upright kit cylinders down.
    for (int k = 0; k < 4; ++k) {
        const float x = -0.13f + float(k) * 0.05f;
        b.Append(meshkit::RoundedCylinder(0.012f, 0.05f, 0.005f, 10, 1), At({x, top - 0.005f, -0.03f}, {90, 0, 0}),
                 k % 2 ? Hex("#F0524F") : Hex("#FFB627"));
        b.Append(meshkit::RoundedCylinder(0.004f, 0.07f, 0, 6, 1), At({x, top - 0.005f, 0.03f}, {90, 0, 0}), Steel);
    }
    for (int k = 0; k < 2; ++k) {
        Box(b, {0.016f, 0.01f, 0.12f}, {0.07f + float(k) * 0.05f, top, 0}, Steel, 0.003f);
        b.Append(meshkit::RoundedCylinder(0.02f, 0.01f, 0.003f, 12, 1), At({0.07f + float(k) * 0.05f, top, -0.065f}),
                 Steel);
    }
    return b;
}

MeshBuilder ToolboxLid()
{
    MeshBuilder b;
    Box(b, {0.405f, 0.045f, 0.205f}, {0, 0.022f, -0.1f}, Repair, 0.016f);
    Box(b, {0.36f, 0.012f, 0.16f}, {0, 0.046f, -0.1f}, Repair * 1.06f, 0.006f);
    // The carrying handle on two posts.
    std::vector<V> path;
    // Eleven points trace a half-ellipse from x = -0.09 to 0.09 that rises from 0.05 to 0.095
    // above the hinge. The ends land on the two steel posts below, which share the same x values,
    // and z = -0.1 keeps the handle over the lid's middle.
    for (int k = 0; k <= 10; ++k) {
        const float a = Pi * float(k) / 10.0f;
        path.push_back({-0.09f * std::cos(a), 0.05f + 0.045f * std::sin(a), -0.1f});
    }
    std::vector<glm::vec2> ring;
    for (int k = 0; k < 8; ++k)
        ring.push_back({0.011f * std::cos(2 * Pi * float(k) / 8), 0.011f * std::sin(2 * Pi * float(k) / 8)});
    b.Append(meshkit::Sweep(path, ring), glm::mat4(1), Hex("#24324A"));
    for (float x : {-0.09f, 0.09f})
        Box(b, {0.03f, 0.02f, 0.04f}, {x, 0.052f, -0.1f}, Steel, 0.005f);
    return b;
}

void BuildToolbox(Object& root)
{
    auto& handler = Handler(root);
    Object& model = Model(root);
    Part(model, "Body", "Box_10004_Body", ToolboxBody, Finish::Shiny);
    // The hinge height of 0.17 and the depth of 0.1 are the body's height and half its depth. As
    // with the crate, a positive turn about x lifts the front edge, here to 22 degrees past
    // upright.
    Object& lid = Part(model, "Lid", "Box_10004_Lid", ToolboxLid, Finish::Shiny, {0, Base + 0.17f, 0.1f});
    handler.ChildAnimList = {&lid};
    handler.ChildRotateList = {{112, 0, 0}};
}

// --- The safe -------------------------------------------------------------------------------------------------

const glm::vec4 SafeGreen = Hex("#3F6B5A"), SafeDark = Hex("#2C4A3F"), SafeInside = Hex("#22302B");
// Kept outside the functions because the body, the door and BuildSafe have to agree on it. The
// door's width, the hinge and the place of the bolts are all worked out from it.
const V SafeSize{0.26f, 0.3f, 0.26f};
constexpr float Wall = 0.03f;

MeshBuilder SafeBody()
{
    MeshBuilder b;
    const V s = SafeSize;
    // The 0.02 is the plinth's height, so the safe's box starts on top of the plinth and its
    // centre comes to y = 0.07. BuildSafe repeats this sum to hang the door level with the body.
    const float mid = Base + 0.02f + s.y / 2;
    // Walls round a hollow that opens to the front (-z).
    Box(b, {s.x, s.y, Wall}, {0, mid, s.z / 2 - Wall / 2}, SafeGreen, 0.012f);
    Box(b, {s.x, Wall, s.z}, {0, mid + s.y / 2 - Wall / 2, 0}, SafeGreen, 0.012f);
    Box(b, {s.x, Wall, s.z}, {0, mid - s.y / 2 + Wall / 2, 0}, SafeGreen, 0.012f);
    for (float x : {-1.0f, 1.0f})
        Box(b, {Wall, s.y, s.z}, {x * (s.x / 2 - Wall / 2), mid, 0}, SafeGreen, 0.012f);
    Box(b, {s.x - 2 * Wall, s.y - 2 * Wall, 0.004f}, {0, mid, s.z / 2 - Wall - 0.002f}, SafeInside, 0);
    // A shelf, gold bars on the floor and a bundle of notes on the shelf.
    Box(b, {s.x - 2 * Wall, 0.01f, s.z - 2 * Wall}, {0, mid + 0.02f, 0.0f}, SafeDark, 0.002f);
    // Three gold bars side by side, the outer two turned 8 degrees either way so that the row
    // looks set down by hand.
    for (int k = 0; k < 3; ++k)
        Box(b, {0.07f, 0.035f, 0.12f}, {-0.08f + float(k) * 0.08f, mid - s.y / 2 + Wall + 0.018f, 0.02f},
            k == 1 ? Hex("#FFD46B") : Hex("#F2B33D"), 0.008f, {0, float(k - 1) * 8, 0});
    // The fourth bar lies across the gap between the first two. Its centre is one bar height,
    // 0.035, above theirs (0.053 against 0.018), so it rests exactly on their tops.
    Box(b, {0.07f, 0.035f, 0.12f}, {-0.04f, mid - s.y / 2 + Wall + 0.053f, 0.02f}, Hex("#F2B33D"), 0.008f);
    for (int k = 0; k < 3; ++k)
        Box(b, {0.1f, 0.012f, 0.06f}, {0.03f, mid + 0.032f + float(k) * 0.013f, 0.03f},
            k % 2 ? Hex("#8CCB5E") : Hex("#6FB24A"), 0.003f, {0, float(k) * 6, 0});
    // Plinth and feet.
    Box(b, {s.x + 0.01f, 0.02f, s.z + 0.01f}, {0, Base + 0.01f, 0}, SafeDark, 0.006f);
    // The hinges on the right-hand front edge.
    for (float y : {mid - 0.1f, mid + 0.1f})
        b.Append(meshkit::RoundedCylinder(0.012f, 0.05f, 0.003f, 10, 1), At({s.x / 2 + 0.004f, y, -s.z / 2}),
                 Hex("#9AA8BA"));
    return b;
}

// The door, hinged on its right edge: drawn from the hinge leftwards (-x), its face looking along -z.
MeshBuilder SafeDoor()
{
    MeshBuilder b;
    const V s = SafeSize;
    // The slab is 0.25 wide and centred at x = -0.125, which puts its right edge on the origin.
    // Turning the part therefore swings the door on its hinge. The steel plate inside goes on the
    // +z face and comes into view as the door opens.
    Box(b, {s.x - 0.01f, s.y - 0.01f, 0.04f}, {-(s.x - 0.01f) / 2, 0, 0}, SafeGreen * 1.06f, 0.012f);
    Box(b, {s.x - 0.07f, s.y - 0.07f, 0.008f}, {-(s.x - 0.01f) / 2, 0, -0.022f}, SafeGreen * 0.92f, 0.006f);
    // Inside, the steel plate over the lock's works.
    Box(b, {s.x - 0.07f, s.y - 0.07f, 0.006f}, {-(s.x - 0.01f) / 2, 0, 0.022f}, Hex("#9AA8BA"), 0.003f);
    Rivets(b, {-s.x + 0.05f, 0.1f, 0.026f}, {-0.04f, 0.1f, 0.026f}, 4, Hex("#5C6B84"), 0.006f);
    // A brass name plate at the top.
    Box(b, {0.12f, 0.03f, 0.006f}, {-(s.x - 0.01f) / 2, 0.09f, -0.026f}, Hex("#E0A93B"), 0.004f);
    Rivets(b, {-s.x + 0.04f, -0.118f, -0.022f}, {-0.03f, -0.118f, -0.022f}, 5, SafeDark, 0.007f);
    Rivets(b, {-s.x + 0.04f, 0.118f, -0.022f}, {-0.03f, 0.118f, -0.022f}, 5, SafeDark, 0.007f);
    return b;
}

MeshBuilder SafeDial()
{
    MeshBuilder b;
    Disc(b, 0.045f, 0.016f, V(0), Hex("#C3CCD8"), 24);
    Disc(b, 0.032f, 0.01f, {0, 0, -0.012f}, Hex("#24324A"), 20);
    // Twelve marks, 30 degrees apart, starting at the top. Sine gives x and cosine gives y, so k =
    // 3 lands at (0.039, 0) and is turned by -90 degrees, which keeps the long side of the mark
    // pointing at the centre.
    for (int k = 0; k < 12; ++k) {
        const float a = 2 * Pi * float(k) / 12;
        Box(b, {0.004f, 0.01f, 0.004f}, {0.039f * std::sin(a), 0.039f * std::cos(a), -0.016f}, Hex("#24324A"), 0,
            {0, 0, -float(k) * 30});
    }
    // The one coloured mark that is not repeated round the dial: it lets the viewer see how far
    // the dial has turned.
    Box(b, {0.008f, 0.024f, 0.006f}, {0, 0.014f, -0.019f}, Hex("#FFB627"), 0.002f);
    return b;
}

MeshBuilder SafeHandle()
{
    MeshBuilder b;
    Disc(b, 0.014f, 0.02f, V(0), Hex("#C3CCD8"), 12);
    // Three spokes at 120 degrees. A spoke is centred halfway to its tip and turned to match,
    // since the kit cylinder is centred on its own middle; the ball then caps the outer end.
    for (int k = 0; k < 3; ++k) {
        const float a = 2 * Pi * float(k) / 3;
        const V tip{0.045f * std::sin(a), 0.045f * std::cos(a), -0.02f};
        b.Append(meshkit::RoundedCylinder(0.005f, 0.045f, 0, 8, 1), At(tip * 0.5f, {0, 0, -float(k) * 120}),
                 Hex("#C3CCD8"));
        b.Append(meshkit::Sphere(0.01f, 5, 8), At(tip), Hex("#E0A93B"));
    }
    return b;
}

MeshBuilder SafeBolts()
{
    // Three upright cylinders laid along x by a quarter turn about z. They form one mesh, so a
    // single move slides them together.
    MeshBuilder b;
    for (float y : {-0.09f, 0.0f, 0.09f})
        b.Append(meshkit::RoundedCylinder(0.01f, 0.05f, 0.002f, 8, 1), At({0, y, 0}, {0, 0, 90}), Hex("#C3CCD8"));
    return b;
}

void BuildSafe(Object& root)
{
    auto& handler = Handler(root);
    Object& model = Model(root);
    const V s = SafeSize;
    const float mid = Base + 0.02f + s.y / 2;
    Part(model, "Body", "Box_10005_Body", SafeBody, Finish::Satin);
    // The dial, the handle and the bolts are made children of this object, so they swing with the
    // door without any movement of their own for it.
    Object& door = Part(model, "Door", "Box_10005_Door", SafeDoor, Finish::Satin, {s.x / 2, mid, -s.z / 2 - 0.012f});
    // The bolts ride in the door's left edge; they draw back into it before it swings.
    Object& bolts = Part(door, "Bolts", "Box_10005_Bolts", SafeBolts, Finish::Shiny, {-s.x + 0.02f, 0, 0});
    // The dial reaches from x = -0.21 to -0.12 and the handle's knobs from -0.12 to -0.01, so
    // neither runs into the other as they turn.
    Object& dial = Part(door, "Dial", "Box_10005_Dial", SafeDial, Finish::Shiny, {-0.165f, 0.0f, -0.026f});
    Object& wheel = Part(door, "Handle", "Box_10005_Handle", SafeHandle, Finish::Shiny, {-0.065f, -0.04f, -0.026f});
    // The order matters: the move and rotate lists below refer to these parts by index.
    handler.ChildAnimList = {&dial, &wheel, &bolts, &door};
    // The dial and the handle are given their present positions, which keeps them in place while
    // holding their slots so that the third entry belongs to the bolts. Those are centred at x =
    // -0.24 and 0.05 long, so they stick out 0.015 past the door's edge at -0.25; moved by 0.035,
    // they end 0.02 inside it. The door has no entry here because it only turns.
    handler.ChildMovePosList = {dial.transform().LocalPosition(), wheel.transform().LocalPosition(),
                                bolts.transform().LocalPosition() + V(0.035f, 0, 0)};
    // The zero turn keeps the bolts' slot. The door reaches along -x from its hinge, so a negative
    // turn about y brings its free edge towards -z, out to the viewer.
    handler.ChildRotateList = {{0, 0, 170}, {0, 0, 100}, V(0), {0, -85, 0}};
}

} // namespace

void RegisterBoxes()
{
    // These are full template names, prefix included, unlike the short names that RegisterStill
    // takes. For the iron box and the chest, the last part must also match the name of the opening
    // clip.
    engine::Resources::RegisterTemplate("_Props/Box_10001", BuildCrate);
    engine::Resources::RegisterTemplate("_Props/Box_10002", BuildIronBox);
    engine::Resources::RegisterTemplate("_Props/Box_10003", BuildChest);
    engine::Resources::RegisterTemplate("_Props/Box_10004", BuildToolbox);
    engine::Resources::RegisterTemplate("_Props/Box_10005", BuildSafe);
}

} // namespace content::props
