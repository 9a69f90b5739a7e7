/*
 * Builds the visible car from its record and keeps it adjustable afterwards. InitCar stores the
 * request and starts PrepareCar, which spreads the work over several frames: InitCarPart makes the
 * roots and fits the models, and the later steps look up the meshes those models brought. The part
 * table in SelfData feeds both the first build and later refits, while suspension measurements and
 * swapped map hubs are written back into the record. The suspension, wheel and exhaust methods
 * work on the roots and models held in the Ref fields and pass over the missing ones. m_Inited
 * separates the first colouring, which prepares the paintables, from a later one, which only
 * recolours.
 */
#include "car/GameCarHandler.h"

#include "car/CarHooks.h"
#include "car/ComPaintHandler.h"
#include "car/GameCarBrokenBase.h"
#include "car/GameOpeEngineHandler.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/car/PartData.h"
#include "data/config/GameConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Color.h"

#include "framework/util/VukExtensionTool.h"

using engine::Object;

namespace {

constexpr const char* PaintLayerPath = "_Car/_Paint/PaintMatLayer";
constexpr const char* OddRimPath = "_Refit/Refit_60000";
constexpr const char* SelfHoodModel = "10605"; // its hood part stays on the body and keeps its template colour
constexpr int MaxCollidedStar = 6;             // star-7 models get no colliders, colour step or problem visuals
// One step of the suspension settings, as a share of the span between their ends.
constexpr float SuspensionStep = 1.0f / GameCarHandler::SuspensionScale;

// The map car's hub, by the fitted hub's order.
const char* MapHubId(int order)
{
    // The bounds belong to the upper group: order 14 gives 60054, 15 and 29 give 60055, and 30
    // gives 60056.
    return order < 15 ? "60054" : order < 30 ? "60055" : "60056";
}

// Passes null through, so calls can be nested to walk down several levels without a check at each
// one.
Object* FirstChild(Object* o)
{
    return o && o->ChildCount() > 0 ? &o->Child(0) : nullptr;
}

// glm's quaternion constructor takes w first, so (1, 0, 0, 0) is no rotation.
void Reset(Object& o)
{
    o.transform().SetLocalPosition(glm::vec3(0));
    o.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    o.transform().SetLocalScale(1);
}

// The reset gives each new root the pose of its parent, so whatever is placed under it starts from
// there.
Object& NewRoot(const char* name, Object& parent)
{
    Object& o = Object::Create(name, &parent);
    Reset(o);
    return o;
}

} // namespace

// A car without a config counts as star 1 and so takes the path with colliders, colour and problem
// visuals.
static int CarStar(const GameCarHandler& car)
{
    return car.SelfConfig ? car.SelfConfig->CarStar : 1;
}

void GameCarHandler::OnCreate() {}

// The fields are filled before the sequence starts because PrepareCar and its helpers read the
// record, the build kind and the texture settings from them, not from arguments. A null record is
// accepted: SelfConfig is then null too, and the steps that need the record return early.
void GameCarHandler::InitCar(std::shared_ptr<CarData> record, bool smallTexture, int textureSize, CarBuildKind kind,
                             bool skinInit)
{
    SelfData = std::move(record);
    UseSmallTex = smallTexture;
    SmallTexSize = textureSize;
    InitType = kind;
    SkinInit = skinInit;
    SelfConfig = SelfData ? SelfData->Config() : nullptr;
    if (CarModelRoot)
        if (Object* tap = CarModelRoot->Find("CarTapCollider"))
            TapCollider = tap->Get<engine::BoxCollider>();
    engine::StartSequence(*this, PrepareCar());
}

