// The identification popup's stage: the car on its own stand in its own light, the camera that orbits it, the
// finger that turns it and taps its problems, the hood with its 3D button, and the turns of the expert check.

#include "acquisition/identify/GameIdentifyCarPopup.h"

#include "acquisition/buy/GameBuySceneManager.h"
#include "acquisition/buy/GameBuySceneUI.h"

#include "car/BrokenUiItem.h"
#include "car/CarOrbit.h"
#include "car/ComPaintHandler.h"
#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "car/ShowCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/config/GameConfig.h"
#include "data/props/CollectPropGLD.h"
#include "data/state/GameSavedState.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include "framework/button/VukCommButtonView.h"
#include "framework/fly/FlyEffects.h"
#include "framework/input/GameOperationControl.h"
#include "framework/input/GameTappedHandler.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/popup/VukDialogManager.h"

#include <cmath>

namespace {

// Where the stage stands: far below the roadside, out of its cameras' and its shadows' reach.
constexpr glm::vec3 StagePosition{-0.2f, -181.5f, -0.15f};
// The orbit turns about the middle of the car, this high.
constexpr float PivotHeight = 0.6f;
// This is a base angle, multiplied by GameManager::CamViewFactor when the camera is set up and
// again when ChangeCamPos eases the view. Views that follow the yaw come from CamViewByYaw
// instead.
constexpr float StageFieldOfView = 72;
constexpr float FarClip = 300;
// What the show camera draws: the car and the stand (layers 0 and 9).
constexpr uint32_t StageMask = (1u << 0) | (1u << 9);
// The interface camera of the show car gets one more than this, so it draws over the stage.
// Cameras with a lower depth and no target are switched off in StageSequence.
constexpr int StageCameraDepth = 80;
constexpr glm::vec4 StudioSky{0.66f, 0.8f, 0.93f, 1};
// Rays of a tap: the 3D hood button's layer, then the car and its problems' tap boxes.
constexpr uint32_t ButtonMask = 1u << 5;
// These bits need to cover both the solid body and the problems' boxes, because ProblemOnRay
// compares the distances of the two in one pass over the hits.
constexpr uint32_t CarMask = (1u << 0) | (1u << 10);
constexpr float TapRayLength = 50;
// A problem's tap box counts this far under the surface a tap meets first: the boxes of a dent or a tilted wheel sit
// partly inside the body.
constexpr float TapDepth = 0.4f;
// In degrees, handed to the orbit as its pitch limits: from level with the car to 20 degrees above
// it.
constexpr float PitchMin = 0, PitchMax = 20;
// Halfway between the nose at 90 and the side seen at 180, so the car first shows at a
// three-quarter angle.
constexpr float StartYaw = 135;
// The idle turn is two yaw steps a frame at sixty frames a second; inertia decays at ten times the step.
constexpr float AutoTurnPerSecond = 2 * 60;
constexpr float InertiaDecay = 10;
// Seconds without a touch before the arrow tip appears. Update sets its count back to zero on each
// frame in which the arrow has to stay hidden.
constexpr float ArrowIdle = 5;
// Where the camera looks, in the car's space: its middle, or the engine bay at the front or the back.
constexpr glm::vec3 LookBody{0, 0.25f, 0}, LookFrontBay{0, 0.8f, 1.3f}, LookRearBay{0, 0.8f, -1.3f};
// The open hood's camera looks this far above the engine block's foot.
constexpr float LookAboveBay = 0.25f;
// The hood button faces its hood at 45 degrees, and a rear lid's is smaller.
constexpr float CoverBtnLift = 0.34f;
// The yaws at which the hood button shows, for a front and a rear engine.
constexpr float FrontBtnFrom = 70, FrontBtnTo = 110, RearBtnFrom = 250, RearBtnTo = 290;

bool TutorialRuns()
{
    return GameManagerHooks::TutorialRunning();
}

int FtueStep()
{
    return GameSavedState::CurFtueStep.Get();
}

// Both ends are included, so 2101 and 2199 are engine kinds while 2100 and 2200 are not. ExpertYaw
// has no answer for this range; ExpertTurn gives it a turn of its own and opens the hood.
bool IsEngineKind(OpeType t)
{
    return int(t) >= 2101 && int(t) <= 2199;
}

// ExpertTurn answers these kinds with the certificate instead of a turn, and Update draws no check
// circle for them on the car.
bool IsPapersKind(OpeType t)
{
    return int(t) >= 2201 && int(t) <= 2299;
}

// Brings any finite angle into 0 up to but not including 360, negative ones too: -90 gives
// floor(-0.25) = -1 and so 270, while 725 gives 5. A plain fmod would leave -90 negative and miss
// the button's yaw ranges.
float Wrap360(float a)
{
    return a - std::floor(a / 360) * 360;
}

} // namespace

// ---- Small answers ----

int GameIdentifyCarPopup::GetPosIndex() const
{
    // The two ids are tested before RearEngine, so these cars get their own camera slot whatever
    // that answers. ChangeCover counts both slots as rear bays. Without a car the id is empty and
    // the front bay results.
    const std::string id = m_Car ? m_Car->Id : "";
    if (id == "10606")
        return Bay10606;
    if (id == "10608")
        return Bay10608;
    return m_Car && m_Car->RearEngine() ? RearBay : FrontBay;
}

glm::vec3 GameIdentifyCarPopup::FramedBay(bool rear)
{
    return rear ? LookRearBay : LookFrontBay;
}

