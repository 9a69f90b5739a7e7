/*
 * Builds a worker's hand tool from simple solids and hangs it under the worker, together with the
 * particle effect its job throws. The tool's name is the one key throughout: it picks the shape,
 * picks the effect if there is one, and names both the object and its mesh. The tool has two
 * levels, a root with the scene tool component and a grip below it that carries the mesh and the
 * effect. The grip is not a child of the hand but copies the hand's place and rotation, so the
 * worker's body has to exist before the tool is added.
 */
#include "content/people/WorkerTools.h"

#include "car/OpeSceneTool.h"
#include "content/people/Figures.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Color.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::people {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::ui::Hex;
namespace mk = engine::meshkit;

// Keeps the tool's grip in the worker's hand: the hand moves with the body's animation, the tool with it.
class ToolGrip : public engine::Component {
public:
    // Looked up once by AddTool; while it is empty the grip stays where it is.
    engine::Ref<Object> hand;
    // Measured in the hand's own space. AddTool leaves it at zero, which puts the grip exactly on
    // the hand's origin.
    glm::vec3 offset{0};
    void LateUpdate() override
    {
        if (!hand)
            return;
        // The place goes from the hand's space to the world, because the grip's own parent is the
        // tool's root and not the hand.
        transform().SetPositionAndRotation(hand->transform().TransformPoint(offset), hand->transform().Rotation());
    }
};

// A point is turned about z first, then x, then y, and moved to p last. So {90, 0, 0} lays a part
// that stands along +y forward along +z, and {0, 0, 90} lays it across the hand along x.
glm::mat4 At(glm::vec3 p, glm::vec3 euler = glm::vec3(0))
{
    glm::mat4 m = glm::translate(glm::mat4(1), p);
    m = glm::rotate(m, glm::radians(euler.y), {0, 1, 0});
    m = glm::rotate(m, glm::radians(euler.x), {1, 0, 0});
    m = glm::rotate(m, glm::radians(euler.z), {0, 0, 1});
    return m;
}

std::shared_ptr<engine::Material> ToolMaterial()
{
    // Made on the first call and shared by all tools. One material is enough because the colours
    // are given to the mesh part by part.
    static auto material = engine::Material::Create(nullptr, "Tools");
    return material;
}

const glm::vec4 Steel = Hex("#9AA8BA"), Dark = Hex("#3A4456"), Red = Hex("#F0524F"), Orange = Hex("#F08A2E"),
                Aqua = Hex("#37C6D0"), Yellow = Hex("#FFB627"), Blue = Hex("#2F8FE8"), Cream = Hex("#FFF8EA"),
                Glass = Hex("#7FC4E0"), Rubber = Hex("#2B2F38"), Wood = Hex("#C8965A");