// The order matters. The wheel meshes exist only after InitCarPart has fitted the hubs, and the
// colliders and paint handlers go on those meshes. InitTrumpSkin may change TrumpIndex, which
// InitCarColor tests, so the skin has to come before the colour.
engine::Sequence GameCarHandler::PrepareCar()
{
    // 0: the parts, the paint surfaces, the skin and the colliders.
    InitCarPart();
    // A handler already on the mesh is reused, so a surface never gets a second one from here. For
    // a missing mesh the handler reference is left as it was, and later code tests it for null.
    auto addSurface = [](Ref<Object>& mesh, Ref<ComPaintHandler>& handler) {
        if (mesh)
            handler = mesh->Get<ComPaintHandler>() ? mesh->Get<ComPaintHandler>() : &mesh->Add<ComPaintHandler>();
    };
    addSurface(ModBody, PaintHandlerBody);
    addSurface(ModHood, PaintHandlerHood);
    addSurface(ModShelf, PaintHandlerShelf);
    addSurface(ModWindow, PaintHandlerWindow);
    addSurface(ModBumper, PaintHandlerBumper);
    addSurface(ModHood_2, PaintHandlerHood_2);
    addSurface(ModHood_3, PaintHandlerHood_3);
    for (size_t k = 0; k < 4; ++k) {
        // Three levels down from the hub root: the first is the fitted model, the next its first
        // child, and the last the paintable mesh. Any missing level makes ModWheel null.
        Object* hub = CreateRoot_WheelHub[k].Get();
        ModWheel[k] = FirstChild(FirstChild(FirstChild(hub)));
        addSurface(ModWheel[k], PaintHandlerWheel[k]);
    }
    if (CarBodyRoot)
        if (Object* light = CarBodyRoot->Find("light_root")) {
            CarLightModel = light;
            light->SetActive(false);
        }
    SetGasTailEnable(false);
    InitTrumpSkin();
    // With small textures seven body surfaces become paintable here, whatever the star or skin.
    // Otherwise only the body, hood and bumper are prepared, later, by InitCarColor.
    if (UseSmallTex)
        for (auto* h : {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerShelf, &PaintHandlerWindow,
                        &PaintHandlerBumper, &PaintHandlerHood_2, &PaintHandlerHood_3})
            if (*h)
                (*h)->InitPaintable(MatIndex, true, SmallTexSize);
    // Other build kinds show neither colliders nor problem visuals, however many unfinished
    // problems the record holds.
    const bool withProblems =
        InitType == CarBuildKind::Finish || InitType == CarBuildKind::Inspection || InitType == CarBuildKind::MapCar;
    if (CarStar(*this) <= MaxCollidedStar && withProblems)
        AddColliders();
    co_await engine::EndOfFrame();

    // 1-3: the engine bay in the inspection view, then the colour.
    PaintLayerMat = engine::Library<engine::Material>::Get(PaintLayerPath);
    if (InitType == CarBuildKind::Inspection) {
        InitEngine();
        co_await engine::EndOfFrame();
    }
    // Star 6 is still coloured and star 7 is not, but both go on to the closing steps below, so
    // the finished callback runs either way.
    const bool coloured = CarStar(*this) <= MaxCollidedStar;
    if (coloured) {
        InitCarColor();
        co_await engine::EndOfFrame();
        co_await engine::EndOfFrame();
        // 4-5: one visual per unfinished problem.
        if (withProblems) {
            // One visual a frame: a mark is painted as it is made, and a map car must never hold a frame up.
            BrokenList.clear();
            // The sequence is suspended inside this loop, so it counts by index and reads the size
            // again on each pass; an iterator could go stale if the list changed between frames.
            // The reference to the problem is not used after the wait for the same reason.
            if (SelfData && CarModelRoot)
                for (size_t k = 0; k < SelfData->AllOpeList.size(); ++k) {
                    const auto& ope = SelfData->AllOpeList[k];
                    if (!ope || ope->IsFinished)
                        continue;
                    CreateBrokenVisual(ope);
                    co_await engine::NextFrame();
                }
            co_await engine::Seconds(0.1f);
            co_await engine::EndOfFrame();
        }
    }
    // 6-7: hood shut, done.
    SetCoverOpen(false);
    co_await engine::EndOfFrame();
    // Set before the callback, so that a recolour made from inside it already counts as a later
    // one and does not prepare the paintables again.
    m_Inited = true;
    if (InitFinishedAc)
        InitFinishedAc();
}

// CarModelRoot must exist, which the build loop checks before it calls this. Visuals are appended
// in call order, which keeps BrokenList in the order of the problems.
void GameCarHandler::CreateBrokenVisual(const std::shared_ptr<OpeData>& ope)
{
    GameCarBrokenBase* visual = GameCarBrokenBase::CreatedCarBroken(ope->Type, *CarModelRoot);
    visual->Init(ope, *this);
    BrokenList.emplace_back(visual);
}

void GameCarHandler::AddColliders()
{
    // An object that already has a mesh collider is skipped, so running this twice does not stack
    // colliders. Objects without a renderer or mesh have no shape to collide with and are passed
    // over.
    auto add = [](Object* o) {
        if (!o || o->Get<engine::MeshCollider>())
            return;
        auto* r = o->Get<engine::MeshRenderer>();
        if (!r || !r->mesh)
            return;
        o->Add<engine::MeshCollider>(engine::CollisionMesh::Of(r->mesh));
    };
    for (Ref<Object>* m : {&ModBody, &ModHood, &ModHood_2, &ModHood_3, &ModShelf, &ModWindow, &ModBumper})
        add(m->Get());
    // The wheel meshes were found just before this step in PrepareCar; a wheel whose model lacked
    // the expected levels is null here and gets nothing.
    for (auto& w : ModWheel)
        add(w.Get());
}