// Moves the orbit's pivot by as much as the car's real bay differs from the framed one, so that
// the camera slot, set for the framed bay, keeps its framing. With a front bay look of {0, 0.9,
// 1.5} the pivot becomes {0, 0.6, 0} + {0, 0.9, 1.5} - {0, 0.8, 1.3} = {0, 0.7, 0.2}.
glm::vec3 GameIdentifyCarPopup::HoodPivot(glm::vec3 bayLook, bool rear)
{
    return glm::vec3(0, PivotHeight, 0) + bayLook - FramedBay(rear);
}

// Finds the look point from the engine's real place. If the car, its engine root or the stand is
// absent it falls back to the framed bay, for which HoodPivot returns the resting pivot unchanged.
glm::vec3 GameIdentifyCarPopup::BayLook(bool rear) const
{
    GameCarHandler* car = SideCarItem ? SideCarItem->CarHandler.Get() : nullptr;
    if (!car || !car->CreateRoot_Engine || !ShowCar || !ShowCar->ItemParent)
        return FramedBay(rear);
    // The result must be in the stand's space, because LateUpdate transforms m_LookTarget from
    // ItemParent back to the world.
    const glm::vec3 block =
        ShowCar->ItemParent->transform().InverseTransformPoint(car->CreateRoot_Engine->transform().Position());
    return LookOverBlock(block);
}

glm::vec3 GameIdentifyCarPopup::LookOverBlock(glm::vec3 block)
{
    return block + glm::vec3(0, LookAboveBay, 0);
}

// The offset from the hood's position to the button while the hood is open. ChangeCoverBtns adds
// it to a world position, so it is in world axes and does not turn with the hood.
glm::vec3 GameIdentifyCarPopup::OpenCoverOffset(const std::string& id)
{
    const std::pair<std::vector<const char*>, glm::vec3> table[] = {
        {{"10107"}, {-0.32f, 0.15f, -0.15f}},
        {{"10101"}, {-0.28f, 0.15f, -0.15f}},
        {{"10211", "10110", "10506"}, {-0.45f, 0.15f, -0.15f}},
        {{"10606", "10608"}, {-0.5f, 0.15f, -0.15f}},
        {{"10213"}, {-0.3f, 0.2f, -0.15f}},
        {{"10401"}, {-0.75f, 0.15f, -0.15f}},
        {{"10402", "10405", "10407", "10508"}, {-0.55f, 0.15f, -0.15f}},
        {{"10601", "10607", "10605"}, {0.5f, 0.15f, 0.15f}},
    };
    for (const auto& [ids, offset] : table)
        for (const char* one : ids)
            if (id == one)
                return offset;
    // Ids that are not in the table, the empty one included, get this offset.
    return {-0.3f, 0.15f, -0.15f};
}

// Gives the yaw from which a kind of problem is best seen, in the orbit's terms: 90 faces the
// nose, -90 the tail, 0 and 180 the two sides. An empty result means that no turn of the car
// answers this kind, as with engine and papers kinds.
std::optional<float> GameIdentifyCarPopup::ExpertYaw(OpeType kind, int index)
{
    const int k = int(kind);
    if (k >= 1101 && k <= 1399)
        return 90.0f;
    if (k >= 1400 && k <= 1500)
        return -90.0f;
    // The side depends on the index within a group of four: 0 and 1 give 180, 2 and 3 give 0.
    // Index 5 leaves 1 and gives 180. Adding 4 before the second remainder keeps a negative index
    // in range, so -1 counts as 3.
    if (k >= 1501 && k <= 1600)
        return ((index % 4) + 4) % 4 < 2 ? 180.0f : 0.0f;
    if (k >= 1601 && k <= 1699)
        return -90.0f;
    if (k >= 1700 && k <= 1799)
        return 0.0f;
    if (k >= 1800 && k <= 2099)
        return 180.0f;
    if (k == 2301 || k == 2304 || k == 2305)
        return 0.0f;
    if (k == 2302 || k == 2303 || k == 2306)
        return 180.0f;
    return std::nullopt;
}

// Widens or narrows the view with the angle the car is seen from. The curve is read over one full
// turn as 0 to 1, and DynamicCameraView carries the allowance for the car's length that
// StageSequence adds.
float GameIdentifyCarPopup::CamViewByYaw(float yaw)
{
    // The sign is dropped, not wrapped: -90 and 90 both read the curve at 0.25, whereas Wrap360
    // would read -90 at 0.75.
    const float a = std::fmod(std::abs(yaw), 360.0f);
    const GameConfig* config = GameConfig::Instance();
    // With no config the curve adds nothing, and the view is the same from each side.
    const float curve = config ? config->DragCamCurve.Evaluate(a / 360) * config->DragCamMax : 0;
    return (DynamicCameraView + curve) * GameManager::CamViewFactor;
}

// Null until StageSequence has found or made the show car, so callers test the result before use.
CarOrbit* GameIdentifyCarPopup::Orbit() const
{
    return ShowCar ? ShowCar->OrbitPitchYaw.Get() : nullptr;
}

engine::Camera* GameIdentifyCarPopup::StageCamera() const
{
    return ShowCar ? ShowCar->ShowCamera.Get() : nullptr;
}

glm::vec3 GameIdentifyCarPopup::OnInterface(glm::vec3 world) const
{
    engine::Camera* camera = StageCamera();
    return camera ? VukFramework::FlyEffects::FromScene(*camera, world) : glm::vec3(0);
}

