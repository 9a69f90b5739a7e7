#include "content/cars/CarTemplates.h"

#include "content/cars/CarGeometry.h"
#include "content/cars/CarMeshes.h"
#include "content/cars/CarPaintAssets.h"
#include "content/cars/CarRefits.h"
#include "content/cars/CarShape.h"
#include "content/cars/CarTrim.h"

#include "car/GameCarHandler.h"
#include "car/GameOpeEngineHandler.h"

#include "engine/core/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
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
constexpr float BodyTravel = 0.05f;  // the suspension's reach either way from the template's ride height

std::shared_ptr<Material> Paint(const CarModel& m)
{
    auto mat = PaintableMaterial("CarPaint", PaintGloss);
    mat->SetColor(Colour(m.paint));
    // Dearer cars have a touch of metal flake.
    mat->SetFloat("_Metallic", m.star >= 4 ? 0.3f : 0.0f);
    // Seen through the glass, the inside of the pillars must not vanish.
    mat->doubleSided = true;
    return mat;
}

std::shared_ptr<Material> Plain(const char* name, float gloss)
{
    return PaintableMaterial(name, gloss);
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

// Wheel places 1..4 with their right axis outward; each holds the axle, scaled from the hub parts' standard wheel
// to this model's, with the model's own wheel (axle > hub > spin > mesh) until the car build fits its hub part,
// and beside the axle the brake, which stays.
Object& BuildWheels(const CarShape& s, Object& model, const std::shared_ptr<engine::Mesh>& wheel,
                    const std::shared_ptr<engine::Mesh>& brake)
{
    Object& wheels = Child(model, names::Wheels);
    auto tyreMat = Plain("CarWheel", WheelGloss);
    auto brakeMat = Plain("CarBrake", WheelGloss);
    const glm::vec2 standard = HubWheelSize();
    const glm::vec3 scale(s.TyreWidth() / standard.x, s.WheelRadius() / standard.y, s.WheelRadius() / standard.y);
    for (int place = 1; place <= 4; ++place) {
        Object& at = Child(wheels, engine::Format("{0}{1}", names::WheelPlace, place), s.WheelCentre(place));
        if (place > 2) // the left side faces the other way
            at.transform().SetLocalEuler({0, 180, 0});
        Object& axle = Child(at, names::Axle);
        axle.transform().SetLocalScale(scale);
        Object& hub = Child(axle, names::Hub);
        hub.transform().SetLocalScale(1.0f / scale);
        Show(Child(Child(hub, names::Spin), names::WheelMesh), wheel, tyreMat);
        Child(hub, "DustCap"); // as on the hub parts: a second child, which the build takes off
        if (brake)
            Show(Child(at, names::Brake), brake, brakeMat);
    }
    return wheels;
}

// The 3D car's view of its template: every piece it looks up, set once here.
GameCarHandler& Handler(Object& root, Object& model, Object& body, Object& wheels)
{
    auto& h = root.Add<GameCarHandler>();
    h.CarModelRoot = &model;
    h.CarBodyRoot = &body;
    h.CarWheelRoot = &wheels;
    h.ModBody = body.Find(names::ModBody);
    h.ModHood = body.Find(names::ModHood);
    h.ModWindow = body.Find(names::ModWindow);
    h.ModBumper = body.Find(names::ModBumper);
    h.VecBodyHeight = {-BodyTravel, BodyTravel};
    h.MatIndex = 0;
    return h;
}

// A puff of sparkle over the roof when a step is done.
void BuildFinishedParticle(const CarShape& s, Object& model, GameCarHandler& h)
{
    Object& o = Child(model, "FinishedParticle", {0, s.RoofHeight() + 0.3f, 0});
    auto& p = o.Add<engine::ParticleSystem>();
    p.playOnStart = false;
    p.looping = false;
    p.rate = 0;
    p.bursts.push_back({0, 24, 30});
    p.lifetime = {0.6f, 1.0f};
    p.startSpeed = {1.5f, 3.0f};
    p.startSize = {0.08f, 0.16f};
    p.gravity = {0, -2.0f, 0};
    p.shape = engine::EmitShape::Sphere;
    p.radius = s.HalfWidth();
    p.additive = true;
    h.FinishedParticle = &p;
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
    glass->SetTexture("_PaintTex", engine::Library<engine::Texture>::Get("_Car/_Paint/PaintLayer_512_d"));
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
    }
    Object& wheels = BuildWheels(s, model, meshes.wheel, meshes.brake);
    BuildRolePoints(s, model);
    BuildFinishedParticle(s, model, Handler(root, model, body, wheels));
}

