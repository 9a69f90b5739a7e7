#include "content/people/Figures.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace content::people {
namespace {

using engine::MeshBuilder;
using engine::Object;
namespace mk = engine::meshkit;

const glm::vec4 Ink{0.14f, 0.2f, 0.29f, 1};
const glm::vec4 White{1, 1, 1, 1};

std::shared_ptr<engine::Material> PeopleMaterial()
{
    static auto material = engine::Material::Create(nullptr, "People");
    return material;
}

glm::mat4 At(glm::vec3 p, glm::vec3 s = glm::vec3(1))
{
    return glm::scale(glm::translate(glm::mat4(1), p), s);
}

// People move all the time, so their shadows are drawn anew each frame. A figure's parts cast them from coarser
// shapes (Detail::Shadow): the same outline from fewer sides, without what lies on the surface (face, bib,
// straps), which the shadow map's texels, a few to a head at the default zoom, could not show anyway. A figure
// seen from afar, as a walker on the map or one of a crowd, is drawn at Detail::Crowd: the same figure from fewer
// sides and bevels, its face without the eyes' glints and the cheeks, which such a figure shows as a pixel or two.
enum class Detail { Full, Crowd, Shadow };

// A figure drawn shorter than this many pixels of its camera's height is drawn at the crowd detail.
constexpr float CrowdPixels = 240;
// The rest pose's height, from the soles to the top of the hair, before the figure's scale.
constexpr float StandingHeight = 1.72f;

// A part with its mesh and, where given, the coarser shapes that cast its shadow and that stand in for it when the
// whole figure shows shorter than CrowdPixels: each part switches at its own share of that height.
Object& Part(Object& parent, const char* name, glm::vec3 local, const MeshBuilder* mesh,
             const MeshBuilder* shadow = nullptr, const MeshBuilder* crowd = nullptr)
{
    Object& o = Object::Create(name, &parent);
    o.transform().SetLocalPosition(local);
    if (mesh) {
        auto& r = o.Add<engine::MeshRenderer>();
        r.mesh = mesh->Build(name);
        r.SetMaterial(PeopleMaterial());
        if (shadow)
            r.shadowMesh = shadow->Build(std::string(name) + " shadow");
        if (crowd) {
            r.farMesh = crowd->Build(std::string(name) + " crowd");
            const engine::Bounds bounds = r.mesh->GetBounds();
            const glm::vec3 size = bounds.max - bounds.min;
            r.farPixels = CrowdPixels * std::max({size.x, size.y, size.z}) / StandingHeight;
        }
    }
    return o;
}

// The rings of a sphere and the sides of a sphere or a cylinder: as drawn, about two thirds for a crowd, or about
// half for the shadow, never so few that the outline narrows.
int Rings(Detail d, int full)
{
    constexpr int FewestRings = 3;
    return d == Detail::Full ? full : glm::max(FewestRings, d == Detail::Crowd ? full * 2 / 3 : full / 2);
}
int Sides(Detail d, int full)
{
    constexpr int FewestSides = 6;
    return d == Detail::Full ? full : glm::max(FewestSides, d == Detail::Crowd ? full * 2 / 3 : full / 2);
}
// The steps of a bevel: one is enough for a figure seen from afar.
int Bevels(Detail d)
{
    return d == Detail::Full ? 2 : 1;
}

MeshBuilder TorsoMesh(const Look& l, Detail d = Detail::Full)
{
    MeshBuilder b;
    float w = 0.21f * l.girth;
    // Hips and belly, then the chest: two soft boxes make a pear-ish toy body.
    b.Append(mk::BevelBox({w * 2, 0.22f, 0.3f * l.girth}, 0.08f, Bevels(d)), At({0, 0.06f, 0}), l.bottom);
    b.Append(mk::BevelBox({w * 2.1f, 0.36f, 0.32f * l.girth}, 0.11f, Bevels(d)), At({0, 0.33f, 0}), l.top);
    if (l.overalls && d != Detail::Shadow) {
        // Bib, pocket and two straps over the shirt.
        b.Append(mk::BevelBox({w * 1.3f, 0.22f, 0.02f}, 0.01f, 1), At({0, 0.3f, -0.165f * l.girth}), l.bottom);
        b.Append(mk::BevelBox({w * 0.6f, 0.08f, 0.02f}, 0.01f, 1), At({0, 0.27f, -0.178f * l.girth}),
                 glm::mix(l.bottom, White, 0.25f));
        for (float x : {-0.6f, 0.6f})
            b.Append(mk::BevelBox({0.05f, 0.2f, 0.34f * l.girth}, 0.01f, 1), At({x * w, 0.43f, 0}), l.bottom);
    }
    if (l.skirt)
        b.Append(mk::Lathe({{0.0f, 0}, {w * 1.35f, 0}, {w * 1.05f, 0.22f}, {0.0f, 0.22f}}, Sides(d, 12)),
                 At({0, -0.14f, 0}), l.bottom);
    // Neck.
    b.Append(mk::RoundedCylinder(0.06f, 0.08f, 0.02f, Sides(d, 8), 1), At({0, 0.54f, 0}), l.skin);
    b.SmoothNormals();
    return b;
}

MeshBuilder Placed(MeshBuilder shape, const glm::mat4& at)
{
    shape.Transform(at);
    return shape;
}

MeshBuilder HeadMesh(const Look& l, Detail d = Detail::Full)
{
    MeshBuilder b;
    float r = 0.25f;
    // Seen from afar, the skull and the hair over it are cut into as many rings and sides as each other, so that no
    // corner of the skull shows through the hair.
    const bool crowd = d == Detail::Crowd;
    const int rings = Rings(d, 8), sides = crowd ? 10 : Sides(d, 14);
    const MeshBuilder skull = Placed(mk::Sphere(r, rings, sides), At({0, r, 0}, {1, 0.95f, 0.95f}));
    b.Append(skull, glm::mat4(1), l.skin);
    if (d != Detail::Shadow) {
        // Face toward -z... figures face +z: eyes, cheeks and a small smile on the front.
        const bool full = d == Detail::Full;
        for (float x : {-0.085f, 0.085f}) {
            b.Append(mk::Sphere(0.035f, Rings(d, 4), Sides(d, 8)), At({x, r * 1.05f, r * 0.9f}, {1, 1.25f, 0.5f}), Ink);
            if (!full)
                continue;
            b.Append(mk::Sphere(0.012f, 3, 6), At({x + 0.01f, r * 1.1f, r * 0.94f}), White);
            b.Append(mk::Sphere(0.04f, 4, 8), At({x * 1.5f, r * 0.78f, r * 0.82f}, {1, 0.6f, 0.3f}),
                     glm::mix(l.skin, glm::vec4(0.95f, 0.45f, 0.45f, 1), 0.45f));
        }
        b.Append(mk::BevelBox({0.07f, 0.018f, 0.02f}, 0.008f, 1), At({0, r * 0.68f, r * 0.95f}), Ink);
        // Ears.
        for (float x : {-r, r})
            b.Append(mk::Sphere(0.05f, Rings(d, 4), Sides(d, 8)), At({x, r * 0.95f, 0}, {0.5f, 1, 0.8f}), l.skin);
    }
    // The hair over the top of the skull, or the cap, and what goes with it.
    MeshBuilder crown;
    const auto hair = [&](float scale, glm::vec3 at, glm::vec3 stretch) {
        return Placed(mk::Sphere(r * scale, crowd ? rings : Rings(d, 6), crowd ? sides : Sides(d, 12)),
                      At(at, stretch));
    };
    switch (l.hairStyle) {
    case Hair::Short:
    case Hair::Bun:
    case Hair::Ponytail: crown = hair(1.06f, {0, r * 1.18f, -0.03f}, {1, 0.75f, 1}); break;
    case Hair::Long: crown = hair(1.08f, {0, r * 1.15f, -0.04f}, {1, 0.8f, 1}); break;
    case Hair::Cap: crown = hair(1.08f, {0, r * 1.22f, 0}, {1, 0.68f, 1}); break;
    case Hair::Bald: break;
    }
    b.Append(crown, glm::mat4(1), l.hairStyle == Hair::Cap ? l.cap : l.hair);
    switch (l.hairStyle) {
    case Hair::Long:
        b.Append(mk::BevelBox({r * 2.0f, r * 1.3f, r * 0.9f}, 0.08f, Bevels(d)), At({0, r * 0.55f, -r * 0.55f}),
                 l.hair);
        break;
    case Hair::Bun:
        b.Append(mk::Sphere(r * 0.45f, Rings(d, 5), Sides(d, 10)), At({0, r * 2.0f, -r * 0.35f}), l.hair);
        break;
    case Hair::Ponytail:
        b.Append(mk::Sphere(r * 0.32f, Rings(d, 5), Sides(d, 10)), At({0, r * 1.2f, -r * 1.15f}, {0.8f, 1.6f, 0.8f}),
                 l.hair);
        break;
    case Hair::Cap:
        b.Append(mk::BevelBox({r * 1.4f, 0.03f, r * 0.9f}, 0.012f, 1), At({0, r * 1.3f, r * 0.95f}), l.cap);
        b.Append(mk::Sphere(r * 0.18f, Rings(d, 4), Sides(d, 8)), At({0, r * 2.0f, 0}), glm::mix(l.cap, White, 0.5f));
        break;
    default: break;
    }
    b.SmoothNormals();
    // Smoothed first, so that no normal along the seams changes: what of the face and the hair lies inside the
    // skull, and what of the skull under the hair or the cap, is never seen.
    b.LeaveOutInside(skull);
    if (crown.TriangleCount() > 0)
        b.LeaveOutInside(crown);
    return b;
}

MeshBuilder UpperArm(const Look& l, Detail d = Detail::Full)
{
    MeshBuilder b;
    b.Append(mk::Sphere(0.075f * l.girth, Rings(d, 5), Sides(d, 10)), At({0, 0, 0}), l.top);
    b.Append(mk::RoundedCylinder(0.062f * l.girth, 0.24f, 0.03f, Sides(d, 8), 1), At({0, -0.12f, 0}), l.top);
    return b;
}

MeshBuilder Forearm(const Look& l, Detail d = Detail::Full)
{
    MeshBuilder b;
    b.Append(mk::RoundedCylinder(0.055f * l.girth, 0.2f, 0.025f, Sides(d, 8), 1), At({0, -0.1f, 0}),
             l.overalls ? l.top : l.skin);
    b.Append(mk::Sphere(0.07f, Rings(d, 5), Sides(d, 10)), At({0, -0.23f, 0.01f}), l.skin);
    return b;
}

MeshBuilder LegMesh(const Look& l, Detail d = Detail::Full)
{
    MeshBuilder b;
    b.Append(mk::RoundedCylinder(0.085f * l.girth, 0.5f, 0.04f, Sides(d, 8), 1), At({0, -0.27f, 0}),
             l.skirt ? l.skin : l.bottom);
    // A rounded shoe pointing forward.
    b.Append(mk::BevelBox({0.15f, 0.09f, 0.24f}, 0.045f, Bevels(d)), At({0, -0.575f, 0.04f}), l.shoes);
    return b;
}

} // namespace