// Sets the yaw and the field of view together, since the view depends on the yaw. Code that
// changes orbit->yaw directly, like the idle turn, calls this afterwards to bring the camera's
// view up to date.
void GameIdentifyCarPopup::SetYaw(float yaw)
{
    CarOrbit* orbit = Orbit();
    if (!orbit)
        return;
    orbit->SetYaw(yaw);
    // Reads the yaw back from the orbit instead of using the argument, so the view matches
    // whatever the orbit holds after the call.
    if (engine::Camera* camera = StageCamera())
        camera->fieldOfView = CamViewByYaw(orbit->yaw);
}

// ---- Opening ----

void GameIdentifyCarPopup::OpenView()
{
    VukFramework::VukUiLayer::SetAsTopLayerByGroup("TopBar", SortOrder + 10);
    GameBuySceneManager* manager = GameBuySceneManager::Instance;
    // Alpha alone would leave the hidden interface catching touches meant for the stage, so its
    // raycasts are blocked as well.
    if (manager && manager->PersModeUi && manager->PersModeUi->UiCanvas) {
        manager->PersModeUi->UiCanvas->SetAlpha(0);
        manager->PersModeUi->UiCanvas->blocksRaycasts = false;
    }
    SelfConfig = m_Car ? m_Car->Config() : nullptr;
    m_AutoRotate = m_InAskEffect = false;
    if (LineRoot)
        if (auto* rect = LineRoot->Get<engine::ui::RectTransform>())
            NowPosition3D = rect->AnchoredPosition();
    // During the tutorial the popup cannot be closed until the step has gone past FtueCloseStep.
    if (CloseBtn)
        CloseBtn->object().SetActive(FtueStep() > FtueCloseStep);
    // Child k lights up while k is below the star count: with 3 stars, children 0, 1 and 2 show.
    // Without a config none of them do.
    if (StarRoot)
        for (size_t k = 0; k < StarRoot->ChildCount(); ++k)
            StarRoot->Child(k).SetActive(SelfConfig && int(k) < SelfConfig->CarStar);
    if (CarNameText)
        CarNameText->SetText(SelfConfig ? SelfConfig->CarName() : "");
    if (BrokenSelectUi)
        BrokenSelectUi->SetFillAmount(0);
    // The button hangs under the buy scene's 3D root, not under the popup, which is why its
    // listener tests the popup reference before calling it. Without a manager the parent is null.
    engine::Object* root3d = manager && manager->UiRoot3D ? manager->UiRoot3D.Get() : nullptr;
    if (engine::Object* button = engine::Resources::Instantiate(CoverOpenBtnPath, root3d)) {
        OpenCoverBtn = button;
        // It starts hidden; ChangeOpenCoverBtn shows it once the stage is ready and the yaw brings
        // the hood into view.
        button->SetActive(false);
        if (auto* tapped = button->Get<VukFramework::GameTappedHandler>())
            tapped->AddTapListener(
                [self = Ref<GameIdentifyCarPopup>(this)] {
                    if (self)
                        self->OnOpenCoverClick();
                },
                true);
    }
    InitOwner();
}

// Switches between the scene's lighting and the popup's. With a buy scene two existing lights
// trade places; otherwise a light is made here, and the lights it replaces are kept in
// m_DimmedLights so that a call with false can light them again.
void GameIdentifyCarPopup::SetLights(bool identifying)
{
    GameBuySceneManager* manager = GameBuySceneManager::Instance;
    if (manager && manager->jiandingLight) {
        if (manager->DefaultLight)
            manager->DefaultLight->SetEnabled(!identifying);
        manager->jiandingLight->SetEnabled(identifying);
        return;
    }
    // Without a buy scene the stage brings its own light and puts out the scene's while it shows.
    if (identifying) {
        // A second call with true must stop here, or the loop below would find the popup's own
        // light and put it out too.
        if (m_OwnLight)
            return;
        // Each pass puts out the light that Sun() returned and asks again, so several suns are
        // handled one by one. The loop ends when Sun() has none left to give, and the popup's own
        // light is created only after that.
        while (engine::Light* sun = engine::Light::Sun()) {
            m_DimmedLights.emplace_back(sun);
            sun->SetEnabled(false);
        }
        // The light rides with the camera, over its shoulder, so that the side in view is always lit.
        engine::Object* rig = Orbit() ? &Orbit()->object() : &object();
        engine::Object& light = engine::Object::Create("IdentifyLight", rig);
        light.transform().SetLocalEuler({50, 60, 0});
        auto& sun = light.Add<engine::Light>();
        sun.shadowDistance = 20;
        m_OwnLight = &light;
    } else {
        // The own light goes before the others come back, so the two sets never shine together.
        if (m_OwnLight)
            m_OwnLight->DestroyNow();
        m_OwnLight.Reset();
        for (auto& light : m_DimmedLights)
            if (light)
                light->SetEnabled(true);
        m_DimmedLights.clear();
    }
}