Object* GameCarHandler::AddModel(const std::string& path, Object& parent)
{
    // The parent is emptied before the template is looked up, so a missing template leaves the
    // place bare instead of keeping the old model.
    VukFramework::VukExtensionTool::RemoveAllChildren(parent);
    if (!engine::Resources::HasTemplate(path)) {
        engine::log::Warn("模型预设不存在！{}", path);
        return nullptr;
    }
    Object* made = engine::Resources::Instantiate(path, &parent);
    // Recorded here and not by the callers, so that both the first engine and one exchanged
    // through SetOutlookByData end up in CarEngineModel.
    if (made && CreateRoot_Engine == &parent)
        CarEngineModel = made;
    return made;
}

// Without the record or any of the three template roots nothing is created at all, which is why
// later steps test the part roots for null.
void GameCarHandler::InitCarPart()
{
    if (!SelfData || !CarBodyRoot || !CarModelRoot || !CarWheelRoot)
        return;
    SelfData->CorrectTrumpPartData();
    Object& body = *CarBodyRoot;
    GasParent = &NewRoot("GasParent", body);
    CreateRoot_Cover = &NewRoot("CreateRoot_Cover", body);
    CreateRoot_Empennage = &NewRoot("CreateRoot_Empennage", body);
    CreateRoot_Bumper = &NewRoot("CreateRoot_Bumper", body);
    CreateRoot_Decal = &NewRoot("CreateRoot_Decal", body);
    CreateRoot_Light = &NewRoot("CreateRoot_Light", *CarModelRoot);

    CreateRoot_GasRoots.clear();
    // The pipes are collected first because moving one to GasParent takes it out of the body's
    // child list; doing that inside the index loop would skip its neighbour.
    std::vector<Object*> pipes;
    for (size_t k = 0; k < body.ChildCount(); ++k)
        if (body.Child(k).Name().rfind("weiyan", 0) == 0)
            pipes.push_back(&body.Child(k));
    for (Object* pipe : pipes) {
        pipe->SetParent(GasParent.Get(), true);
        CreateRoot_GasRoots.emplace_back(pipe);
    }
    // Hung under the hood, the part turns along with it when the hood opens.
    if (ModHood && SelfData->Id != SelfHoodModel)
        CreateRoot_Cover->SetParent(ModHood.Get(), false);

    Object& wheels = *CarWheelRoot;
    for (size_t k = 0; k < 4 && k < wheels.ChildCount(); ++k) {
        Object& place = wheels.Child(k);
        Object* under = &place;
        // When the wheel place has a child, that child is emptied and used as the parent, which
        // removes the template's own wheel. A place without children is used directly.
        if (place.ChildCount() > 0) {
            under = &place.Child(0);
            VukFramework::VukExtensionTool::RemoveAllChildren(*under);
        }
        // Two nested roots keep the settings apart: SetWheelWide moves the outer one and
        // SetWheelEulr turns the inner one, so neither overwrites the other.
        WheelRoteRoot[k] = &NewRoot(engine::Format("WheelRoteRoot_{0}", k + 1).c_str(), *under);
        CreateRoot_WheelHub[k] = &NewRoot(engine::Format("CreateRoot_WheelHub_{0}", k + 1).c_str(), *WheelRoteRoot[k]);
    }

    // Iterate over a snapshot: a map car's hub is swapped in the record as we go.
    std::vector<std::pair<std::string, std::shared_ptr<PartData>>> parts(SelfData->CurPartDic.begin(),
                                                                         SelfData->CurPartDic.end());
    for (auto& [group, part] : parts) {
        if (!part)
            continue;
        switch (part->Type) {
        case PartType::Cover: AddModel(SelfData->GetModelPrefab(*part), *CreateRoot_Cover); break;
        case PartType::Empennage: AddModel(SelfData->GetModelPrefab(*part), *CreateRoot_Empennage); break;
        case PartType::Decal: AddModel(SelfData->GetModelPrefab(*part), *CreateRoot_Decal); break;
        case PartType::FrontBumper: AddModel(SelfData->GetModelPrefab(*part), *CreateRoot_Bumper); break;
        // Both wheel roots were made above for every place, so this works whether the suspension
        // comes before or after the hub in the table.
        case PartType::Suspension: SetCarSuspension(true, true, true); break;
        case PartType::WheelHub: {
            std::shared_ptr<PartData> hub = part;
            if (InitType == CarBuildKind::MapCar) {
                // An ace car's parts are the part table's own objects: change a copy, never the shared row.
                hub = part->Copy();
                hub->Id = MapHubId(part->Order);
                // Written back under the same group, so a later lookup in the part table finds the
                // hub that the car really wears.
                SelfData->CurPartDic[group] = hub;
            }
            InitWheelHubModel(*hub);
            // Runs after InitWheelHubModel, which fills all four hub roots and would otherwise
            // replace the odd rim. Only the first unfinished wheel replacement counts, and a
            // negative index leaves all four wheels matching.
            if (InitType == CarBuildKind::Finish || InitType == CarBuildKind::Inspection)
                for (const auto& ope : SelfData->AllOpeList) {
                    if (!ope || ope->IsFinished || ope->Type != OpeType::Wheel_Replace)
                        continue;
                    if (ope->Index >= 0) {
                        // The index is folded onto the four wheels: 6 gives slot 2, the third
                        // wheel.
                        const size_t k = size_t(ope->Index % 4);
                        if (Object* rim = AddModel(OddRimPath, *CreateRoot_WheelHub[k])) {
                            // In this model the part to hide lies one level deeper than in a
                            // regular hub, under the first child.
                            if (Object* first = FirstChild(rim); first && first->ChildCount() > 1)
                                first->Child(1).SetActive(false);
                            // Keeps the odd rim turning with the others, since RotateWheel spins
                            // what WheelTrans holds.
                            WheelTrans[k] = rim;
                        }
                    }
                    break;
                }
            break;
        }
        case PartType::ExhaustPipe: InitGasParticles(*part); break;
        default: break;
        }
    }
}