Object& BuildFigure(Object& root, const Look& l, const std::string& bodyName)
{
    Object& body = Object::Create(bodyName, &root);
    // A toy town's people stand a little taller than life beside its cars, so that they read from above.
    body.transform().SetLocalScale(l.height * FigureScale);
    Object& bip = Object::Create("Bip001", &body);
    MeshBuilder torso = TorsoMesh(l), head = HeadMesh(l), arm = UpperArm(l), fore = Forearm(l), leg = LegMesh(l);
    const Detail s = Detail::Shadow, c = Detail::Crowd;
    MeshBuilder torsoShadow = TorsoMesh(l, s), headShadow = HeadMesh(l, s), armShadow = UpperArm(l, s),
                foreShadow = Forearm(l, s), legShadow = LegMesh(l, s);
    MeshBuilder torsoCrowd = TorsoMesh(l, c), headCrowd = HeadMesh(l, c), armCrowd = UpperArm(l, c),
                foreCrowd = Forearm(l, c), legCrowd = LegMesh(l, c);
    Object& pelvis = Part(bip, "Bip001 Pelvis", {0, HipHeight, 0}, nullptr);
    Object& spine = Part(pelvis, "Spine", {0, 0, 0}, &torso, &torsoShadow, &torsoCrowd);
    Part(spine, "Head", {0, 0.58f, 0}, &head, &headShadow, &headCrowd);
    float shoulder = 0.23f * l.girth + 0.02f;
    for (auto [side, x] : {std::pair{"L", -shoulder}, std::pair{"R", shoulder}}) {
        Object& upper = Part(spine, side[0] == 'L' ? "ArmL" : "ArmR", {x, 0.46f, 0}, &arm, &armShadow, &armCrowd);
        Object& lower =
            Part(upper, side[0] == 'L' ? "ForearmL" : "ForearmR", {0, -0.24f, 0}, &fore, &foreShadow, &foreCrowd);
        Part(lower, side[0] == 'L' ? "HandL" : "HandR", {0, -0.24f, 0.02f}, nullptr);
        Part(pelvis, side[0] == 'L' ? "LegL" : "LegR", {x * 0.48f, 0.02f, 0}, &leg, &legShadow, &legCrowd);
    }
    return body;
}

void Dress(Object& figure, glm::vec4 overalls)
{
    // Clothes are vertex colours: swap the bottom colour (the overalls) in the body's parts, near and far. Each
    // figure is built with meshes of its own, so each is dressed in meshes of its own: none outlives its figure.
    static const glm::vec4 Marker = glm::vec4(0.5f, 0.5f, 0.5f, 1);
    const auto dressed = [&](const engine::Mesh& mesh, const std::string& name) {
        MeshBuilder b;
        b.Append(mesh);
        for (auto& v : b.Vertices())
            if (glm::distance(glm::vec3(v.color), glm::vec3(Marker)) < 0.02f)
                v.color = overalls;
        return b.Build(name);
    };
    for (auto* r : figure.GetAllInChildren<engine::MeshRenderer>(true)) {
        if (!r->mesh)
            continue;
        r->mesh = dressed(*r->mesh, r->object().Name());
        if (r->farMesh)
            r->farMesh = dressed(*r->farMesh, r->object().Name() + " crowd");
    }
}

} // namespace content::people