// Builds the stage over several frames: find or make the show car and the inspected car, wait
// until the car is initialised, fade the cover away, and only then accept touch. The taps, the
// hood button and the arrow depend on what it sets up, and m_StageReady marks its end.
engine::Sequence GameIdentifyCarPopup::StageSequence()
{
    for (auto* button : {AskBtnRoot.Get(), BuyBtnRoot.Get()})
        if (button)
            button->transform().SetLocalScale(glm::vec3(0));
    Line.CurLineIndex = 0;
    Line.AskCurNum = 0;
    // Capped by the number of problems: a car with one problem offers at most one ask to buy, and
    // no car offers none.
    Line.BuyCurNum = std::min(IdentifyPriceLine::AsksToBuy, int(m_Car ? m_Car->AllOpeList.size() : 0));
    if (AskBtn)
        if (auto* image = AskBtn->object().Get<engine::ui::Image>())
            image->SetGrey(true);
    UpdateAskText();
    co_await engine::NextFrame();

    GameBuySceneManager* manager = GameBuySceneManager::Instance;
    // A show car already held by the manager is reused. A new one is handed to the manager if
    // there is one; otherwise m_OwnsStage records that it belongs to this popup.
    ShowCar = manager && manager->CurShowCarItem ? manager->CurShowCarItem.Get() : nullptr;
    if (!ShowCar) {
        ShowCar = ShowCarItem::Create(nullptr, false);
        m_OwnsStage = !manager;
        if (manager)
            manager->CurShowCarItem = ShowCar;
    }
    if (!ShowCar)
        co_return;
    ShowCar->UseRender = false;
    ShowCar->transform().SetLocalPosition(StagePosition);
    ShowCar->transform().SetLocalEuler(glm::vec3(0));
    if (ShowCar->ItemParent)
        ShowCar->ItemParent->transform().SetLocalPosition(glm::vec3(0));
    if (ShowCar->CarmreTransform) {
        // The camera hangs a quarter turn round, so that yaw 90 looks at the nose and 0 at the left side.
        ShowCar->CarmreTransform->transform().SetLocalPosition(glm::vec3(0));
        ShowCar->CarmreTransform->transform().SetLocalEuler({0, 90, 0});
    }
    if (CarOrbit* orbit = Orbit()) {
        orbit->transform().SetLocalPosition({0, PivotHeight, 0});
        // The popup feeds drags to the orbit itself in ProcessDragEvent; with the orbit's own
        // dragging left on, a drag could turn the car twice.
        orbit->dragToTurn = false;
        orbit->minPitch = PitchMin;
        orbit->maxPitch = PitchMax;
        orbit->pitch = CamRotList[NormalView].x;
        orbit->SetEnabled(true);
    }
    if (engine::Camera* camera = StageCamera()) {
        // The camera draws straight to the screen rather than into a texture, matching UseRender
        // being off.
        camera->target = nullptr;
        camera->farClip = FarClip;
        camera->fieldOfView = GameManager::CamViewFactor * StageFieldOfView;
        camera->transform().SetLocalPosition(CamPosList[NormalView]);
        camera->cullingMask = StageMask;
        // Over the studio's wall the stand's own sky: one soft blue, as a studio's ceiling light reads.
        camera->clear = engine::ClearMode::Color;
        camera->background = StudioSky;
        camera->depth = StageCameraDepth;
        if (ShowCar->UICamera)
            ShowCar->UICamera->depth = StageCameraDepth + 1;
        // The stage fills the screen: the cameras beneath it would draw for nothing.
        for (engine::Camera* other : engine::Camera::Sorted())
            if (other != camera && other != ShowCar->UICamera.Get() && !other->target && other->depth < camera->depth) {
                // Remembers which cameras were switched off here, so that those already off for
                // other reasons are not mixed up with them.
                m_CoveredCameras.emplace_back(other);
                other->SetEnabled(false);
            }
    }
    SetYaw(StartYaw);
    SetLights(true);
    m_LookTarget = LookBody;
    SideCarItem = manager && manager->CurSideCarItem ? manager->CurSideCarItem.Get() : nullptr;
    if (!SideCarItem && m_Car) {
        // Made only when the manager holds no car and there is data for one. Like the show car, it
        // is then shared through the manager.
        SideCarItem = GameSideCarItem::Create(ShowCar->ItemParent.Get(), m_Car, true, 2048, CarBuildKind::Inspection);
        if (manager)
            manager->CurSideCarItem = SideCarItem;
    }
    co_await engine::NextFrame();

    // The car's parts and problem list are read below, so the sequence waits for m_Inited. The
    // test for a missing SideCarItem lets the wait end when there is no car at all.
    co_await engine::Until(
        [this] { return !SideCarItem || (SideCarItem->CarHandler && SideCarItem->CarHandler->m_Inited); });
    if (!SideCarItem || !SideCarItem->CarHandler)
        co_return;
    GameCarHandler& car = *SideCarItem->CarHandler;
    DynamicCameraView = CameraView;
    // Longer cars get a wider view: each metre over 4.5 adds 10 degrees, so a collider 4.9 long
    // adds 4 and one 4.2 long takes 3 away. The size is read before the collider's object is
    // switched off below.
    if (car.TapCollider)
        DynamicCameraView = CameraView + (car.TapCollider->Size().z - 4.5f) * 10;
    // The yaw stays as it is; the call is repeated because DynamicCameraView has just changed and
    // the field of view follows from it.
    SetYaw(Orbit() ? Orbit()->yaw : StartYaw);
    ChangeCoverBtns();
    if (OpenCoverBtn && SelfConfig && SelfConfig->CarType != CarConfig::FuelCar)
        OpenCoverBtn->SetActive(false);
    const auto& sets = GameData::Instance().AllCollectPropDic;
    // When the hint set can be taken, one problem gets a tip effect: the first in the list with a
    // type under 2000 and the kind Falls. The break keeps it to one.
    if (auto it = sets.find(HintCollectSet); it != sets.end() && it->second && it->second->CanTake())
        for (auto& visual : car.BrokenList)
            if (visual && visual->SelfOpe && int(visual->SelfOpe->Type) < 2000 &&
                visual->SelfOpe->IdentifyType == IdentifyPriceLine::Falls) {
                visual->Effect = engine::Resources::Instantiate(BrokenTipEffectPath, &visual->object());
                break;
            }
    if (car.TapCollider)
        car.TapCollider->object().SetActive(false);
    if (bgCanvas)
        engine::tween::Fade(*bgCanvas, 0, 0.3f);
    co_await engine::Seconds(0.3f);

    if (bgCanvas)
        bgCanvas->object().SetActive(false);
    co_await engine::NextFrame();

    for (auto* button : {AskBtnRoot.Get(), BuyBtnRoot.Get()})
        if (button)
            engine::tween::Scale(button->transform(), 1, 0.3f).SetEase(engine::Ease::OutBack);
    InitCertificate();
    // Touch is connected only here, after the car is built and the cover has faded, so that a
    // press cannot reach a half-built stage.
    if (OpeCtrl) {
        OpeCtrl->OnPressEvent = [self = Ref<GameIdentifyCarPopup>(this)](bool down, const engine::ui::PointerEvent& e) {
            if (self)
                self->ProcessPressEvent(down, e.position);
        };
        OpeCtrl->OnDragEvent = [self = Ref<GameIdentifyCarPopup>(this)](int state, const engine::ui::PointerEvent& e) {
            if (self)
                self->ProcessDragEvent(state, e.position, e.delta);
        };
    }
    m_AutoRotate = FtueStep() >= FtueAutoRotateStep;
    // OnOpenCoverClick, ChangeOpenCoverBtn and the arrow in Update hold back until this is set, so
    // it comes after the setup they rely on.
    m_StageReady = true;
    UpdateAskText();
}

