#include "content/cars/CarTemplates.h"

#include "content/cars/CarGeometry.h"
#include "content/cars/CarMeshes.h"
#include "content/cars/CarShape.h"
#include "content/cars/CarTrim.h"

#include "engine/core/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <glm/gtc/constants.hpp>

namespace content::cars {
namespace {

using engine::Material;
using engine::MeshRenderer;
using engine::Object;

constexpr float PaintGloss = 0.8f, TrimGloss = 0.35f, WheelGloss = 0.45f;
constexpr float RoleDistance = 0.7f; // how far from the body a worker stands

std::shared_ptr<Material> Paint(const CarModel& m)
{
    auto mat = Material::Create(nullptr, "CarPaint");
    mat->SetColor(Colour(m.paint));
    mat->SetGlossiness(PaintGloss);
    // Dearer cars have a touch of metal flake.
    mat->SetFloat("_Metallic", m.star >= 4 ? 0.3f : 0.0f);
    // Seen through the glass, the inside of the pillars must not vanish.
    mat->doubleSided = true;
    return mat;
}

std::shared_ptr<Material> Plain(const char* name, float gloss)
{
    auto mat = Material::Create(nullptr, name);
    mat->SetGlossiness(gloss);
    return mat;
}

MeshRenderer& Show(Object& o, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material)
{
    auto& r = o.Add<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetMaterial(std::move(material));
    return r;
}

Object& Child(Object& parent, const std::string& name, glm::vec3 at = glm::vec3(0))
{
    Object& o = Object::Create(name, &parent);
    o.transform().SetLocalPosition(at);
    return o;
}

struct Frame {
    Object& model;
    Object& body;
};

Frame BuildFrame(const CarShape& s, Object& root)
{
    Object& model = Child(root, names::Model);
    Object& tap = Child(model, names::TapCollider);
    tap.SetLayer(CarTapLayer);
    const float h = s.HalfLength(), w = s.HalfWidth(), top = s.RoofHeight();
    tap.Add<engine::BoxCollider>(glm::vec3(0, top * 0.5f, 0), glm::vec3(2 * w + 0.1f, top + 0.05f, 2 * h + 0.1f));
    Object& body = Child(model, names::Body);
    return {model, body};
}

// Wheel places 1..4 with their right axis outward; each holds axle > hub > spin > mesh, the hub's second child
// being the brake.
void BuildWheels(const CarShape& s, Object& model, std::shared_ptr<engine::Mesh> wheel,
                 std::shared_ptr<engine::Mesh> brake)
{
    Object& wheels = Child(model, names::Wheels);
    auto tyreMat = Plain("CarWheel", WheelGloss);
    auto brakeMat = Plain("CarBrake", WheelGloss);
    for (int place = 1; place <= 4; ++place) {
        Object& at = Child(wheels, engine::Format("{0}{1}", names::WheelPlace, place), s.WheelCentre(place));
        if (place > 2) // the left side faces the other way
            at.transform().SetLocalEuler({0, 180, 0});
        Object& hub = Child(Child(at, names::Axle), names::Hub);
        Show(Child(Child(hub, names::Spin), names::WheelMesh), wheel, tyreMat);
        if (brake)
            Show(Child(hub, names::Brake), brake, brakeMat);
        else
            Child(hub, names::Brake);
    }
}

// The nine role points round the car, each facing it.
void BuildRolePoints(const CarShape& s, Object& model)
{
    const float h = s.HalfLength() + RoleDistance, w = s.HalfWidth() + RoleDistance;
    const glm::vec3 at[] = {
        {w, 0, 0.3f},                      // SheetMetal: the right doors
        {-w, 0, -0.3f},                    // Paint: the left side
        {0, 0, h},                         // Replace: at the nose, by the hood
        {-w + 0.2f, 0, s.CabinFront()},    // Glass: by the windscreen
        {w, 0, s.FrontAxle()},             // Wheel: the front right wheel
        {-w, 0, s.RearAxle()},             // Water
        {w, 0, s.RearAxle()},              // Wipe
        {0, 0, -h},                        // Bubble: at the tail
        {-w, 0, s.Seams().front() - 0.3f}, // Seat: the driver's door
    };
    Object& points = Child(model, names::RolePoints);
    for (size_t k = 0; k < std::size(names::Roles); ++k) {
        Object& p = Child(points, names::Roles[k], at[k]);
        glm::vec3 toCar = -at[k];
        toCar.y = 0;
        p.transform().SetForward(glm::normalize(toCar));
    }
}

void BuildLights(const CarShape& s, Object& body)
{
    Object& root = Child(body, names::LightRoot);
    const LampPlaces lamps = Lamps(s);
    auto glow = Material::Create(nullptr, "CarLampGlow");
    glow->SetColor("_EmissionColor", glm::vec4(0.9f, 0.85f, 0.6f, 1));
    auto red = Material::Create(nullptr, "CarTailGlow");
    red->SetColor("_EmissionColor", glm::vec4(0.9f, 0.15f, 0.1f, 1));
    const auto disc =
        engine::meshkit::BevelBox({lamps.size.x * 0.8f, lamps.size.y * 0.7f, 0.02f}, 0.008f).Build("CarLampGlow");
    for (auto [name, places, mat, dir] : {std::tuple{names::FrontLights, lamps.front, glow, 1.0f},
                                          std::tuple{names::BackLights, lamps.back, red, -1.0f}}) {
        Object& group = Child(root, name);
        for (size_t k = 0; k < 2; ++k)
            Show(Child(group, engine::Format("{0}_{1}", name, k + 1), places[k] + glm::vec3(0, 0, dir * 0.03f)), disc,
                 mat)
                .castShadows = false;
    }
    root.SetActive(false);
}

} // namespace

std::string CarTemplatePath(int id)
{
    return engine::Format("_Car/Car_{0}", id);
}

std::string MapCarTemplatePath(int id)
{
    return engine::Format("_Car/Car_{0}_Auto", id);
}

std::string EngineTemplatePath(int id)
{
    return engine::Format("_Car/Car_{0}_Engine", id);
}

void BuildCarTemplate(const CarModel& m, Object& root)
{
    const CarShape s(m);
    const FullCarMeshes& meshes = FullMeshes(m);
    auto [model, body] = BuildFrame(s, root);
    auto paint = Paint(m);
    Show(Child(body, names::ModBody), meshes.body, paint);
    Show(Child(body, names::ModTrim), meshes.trim, Plain("CarTrim", TrimGloss));
    Show(Child(body, names::ModHood, meshes.hinge), meshes.hood, paint);
    auto glass = Material::CreateTransparent(Colour("#3D6A88", 1) * glm::vec4(1, 1, 1, 0.62f), "CarGlass");
    glass->SetGlossiness(0.9f);
    Show(Child(body, names::ModWindow), meshes.windows, glass).castShadows = false;
    Show(Child(body, names::ModBumper), meshes.bumper, paint);
    BuildLights(s, body);
    if (m.HasEngineBay()) {
        const float h = s.HalfLength(), y = s.Sill(-h) + 0.04f;
        const int pipes = m.star >= 5 ? 2 : 1;
        for (int k = 0; k < pipes; ++k) {
            const float x = pipes == 1 ? s.HalfWidth() * 0.55f : (k == 0 ? 1.0f : -1.0f) * s.HalfWidth() * 0.45f;
            Child(body, engine::Format("{0}{1}", names::Exhaust, k + 1), {x, y, -h - 0.1f})
                .transform()
                .SetForward({0, 0, -1});
        }
        engine::Resources::Instantiate(EngineTemplatePath(m.id), &body);
    }
    BuildWheels(s, model, meshes.wheel, meshes.brake);
    BuildRolePoints(s, model);
}

void BuildMapCarTemplate(const CarModel& m, Object& root)
{
    const CarShape s(m);
    const MapCarMeshes& meshes = MapMeshes(m);
    auto [model, body] = BuildFrame(s, root);
    Show(Child(body, names::ModBody), meshes.body, Paint(m));
    Show(Child(body, names::ModTrim), meshes.trim, Plain("CarTrim", TrimGloss));
    BuildWheels(s, model, meshes.wheel, nullptr);
    BuildRolePoints(s, model);
}

void BuildEngineTemplate(const CarModel& m, Object& root)
{
    const FullCarMeshes& meshes = FullMeshes(m);
    auto mat = Plain("CarEngine", TrimGloss);
    Object& bay = Child(root, names::Compartment);
    for (const BayMesh& piece : meshes.bay) {
        Object& o = Child(bay, piece.name, piece.at);
        Show(o, piece.mesh, mat);
        o.SetActive(piece.shown);
    }
    Object& create = Child(bay, names::EngineCreateRoot, meshes.engine.at);
    Show(Child(create, meshes.engine.name), meshes.engine.mesh, mat);
    Object& operate = Child(root, names::OperateRoot);
    Child(operate, "GlassWaterPos", meshes.glassWater);
    Child(operate, "AntiFreezePos", meshes.antiFreeze);
    Child(operate, "Clip_001", meshes.clip1);
    Child(operate, "Clip_002", meshes.clip2);
}

} // namespace content::cars