// WheelTrans is overwritten even when the model could not be made, so RotateWheel sees null and
// skips that wheel instead of using the removed hub.
void GameCarHandler::InitWheelHubModel(const PartData& part)
{
    const std::string path = SelfData->GetModelPrefab(part);
    for (size_t k = 0; k < 4; ++k) {
        if (!CreateRoot_WheelHub[k])
            continue;
        Object* hub = AddModel(path, *CreateRoot_WheelHub[k]);
        if (hub && hub->ChildCount() > 1)
            hub->Child(1).SetActive(false);
        WheelTrans[k] = hub;
    }
}

void GameCarHandler::RefitWheelHub(size_t k)
{
    // Without a record a default iterator stands in, and the test below checks SelfData first, so
    // that iterator is never compared or read.
    auto part = SelfData ? SelfData->CurPartDic.find("6") : decltype(SelfData->CurPartDic.find("6")){};
    if (!SelfData || part == SelfData->CurPartDic.end() || !part->second || k >= 4 || !CreateRoot_WheelHub[k])
        return;
    Object* hub = AddModel(SelfData->GetModelPrefab(*part->second), *CreateRoot_WheelHub[k]);
    if (!hub)
        return;
    if (hub->ChildCount() > 1)
        hub->Child(1).SetActive(false);
    WheelTrans[k] = hub;
    // Two levels here against three in PrepareCar, because the walk starts at the model itself and
    // not at its root.
    ModWheel[k] = FirstChild(FirstChild(hub));
    if (!ModWheel[k])
        return;
    // The mesh came with the new model, so its handler and collider have to be made afresh; those
    // of the old mesh do not carry over.
    PaintHandlerWheel[k] = &ModWheel[k]->Add<ComPaintHandler>();
    if (CarStar(*this) <= MaxCollidedStar)
        if (auto* r = ModWheel[k]->Get<engine::MeshRenderer>(); r && r->mesh)
            ModWheel[k]->Add<engine::MeshCollider>(engine::CollisionMesh::Of(r->mesh));
}

// Every pipe gets its own instance, and AddModel empties the pipe first, so a second call swaps
// the effect instead of doubling it.
void GameCarHandler::InitGasParticles(const PartData& part)
{
    const std::string path = SelfData->GetModelPrefab(part);
    for (auto& pipe : CreateRoot_GasRoots)
        if (pipe)
            AddModel(path, *pipe);
}

// Switches the pipe objects themselves, so whatever InitGasParticles placed under them goes on and
// off as well.
void GameCarHandler::SetGasTailEnable(bool on)
{
    for (auto& pipe : CreateRoot_GasRoots)
        if (pipe)
            pipe->SetActive(on);
}