// ---- Touch ----

void GameIdentifyCarPopup::ProcessPressEvent(bool down, glm::vec2 pointer)
{
    if (down) {
        m_EnablePress = true;
        m_AutoRotate = false;
        m_StartPoint = m_LastPoint = pointer;
        return;
    }
    m_EnablePress = false;
    if (!m_Draged)
        ProcessTap(m_StartPoint);
    m_Draged = false;
}

// Turns the car with the finger. It does nothing while the hood is open or the certificate shows,
// since the camera is then placed by ChangeCamPos or covered.
void GameIdentifyCarPopup::ProcessDragEvent(int state, glm::vec2 /*pointer*/, glm::vec2 delta)
{
    CarOrbit* orbit = Orbit();
    if (!orbit || m_OpenCover || m_ShowCertificate)
        return;
    if (state == VukFramework::GameOperationControl::Began) {
        m_Draged = true;
    } else if (state == VukFramework::GameOperationControl::Dragging && orbit->Enabled()) {
        // The last delta stays in m_DragDelta after the finger lifts, and LateUpdate lets the car
        // glide on from it.
        m_DragLerp = true;
        // Screen y grows downwards; a drag up tips the view down onto the roof.
        m_DragDelta = {delta.x, -delta.y};
        // The negative sign makes the car follow the finger. A delta of {6, -4} is stored as {6,
        // 4} and passed on as {-6, -4}.
        orbit->Rotate(-m_DragDelta);
        SetYaw(orbit->yaw);
        ChangeOpenCoverBtn();
    }
}

// Tries the hood button first, as it floats in front of the car and must win over a problem behind
// it. The button is handled before the tutorial check because its own click handler decides
// whether it may act.
void GameIdentifyCarPopup::ProcessTap(glm::vec2 point)
{
    if (point.x < 0 || point.y < 0 || point.x > float(engine::Screen::Width()) ||
        point.y > float(engine::Screen::Height()))
        return;
    engine::Camera* camera = StageCamera();
    if (!camera)
        return;
    const engine::Ray ray = camera->ScreenPointToRay(point);
    if (auto hit = engine::Physics::Raycast(ray, TapRayLength, ButtonMask, true))
        if (auto* tapped = hit->object ? hit->object->GetInParent<VukFramework::GameTappedHandler>() : nullptr) {
            tapped->ProcessTappedEvent();
            return;
        }
    if (!FtueAllowsTaps(FtueStep()) || m_IsRvIdentify)
        return;
    GameCarBrokenBase* problem = ProblemOnRay(ray);
    // A problem whose IdentifyState is 1 ignores taps, and so costs no ask and shows no toast.
    if (!problem || !problem->SelfOpe || problem->SelfOpe->IdentifyState == 1)
        return;
    if (!Line.AsksLeft()) {
        Toast("txt_identifycar_tip4");
        return;
    }
    ProcessSelectBroken(problem);
    VukFramework::FlyEffects::PlaySound("_Sounds/click_001");
}

// Walks the hits along the ray, nearest first, and returns the first problem not hidden behind the
// body. The break depends on that order: once a hit lies too deep, the later ones do too.
GameCarBrokenBase* GameIdentifyCarPopup::ProblemOnRay(const engine::Ray& ray) const
{
    GameCarHandler* car = SideCarItem ? SideCarItem->CarHandler.Get() : nullptr;
    const engine::Object* bay = car && car->EngineRootModel ? car->EngineRootModel.Get() : nullptr;
    // Climbs the parents to see whether an object belongs to the engine bay. With no engine root,
    // bay is null and no object can match, so nothing is skipped.
    const auto inBay = [bay](const engine::Object* o) {
        for (; o; o = o->Parent())
            if (o == bay)
                return true;
        return false;
    };
    float surface = TapRayLength;
    for (const auto& hit : engine::Physics::RaycastAll(ray, TapRayLength, CarMask, true)) {
        // With the body met at 3.0, a problem's box at 3.3 still counts and one at 3.5 ends the
        // search. Until a solid surface is met the limit is the ray's full length.
        if (!hit.object || hit.distance > surface + TapDepth)
            break;
        // The engine's parts stand up through a shut hood; they take taps only while it is open.
        if (!m_OpenCover && inBay(hit.object))
            continue;
        if (auto* problem = hit.object->Get<GameCarBrokenBase>())
            return problem;
        // Triggers do not hide what lies behind them; only solid colliders bring the surface
        // nearer.
        if (hit.collider && !hit.collider->isTrigger)
            surface = std::min(surface, hit.distance);
    }
    return nullptr;
}

