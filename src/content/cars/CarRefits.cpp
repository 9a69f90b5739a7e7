#include "content/cars/CarRefits.h"

#include "content/cars/CarGeometry.h"
#include "content/cars/CarMeshes.h"
#include "content/cars/CarModels.h"
#include "content/cars/CarPaintAssets.h"
#include "content/cars/CarShape.h"
#include "content/cars/CarWheel.h"

#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::cars {
namespace {

using engine::Library;
using engine::Material;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Object;
namespace meshkit = engine::meshkit;

constexpr float WheelGloss = 0.45f;
// Below this height on screen, in pixels, a wheel's spokes no longer read apart.
constexpr float FarWheelPixels = 40;

// One hub part: a rim design, drawn on the wheel of a standard saloon and scaled by each car's wheel place.
struct HubDesign {
    const char* id;
    RimStyle rim;
    int star; // dearer rims are bigger, with lower tyres
    const char* colour;
    Detail detail;
};

const HubDesign Hubs[] = {
    // The odd one out of the wheel-replace problem: a black steel spare on a car with alloys.
    {"60000", RimStyle::Steel, 1, "#2A2C30", Detail::Full},
    {"60001", RimStyle::Steel, 1, "#C9CFD8", Detail::Full},
    {"60002", RimStyle::FiveSpoke, 2, "#D5DAE1", Detail::Full},
    {"60003", RimStyle::MultiSpoke, 3, "#B8BEC8", Detail::Full},
    {"60004", RimStyle::Mesh, 4, "#E1E4E8", Detail::Full},
    {"60005", RimStyle::Turbine, 5, "#9AA3AF", Detail::Full},
    {"60006", RimStyle::Split, 6, "#3B3F46", Detail::Full},
    // The map's wheels, a few dozen triangles each.
    {"60054", RimStyle::Steel, 1, "#C9CFD8", Detail::Map},
    {"60055", RimStyle::FiveSpoke, 3, "#D5DAE1", Detail::Map},
    {"60056", RimStyle::Split, 6, "#3B3F46", Detail::Map},
};

CarModel HubCar(const HubDesign& d)
{
    CarModel m;
    m.id = 0;
    m.family = Family::Saloon;
    m.star = d.star;
    m.rim = d.rim;
    m.rimColor = d.colour;
    return m;
}

std::string HubMeshPath(const HubDesign& d)
{
    return engine::Format("_Refit/Mesh/Hub_{0}", d.id);
}

// The same wheel at the map's detail, a few dozen triangles: its tyre, and its rim's size and colour.
std::string FarHubMeshPath(const HubDesign& d)
{
    return HubMeshPath(d) + "_Far";
}

std::shared_ptr<Mesh> HubMesh(const HubDesign& d)
{
    const CarModel m = HubCar(d);
    const CarShape s(m);
    auto mesh = BuildWheel(s, d.detail).Build(HubMeshPath(d));
    const float r = s.WheelRadius();
    mesh->blendShapes.push_back(
        Dent(*mesh, PanelDent, {s.TyreWidth() * 0.5f, r * 0.75f, 0}, r * 0.45f, {-0.03f, -0.05f, 0}));
    return mesh;
}

Object& Child(Object& parent, const char* name)
{
    return Object::Create(name, &parent);
}

// Hub model: "Rim" > "Mesh" is the wheel; the second child, a dust cap, is taken off by the car build. The odd
// rim's "Rim" has a second child too, its bare hub nut, which the build hides.
void BuildHub(const HubDesign& d, Object& root)
{
    Object& rim = Child(root, "Rim");
    auto& r = Child(rim, "Mesh").Add<engine::MeshRenderer>();
    r.mesh = Library<Mesh>::Get(HubMeshPath(d));
    r.SetMaterial(PaintableMaterial("CarWheel", WheelGloss));
    // A full wheel seen small (a car across the hire yard, traffic on the map) is drawn at the map's detail, where
    // its spokes would be a pixel or two apart.
    if (d.detail == Detail::Full) {
        r.farMesh = Library<Mesh>::Get(FarHubMeshPath(d));
        r.farPixels = FarWheelPixels;
    }
    if (std::string_view(d.id) == "60000")
        Child(rim, "HubNut");
    Child(root, "DustCap");
}

MeshBuilder Box(glm::vec3 size, const char* colour, glm::vec3 at)
{
    MeshBuilder b;
    b.Append(meshkit::BevelBox(size, 0.02f, 2), glm::translate(glm::mat4(1), at), Colour(colour));
    return b;
}

// Engines by part: the same block in the finish of its grade, low enough to sit under the shallowest hood.
std::shared_ptr<Mesh> EngineMesh(const char* id, const char* block, const char* head)
{
    MeshBuilder b = Box({0.5f, 0.15f, 0.36f}, block, {0, 0.075f, 0});
    b.Append(Box({0.44f, 0.05f, 0.3f}, head, {0, 0.175f, 0}));
    for (int k = 0; k < 4; ++k)
        b.Append(Box({0.05f, 0.04f, 0.05f}, "#C0392B", {(float(k) - 1.5f) * 0.1f, 0.215f, 0}));
    return b.Build(engine::Format("_Refit/Mesh/Engine_{0}", id));
}

void BuildEngine(const char* id, Object& root)
{
    auto& r = Object::Create(engine::Format("Engine_{0}", id), &root).Add<engine::MeshRenderer>();
    r.mesh = Library<Mesh>::Get(engine::Format("_Refit/Mesh/Engine_{0}", id));
    r.SetMaterial(PaintableMaterial("CarEngine", 0.35f));
}

// The tail pipe: a short chrome tube along the exhaust point's forward axis.
void BuildExhaust(Object& root)
{
    const char* path = "_Refit/Mesh/Exhaust_90000";
    auto& r = Object::Create("Pipe", &root).Add<engine::MeshRenderer>();
    r.mesh = Library<Mesh>::GetOrMake(path, [path] {
        MeshBuilder b;
        b.Append(meshkit::RoundedCylinder(0.035f, 0.14f, 0.008f, 12),
                 glm::rotate(glm::mat4(1), glm::half_pi<float>(), glm::vec3(1, 0, 0)), Colour("#B8BEC8"));
        return b.Build(path);
    });
    r.SetMaterial(PaintableMaterial("CarExhaust", 0.7f));
}

// The odd parts of the part problems, made for each model: a hood part sits on the hood (in the hinge's space, where
// the car build hangs it), a spoiler on the tail deck.
void Show(Object& o, const std::string& path, const std::function<MeshBuilder()>& build, float gloss)
{
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = Library<Mesh>::GetOrMake(path, [&] { return build().Build(path); });
    r.SetMaterial(PaintableMaterial("CarRefit", gloss));
}

void BuildHoodPart(const CarModel& m, int design, Object& root)
{
    const CarShape s(m);
    const Well& well = s.HoodWell();
    const float z = (well.span.from + well.span.to) * 0.5f, y = s.DeckY(0, z);
    // Hung under the hood, except on the model whose hood part stays on the body.
    const glm::vec3 hinge = m.id == 10605 ? glm::vec3(0) : FullMeshes(m).hinge;
    Object& part = Object::Create("Part", &root);
    part.transform().SetLocalPosition(glm::vec3(0, y, z) - hinge);
    Show(
        part, engine::Format("_Refit/Mesh/{0}/Hood_{1}", m.id, design),
        [design, &s] {
            MeshBuilder b;
            const float w = s.HalfWidth();
            switch (design) {
            case 0: // a raised scoop with a dark mouth
                b.Append(meshkit::BevelBox({w * 0.45f, 0.09f, 0.5f}, 0.04f),
                         glm::translate(glm::mat4(1), {0, 0.04f, 0}), Colour("#2B2F38"));
                b.Append(meshkit::BevelBox({w * 0.35f, 0.05f, 0.04f}, 0.01f),
                         glm::translate(glm::mat4(1), {0, 0.05f, 0.25f}), Colour("#111318"));
                break;
            case 1: // twin louvred vents
                for (float x : {-0.28f, 0.28f})
                    for (int k = 0; k < 4; ++k)
                        b.Append(meshkit::BevelBox({w * 0.32f, 0.025f, 0.05f}, 0.008f),
                                 glm::translate(glm::mat4(1), {x * w, 0.015f, -0.12f + 0.08f * float(k)}),
                                 Colour("#1E2026"));
                break;
            case 2: // a power bulge in bare primer
                b.Append(meshkit::BevelBox({w * 0.7f, 0.06f, 0.9f}, 0.05f), glm::translate(glm::mat4(1), {0, 0.02f, 0}),
                         Colour("#9AA8BA"));
                break;
            default: // bonnet pins and a mesh vent
                b.Append(meshkit::BevelBox({w * 0.5f, 0.03f, 0.3f}, 0.01f),
                         glm::translate(glm::mat4(1), {0, 0.015f, 0}), Colour("#3A4049"));
                for (float x : {-0.8f, 0.8f})
                    b.Append(meshkit::RoundedCylinder(0.035f, 0.03f, 0.005f, 10),
                             glm::translate(glm::mat4(1), {x * w, 0.01f, 0.3f}), Colour("#C9CFD8"));
                break;
            }
            return b;
        },
        0.5f);
}

void BuildSpoiler(const CarModel& m, int design, Object& root)
{
    const CarShape s(m);
    const float h = s.HalfLength(), z = -h + 0.28f, y = s.DeckY(0, z);
    Object& part = Object::Create("Part", &root);
    part.transform().SetLocalPosition({0, y, z});
    Show(
        part, engine::Format("_Refit/Mesh/{0}/Spoiler_{1}", m.id, design),
        [design, &s] {
            MeshBuilder b;
            const float w = s.HalfWidth();
            const float height = design == 2 ? 0.32f : design == 1 ? 0.16f : 0.1f;
            const char* wing = design == 0 ? "#2B2F38" : design == 1 ? "#E8322E" : design == 2 ? "#24324A" : "#9AA8BA";
            if (design == 3) {
                // A ducktail lip along the tail.
                b.Append(meshkit::BevelBox({w * 1.7f, 0.06f, 0.16f}, 0.02f),
                         glm::translate(glm::mat4(1), {0, 0.03f, 0}), Colour(wing));
                return b;
            }
            for (float x : {-0.55f, 0.55f})
                b.Append(meshkit::BevelBox({0.05f, height, 0.1f}, 0.01f),
                         glm::translate(glm::mat4(1), {x * w, height * 0.5f, 0}), Colour("#1E2026"));
            b.Append(meshkit::BevelBox({w * (design == 2 ? 2.0f : 1.7f), 0.035f, 0.24f}, 0.012f),
                     glm::translate(glm::mat4(1), {0, height + 0.02f, -0.02f}), Colour(wing));
            if (design == 2)
                for (float x : {-1.0f, 1.0f})
                    b.Append(meshkit::BevelBox({0.02f, 0.12f, 0.28f}, 0.005f),
                             glm::translate(glm::mat4(1), {x * w, height + 0.03f, -0.02f}), Colour(wing));
            return b;
        },
        0.6f);
}

} // namespace