// Each tool is drawn in the hand's space: the hand at the origin, the arm running up +y, forward is +z.
MeshBuilder Shape(const std::string& name)
{
    // A name that matches no branch leaves the builder empty, so such a tool has neither shape nor
    // effect.
    MeshBuilder b;
    if (name == "SheetMetal") { // a mallet
        b.Append(mk::RoundedCylinder(0.025f, 0.32f, 0.01f, 8, 1), At({0, -0.02f, 0.12f}, {90, 0, 0}), Wood);
        // The handle is 0.32 long around z = 0.12 and so ends at 0.28; the head, centred at 0.3
        // with a radius of 0.07, swallows that end.
        b.Append(mk::RoundedCylinder(0.07f, 0.16f, 0.02f, 10, 1), At({0, -0.02f, 0.3f}, {0, 0, 90}), Rubber);
    } else if (name == "Paint") { // a spray gun with its cup
        b.Append(mk::BevelBox({0.06f, 0.14f, 0.06f}, 0.02f, 1), At({0, -0.04f, 0}), Dark);
        b.Append(mk::BevelBox({0.07f, 0.07f, 0.2f}, 0.025f, 1), At({0, 0.04f, 0.08f}), Orange);
        b.Append(mk::RoundedCylinder(0.05f, 0.1f, 0.02f, 10, 1), At({0, 0.12f, 0.04f}), Cream);
        b.Append(mk::RoundedCylinder(0.015f, 0.06f, 0.005f, 6, 1), At({0, 0.04f, 0.2f}, {90, 0, 0}), Steel);
    } else if (name == "Replace") { // a big spanner
        b.Append(mk::BevelBox({0.04f, 0.02f, 0.34f}, 0.008f, 1), At({0, -0.02f, 0.12f}), Steel);
        b.Append(mk::RoundedCylinder(0.05f, 0.025f, 0.01f, 10, 1), At({0, -0.02f, 0.3f}), Steel);
        b.Append(mk::BevelBox({0.05f, 0.04f, 0.12f}, 0.015f, 1), At({0, -0.02f, 0}), Red);
    } else if (name == "Glass") { // a squeegee
        b.Append(mk::RoundedCylinder(0.022f, 0.24f, 0.008f, 8, 1), At({0, -0.02f, 0.1f}, {90, 0, 0}), Blue);
        b.Append(mk::BevelBox({0.3f, 0.05f, 0.03f}, 0.012f, 1), At({0, -0.02f, 0.23f}), Rubber);
    } else if (name == "Wheel") { // a cross-shaped tyre iron
        b.Append(mk::RoundedCylinder(0.018f, 0.42f, 0.006f, 8, 1), At({0, -0.02f, 0.14f}, {90, 0, 0}), Steel);
        // Same bar and same centre as the line above, only turned across, which makes the cross.
        b.Append(mk::RoundedCylinder(0.018f, 0.42f, 0.006f, 8, 1), At({0, -0.02f, 0.14f}, {0, 0, 90}), Steel);
    } else if (name == "Water") { // a hose gun with a loop of hose
        b.Append(mk::BevelBox({0.05f, 0.12f, 0.05f}, 0.02f, 1), At({0, -0.03f, 0}), Yellow);
        b.Append(mk::RoundedCylinder(0.02f, 0.22f, 0.008f, 8, 1), At({0, 0.02f, 0.12f}, {90, 0, 0}), Dark);
        b.Append(mk::Lathe({{0.14f, -0.02f}, {0.16f, 0}, {0.14f, 0.02f}, {0.12f, 0}}, 14),
                 At({0, -0.2f, -0.05f}, {90, 0, 0}), Aqua);
    } else if (name == "Wipe") { // a fat sponge
        b.Append(mk::BevelBox({0.16f, 0.09f, 0.12f}, 0.04f, 2), At({0, -0.05f, 0.04f}), Yellow);
        b.Append(mk::BevelBox({0.16f, 0.02f, 0.12f}, 0.01f, 1), At({0, -0.1f, 0.04f}), Hex("#4CC24A"));
    } else if (name == "Bubble") { // a foam lance with its bottle
        b.Append(mk::RoundedCylinder(0.02f, 0.5f, 0.008f, 8, 1), At({0, 0, 0.22f}, {90, 0, 0}), Steel);
        b.Append(mk::RoundedCylinder(0.07f, 0.16f, 0.03f, 10, 1), At({0, -0.06f, 0}), Hex("#B569F0"));
    } else if (name == "Seat") { // a brush
        b.Append(mk::BevelBox({0.05f, 0.03f, 0.18f}, 0.01f, 1), At({0, -0.02f, 0.08f}), Wood);
        b.Append(mk::BevelBox({0.09f, 0.05f, 0.12f}, 0.015f, 1), At({0, -0.06f, 0.16f}), Cream);
    } else if (name == "GlassWork") { // a new windscreen, carried flat
        // Parts that are carried rather than used are centred to one side of the hand, at a
        // negative x, since the hand holding them is the origin.
        b.Append(mk::BevelBox({0.9f, 0.04f, 0.5f}, 0.015f, 1), At({-0.2f, 0.02f, 0.25f}, {-15, 0, 0}), Glass);
    } else if (name == "WheelWork") { // a new tyre on its rim
        b.Append(mk::RoundedCylinder(0.34f, 0.22f, 0.08f, 16, 2), At({-0.2f, 0, 0.3f}, {0, 0, 90}), Rubber);
        // The rim is 0.24 wide against the tyre's 0.22, so it stands out by 0.01 on each side; at
        // an equal or smaller width the solid tyre would hide it.
        b.Append(mk::RoundedCylinder(0.2f, 0.24f, 0.03f, 12, 1), At({-0.2f, 0, 0.3f}, {0, 0, 90}), Steel);
    } else if (name == "SeatWork") { // a folded seat cover
        b.Append(mk::BevelBox({0.36f, 0.08f, 0.26f}, 0.03f, 2), At({-0.15f, 0, 0.18f}), Blue);
    } else if (name == "License") { // a clipboard with a plate under the clip
        b.Append(mk::BevelBox({0.26f, 0.34f, 0.02f}, 0.008f, 1), At({0, 0.02f, 0.08f}, {-30, 0, 0}), Wood);
        b.Append(mk::BevelBox({0.22f, 0.26f, 0.01f}, 0.004f, 1), At({0, 0.0f, 0.095f}, {-30, 0, 0}), Cream);
        b.Append(mk::BevelBox({0.1f, 0.04f, 0.03f}, 0.01f, 1), At({0, 0.17f, 0.1f}, {-30, 0, 0}), Steel);
    }
    // Runs once, after the last part is in, so that it covers the whole tool.
    b.SmoothNormals();
    return b;
}

