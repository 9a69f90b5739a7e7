/*
 * Draws one car problem on the 3D model and takes it off again. CreatedCarBroken picks the class
 * for a code and Init then binds the problem and the car, which the other calls rely on. Init
 * finds its spot through anchor sets kept on the car, so the visuals of one car share them.
 * Painted marks go through a ray from the anchor into a paint surface, while dents go through
 * blend shapes on the car's meshes. The check mark repeats the anchor's ray with the radius the
 * first painting left behind, and ProcessFinish switches on the code to undo what Init did.
 */
#include "car/GameCarBrokenBase.h"

#include "car/ComPaintHandler.h"
#include "car/GameCarHandler.h"
#include "car/GameOpeEngineHandler.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"

#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/car/OpeType.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"

#include <algorithm>

using engine::Object;

namespace {

// Looked up as a texture directly, unlike the problem marks, whose pictures are read out of a
// material.
constexpr const char* CheckMarkPath = "_Car/check_mark_red1";
constexpr float SteerDegrees = 35;
constexpr float TiltDegrees = 12;
// The size of the tap box for tilted and replaced wheels, which take their place from the wheel
// hub and not from a dent anchor's box.
constexpr glm::vec3 TiltBox{0.3f, 0.75f, 0.75f};
constexpr float WheelDecalDelay = 0.1f;
// The models whose head dent bends the body rather than the bumper.
const char* const BodyHeadDent[] = {"10601", "10313", "10603"};

std::string NameOf(OpeType t)
{
    return OpeTypeName(t);
}

// The codes whose check mark sits at the dent anchor rather than the paint anchor.
bool ChecksAtDent(OpeType code)
{
    // Init never calls ProcessPaint for these codes, so paintedRadius_ stays 0 and their check
    // mark keeps the radius of the decal on the dent anchor.
    static const OpeType codes[] = {OpeType::Head_LightNotWork, OpeType::Head_SheetMetal,   OpeType::Head_Plate,
                                    OpeType::Cover_SheetMetal1, OpeType::Wheel_SheetMetal1, OpeType::Wheel_Tilt,
                                    OpeType::Wheel_Replace,     OpeType::Back_SheetMetal,   OpeType::Left_SheetMetal,
                                    OpeType::Right_SheetMetal};
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// The marks drawn in the hood's paint colour, shifted lighter or darker so that they show against it.
bool DecalFollowsPaint(OpeType code)
{
    return code == OpeType::Cover_Decal5 || code == OpeType::Left_Decal5 || code == OpeType::Left_Decal6 ||
           code == OpeType::Right_Decal5 || code == OpeType::Right_Decal6;
}

// Gives null for an empty ref, so callers can pass a car part that may not be fitted.
// SetDentWeight takes a null renderer as nothing to bend.
engine::MeshRenderer* RendererOf(const engine::Ref<Object>& o)
{
    return o ? o->Get<engine::MeshRenderer>() : nullptr;
}

// The path names a material and the mark is its "_MainTex". Null when the material is not in the
// library, which ProcessPaint logs as a missing picture.
std::shared_ptr<engine::Texture> MarkTexture(const std::string& path)
{
    auto mat = engine::Library<engine::Material>::Get(path);
    return mat ? mat->GetTexture("_MainTex") : nullptr;
}

} // namespace

// The new component knows no problem yet: until Init runs, Code() is None and Index() is -1. The
// part classes are chosen by range, and GameCarBrokenPart relies on this, because it turns the
// distance from the start of its range into a table index.
GameCarBrokenBase* GameCarBrokenBase::CreatedCarBroken(OpeType code, Object& parent)
{
    Object& o = Object::Create("Broken_" + NameOf(code), &parent);
    // The identity transform puts the visual at the parent's origin until Init moves it to an
    // anchor, a ray hit or a hub.
    o.transform().SetLocalPosition(glm::vec3(0));
    o.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    o.transform().SetLocalScale(1);
    if (PartOf(code) == OpePart::Engine)
        return &o.Add<GameCarBrokenEngine>();
    if (PartOf(code) == OpePart::Ground)
        return &o.Add<GameCarBrokenGround>();
    if (OpeTypeBetween(code, OpeType::Cover_Part1, OpeType::Cover_Part4) ||
        OpeTypeBetween(code, OpeType::Back_Tail1, OpeType::Back_Tail4))
        return &o.Add<GameCarBrokenPart>();
    return &o.Add<GameCarBrokenBase>();
}

OpeType GameCarBrokenBase::Code() const
{
    return SelfOpe ? SelfOpe->Type : OpeType::None;
}

// The -1 for a missing problem is refused by Anchor and Steer, but WheelOf wraps it to wheel 3.
int GameCarBrokenBase::Index() const
{
    return SelfOpe ? SelfOpe->Index : -1;
}

// Fills the number in a mark's material path and, for most dents, picks the blend shape.
// SetDentWeight refuses -1.
int GameCarBrokenBase::DecalIndex() const
{
    return SelfOpe ? SelfOpe->DecalIndex : -1;
}

// The wheel a wheel problem is about, 0..3; a negative index wraps to a wheel too.
static size_t WheelOf(int index)
{
    // The remainder of a negative number is negative or zero in C++, hence the added 4 and the
    // second remainder: -1 gives -1, then 3, then 3, while 5 gives 1, then 5, then 1.
    return size_t(((index % 4) + 4) % 4);
}

// Writes the failure and then a line that identifies the car, this object and the problem. It
// works before a car is bound, with an empty car name, and adds the extra text only when there is
// some.
void GameCarBrokenBase::LogFailure(const std::string& what, const std::string& extra) const
{
    engine::log::Error("{}", what);
    std::string car = CarHandler ? CarHandler->object().Name() : "";
    if (extra.empty())
        engine::log::Error("CarName: {}, DecalName: {}, Type: {}, Index: {}", car, object().Name(), int(Code()),
                           Index());
    else
        engine::log::Error("CarName: {}, DecalName: {}, Type: {}, Index: {}, {}", car, object().Name(), int(Code()),
                           Index(), extra);
}

// Finds the set's group named ChildName and takes its child number Index(), so ChildName must be
// set first. For ChildName "Wheel" and index 2 that is the third child of the group "Wheel". An
// index below 0 or past the last child gives null, and PaintHolder then keeps its earlier value.
Object* GameCarBrokenBase::Anchor(bool dent)
{
    if (!CarHandler || !CarHandler->CarModelRoot || !CarHandler->SelfData)
        return nullptr;
    GameCarHandler& car = *CarHandler;
    // A reference to the car's own field, so a set made below is stored on the car and found by
    // the next visual that asks.
    engine::Ref<Object>& set = dent ? car.Anchor_Banjin : car.Anchor_Paint;
    if (!set) {
        const char* kind = dent ? "AnchorBanJin" : "AnchorPaint";
        // The set is made under the car's model root, so its anchors move with the model. When
        // this fails the field stays empty and the next call tries again.
        set = engine::Resources::Instantiate(engine::Format("_Car/Car_{0}_{1}", car.SelfData->Id, kind),
                                             car.CarModelRoot.Get());
        if (!set)
            return nullptr;
    }
    Object* group = set->Find(ChildName);
    const int i = Index();
    if (!group || i < 0 || size_t(i) >= group->ChildCount())
        return nullptr;
    PaintHolder = &group->Child(size_t(i));
    return PaintHolder.Get();
}

Object* GameCarBrokenBase::PaintAnchor()
{
    return Anchor(false);
}

Object* GameCarBrokenBase::DentAnchor()
{
    return Anchor(true);
}

// Reuses a box that is already on the object, so a second call resizes it and does not stack
// another. The box is centred on the object, which callers move to the problem's spot themselves.
void GameCarBrokenBase::InitCheckCollider(glm::vec3 size)
{
    auto* box = object().Get<engine::BoxCollider>();
    if (!box)
        box = &object().Add<engine::BoxCollider>();
    box->SetCenter(glm::vec3(0));
    box->SetSize(size);
    box->isTrigger = true;
    // On the map a problem's box is for the tap ray alone, and no trigger listens for it there.
    box->raysOnly = CarHandler && CarHandler->IsMapCar();
}

// Sets the problem, the car and ChildName before anything else, since Code(), Index() and both
// anchor lookups read them. Each case then prepares the paint surfaces it touches and places its
// mark, dent or wheel. A code with no case of its own is treated as a plain decal if its part
// sorts before Engine, and otherwise changes nothing.
void GameCarBrokenBase::Init(std::shared_ptr<OpeData> problem, GameCarHandler& car)
{
    SelfOpe = std::move(problem);
    CarHandler = &car;
    object().SetLayer(Layer);
    const std::string name = NameOf(Code());
    // A name without "_" is kept whole, because substr then receives npos as its length.
    ChildName = name.substr(0, name.find('_'));

    const bool map = car.IsMapCar();
    // With the engine in the rear, Cover codes prepare the body surface in place of the three hood
    // surfaces. DentShape makes the same choice between ModBody and ModHood, so the two have to be
    // changed together.
    const bool rear = car.SelfData && car.SelfData->RearEngine();
    // Surfaces the car does not have are skipped. This runs before ProcessPaint in every case that
    // paints, because ProcessPaint looks for the hit surface's SelfPaintable and a texture in the
    // car's material slot.
    auto paintable = [&car](std::initializer_list<engine::Ref<ComPaintHandler>*> surfaces) {
        for (auto* s : surfaces)
            if (*s)
                (*s)->InitPaintable(0, car.UseSmallTex, car.SmallTexSize);
    };
    auto hoods = [&] { paintable({&car.PaintHandlerHood, &car.PaintHandlerHood_2, &car.PaintHandlerHood_3}); };
    auto wheel = [&] { paintable({&car.PaintHandlerWheel[WheelOf(Index())]}); };
    // The index is padded to three digits, so decal 7 reads "PaintMat_Decal_007".
    auto decal = [&] { ProcessPaint(engine::Format("_Car/_Paint/PaintMat_Decal_{0:D3}", DecalIndex())); };
    auto rust = [&] { ProcessPaint(engine::Format("_Car/_Paint/PaintMat_Rust_{0:D3}", DecalIndex())); };
    auto scratch = [&] { ProcessPaint(engine::Format("_Car/_Paint/PaintMat_Scratch_{0:D3}", DecalIndex())); };

    switch (Code()) {
    case OpeType::Head_LightNotWork:
        paintable({&car.PaintHandlerBody, &car.PaintHandlerWindow});
        SetBanJinCollider(false);
        // Off the map the light model is switched on with its back lights hidden, and the front
        // light whose number equals Index() stays dark. With index 0 the first child is off and
        // the others are on.
        if (!map && car.CarLightModel) {
            Object& lights = *car.CarLightModel;
            lights.SetActive(true);
            if (Object* back = lights.Find("BackLights"))
                back->SetActive(false);
            if (Object* front = lights.Find("FrontLights"))
                for (size_t k = 0; k < front->ChildCount(); ++k)
                    front->Child(k).SetActive(int(k) != Index());
        }
        return;
    case OpeType::Head_Decal1:
        paintable({&car.PaintHandlerBody, &car.PaintHandlerWindow});
        decal();
        return;
    case OpeType::Head_Decal2:
        paintable({&car.PaintHandlerBumper});
        decal();
        return;
    case OpeType::Head_SheetMetal:
        paintable({&car.PaintHandlerBumper});
        SetBanJinCollider(true);
        return;
    case OpeType::Head_Plate: return;
    case OpeType::Cover_SheetMetal1:
        rear ? paintable({&car.PaintHandlerBody}) : hoods();
        SetBanJinCollider(true);
        return;
    case OpeType::Cover_Rust:
        rear ? paintable({&car.PaintHandlerBody}) : hoods();
        rust();
        return;
    case OpeType::Back_Rust:
    case OpeType::Left_Rust:
    case OpeType::Right_Rust:
        paintable({&car.PaintHandlerBody});
        rust();
        return;
    case OpeType::Back_SheetMetal:
    case OpeType::Left_SheetMetal:
    case OpeType::Right_SheetMetal:
        paintable({&car.PaintHandlerBody});
        SetBanJinCollider(true);
        return;
    case OpeType::Back_Scratch:
    case OpeType::Left_Scratch:
    case OpeType::Right_Scratch:
        paintable({&car.PaintHandlerBody});
        scratch();
        return;
    case OpeType::Wheel_Decal1:
    case OpeType::Wheel_Decal3: {
        // The map car neither steers the wheel nor gets the mark or a tap box for these two codes.
        if (map)
            return;
        Steer(true);
        wheel();
        // The steered wheel has to stand in its new place before the ray looks for it.
        engine::Ref<GameCarBrokenBase> self(this);
        // Built now and copied into the callback, so the later painting does not depend on what
        // the problem's decal index is by then.
        const std::string path = engine::Format("_Car/_Paint/PaintMat_Decal_{0:D3}", DecalIndex());
        // The visual may be destroyed before the delay ends, so the callback holds a Ref and tests
        // it before painting.
        engine::tween::Delay(*this, WheelDecalDelay, [self, path] {
            if (self)
                self->ProcessPaint(path);
        });
        return;
    }
    case OpeType::Wheel_SheetMetal1:
        wheel();
        SetBanJinCollider(true);
        return;
    case OpeType::Wheel_Scratch:
    case OpeType::Wheel_Decal2:
        wheel();
        decal();
        return;
    case OpeType::Wheel_Tilt:
        if (map)
            return;
        wheel();
        Tilt(TiltDegrees);
        return;
    case OpeType::Wheel_Replace:
        wheel();
        // Zero degrees leaves the hub upright. The call is still needed for its other work, which
        // is to move this object to the hub and give it the tap box.
        Tilt(0);
        return;
    default: break;
    }
    // Relies on the order of OpePart: the parts before Engine are the ones painted here. The name
    // test sends "Glass" to the window and "Cover" to the hood or, on a rear-engined car, the
    // body; other names go to the body.
    if (PartOf(Code()) < OpePart::Engine) {
        if (name.find("Glass") != std::string::npos)
            paintable({&car.PaintHandlerWindow});
        else if (name.find("Cover") != std::string::npos)
            rear ? paintable({&car.PaintHandlerBody}) : hoods();
        else
            paintable({&car.PaintHandlerBody});
        decal();
    }
}

// Both the anchor and its box are needed, and the log tells which one was missing. On failure the
// object stays where it was, gets no tap box and bends no mesh.
bool GameCarBrokenBase::SetBanJinCollider(bool withWeight)
{
    Object* anchor = DentAnchor();
    auto* box = anchor ? anchor->Get<engine::BoxCollider>() : nullptr;
    if (!box) {
        LogFailure(anchor ? "dent anchor without a box" : "dent anchor missing");
        return false;
    }
    object().transform().SetPositionAndRotation(anchor->transform().Position(), anchor->transform().Rotation());
    InitCheckCollider(box->Size());
    if (withWeight)
        SetDentWeight(DentWeight());
    return true;
}

// The weight a fresh dent gets, from the car's limits table by part of the body. On the left and
// right sides index 1 is the front entry and any other index the rear one. Codes that are not
// dents give 0.
float GameCarBrokenBase::DentWeight() const
{
    if (!CarHandler)
        return 0;
    const auto& limits = CarHandler->SheetMetalLimits;
    // The map car ignores the limits and bends its shape by a fixed 100.
    if (CarHandler->IsMapCar())
        return 100;
    using Entry = GameCarHandler::SheetMetalEntry;
    if (ChildName == "Head")
        return float(limits[Entry::HeadMetal]);
    if (ChildName == "Cover")
        return float(limits[Entry::CoverMetal]);
    if (ChildName == "Wheel")
        return float(limits[Entry::WheelMetal]);
    switch (Code()) {
    case OpeType::Back_SheetMetal: return float(limits[Entry::BackMetal]);
    case OpeType::Left_SheetMetal: return float(limits[Index() == 1 ? Entry::LeftFrontMetal : Entry::LeftRearMetal]);
    case OpeType::Right_SheetMetal: return float(limits[Index() == 1 ? Entry::RightFrontMetal : Entry::RightRearMetal]);
    default: return 0;
    }
}

// Init and ProcessFinish both reach the mesh through this choice, so a dent is mended on the same
// shape it was made on. The index is not checked here and may be -1 or too large; SetDentWeight
// does the checking.
std::pair<engine::MeshRenderer*, int> GameCarBrokenBase::DentShape() const
{
    if (!CarHandler)
        return {nullptr, 0};
    GameCarHandler& car = *CarHandler;
    // The map car has one dent shape on its body, which every dent shows.
    if (car.IsMapCar())
        return {RendererOf(car.ModBody), 0};
    const bool rear = car.SelfData && car.SelfData->RearEngine();
    const std::string id = car.SelfData ? car.SelfData->Id : "";
    if (ChildName == "Head") {
        const bool onBody = std::find(std::begin(BodyHeadDent), std::end(BodyHeadDent), id) != std::end(BodyHeadDent);
        return {RendererOf(onBody ? car.ModBody : car.ModBumper), DecalIndex()};
    }
    if (ChildName == "Cover")
        return {RendererOf(rear ? car.ModBody : car.ModHood), DecalIndex()};
    // Each wheel is a mesh of its own, so the problem's index picks the wheel and the shape is the
    // first one.
    if (ChildName == "Wheel")
        return {RendererOf(car.ModWheel[WheelOf(Index())]), 0};
    return {RendererOf(car.ModBody), DecalIndex()};
}

void GameCarBrokenBase::SetDentWeight(float weight)
{
    auto [renderer, shape] = DentShape();
    // A mesh without blend shapes is left alone.
    if (!renderer || !renderer->mesh || shape < 0 || size_t(shape) >= renderer->mesh->blendShapes.size())
        return;
    // Sets the weight outright and does not add to it, so repeating a call with the same weight
    // changes nothing.
    renderer->SetBlendShapeWeight(shape, weight);
}

// Off sets the same pair of hubs back to 0 degrees. Index 1 turns hubs 1 and 3 by 35 degrees, and
// index 2 turns hubs 0 and 2 by -35.
void GameCarBrokenBase::Steer(bool on)
{
    if (!CarHandler)
        return;
    const int i = Index();
    // No wrapping here, unlike WheelOf: an index outside 0..3 turns nothing.
    if (i < 0 || i > 3)
        return;
    // 0 and 2 turn wheels 1 and 3, 1 and 3 turn wheels 2 and 4; 0 and 1 one way, 2 and 3 the other.
    const size_t a = size_t(i % 2), b = a + 2;
    const float degrees = on ? (i < 2 ? SteerDegrees : -SteerDegrees) : 0;
    for (size_t k : {a, b})
        if (auto& hub = CarHandler->CreateRoot_WheelHub[k])
            hub->transform().SetLocalEuler({0, degrees, 0});
}

// Places the tap box at the wheel hub and then sets the hub's roll. The hub's local rotation is
// replaced, so an earlier steering angle is lost.
void GameCarBrokenBase::Tilt(float degrees)
{
    if (!CarHandler)
        return;
    auto& hub = CarHandler->CreateRoot_WheelHub[WheelOf(Index())];
    if (!hub)
        return;
    // Called for its side effect of making the dent set on the car, so the result is dropped. The
    // check mark of a tilted or replaced wheel looks up its anchor there.
    if (!CarHandler->Anchor_Banjin)
        DentAnchor();
    // Position and forward are read before the hub gets its new rotation, so the box follows the
    // hub as it stood until now.
    object().transform().SetPosition(hub->transform().Position());
    object().transform().SetForward(hub->transform().Forward());
    InitCheckCollider(TiltBox);
    hub->transform().SetLocalEuler({0, 0, degrees});
}

// Shoots a ray from the paint anchor along its right axis and paints at the hit with the brush of
// the anchor's decal. A missing anchor or a miss returns false without a log entry; a missing
// decal, a surface that takes no paint or a missing picture is logged. The object moves only after
// the paint has been applied.
bool GameCarBrokenBase::ProcessPaint(const std::string& markPath)
{
    Object* anchor = PaintAnchor();
    if (!anchor || !CarHandler)
        return false;
    GameCarHandler& car = *CarHandler;
    // Only layer 0 is searched, and problem visuals sit on layer 10, so their tap boxes cannot
    // stop the ray.
    auto hit = engine::Physics::RaycastWithin(car.object(), anchor->transform().Position(), anchor->transform().Right(),
                                              RayLength, engine::Physics::Layer(0));
    if (!hit)
        return false;
    auto decals = anchor->GetAll<engine::PaintDecal>();
    // The decal with the lowest group wins. The stable sort keeps the anchor's own order among
    // equal groups, so the choice does not vary between calls.
    std::stable_sort(decals.begin(), decals.end(), [](auto* a, auto* b) { return a->group < b->group; });
    auto* surface = hit->object->Get<ComPaintHandler>();
    engine::Paintable* paintable = surface ? surface->SelfPaintable.Get() : nullptr;
    engine::PaintTexture* target = nullptr;
    if (paintable)
        for (auto* t : paintable->PaintTextures())
            if (t->Slot() == car.MatIndex) {
                target = t;
                break;
            }
    // A target can only be found through a paintable, so past this check both pointers are valid.
    if (decals.empty() || !target) {
        LogFailure(decals.empty() ? "paint anchor without a decal" : "hit a mesh that takes no paint",
                   engine::Format("PaintName: {0}, HitName: {1}, Paintable: {2}, InstanceID: {3}, HitInstanceID: {4}",
                                  anchor->Name(), hit->object->Name(), paintable == nullptr ? "true" : "false",
                                  reinterpret_cast<uintptr_t>(this), reinterpret_cast<uintptr_t>(hit->object)));
        return false;
    }
    // A copy, so the colour and texture set below do not change the anchor's decal, which the
    // check mark reads again later.
    engine::PaintStroke stroke = decals.front()->stroke;
    if (DecalFollowsPaint(Code()) && car.PaintHandlerHood)
        if (auto mat = car.PaintHandlerHood->PaintMaterial()) {
            const glm::vec4 paint = mat->Color();
            // Moves each channel by 0.15 towards the middle: 0.8 becomes 0.65 and 0.3 becomes
            // 0.45, while exactly 0.5 goes up to 0.65. The result stays within 0..1 for any
            // channel in that range, and alpha is left as it was.
            for (int k = 0; k < 3; ++k)
                stroke.color[k] = paint[k] > 0.5f ? paint[k] - 0.15f : paint[k] + 0.15f;
        }
    stroke.texture = MarkTexture(markPath);
    if (!stroke.texture) {
        LogFailure("mark picture missing: " + markPath);
        return false;
    }
    // The brush looks into the surface, against the normal, while the object below is turned to
    // look out of it.
    const glm::quat facing = engine::math::LookRotation(-hit->normal);
    paintable->Paint(*target, stroke, hit->point, facing, false);
    object().transform().SetPositionAndRotation(hit->point, engine::math::LookRotation(hit->normal));
    const float r = stroke.radius;
    // A little wider than the mark and thin along the normal: a radius of 0.4 gives a box of 0.6
    // by 0.6 by 0.1.
    InitCheckCollider({r + 0.2f, r + 0.2f, r * 0.25f});
    // Kept for PaintCheckMark, which uses it in place of the decal's radius when it is above 0.
    // The branches below adjust it: for a radius of 0.4, the three listed wheel codes give 0.45,
    // other wheel marks 0.3, and marks elsewhere are capped at 0.3.
    paintedRadius_ = r;
    if (!TestBroken) {
        if (ChildName == "Wheel") {
            const OpeType c = Code();
            const bool decal = c == OpeType::Wheel_Decal1 || c == OpeType::Wheel_Scratch || c == OpeType::Wheel_Decal3;
            paintedRadius_ = decal ? r + 0.05f : r - 0.1f;
        } else {
            paintedRadius_ = std::min(r, 0.3f);
        }
    }
    return true;
}

// Repeats the ray of the given anchor and paints the check mark where it lands. Nothing is logged
// when a step fails, and the visual itself is not moved.
void GameCarBrokenBase::PaintCheckMark(Object& anchor, bool enable)
{
    if (!CarHandler)
        return;
    GameCarHandler& car = *CarHandler;
    auto hit = engine::Physics::RaycastWithin(car.object(), anchor.transform().Position(), anchor.transform().Right(),
                                              RayLength, engine::Physics::Layer(0));
    if (!hit)
        return;
    auto decals = anchor.GetAll<engine::PaintDecal>();
    std::stable_sort(decals.begin(), decals.end(), [](auto* a, auto* b) { return a->group < b->group; });
    if (decals.empty())
        return;
    engine::PaintStroke stroke = decals.front()->stroke;
    // Still 0 when ProcessPaint has not succeeded for this visual, and then the decal's own radius
    // stands.
    if (paintedRadius_ > 0)
        stroke.radius = paintedRadius_;
    stroke.texture = engine::Library<engine::Texture>::Get(CheckMarkPath);
    if (!stroke.texture)
        return;
    // Enabled paints the picture in its own colours, disabled at half brightness. The same flag is
    // passed on as the last argument of Paint, where ProcessPaint passes false for its mark.
    const float b = enable ? 1.0f : 0.5f;
    stroke.color = {b, b, b, 1};
    const glm::quat facing = engine::math::LookRotation(-hit->normal);
    auto paintInto = [&](Object* o) {
        auto* surface = o ? o->Get<ComPaintHandler>() : nullptr;
        engine::Paintable* p = surface ? surface->SelfPaintable.Get() : nullptr;
        if (!p)
            return;
        for (auto* t : p->PaintTextures())
            if (t->Slot() == car.MatIndex) {
                p->Paint(*t, stroke, hit->point, facing, enable);
                return;
            }
    };
    paintInto(hit->object);
    // A wheel's mark goes into a second mesh as well, the first child of the hit object's parent,
    // at the same point. When the ray hit that first child itself, the mark is painted only once.
    if (ChildName == "Wheel" && hit->object->Parent() && hit->object->Parent()->ChildCount() > 0 &&
        &hit->object->Parent()->Child(0) != hit->object)
        paintInto(&hit->object->Parent()->Child(0));
}

// The anchor has to come from the set that matches the code, since the two sets can hold different
// places for the same index.
void GameCarBrokenBase::SetCheckCircleState(bool enable)
{
    Object* anchor = ChecksAtDent(Code()) ? DentAnchor() : PaintAnchor();
    if (anchor)
        PaintCheckMark(*anchor, enable);
}

// Undoes Init by code. Dents go back to weight 0, hubs to no rotation and paint to a full reset.
// The engine, ground and part classes override this without calling it.
void GameCarBrokenBase::ProcessFinish()
{
    if (!CarHandler)
        return;
    GameCarHandler& car = *CarHandler;
    const OpeType c = Code();
    switch (c) {
    case OpeType::None:
    case OpeType::Head_Plate: return;
    case OpeType::Head_LightNotWork:
        // Switches off the whole light model, which Init had switched on to show the dark
        // headlight.
        if (car.CarLightModel)
            car.CarLightModel->SetActive(false);
        return;
    case OpeType::Head_SheetMetal:
    case OpeType::Cover_SheetMetal1:
    case OpeType::Back_SheetMetal:
    case OpeType::Left_SheetMetal:
    case OpeType::Right_SheetMetal: SetDentWeight(0); return;
    case OpeType::Wheel_SheetMetal1:
        // On the map the wheel's dent shows on the body, so that is what is mended.
        if (car.IsMapCar()) {
            if (auto* body = RendererOf(car.ModBody); body && body->mesh && !body->mesh->blendShapes.empty())
                body->SetBlendShapeWeight(0, 0);
        } else {
            SetDentWeight(0);
        }
        return;
    case OpeType::Wheel_Decal1:
    case OpeType::Wheel_Decal3:
        car.ResetAllPaint();
        Steer(false);
        return;
    case OpeType::Wheel_Tilt:
    case OpeType::Wheel_Replace:
        // Clears the hub's rotation on all axes, for a tilted wheel and for a replaced one.
        if (auto& hub = car.CreateRoot_WheelHub[WheelOf(Index())])
            hub->transform().SetLocalEuler({0, 0, 0});
        // A replaced wheel is the car's own again, not the odd one the build fitted.
        if (c == OpeType::Wheel_Replace && Index() >= 0 && car.WheelTrans[WheelOf(Index())] &&
            car.WheelTrans[WheelOf(Index())]->Name() == "Refit_60000")
            car.RefitWheelHub(WheelOf(Index()));
        return;
    default: break;
    }
    if (PartOf(c) < OpePart::Certificate)
        car.ResetAllPaint();
}

// Engine bay.

bool GameCarBrokenEngine::Shown() const
{
    return CarHandler && CarHandler->InitType == CarBuildKind::Inspection && CarHandler->SelfConfig &&
           CarHandler->SelfConfig->CarType == CarConfig::FuelCar;
}

// Binds the problem and car first, so the object is identified even when the engine bay is not
// shown; in that case it gets no tap box and the bay is left alone. A missing anchor is logged but
// does not stop the change to the bay below.
void GameCarBrokenEngine::Init(std::shared_ptr<OpeData> problem, GameCarHandler& car)
{
    SelfOpe = std::move(problem);
    CarHandler = &car;
    object().SetLayer(Layer);
    const std::string name = OpeTypeName(Code());
    ChildName = name.substr(0, name.find('_'));
    if (!Shown() || !car.EngineHandler)
        return;
    GameOpeEngineHandler& bay = *car.EngineHandler;
    const OpeType c = Code();
    // These codes have their spot in the dent set, the rest in the paint set. With a dent anchor
    // only the position is taken and the object's rotation stays as it was.
    const bool atDent =
        OpeTypeBetween(c, OpeType::Engine_Replace1, OpeType::Engine_Replace6) || c == OpeType::Engine_Replace9;
    if (Object* anchor = atDent ? DentAnchor() : PaintAnchor()) {
        object().transform().SetPosition(anchor->transform().Position());
        if (!atDent)
            object().transform().SetRotation(anchor->transform().Rotation());
        if (auto* box = anchor->Get<engine::BoxCollider>())
            InitCheckCollider(box->Size());
    } else {
        LogFailure("engine anchor missing");
    }
    switch (c) {
    case OpeType::Engine_Decal1:
    case OpeType::Engine_Decal2:
    case OpeType::Engine_Decal3: {
        // The mark is not painted through a ray here. It is set as an override texture on the
        // engine's renderers, except those with "Cover" in their object's name, and ProcessFinish
        // sets null on the same ones.
        auto tex = MarkTexture(engine::Format("_Car/_Paint/PaintMat_Decal_{0:D3}", DecalIndex()));
        if (car.CarEngineModel)
            for (auto* r : car.CarEngineModel->GetAllInChildren<engine::MeshRenderer>(true))
                if (r->object().Name().find("Cover") == std::string::npos)
                    r->Overrides().SetTexture("_PaintTex", tex);
        break;
    }
    case OpeType::Engine_Replace1: bay.InitOilFliter(true); break;
    case OpeType::Engine_Replace2:
        bay.InitAirChip(GameOpeEngineHandler::NoAirCover);
        bay.InitAirFliter(true);
        break;
    case OpeType::Engine_Replace3:
        if (bay.AntiFreezeCover)
            bay.AntiFreezeCover->SetActive(false);
        break;
    case OpeType::Engine_Replace4:
        if (bay.GlassWaterCover)
            bay.GlassWaterCover->SetActive(false);
        break;
    case OpeType::Engine_Replace5: bay.ChangeEffect(true, GameOpeEngineHandler::Sparks); break;
    case OpeType::Engine_Replace6:
        if (bay.AntiFreezeWater)
            bay.AntiFreezeWater->SetActive(true);
        break;
    case OpeType::Engine_Smoke1: bay.ChangeEffect(true, GameOpeEngineHandler::Smoke1); break;
    case OpeType::Engine_Smoke2: bay.ChangeEffect(true, GameOpeEngineHandler::Smoke2); break;
    case OpeType::Engine_Replace7:
        if (car.CarEngineModel)
            car.CarEngineModel->SetActive(false);
        break;
    case OpeType::Engine_Replace8:
        if (car.CarEngineModel)
            car.CarEngineModel->transform().SetLocalEuler({-15, 30, 0});
        break;
    // Shares its revert with Engine_Replace2, since both change the air cover and the air filter;
    // this one shows the damaged cover and passes false for the filter.
    case OpeType::Engine_Replace9:
        bay.InitAirChip(GameOpeEngineHandler::DamagedAirCover);
        bay.InitAirFliter(false);
        break;
    default: break;
    }
}

// Skips the bay under the same conditions as Init, so a car whose bay was never changed is not
// touched.
void GameCarBrokenEngine::ProcessFinish()
{
    if (!Shown() || !CarHandler->EngineHandler)
        return;
    GameCarHandler& car = *CarHandler;
    GameOpeEngineHandler& bay = *car.EngineHandler;
    switch (Code()) {
    case OpeType::Engine_Decal1:
    case OpeType::Engine_Decal2:
    case OpeType::Engine_Decal3:
        if (car.CarEngineModel)
            for (auto* r : car.CarEngineModel->GetAllInChildren<engine::MeshRenderer>(true))
                if (r->object().Name().find("Cover") == std::string::npos)
                    r->Overrides().SetTexture("_PaintTex", nullptr);
        break;
    case OpeType::Engine_Replace1: bay.InitOilFliter(false); break;
    case OpeType::Engine_Replace2:
    case OpeType::Engine_Replace9:
        bay.InitAirChip(GameOpeEngineHandler::GoodAirCover);
        bay.InitAirFliter(false);
        break;
    case OpeType::Engine_Replace3:
        if (bay.AntiFreezeCover)
            bay.AntiFreezeCover->SetActive(true);
        break;
    case OpeType::Engine_Replace4:
        if (bay.GlassWaterCover)
            bay.GlassWaterCover->SetActive(true);
        break;
    case OpeType::Engine_Replace6:
        if (bay.AntiFreezeWater)
            bay.AntiFreezeWater->SetActive(false);
        break;
    case OpeType::Engine_Smoke1:
    // One call ends the smoke of either code, because it hides the effects together and not one by
    // one.
    case OpeType::Engine_Smoke2: bay.HideAllEffect(); break;
    case OpeType::Engine_Replace7:
        if (car.CarEngineModel)
            car.CarEngineModel->SetActive(true);
        break;
    case OpeType::Engine_Replace8:
        if (car.CarEngineModel)
            car.CarEngineModel->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        break;
    default: break;
    }
}

// Codes outside this range get no check mark. Inside it the dent set is used throughout, even for
// codes whose object Init placed at a paint anchor.
void GameCarBrokenEngine::SetCheckCircleState(bool enable)
{
    if (Object* anchor =
            OpeTypeBetween(Code(), OpeType::Engine_Decal1, OpeType::Engine_Replace9) ? DentAnchor() : nullptr)
        PaintCheckMark(*anchor, enable);
}

// The ground under the car.

void GameCarBrokenGround::Init(std::shared_ptr<OpeData> problem, GameCarHandler& car)
{
    SelfOpe = std::move(problem);
    CarHandler = &car;
    object().SetLayer(Layer);
    // Fixed, and not cut from the code's name as in the other classes; it is the group Anchor
    // looks for.
    ChildName = "Ground";
    if (car.IsMapCar())
        return;
    Object* anchor = DentAnchor();
    if (!anchor) {
        LogFailure("ground anchor missing");
        return;
    }
    object().transform().SetPositionAndRotation(anchor->transform().Position(), anchor->transform().Rotation());
    if (auto* box = anchor->Get<engine::BoxCollider>())
        InitCheckCollider(box->Size());
    if (!OpeTypeBetween(Code(), OpeType::Ground_Water, OpeType::Ground_Part4))
        return;
    // The code's name is also the prefab's name, so renaming a code breaks this lookup. The model
    // is a child of this object and so lies at the anchor.
    AdditionalModel =
        engine::Resources::Instantiate(engine::Format("_Car/_Ground/{0}", OpeTypeName(Code())), &object());
    if (AdditionalModel)
        if (Object* red = AdditionalModel->Find("Red"))
            RedRenderer = red->Get<engine::MeshRenderer>();
}

// Shows the ring before it drops the one-frame state. An enable request makes the ring active in
// the next Update, and the Update after that hides it again unless a new request came in between,
// so a caller that wants it to stay must ask every frame.
void GameCarBrokenGround::Update()
{
    if (RedRenderer)
        RedRenderer->object().SetActive(ShowState != Hidden);
    if (ShowState == ShownThisFrame)
        ShowState = Hidden;
}

// Once the ring is dimmed, later calls of either kind return early, so the dimmed state is final.
void GameCarBrokenGround::SetCheckCircleState(bool enable)
{
    if (!OpeTypeBetween(Code(), OpeType::Ground_Water, OpeType::Ground_Part4) || ShowState == ShownDimmed ||
        !RedRenderer)
        return;
    ShowState = enable ? ShownThisFrame : ShownDimmed;
    RedRenderer->Overrides().SetColor("_Color", enable ? glm::vec4(1) : glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

// Hides the model and keeps it, so calling this again is harmless.
void GameCarBrokenGround::ProcessFinish()
{
    if (AdditionalModel)
        AdditionalModel->SetActive(false);
}

// Odd hood parts and spoilers.

Object* GameCarBrokenPart::Root() const
{
    if (!CarHandler)
        return nullptr;
    return (OpeTypeBetween(Code(), OpeType::Cover_Part1, OpeType::Cover_Part4) ? CarHandler->CreateRoot_Cover
                                                                               : CarHandler->CreateRoot_Empennage)
        .Get();
}

// Takes its spot and box from the dent anchor, then fits a fixed part for the code. A missing
// anchor only costs the place and the tap box; the part is still fitted.
void GameCarBrokenPart::Init(std::shared_ptr<OpeData> problem, GameCarHandler& car)
{
    SelfOpe = std::move(problem);
    CarHandler = &car;
    object().SetLayer(Layer);
    const std::string name = OpeTypeName(Code());
    ChildName = name.substr(0, name.find('_'));
    if (Object* anchor = DentAnchor()) {
        object().transform().SetPositionAndRotation(anchor->transform().Position(), anchor->transform().Rotation());
        if (auto* box = anchor->Get<engine::BoxCollider>())
            InitCheckCollider(box->Size());
    } else {
        LogFailure("part anchor missing");
    }
    // One id per code, in the order of the codes. Cover_Part3 lies 2 past Cover_Part1 and so gives
    // "10010". This needs each range to stay four codes long with consecutive values.
    static const char* const hoods[] = {"10007", "10009", "10010", "10012"};
    static const char* const tails[] = {"20006", "20001", "20011", "20012"};
    const OpeType c = Code();
    const char* id = OpeTypeBetween(c, OpeType::Cover_Part1, OpeType::Cover_Part4)
                         ? hoods[int(c) - int(OpeType::Cover_Part1)]
                         : tails[int(c) - int(OpeType::Back_Tail1)];
    auto& table = GameData::Instance().PartDataAllDic;
    auto part = table.find(id);
    Object* root = Root();
    // The end test comes first because an end iterator must not be read. With no part, root or car
    // data, the car is left as it is.
    if (part == table.end() || !part->second || !root || !car.SelfData)
        return;
    car.AddModel(car.SelfData->GetModelPrefab(*part->second), *root);
}

// Destroys whatever hangs under the root, not just the model Init added. A second call finds the
// root empty.
void GameCarBrokenPart::ProcessFinish()
{
    if (Object* root = Root())
        root->DestroyChildren();
}

void GameCarBrokenPart::SetCheckCircleState(bool enable)
{
    if (Object* anchor = DentAnchor())
        PaintCheckMark(*anchor, enable);
}