// ---- Per frame ----

void GameIdentifyCarPopup::Update()
{
    const int step = FtueStep();
    const bool hideArrow = m_OpenCover || m_ShowCertificate || m_EnablePress || AutoCheck || m_IsRvIdentify ||
                           (step <= FtueCloseStep && step != FtueArrowStep) || !m_StageReady;
    if (hideArrow) {
        m_ShowTipTime = 0;
        if (ArrowTip)
            ArrowTip->SetActive(false);
    } else {
        m_ShowTipTime += engine::Time::Delta();
        if (ArrowTip && m_ShowTipTime > ArrowIdle)
            ArrowTip->SetActive(true);
    }
    // The circle is asserted each frame for a selected problem on the body. Engine and papers
    // problems are left out, as they are not picked out on the outside of the car.
    if (CurBroken && CurBroken->SelfOpe && !IsEngineKind(CurBroken->SelfOpe->Type) &&
        !IsPapersKind(CurBroken->SelfOpe->Type))
        CurBroken->SetCheckCircleState(true);
}

// Runs after Update to glide or idle-turn the car, then aims the camera and the button from the
// positions reached this frame, so that they do not trail behind the turn.
void GameIdentifyCarPopup::LateUpdate()
{
    CarOrbit* orbit = Orbit();
    if (orbit && !m_OpenCover && !m_ShowCertificate && orbit->Enabled()) {
        const float dt = engine::Time::Delta();
        bool turned = false;
        if (!m_EnablePress && m_DragLerp) {
            if (glm::length(m_DragDelta) < 1)
                m_DragLerp = false;
            // At 60 frames a second the step is 1/6, so a delta of 12 becomes 10. The clamp
            // matters on a long frame: beyond 0.1 s the factor would pass 1 and send the car back
            // the other way.
            m_DragDelta = glm::mix(m_DragDelta, glm::vec2(0), glm::clamp(dt * InertiaDecay, 0.0f, 1.0f));
            // The inertia's delta is a frame's drag at sixty frames a second; the step scales it.
            orbit->Rotate(-m_DragDelta * dt * 60.0f);
            turned = true;
        } else if (m_AutoRotate && !m_EnablePress) {
            orbit->yaw += AutoTurnPerSecond * dt * orbit->sensitivity;
            orbit->Apply();
            turned = true;
        }
        if (turned)
            SetYaw(orbit->yaw);
        ChangeOpenCoverBtn();
    }
    // The camera keeps its eye on the car, or on its engine bay while the hood is open.
    if (engine::Camera* camera = StageCamera(); camera && ShowCar && ShowCar->ItemParent) {
        const glm::vec3 target = ShowCar->ItemParent->transform().TransformPoint(m_LookTarget);
        const glm::vec3 eye = camera->transform().Position();
        // Normalising a vector of almost no length would give an unusable direction, so the camera
        // keeps its rotation when it sits on the target.
        if (glm::length(target - eye) > 1e-3f)
            camera->transform().SetRotation(engine::math::LookRotation(glm::normalize(target - eye)));
    }
    // The hood button turns its face to the camera, so that it always reads as a button.
    if (engine::Camera* camera = StageCamera(); camera && OpenCoverBtn && OpenCoverBtn->ActiveSelf()) {
        const glm::vec3 toCamera = camera->transform().Position() - OpenCoverBtn->transform().Position();
        // LookRotation points the button's forward axis at the camera; the quarter turn about X
        // then brings its vertical axis onto that line, the way the button's face lies.
        OpenCoverBtn->transform().SetRotation(engine::math::LookRotation(toCamera) *
                                              engine::math::FromEuler({90, 0, 0}));
    }
    if (BrokenSelectUi && CurBroken) {
        engine::Object& ring = BrokenSelectUi->object();
        VukFramework::FlyEffects::PlaceWorld(ring, OnInterface(CurBroken->transform().Position()));
    }
}

// ---- Hood ----

void GameIdentifyCarPopup::OnOpenCoverClick()
{
    // Blocks the button during the expert check, when ExpertTurn moves the camera itself.
    if (m_IsRvIdentify || m_InAskEffect || !m_StageReady)
        return;
    ChangeCover(!m_OpenCover);
}

void GameIdentifyCarPopup::HideBrokenVisuals()
{
    if (!SideCarItem || !SideCarItem->CarHandler)
        return;
    for (auto& visual : SideCarItem->CarHandler->BrokenList)
        if (visual && visual->SelfOpe && int(visual->SelfOpe->Type) < 2300)
            visual->object().SetActive(false);
}

