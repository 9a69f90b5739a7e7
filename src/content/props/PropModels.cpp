#include "content/props/PropModels.h"
#include "content/props/PropModelsContent.h"

#include "progression/props/GamePropHandler.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"

#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

namespace content::props {
namespace {

namespace meshkit = engine::meshkit;

// The stage's camera sees about 0.45 units across at the model: a model of 0.4 is shown at two thirds.
constexpr float ModelScale = 0.64f;
constexpr float ModelLift = 0.02f;
// A model that never opens keeps no room for a lid or a door.
constexpr float StillScale = 0.85f;
// Models are built facing -z and turned to face +z: the stage starts turned to see that side, so that a box opened
// soon after it shows swings its lid away from the viewer.
constexpr float ModelTurn = 180;

std::shared_ptr<engine::Material> MaterialOf(Finish finish)
{
    static const float gloss[] = {0.05f, 0.35f, 0.75f};
    static std::shared_ptr<engine::Material> made[3];
    auto& m = made[int(finish)];
    if (!m) {
        m = engine::Material::Create(nullptr, "PropFinish");
        m->SetGlossiness(gloss[int(finish)]);
    }
    return m;
}

// The stage's light rides on the camera's mount, from above the viewer's left shoulder, so that the side of the
// model in view is always lit whichever way the model is turned.
void BuildLight(engine::Object& root)
{
    root.transform().SetLocalEuler({48, 28, 0});
    auto& light = root.Add<engine::Light>();
    light.stage = true;
    light.shadows = false;
    light.intensity = 0.78f;
    light.color = {1.0f, 0.96f, 0.88f};
}

engine::Object& Show(engine::Object& parent, const char* name, std::shared_ptr<engine::Mesh> mesh, Finish finish)
{
    engine::Object& o = engine::Object::Create(name, &parent);
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetMaterial(MaterialOf(finish));
    return o;
}

} // namespace

engine::Object& Part(engine::Object& parent, const char* name, const std::string& mesh,
                     const std::function<engine::MeshBuilder()>& build, Finish finish, glm::vec3 at, glm::vec3 euler)
{
    const std::string path = "_Props/Mesh/" + mesh;
    engine::Object& o =
        Show(parent, name, engine::Library<engine::Mesh>::GetOrMake(path, [&] { return build().Build(path); }), finish);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalEuler(euler);
    return o;
}

void RegisterStill(const std::string& name, Look (*build)())
{
    engine::Resources::RegisterTemplate("_Props/" + name, [name, build](engine::Object& root) {
        Handler(root);
        engine::Object& model = Model(root, true);
        std::optional<Look> look;
        static const std::pair<const char*, Finish> finishes[] = {
            {"Matt", Finish::Matt}, {"Satin", Finish::Satin}, {"Shiny", Finish::Shiny}};
        for (auto [suffix, finish] : finishes) {
            const std::string path = "_Props/Mesh/" + name + "_" + suffix;
            auto mesh = engine::Library<engine::Mesh>::GetOrMake(path, [&] {
                if (!look)
                    look = build();
                const engine::MeshBuilder& part = finish == Finish::Matt    ? look->matt
                                                  : finish == Finish::Satin ? look->satin
                                                                            : look->shiny;
                return part.Build(path);
            });
            if (mesh->TriangleCount() > 0)
                Show(model, suffix, std::move(mesh), finish);
        }
    });
}

void Box(engine::MeshBuilder& b, glm::vec3 size, glm::vec3 at, glm::vec4 colour, float bevel, glm::vec3 euler)
{
    b.Append(meshkit::BevelBox(size, bevel, 1), At(at, euler), colour);
}

void Ball(engine::MeshBuilder& b, float radius, glm::vec3 at, glm::vec4 colour, glm::vec3 scale)
{
    b.Append(meshkit::Sphere(radius, 5, 8), At(at, glm::vec3(0), scale), colour);
}

void Disc(engine::MeshBuilder& b, float radius, float depth, glm::vec3 at, glm::vec4 colour, int sides)
{
    b.Append(meshkit::RoundedCylinder(radius, depth, depth * 0.3f, sides, 1), At(at, {-90, 0, 0}), colour);
}

void Rod(engine::MeshBuilder& b, float radius, float length, glm::vec3 at, glm::vec4 colour, glm::vec3 euler, int sides)
{
    b.Append(meshkit::RoundedCylinder(radius, length, radius * 0.3f, sides, 1), At(at, euler), colour);
}

void Tube(engine::MeshBuilder& b, const std::vector<glm::vec3>& path, float radius, glm::vec4 colour, int sides)
{
    std::vector<glm::vec2> section;
    for (int k = 0; k < sides; ++k) {
        const float a = 2 * Pi * float(k) / float(sides);
        section.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    b.Append(meshkit::Sweep(path, section), glm::mat4(1), colour);
}

void Ring(engine::MeshBuilder& b, float radius, float thickness, glm::vec3 at, glm::vec4 colour, glm::vec3 euler,
          int sides)
{
    // Swept round a closed circle, so that the tube has no caps to close its middle.
    std::vector<glm::vec3> path;
    for (int k = 0; k <= sides; ++k) {
        const float a = 2 * Pi * float(k % sides) / float(sides);
        path.push_back({radius * std::sin(a), radius * std::cos(a), 0});
    }
    std::vector<glm::vec2> section;
    for (int k = 0; k < 8; ++k) {
        const float a = 2 * Pi * float(k) / 8;
        section.push_back({thickness / 2 * std::cos(a), thickness / 2 * std::sin(a)});
    }
    b.Append(meshkit::Sweep(path, section, {}, {.closedRings = true, .capStart = false, .capEnd = false}),
             At(at, euler), colour);
}

void Turned(engine::MeshBuilder& b, const std::vector<glm::vec2>& profile, glm::vec3 at, glm::vec4 colour,
            glm::vec3 euler, int sides)
{
    b.Append(meshkit::Lathe(profile, sides), At(at, euler), colour);
}

void Plate(engine::MeshBuilder& b, const std::vector<glm::vec2>& outline, float depth, glm::vec3 at, glm::vec4 colour,
           float bevel, glm::vec3 euler)
{
    // Extruded upward in xz (either winding), then stood up: x stays, the outline's second axis becomes y, and the
    // height faces -z.
    b.Append(meshkit::Extrude(outline, depth, bevel), At(at, euler) * At({0, 0, depth / 2}, {-90, 0, 0}), colour);
}

void Rivets(engine::MeshBuilder& b, glm::vec3 from, glm::vec3 to, int count, glm::vec4 colour, float radius)
{
    for (int k = 0; k < count; ++k) {
        const float t = count > 1 ? float(k) / float(count - 1) : 0.5f;
        Ball(b, radius, glm::mix(from, to, t), colour, {1, 1, 0.6f});
    }
}

void Heap(engine::MeshBuilder& b, glm::vec2 size, float y, float lump, glm::vec4 a, glm::vec4 c, glm::vec3 squash,
          int seed)
{
    // A small generator of its own, in unsigned arithmetic so that it wraps as it should.
    uint32_t n = uint32_t(seed);
    for (float x = -size.x / 2 + lump; x <= size.x / 2 - lump * 0.5f; x += lump * 1.3f)
        for (float z = -size.y / 2 + lump; z <= size.y / 2 - lump * 0.5f; z += lump * 1.3f) {
            n = (n * 1103515245u + 12345u) & 0x7fffffffu;
            const float r = float(n % 1000) / 1000.0f;
            b.Append(meshkit::Sphere(lump, 4, 8),
                     At({x + (r - 0.5f) * lump * 0.6f, y + r * lump * 0.5f, z}, {r * 40, r * 360, 0}, squash),
                     (n / 7) % 2 ? a : c);
        }
}

std::vector<glm::vec2> Circle(float radius, int count)
{
    std::vector<glm::vec2> points;
    for (int k = 0; k < count; ++k) {
        const float a = 2 * Pi * float(k) / float(count);
        points.push_back({radius * std::sin(a), radius * std::cos(a)});
    }
    return points;
}

GamePropHandler& Handler(engine::Object& root)
{
    return root.Add<GamePropHandler>();
}

engine::Object& Model(engine::Object& root, bool still)
{
    engine::Object& model = engine::Object::Create("Model", &root);
    model.transform().SetLocalScale(glm::vec3(still ? StillScale : ModelScale));
    model.transform().SetLocalPosition({0, ModelLift, 0});
    model.transform().SetLocalEuler({0, ModelTurn, 0});
    return model;
}

glm::mat4 At(glm::vec3 position, glm::vec3 euler, glm::vec3 scale)
{
    glm::mat4 m = glm::translate(glm::mat4(1), position);
    // Turned as transforms turn: z first, then x, then y.
    m = glm::rotate(m, glm::radians(euler.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(euler.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(euler.z), {0, 0, 1});
    return glm::scale(m, scale);
}

glm::vec4 Hex(const char* hex, float shade)
{
    glm::vec4 c = engine::ui::Hex(hex);
    return {glm::vec3(c) * shade, 1};
}

void RegisterPropModels()
{
    engine::Resources::RegisterTemplate("_Props/PropLigth", BuildLight);
    RegisterBoxes();
    RegisterProps();
    RegisterCollections();
}

} // namespace content::props
