// The player's character at the roadside: a dealer in a jacket of the roadside's colour with a flag in the right
// hand, looking out for cars, flagging one down, glad when it stops and let down when it drives on. The flag has
// an animator of its own with the same five states, so that its cloth flutters, whips, spins and droops in time.
#include "content/buy/Roadside.h"
#include "content/people/FigureMotion.h"
#include "content/people/Figures.h"
#include "content/people/WorkerTools.h"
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
// The staff leans from the fist between the forearm's line and the thumb's, so that it stands up both from a bent
// arm and from one raised overhead.
constexpr glm::vec3 StaffTurn{121, 0, 0};
constexpr float StaffLength = 1.3f, Grip = 0.3f;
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
    const glm::mat4 at = glm::translate(glm::mat4(1), {0.3f, -0.2f, 0});
    b.Append(meshkit::BevelBox({0.56f, 0.4f, 0.025f}, 0.008f, 1), at, colour);
    b.Append(meshkit::BevelBox({0.56f, 0.09f, 0.035f}, 0.006f, 1), at, Hex("#FFF8EA"));
    return b;
}

// The cloth's turn about the pole: `swing` degrees of wave at `hz`, leaning by `droop`.
std::shared_ptr<AnimationClip> ClothClip(const char* state, float length, float swing, float cycles, float droop)
{
    std::vector<Vec3Key> keys;
    constexpr int Samples = 16;
    for (int i = 0; i <= Samples; ++i) {
        const float ph = float(i) / Samples;
        keys.push_back({ph * length, {0, swing * std::sin(ph * 2 * Pi * cycles), -droop}});
    }
    auto clip = std::make_shared<AnimationClip>(state, length, true);
    clip->Euler(Cloth, keys, KeyShape::Smooth);
    return clip;
}

std::shared_ptr<AnimatorController> FlagController()
{
    static auto controller = [] {
        auto c = std::make_shared<AnimatorController>();
        c->State("zhangwang", ClothClip("zhangwang", 3.2f, 10, 2, 0));
        c->State("find_car_left", ClothClip("find_car_left", 1.6f, 18, 2, 0));
        c->State("zhanqi", ClothClip("zhanqi", 0.7f, 45, 2, -10));
        c->State("chenggong", ClothClip("chenggong", 0.6f, 30, 2, -20));
        c->State("shibai", ClothClip("shibai", 2.4f, 6, 1, 55));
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
    if (Object* hand = body.Find(people::Bones::HandR))
        people::FollowHand(flag, *hand);
    static auto material = Material::Create(nullptr, "RoadsideFlag");
    Object& staff = Object::Create(Staff, &flag);
    staff.transform().SetLocalEuler(StaffTurn);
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