// Problems with a row in BrokenUiItems show while the hood is open, the others while it is shut.
// Types from 2300 up are left alone on opening, just as HideBrokenVisuals leaves them.
void GameIdentifyCarPopup::ShowVisualsForHood(bool open)
{
    if (!SideCarItem || !SideCarItem->CarHandler)
        return;
    for (auto& visual : SideCarItem->CarHandler->BrokenList) {
        if (!visual || !visual->SelfOpe)
            continue;
        const bool hasRow = BrokenUiItems.count(visual->SelfOpe->Type) > 0;
        if (open) {
            if (int(visual->SelfOpe->Type) < 2300)
                visual->object().SetActive(hasRow);
        } else {
            visual->object().SetActive(!hasRow);
        }
    }
}

// A turn of NaN stands for "no rotation given" and marks the player's own use of the hood, as
// opposed to the expert check's.
void GameIdentifyCarPopup::ChangeCover(bool open)
{
    ChangeCover(open, glm::vec3(std::nanf("")));
}

// Opening raises the lid first, then moves the camera in, then shows the engine's problems.
// Closing runs the other way: the camera backs out before the lid comes down. Problems are hidden
// throughout the move and shown again at its end.
void GameIdentifyCarPopup::ChangeCover(bool open, glm::vec3 closingRotation)
{
    const bool expert = !std::isnan(closingRotation.x);
    m_OpenCover = open;
    m_InAskEffect = false;
    ProcessSelectBroken(nullptr);
    if (expert)
        m_InAskEffect = true;
    ResetHighlightedRows();
    CarOrbit* orbit = Orbit();
    GameCarHandler* car = SideCarItem ? SideCarItem->CarHandler.Get() : nullptr;
    if (!orbit || !car)
        return;
    if (open) {
        // Disabled, the orbit keeps its pitch and yaw, and closing reads them to return to the
        // view the player left.
        if (!expert)
            orbit->SetEnabled(false);
        const int slot = GetPosIndex();
        if (!expert && std::abs(orbit->yaw) >= 360)
            orbit->yaw = Wrap360(orbit->yaw);
        HideBrokenVisuals();
        car->SetCoverOpen(true, [self = Ref<GameIdentifyCarPopup>(this), slot] {
            // The hood may have been shut again while the lid was rising. This test, repeated
            // after the camera move, keeps a late callback from carrying on with an opening that
            // no longer holds.
            if (!self || !self->m_OpenCover)
                return;
            const bool rear = slot == RearBay || slot == Bay10606 || slot == Bay10608;
            const glm::vec3 bay = self->BayLook(rear);
            self->ChangeCamPos(
                self->CamPosList[size_t(slot)], self->CamRotList[size_t(slot)], bay,
                [self] {
                    if (!self || !self->m_OpenCover)
                        return;
                    self->ShowVisualsForHood(true);
                    if (self->EngineRoot)
                        engine::tween::Scale(self->EngineRoot->transform(), 1, 0.2f);
                    self->ChangeCoverBtns();
                },
                1.5f, HoodPivot(bay, rear));
        });
        return;
    }
    if (EngineRoot)
        engine::tween::Scale(EngineRoot->transform(), 0, 0.2f);
    // The idle turn can add up several rounds. A yaw of 765 becomes 45, so the camera eases to an
    // angle within one turn.
    if (!expert)
        orbit->yaw = Wrap360(orbit->yaw);
    HideBrokenVisuals();
    const glm::vec3 rotation = expert ? closingRotation : glm::vec3(orbit->pitch, orbit->yaw, 0);
    ChangeCamPos(
        CamPosList[NormalView], rotation, LookBody,
        [self = Ref<GameIdentifyCarPopup>(this), expert, rotation] {
            if (!self)
                return;
            CarOrbit* o = self->Orbit();
            // The tween moved the transform, not the orbit's fields. They are set to the same
            // angles before the orbit is enabled, so the car does not jump when it next applies
            // them.
            if (o) {
                o->pitch = rotation.x;
                o->yaw = rotation.y;
                if (!expert)
                    o->SetEnabled(true);
            }
            GameCarHandler* c = self->SideCarItem ? self->SideCarItem->CarHandler.Get() : nullptr;
            if (!c)
                return;
            c->SetCoverOpen(false, [self] {
                if (!self)
                    return;
                self->ShowVisualsForHood(false);
                self->ChangeCoverBtns();
            });
        },
        1, glm::vec3(0, PivotHeight, 0));
}

// Eases position, pivot, rotation, look point and field of view over one shared time, so they
// arrive together. The camera is not rotated here: LateUpdate aims it at the moving m_LookTarget.
// Without a camera or orbit it returns and done does not run.
void GameIdentifyCarPopup::ChangeCamPos(glm::vec3 position, glm::vec3 rotation, glm::vec3 look,
                                        std::function<void()> done, float longest, glm::vec3 pivot)
{
    engine::Camera* camera = StageCamera();
    CarOrbit* orbit = Orbit();
    if (!camera || !orbit)
        return;
    // Earlier tweens on the three objects are stopped first, or they would pull against the new
    // ones when the hood is switched in mid-move.
    engine::tween::Kill(camera->object());
    engine::tween::Kill(orbit->object());
    engine::tween::Kill(*camera);
    float t = glm::distance(camera->transform().LocalPosition(), position) * 0.5f;
    // Half a second per unit, held between 0.5 and longest: 0.6 units take 0.5 s, 2.4 units take
    // 1.2 s, though closing, with its limit of 1, takes 1 s.
    t = t < 0.5f ? 0.5f : std::min(t, longest);
    engine::tween::LocalMove(camera->transform(), position, t)
        .SetEase(engine::Ease::OutCubic)
        .OnComplete(std::move(done));
    engine::tween::LocalRotate(orbit->transform(), rotation, t).SetEase(engine::Ease::OutCubic);
    engine::tween::LocalMove(orbit->transform(), pivot, t).SetEase(engine::Ease::OutCubic);
    const glm::vec3 fromLook = m_LookTarget;
    engine::tween::Value(*camera, fromLook, look, t, [this](glm::vec3 v) {
        m_LookTarget = v;
    }).SetEase(engine::Ease::OutCubic);
    const float fromView = camera->fieldOfView, toView = GameManager::CamViewFactor * StageFieldOfView;
    engine::tween::Value(*camera, fromView, toView, t, [camera](float v) { camera->fieldOfView = v; });
}