// Turns the template's pose into settings the first time, then applies the chosen ones. SelfData
// must be set. Measured values are stored in the record, along with the defaults, so a later build
// from the same record uses them and does not measure again.
void GameCarHandler::SetCarSuspension(bool body, bool width, bool camber)
{
    CarData& d = *SelfData;
    // Has to happen before SetBodyHeight moves the body, or the template's own height would be
    // lost. With ends 0 and 1, a body at 0.25 measures as 250; the cast drops any fraction.
    if (d.BodyHeight == CarData::Unmeasured && CarBodyRoot) {
        const float span = VecBodyHeight.y - VecBodyHeight.x;
        // Equal ends would divide by zero: such a body stands at setting 0.
        const int measured =
            span != 0 ? int((CarBodyRoot->transform().LocalPosition().y - VecBodyHeight.x) / span * SuspensionScale)
                      : 0;
        d.BodyHeight = d.DefaultBodyHeight = measured;
    }
    if (d.WheelWide == CarData::Unmeasured) {
        const float span = VecWheelWide.y - VecWheelWide.x;
        // Finds the setting at which the offset is zero, the template's own track. With ends -0.1
        // and 0.1 this is 0.1 / 0.2 * 1000 = 500.
        d.WheelWide = d.DefaultWheelWide = span != 0 ? int((0 - VecWheelWide.x) / span * SuspensionScale) : 0;
    }
    if (d.WheelEulr == CarData::Unmeasured)
        d.WheelEulr = d.DefaultWheelEulr = SuspensionScale / 2;
    if (body)
        SetBodyHeight(d.BodyHeight);
    if (width)
        SetWheelWide(d.WheelWide);
    if (camber)
        SetWheelEulr(d.WheelEulr);
}

// Inverse of the measurement in SetCarSuspension: with ends 0 and 1, setting 250 gives height
// 0.25. Only y changes. The value is not clamped, so a setting outside the scale goes past the
// ends.
void GameCarHandler::SetBodyHeight(int p)
{
    if (!CarBodyRoot)
        return;
    glm::vec3 at = CarBodyRoot->transform().LocalPosition();
    at.y = VecBodyHeight.x + float(p) * SuspensionStep * (VecBodyHeight.y - VecBodyHeight.x);
    CarBodyRoot->transform().SetLocalPosition(at);
}

// All four pivots get the same local x offset; with ends -0.1 and 0.1, setting 750 gives 0.05. The
// whole position is written, so y and z return to zero.
void GameCarHandler::SetWheelWide(int p)
{
    const float w = VecWheelWide.x + float(p) * SuspensionStep * (VecWheelWide.y - VecWheelWide.x);
    for (auto& pivot : WheelRoteRoot)
        if (pivot)
            pivot->transform().SetLocalPosition(glm::vec3(w, 0, 0));
}

// Setting 500 with ends -10 and 10 gives an upright wheel. All three angles are written, so any
// turn about x or y on the hub root is cleared.
void GameCarHandler::SetWheelEulr(int p)
{
    const float e = VecWheelEulr.x + float(p) * SuspensionStep * (VecWheelEulr.y - VecWheelEulr.x);
    for (auto& hub : CreateRoot_WheelHub)
        if (hub)
            hub->transform().SetLocalEuler({0, 0, e});
}

// The turn is added to the current rotation, so callers pass the change since the last call and
// not a total. Multiplying on the right applies it in the wheel's own frame, which keeps it about
// the axle.
void GameCarHandler::RotateWheel(float degrees)
{
    const float yaw = object().transform().LocalEuler().y;
    // A car at yaw 90 spins its wheels about +x and one at yaw 180 about -x; both bounds, 170 and
    // 350, belong to the reversed range.
    const glm::vec3 axis = yaw >= 170 && yaw <= 350 ? glm::vec3(-1, 0, 0) : glm::vec3(1, 0, 0);
    for (auto& w : WheelTrans)
        if (w)
            w->transform().SetLocalRotation(w->transform().LocalRotation() *
                                            glm::angleAxis(glm::radians(degrees), axis));
}

