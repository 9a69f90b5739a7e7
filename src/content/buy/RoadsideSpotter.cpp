// The player's character at the roadside: a dealer in a jacket of the roadside's colour with a flag in the right
// hand, looking out for cars, flagging one down, glad when it stops and let down when it drives on. The flag has
// an animator of its own with the same five states, so that its cloth flutters, whips, spins and droops in time.
#include "content/buy/Roadside.h"
#include "content/people/FigureMotion.h"
#include "content/people/Figures.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Color.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::buy {
namespace {

using namespace engine;
using ui::Hex;

constexpr const char* BodyName = "BuyCarRole";
constexpr const char* Staff = "Staff";
constexpr const char* Cloth = "Staff/Cloth";
constexpr float StaffLength = 2.1f, Grip = 0.35f;
// The cloth flies out toward the road side of the character, square to the camera.
constexpr float ClothYaw = -60;

// Carries the flag in the fist, standing upright in the character's own frame whatever the arm does; the flag's
// animator then tilts and swings the staff itself.
class FlagGrip : public Component {
public:
    Ref<Object> hand;
    void LateUpdate() override
    {
        if (hand)
            transform().SetPosition(hand->transform().Position());
    }
};
constexpr float Pi = 3.14159265f;

// The staff along its +y from the fist, with a brass knob at its top.
MeshBuilder StaffShape()
{
    MeshBuilder b;
    b.Append(meshkit::RoundedCylinder(0.03f, StaffLength, 0.01f, 8, 1),
             glm::translate(glm::mat4(1), {0, StaffLength / 2 - Grip, 0}), Hex("#8A5A3C"));
    b.Append(meshkit::Sphere(0.055f, 4, 8), glm::translate(glm::mat4(1), {0, StaffLength - Grip, 0}), Hex("#FFB627"));
    return b;
}

// The cloth flies out along +x from the top of the staff, with a white band across it so that its waving reads
// from afar.
MeshBuilder ClothShape(glm::vec4 colour)
{
    MeshBuilder b;
    const glm::mat4 at = glm::translate(glm::mat4(1), {0.4f, -0.26f, 0});
    b.Append(meshkit::BevelBox({0.76f, 0.52f, 0.03f}, 0.01f, 1), at, colour);
    b.Append(meshkit::BevelBox({0.76f, 0.12f, 0.04f}, 0.008f, 1), at, Hex("#FFF8EA"));
    return b;
}

// One state of the flag: the staff sways sideways by `sway` degrees about a lean of `lean` (forward) and `tilt`
// (sideways), and the cloth flutters by `flutter` degrees, `cycles` times a loop.
struct FlagMove {
    float length, lean, tilt, sway, flutter, cycles;
};

std::shared_ptr<AnimationClip> FlagClip(const char* state, const FlagMove& m)
{
    std::vector<Vec3Key> staff, cloth;
    constexpr int Samples = 16;
    for (int i = 0; i <= Samples; ++i) {
        const float ph = float(i) / Samples, t = ph * m.length, wave = std::sin(ph * 2 * Pi * m.cycles);
        staff.push_back({t, {m.lean, 0, m.tilt + m.sway * wave}});
        cloth.push_back({t, {0, ClothYaw + m.flutter * std::sin(ph * 2 * Pi * m.cycles + 1), 0}});
    }
    auto clip = std::make_shared<AnimationClip>(state, m.length, true);
    clip->Euler(Staff, staff, KeyShape::Smooth);
    clip->Euler(Cloth, cloth, KeyShape::Smooth);
    return clip;
}

std::shared_ptr<AnimatorController> FlagController()
{
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->State("zhangwang", FlagClip("zhangwang", {3.2f, 0, -6, 3, 12, 2}));
        c->State("find_car_left", FlagClip("find_car_left", {1.6f, 8, -12, 6, 22, 2}));
        c->State("zhanqi", FlagClip("zhanqi", {0.7f, 5, 0, 38, 40, 1}));
        c->State("chenggong", FlagClip("chenggong", {0.6f, 0, 0, 18, 30, 1}));
        c->State("shibai", FlagClip("shibai", {2.4f, 55, -10, 3, 5, 1}));
        c->SetDefault("zhangwang");
        return c;
    }();
    return controller;
}

people::Look DealerLook(glm::vec4 jacket)
{
    people::Look l;
    l.height = 1.05f;
    l.skin = Hex("#E9B48E");
    l.hair = Hex("#3B2A20");
    l.hairStyle = people::Hair::Cap;
    l.cap = jacket;
    l.top = jacket;
    l.bottom = Hex("#34405A");
    l.shoes = Hex("#3A2A22");
    return l;
}

} // namespace

Spotter BuildSpotter(Object& parent, glm::vec3 at, float yaw, glm::vec4 jacket)
{
    Object& root = Object::Create("BuyCarRoleRoot", &parent);
    root.transform().SetPosition(at);
    root.transform().SetEuler({0, yaw, 0});
    Object& body = people::BuildFigure(root, DealerLook(jacket), BodyName);
    people::Animate(body, people::Motions::Spotter);

    // The flag's parent turns with the character; the flag itself rides in the right hand.
    Object& flagRoot = Object::Create("BuyCarRoleToolRoot", &root);
    Object& flag = Object::Create("BuyCarRoleTool", &flagRoot);
    flag.Add<FlagGrip>().hand = body.Find(people::Bones::HandR);
    static auto material = Material::Create(nullptr, "RoadsideFlag");
    Object& staff = Object::Create(Staff, &flag);
    auto& pole = staff.Add<MeshRenderer>();
    pole.mesh = StaffShape().Build("FlagStaff");
    pole.SetMaterial(material);
    Object& cloth = Object::Create("Cloth", &staff);
    cloth.transform().SetLocalPosition({0, StaffLength - Grip - 0.05f, 0});
    auto& clothRenderer = cloth.Add<MeshRenderer>();
    clothRenderer.mesh = ClothShape(jacket).Build("FlagCloth");
    clothRenderer.SetMaterial(material);
    flag.Add<Animator>(FlagController());

    // A soft shadow disc keeps the figure on the ground in every light.
    Object& shadow = Object::Create("Shadow", &root);
    shadow.transform().SetLocalPosition({0, 0.02f, 0});
    static auto shadowMaterial =
        Material::CreateTransparent(glm::vec4(0.2f, 0.25f, 0.4f, 0.3f), "RoadsideSpotterShadow");
    auto& disc = shadow.Add<MeshRenderer>();
    disc.mesh = meshkit::RoundedCylinder(0.45f, 0.01f, 0.004f, 16, 1).Build("SpotterShadow");
    disc.SetMaterial(shadowMaterial);
    disc.castShadows = false;
    return {&body, &flag};
}

} // namespace content::buy