// What the job throws: sparks from the mallet, mist from the spray gun, water from the hose, foam from the lance.
void AddEffect(Object& grip, OpeSceneTool& tool, const std::string& name)
{
    // Colours a and b are the two ends of the start colour. Speed, size and life are upper ends, a
    // rate of 0 means one burst instead of a stream, and gravity is a share of 9.81.
    struct Spray {
        glm::vec4 a, b;
        float speed, size, life, rate, gravity;
        bool additive;
    };
    Spray s{};
    // The default spot is the front of the tool, such as the mallet's head; the longer lance sets
    // its own.
    glm::vec3 at{0, -0.02f, 0.3f};
    if (name == "SheetMetal")
        s = {Hex("#FFE08A"), Hex("#FFB627"), 3.5f, 0.05f, 0.35f, 0, 1, true};
    else if (name == "Paint")
        s = {Hex("#F6EBD5"), Hex("#F0524F"), 2.5f, 0.12f, 0.5f, 40, 0.1f, false};
    else if (name == "Water")
        s = {Hex("#BFE6FA"), Hex("#7FC4E0"), 4, 0.08f, 0.5f, 60, 1, false};
    else if (name == "Bubble") {
        s = {Hex("#FFFFFF"), Hex("#E9F6FF"), 2, 0.16f, 0.9f, 35, 0.2f, false};
        // The lance is 0.5 long around z = 0.22, so its tip is at 0.47 and the foam starts just
        // beyond it.
        at = {0, 0, 0.48f};
    } else if (name == "Glass")
        s = {Hex("#FFFFFF"), Hex("#BFE6FA"), 1.2f, 0.06f, 0.4f, 0, 0, true};
    else
        return;
    // Reached only by names with an effect. For the others no object is made and the tool's
    // ToolEffect is left as it was.
    Object& fx = Object::Create("Effect", &grip);
    fx.transform().SetLocalPosition(at);
    // Turns the effect's +y onto the tool's forward +z, as for the cylinders in Shape.
    fx.transform().SetLocalEuler({90, 0, 0});
    auto& p = fx.Add<engine::ParticleSystem>();
    // The effect must not start with the object; it is handed over through ToolEffect for the tool
    // to use.
    p.playOnStart = false;
    p.looping = s.rate > 0;
    p.rate = s.rate;
    p.duration = s.rate > 0 ? 1 : 0.3f;
    // With a rate of 0 nothing would stream, so sparks and glass glints come as a burst within a
    // run of 0.3.
    if (s.rate <= 0)
        p.bursts = {{0, 8, 14}};
    // Life, speed and size each range from 60 percent of the table's value up to all of it: the
    // paint mist lives 0.3 to 0.5.
    p.lifetime = {s.life * 0.6f, s.life};
    p.startSpeed = {s.speed * 0.6f, s.speed};
    p.startSize = {s.size * 0.6f, s.size};
    p.startColor = {s.a, s.b};
    p.gravity = {0, -9.81f * s.gravity, 0};
    p.coneAngle = 18;
    p.radius = 0.02f;
    p.additive = s.additive;
    // Ample for the streams above: the fullest is the foam, with 35 a second living up to 0.9,
    // about 32 at once.
    p.maxParticles = 120;
    tool.ToolEffect = &p;
}

} // namespace

void AddTool(Object& worker, const std::string& name, const std::string& bodyName)
{
    Object& root = Object::Create(name, &worker);
    auto& tool = root.Add<OpeSceneTool>();
    Object& grip = Object::Create("Grip", &root);
    auto& follow = grip.Add<ToolGrip>();
    // The path runs from the worker through the body to the right hand. It is resolved only here,
    // so a body that is added or replaced later is not picked up.
    follow.hand = worker.Find(bodyName + "/" + Bones::HandR);
    MeshBuilder shape = Shape(name);
    auto& r = grip.Add<engine::MeshRenderer>();
    r.mesh = shape.Build(name);
    r.SetMaterial(ToolMaterial());
    AddEffect(grip, tool, name);
    root.SetActive(false);
}

} // namespace content::people