glm::vec2 HubWheelSize()
{
    const CarModel m = HubCar(Hubs[1]);
    const CarShape s(m);
    return {s.TyreWidth(), s.WheelRadius()};
}

void RegisterRefits()
{
    for (const HubDesign& d : Hubs) {
        Library<Mesh>::Register(HubMeshPath(d), [&d] { return HubMesh(d); });
        if (d.detail == Detail::Full)
            Library<Mesh>::Register(FarHubMeshPath(d), [&d] {
                const CarModel m = HubCar(d);
                const CarShape s(m);
                return BuildWheel(s, Detail::Map).Build(FarHubMeshPath(d));
            });
        engine::Resources::RegisterTemplate(engine::Format("_Refit/Refit_{0}", d.id),
                                            [&d](Object& root) { BuildHub(d, root); });
    }
    static const std::tuple<const char*, const char*, const char*> engines[] = {
        {"70001", "#5A6270", "#8A94A3"}, {"70002", "#4A5563", "#A3ADBA"}, {"70003", "#3A4049", "#C0392B"},
        {"70004", "#2B2F38", "#D5DAE1"}, {"70005", "#24324A", "#FFB627"}, {"70006", "#1E2026", "#E8322E"}};
    for (auto& [id, block, head] : engines) {
        Library<Mesh>::Register(engine::Format("_Refit/Mesh/Engine_{0}", id),
                                [id, block, head] { return EngineMesh(id, block, head); });
        engine::Resources::RegisterTemplate(engine::Format("_Refit/Refit_{0}", id),
                                            [id](Object& root) { BuildEngine(id, root); });
    }
    engine::Resources::RegisterTemplate("_Refit/Refit_90000", [](Object& root) { BuildExhaust(root); });
    static const char* const hoodParts[] = {"10007", "10009", "10010", "10012"};
    static const char* const spoilers[] = {"20006", "20001", "20011", "20012"};
    for (const CarModel& m : CarModels())
        for (int k = 0; k < 4; ++k) {
            engine::Resources::RegisterTemplate(engine::Format("_Refit/{0}/Refit_{1}", m.id, hoodParts[k]),
                                                [&m, k](Object& root) { BuildHoodPart(m, k, root); });
            engine::Resources::RegisterTemplate(engine::Format("_Refit/{0}/Refit_{1}", m.id, spoilers[k]),
                                                [&m, k](Object& root) { BuildSpoiler(m, k, root); });
        }
}

} // namespace content::cars