// An existing bay makes this return at once, so repeated calls do not build a second one.
// CleanEngine clears that mark and allows a new build.
void GameCarHandler::InitEngine()
{
    if (!SelfConfig || SelfConfig->CarType == CarConfig::ElectricCar || EngineRootModel || !CarBodyRoot || !SelfData)
        return;
    Object* bay =
        engine::Resources::Instantiate(engine::Format("_Car/Car_{0}_Engine", SelfData->Id), CarBodyRoot.Get());
    if (!bay)
        return;
    EngineRootModel = bay;
    // Must be set before the engine is added, because AddModel recognises the engine by comparing
    // its parent with this root.
    CreateRoot_Engine = bay->Find("Car_Engine_Compartment_002/EngineCreateRoot");
    if (CreateRoot_Engine)
        if (auto it = SelfData->CurPartDic.find("7"); it != SelfData->CurPartDic.end() && it->second)
            AddModel(SelfData->GetModelPrefab(*it->second), *CreateRoot_Engine);
    // Looked up only now because the bay, instantiated just above under the body root, has to be
    // in place for the search to reach it.
    EngineHandler = object().GetInChildren<GameOpeEngineHandler>(true);
    if (EngineHandler) {
        EngineHandler->InitOilFliter(false);
        EngineHandler->ShowCharge();
    }
}

// Clearing EngineRootModel lets InitEngine build again, and clearing CreateRoot_Engine makes an
// engine change through SetOutlookByData do nothing until then.
void GameCarHandler::CleanEngine()
{
    if (EngineRootModel)
        EngineRootModel->Destroy();
    EngineRootModel.Reset();
    CreateRoot_Engine.Reset();
    CarEngineModel.Reset();
    EngineHandler.Reset();
}

// Ace cars return at once, so their skin materials are never tinted. Without an argument the part
// of group 3 is used; a car with neither returns before any paintable is prepared.
void GameCarHandler::InitCarColor(const PartData* given)
{
    if (!SelfData || SelfData->TrumpIndex >= 0)
        return;
    const PartData* part = given;
    if (!part)
        if (auto it = SelfData->CurPartDic.find("3"); it != SelfData->CurPartDic.end())
            part = it->second.get();
    if (!part)
        return;
    std::string metal = SelfConfig ? SelfConfig->MetalTex : "";
    if (part->IsAbrazine)
        metal += "_1";
    // A star-0 part gives plain white. Otherwise Icon holds the hex digits without the hash, so
    // FF0000 is read as #FF0000.
    const glm::vec4 colour = part->Star != 0 ? engine::ui::Hex("#" + part->Icon) : glm::vec4(1);
    // Only the first build prepares the surfaces. A later recolour works on the materials already
    // there.
    if (!m_Inited)
        for (auto* h : {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerBumper})
            if (*h)
                (*h)->InitPaintable(MatIndex, UseSmallTex, SmallTexSize);
    std::shared_ptr<engine::Texture> metalTex;
    for (auto* h : {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerBumper}) {
        // The hood is recognised by the address of its handler field, and the record decides
        // whether it takes the colour.
        if (!*h || (h == &PaintHandlerHood && !SelfData->SetHoodColor()))
            continue;
        auto mat = (*h)->PaintMaterial();
        if (!mat)
            continue;
        mat->SetColor(colour);
        // The slot is written only when it is empty or holds a different texture, and a texture
        // that cannot be found leaves it unchanged.
        if (!metal.empty() &&
            (!mat->GetTexture("_MetallicGlossMap") ||
             mat->GetTexture("_MetallicGlossMap") != engine::Library<engine::Texture>::Get("_CarTex/" + metal))) {
            if (!metalTex)
                metalTex = engine::Library<engine::Texture>::Get("_CarTex/" + metal);
            if (metalTex)
                mat->SetTexture("_MetallicGlossMap", metalTex);
        }
    }
}

void GameCarHandler::SetMapReflection(int index)
{
    // The map's reflection anchors tint the glossy paint's sky; without a map there is nothing to take.
    ReflectionIndex = index;
}

// The pointers are borrowed from the Ref fields, so the list should be fetched again after a wheel
// refit, which replaces a wheel's handler. The order is fixed: body, hoods, window, shelf, bumper,
// then wheels 1 to 4.
std::vector<ComPaintHandler*> GameCarHandler::PaintSurfaces() const
{
    std::vector<ComPaintHandler*> out;
    for (auto* h : {&PaintHandlerBody, &PaintHandlerHood, &PaintHandlerHood_2, &PaintHandlerHood_3, &PaintHandlerWindow,
                    &PaintHandlerShelf, &PaintHandlerBumper})
        if (*h)
            out.push_back(h->Get());
    for (auto& w : PaintHandlerWheel)
        if (w)
            out.push_back(w.Get());
    return out;
}