void BuildMapCarTemplate(const CarModel& m, Object& root)
{
    const CarShape s(m);
    const MapCarMeshes& meshes = MapMeshes(m);
    auto [model, body] = BuildFrame(s, root);
    // The lot's cars come and go all day, and their shadows are redrawn each time: the body casts it for itself and
    // its glass from a lighter shape of both.
    Show(Child(body, names::ModBody), meshes.body, Paint(m)).shadowMesh = meshes.shadow;
    Show(Child(body, names::ModTrim), meshes.trim, Plain("CarTrim", TrimGloss));
    Show(Child(body, names::ModWindow), meshes.windows, Plain("CarMapGlass", 0.9f)).castShadows = false;
    Object& wheels = BuildWheels(s, model, meshes.wheel, nullptr);
    BuildRolePoints(s, model);
    BuildFinishedParticle(s, model, Handler(root, model, body, wheels));
}

engine::ParticleSystem& BayEffect(Object& parent, const char* name, glm::vec3 at, bool sparks)
{
    Object& o = Child(parent, name, at);
    auto& p = o.Add<engine::ParticleSystem>();
    p.playOnStart = false;
    if (sparks) {
        // Short bright sparks spitting from the battery clips.
        p.rate = 40;
        p.lifetime = {0.15f, 0.35f};
        p.startSpeed = {1.0f, 2.5f};
        p.startSize = {0.02f, 0.04f};
        p.startColor = {glm::vec4(1, 0.9f, 0.5f, 1), glm::vec4(1, 0.6f, 0.2f, 1)};
        p.coneAngle = 60;
        p.additive = true;
    } else {
        // Grey smoke rising out of the bay.
        p.rate = 14;
        p.lifetime = {1.2f, 2.0f};
        p.startSpeed = {0.3f, 0.6f};
        p.startSize = {0.15f, 0.3f};
        p.startColor = {glm::vec4(0.55f, 0.55f, 0.58f, 0.6f), glm::vec4(0.35f, 0.35f, 0.38f, 0.5f)};
        p.gravity = glm::vec3(0, 0.2f, 0);
        p.coneAngle = 20;
        p.radius = 0.15f;
    }
    return p;
}

void BuildEngineTemplate(const CarModel& m, Object& root)
{
    const BayMeshes& meshes = EngineBayMeshes(m);
    auto mat = Plain("CarEngine", TrimGloss);
    Object& bay = Child(root, names::Compartment);
    for (const BayMesh& piece : meshes.fittings) {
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

    auto& h = root.Add<GameOpeEngineHandler>();
    h.OperateRoot = &operate;
    h.AirChipCover = bay.Find("AirChipCover");
    h.AirChipCoverDamage = bay.Find("AirChipCoverDamage");
    h.GlassWaterCover = bay.Find("GlassWaterCover");
    h.AntiFreezeCover = bay.Find("AntiFreezeCover");
    h.AntiFreezeWater = bay.Find("AntiFreezeWater");
    h.ElectricProgress = bay.Find("ElectricProgress");
    h.AirChipModels = {bay.Find("AirChip_Old"), bay.Find("AirChip_New")};
    h.OilChipModels = {bay.Find("OilFilter_Old"), bay.Find("OilFilter_New")};
    h.SparkEffect = &BayEffect(bay, "Sparks", (meshes.clip1 + meshes.clip2) * 0.5f, true);
    h.SmokeEffect1 = &BayEffect(bay, "Smoke_1", meshes.engine.at + glm::vec3(0, 0.3f, 0), false);
    h.SmokeEffect2 = &BayEffect(bay, "Smoke_2", meshes.glassWater + glm::vec3(0, 0.1f, 0), false);
}

} // namespace content::cars