// Places the button and picks its face: child 0 for a shut hood, child 1 for an open one. Cars
// that are not FuelCar, or have no hood model, keep the button as it is.
void GameIdentifyCarPopup::ChangeCoverBtns()
{
    GameCarHandler* car = SideCarItem ? SideCarItem->CarHandler.Get() : nullptr;
    if (!car || !OpenCoverBtn || !SelfConfig || SelfConfig->CarType != CarConfig::FuelCar || !car->ModHood)
        return;
    // Shut, the button lies on the middle of the hood; open, it stands by the hinge of the raised lid.
    glm::vec3 at = car->ModHood->transform().Position();
    if (!m_OpenCover && car->PaintHandlerHood)
        if (auto* renderer = car->PaintHandlerHood->TargetRender.Get(); renderer && renderer->mesh) {
            const auto& bounds = renderer->mesh->GetBounds();
            // The hood object's own position need not be its middle, so the centre of the mesh
            // bounds is taken through the renderer's transform instead.
            at = renderer->transform().TransformPoint((bounds.min + bounds.max) * 0.5f);
        }
    const glm::vec3 offset = m_OpenCover ? OpenCoverOffset(m_Car ? m_Car->Id : "") : glm::vec3(0, CoverBtnLift, 0);
    OpenCoverBtn->transform().SetPosition(at + offset);
    if (OpenCoverBtn->ChildCount() >= 2) {
        OpenCoverBtn->Child(0).SetActive(!m_OpenCover);
        OpenCoverBtn->Child(1).SetActive(m_OpenCover);
    }
}

// Shows the button only while the hood faces the camera, or for as long as the hood is open. While
// the tutorial runs it changes nothing and leaves the button's state to others.
void GameIdentifyCarPopup::ChangeOpenCoverBtn()
{
    if (TutorialRuns() || !OpenCoverBtn || !SelfConfig || SelfConfig->CarType != CarConfig::FuelCar || !SideCarItem ||
        !m_StageReady)
        return;
    if (m_OpenCover) {
        OpenCoverBtn->SetActive(true);
        return;
    }
    CarOrbit* orbit = Orbit();
    if (!orbit)
        return;
    // Read from the transform, so it holds during a tween too, and wrapped because the ranges are
    // written for 0 to 360: -80 becomes 280, which shows a rear lid's button but not a front
    // one's.
    const float yaw = Wrap360(orbit->transform().LocalEuler().y);
    const bool rear = m_Car && m_Car->RearEngine();
    OpenCoverBtn->SetActive(rear ? yaw >= RearBtnFrom && yaw <= RearBtnTo : yaw >= FrontBtnFrom && yaw <= FrontBtnTo);
}

// ---- The expert check's turns ----

engine::Sequence GameIdentifyCarPopup::ExpertTurn(std::shared_ptr<OpeData> problem)
{
    CarOrbit* orbit = Orbit();
    if (!orbit || !problem)
        co_return;
    const auto turnTo = [this](glm::vec3 angles, float time) {
        CarOrbit* o = Orbit();
        if (!o)
            return;
        engine::tween::Kill(o->object());
        // The tween turns the transform without going through SetYaw, so the field of view is
        // worked out on each update from the angle reached so far.
        engine::tween::LocalRotate(o->transform(), angles, time).SetEase(engine::Ease::InOutSine).OnUpdate([this] {
            if (CarOrbit* p = Orbit())
                if (engine::Camera* camera = StageCamera())
                    camera->fieldOfView = CamViewByYaw(p->transform().LocalEuler().y);
        });
    };
    if (const auto yaw = ExpertYaw(problem->Type, problem->Index)) {
        turnTo({10, *yaw, 0}, 0.8f);
        // Set at once to where the tween will end, so that whatever later reads the orbit's fields
        // starts from the new view.
        orbit->pitch = 10;
        orbit->yaw = *yaw;
    }
    if (IsEngineKind(problem->Type)) {
        turnTo({10, 90, 0}, 0.4f);
        orbit->pitch = 10;
        orbit->yaw = 90;
        // As long as the turn before it: ChangeCover starts its own camera move, which would cut
        // the turn short.
        co_await engine::Seconds(0.4f);
        m_OpenCover = true;
        // For opening, the rotation only needs to be a real number, as that marks the call as the
        // expert's; its angles are used when closing.
        ChangeCover(true, {10, 90, 0});
        // ChangeCover returns at once while lid and camera still move, and the camera alone can
        // take up to 1.5 s.
        co_await engine::Seconds(2);
    }
    if (IsPapersKind(problem->Type))
        ShowCertificate(true);
    // Matches the 0.8 s turn started above for body problems, which has not been waited for until
    // now.
    co_await engine::Seconds(0.8f);
}
