// The map driver's speed-ups and its rest-worker event.

#include "actors/people/GameRoleAcWorker.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "data/config/GameConfig.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "framework/VukEvents.h"
#include "framework/anim/TransformAnim.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdArea.h"
#include "map/speedup/GameAcceleratePopup.h"
#include "map/speedup/HandTipController.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using VukFramework::VukCommButtonView;
using VukFramework::VukEvents;

namespace {

constexpr const char* HoldButton = "AccelerateBtn";
// The gauge's needle rests at 60 degrees and points to -50 while a speed-up runs; it turns 900 degrees a second.
constexpr float NeedleRest = 60, NeedleRun = -50, NeedleSpeed = 900;
// The energy bar catches up a little slower when it falls than when it fills.
constexpr float FallingEase = 0.9f;

// Returns null both for an empty root and for a path that is not found. Show takes null as well,
// so the two can be chained without a check between them.
Object* Child(const Ref<Object>& root, std::string_view path)
{
    return root ? root->Find(path) : nullptr;
}

void Show(Object* o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

// The hold button's press source: the button view among its children.
VukCommButtonView* HoldView()
{
    // Null when the display, its button or the button's view is missing, so callers have to test
    // the result.
    GameManager* hud = GameManager::Instance;
    return hud && hud->AccelerateBtn ? hud->AccelerateBtn->GetInChildren<VukCommButtonView>(true) : nullptr;
}

void PlaySpeedSound(bool start)
{
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(start ? "_Sounds/SpeedUp" : "_Sounds/SpeedDown", VukFramework::SoundLayer::Main, false,
                         nullptr, 1);
}

bool RestCandidateArea(const GameBdArea& area)
{
    // Workers rest only in these five kinds of area, and only while the area's linked special
    // employee is not unlocked. A link to an id that is not in the table counts as not unlocked.
    switch (area.Type) {
    case AreaType::CollectionArea:
    case AreaType::RepairRoom:
    case AreaType::CleanRoom:
    case AreaType::SellArea:
    case AreaType::LicenseArea: break;
    default: return false;
    }
    if (!area.SelfArea)
        return false;
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(area.SelfArea->LinkEmployeeId);
    return it == employees.end() || !it->second || !it->second->Unlock();
}

} // namespace

// ---- Speed-ups ----

void GameMapSceneManager::OnButtonPress(const std::string& name, bool down)
{
    // Press and release both arrive here, as down true and false. Presses of other buttons are
    // ignored.
    if (name == HoldButton)
        ChangeNormalAccelerate(down);
}

void GameMapSceneManager::StepAccelerate()
{
    // Plain frame time, not multiplied by AccelerateFactor, so a running speed-up does not drain
    // its own energy faster.
    const float dt = Time::Delta();
    // A hold whose button went away (a popup covered the display, the group slid off) ends with it.
    if (m_EnableAccelerate) {
        // Without a view there is nothing to ask, and the hold then runs on until a release or the
        // empty bar ends it.
        VukCommButtonView* view = HoldView();
        if (view && (!view->object().ActiveInHierarchy() || !view->Pressed()))
            ChangeNormalAccelerate(false);
    }
    // Energy, countdown and event move in ticks of at least one second. The overshoot is dropped,
    // so a long frame still counts as a single tick.
    m_AccelerateTimeCount += dt;
    if (m_AccelerateTimeCount >= 1) {
        m_AccelerateTimeCount = 0;
        if (m_EnableRvAccelerate) {
            // The end is a stored point in time and not a count of ticks, so time spent outside
            // the map counts too. It is noticed at the next tick, up to about a second late.
            if (GameData::GetAccelerateDateTime() <= GameData::NowTime())
                ChangeRvAccelerate(false);
            else
                UpdateRvAccelerateTime();
            // The energy also recovers during a rewarded speed-up, including the tick that ends
            // it. It is changed directly here, which leaves the recharge note as it is.
            m_NormalAccelerateValue =
                std::clamp(m_NormalAccelerateValue + (m_EnableAccelerate ? -EnergyDrain : EnergyRefill), 0.0f, 1.0f);
        } else {
            ChangeAccelerateBar(!m_EnableAccelerate);
        }
        // Raised after the steps above, so listeners get the state this tick leaves behind: 2
        // rewarded, 1 hold, 0 none.
        VukEvents::AccelerateEvent.Raise(m_EnableRvAccelerate ? 2.0f : m_EnableAccelerate ? 1.0f : 0.0f);
    }
    // The fill closes a share of its gap each frame. With dt 0.02 and a gap of 0.05 it moves 0.001
    // when rising and 0.0009 when falling. The clamp keeps a frame longer than a second from
    // overshooting.
    const float t = std::clamp(m_AccelerateFill >= m_NormalAccelerateValue ? dt * FallingEase : dt, 0.0f, 1.0f);
    m_AccelerateFill += (m_NormalAccelerateValue - m_AccelerateFill) * t;
    if (GameManager* hud = GameManager::Instance; hud && hud->AccelerateBar)
        hud->AccelerateBar->SetFillAmount(m_AccelerateFill);
    if (m_EnableRvAccelerate && m_AccelerateImg) {
        const float fill = m_AccelerateImg->FillAmount();
        m_AccelerateImg->SetFillAmount(fill + (m_RvAccelerateValue - fill) * std::clamp(dt, 0.0f, 1.0f));
    }
}

void GameMapSceneManager::ChangeAccelerateBar(bool refill)
{
    // A full bar drains in 20 ticks (1 / 0.05) and an empty one fills in 25 (1 / 0.04). The limits
    // below read the displayed fill, which lags behind, so a hold runs on for a moment after the
    // energy itself has reached 0.
    m_NormalAccelerateValue = std::clamp(m_NormalAccelerateValue + (refill ? EnergyRefill : -EnergyDrain), 0.0f, 1.0f);
    GameManager* hud = GameManager::Instance;
    Object* note = hud ? hud->AccelerateDlg.Get() : nullptr;
    if (refill) {
        if (m_AccelerateFill >= RechargedFill)
            Show(note, false);
    } else if (m_AccelerateFill <= EmptyFill) {
        // This calls back into ChangeAccelerateBar with refill true, which takes the other branch,
        // so the recursion ends there. The note is shown after it and stays until the fill is back
        // at 0.2.
        ChangeNormalAccelerate(false);
        Show(note, true);
    }
}

void GameMapSceneManager::ChangeNormalAccelerate(bool on)
{
    // A rewarded speed-up owns the factor and the gauge, so presses and releases of the hold
    // button change nothing while it runs.
    if (m_EnableRvAccelerate)
        return;
    const bool wasHolding = m_EnableAccelerate;
    if (on)
        m_StartAccelerateTime = Time::Now();
    else if (wasHolding) // a hold the empty bar already ended was reported then
        VukEvents::AccelerateAc.Raise(false, float(Time::Now() - m_StartAccelerateTime));
    m_EnableAccelerate = on;
    // The next tick comes a full second after the change; the first step of drain or refill is
    // taken at once by ChangeAccelerateBar below.
    m_AccelerateTimeCount = 0;
    // The energy restarts from what the bar shows. Quick taps therefore cannot pile up refill
    // steps that the bar has not displayed yet.
    m_NormalAccelerateValue = m_AccelerateFill;
    SetGrayAccelerate(on, false);
    // A press on an empty bar ends the hold again at once, through this very operation.
    ChangeAccelerateBar(!on);
    // Reads the member and not the argument, because the call above may already have ended the
    // hold. Using the argument would leave the map fast with no hold running.
    AccelerateFactor = m_EnableAccelerate ? GameConfig::Instance()->NormalAccelerateFactor : 1;
    // The gauge follows the hold as it stands now: a press that ended at once shows nothing, and a release after
    // the bar ran dry plays no second stop.
    if (wasHolding != on && m_EnableAccelerate == on) {
        ChangeAccelerateAnim(on);
        PlaySpeedSound(on);
    }
}

void GameMapSceneManager::ChangeRvAccelerate(bool on)
{
    // Calling this again with the same state refreshes the display without a second sound.
    if (m_EnableRvAccelerate != on)
        PlaySpeedSound(on);
    m_EnableRvAccelerate = on;
    SetGrayAccelerate(on, true);
    AccelerateFactor = on ? GameConfig::Instance()->RvAccelerateFactor : 1;
    ChangeAccelerateAnim(on);
    GameManager* hud = GameManager::Instance;
    if (hud && hud->RvAccelerateBtn) {
        // Both parts of the button are looked up once and kept for later calls, as the countdown
        // and StepAccelerate use them too.
        if (!m_TimeText)
            if (Object* o = hud->RvAccelerateBtn->Find("TimeText"))
                m_TimeText = o->Get<ui::Text>();
        if (!m_AccelerateImg)
            if (Object* o = hud->RvAccelerateBtn->Find("Mask"))
                m_AccelerateImg = o->Get<ui::Image>();
        if (m_TimeText)
            m_TimeText->object().SetActive(on);
        if (m_AccelerateImg)
            m_AccelerateImg->object().SetActive(on);
        Show(hud->RvAccelerateBtn->Find("Text"), !on);
        if (auto* view = hud->RvAccelerateBtn->GetInChildren<VukCommButtonView>(true)) {
            // While the rewarded speed-up runs, its button neither takes clicks nor scales, so no
            // second offer starts from it.
            view->handleButtonClick = !on;
            view->handleScale = !on;
        }
    }
    if (VukCommButtonView* hold = HoldView())
        hold->handleScale = !on;
    // The share must be computed before it is copied to the image. The fill jumps to it here, and
    // StepAccelerate eases it from then on.
    UpdateRvAccelerateTime();
    if (m_AccelerateImg)
        m_AccelerateImg->SetFillAmount(m_RvAccelerateValue);
}

void GameMapSceneManager::UpdateRvAccelerateTime()
{
    // With 150 seconds left of 300 the text reads 02:30 and the share is 0.5. Past the end the
    // text stays at 00:00 and the share at 0; a saved total of 0 also gives 0 instead of a
    // division by zero.
    const int64_t left = (GameData::GetAccelerateDateTime() - GameData::NowTime()).Seconds();
    const int64_t shown = std::max<int64_t>(left, 0);
    if (m_TimeText)
        m_TimeText->SetText(Format("{0:D2}:{1:D2}", int(shown / 60 % 60), int(shown % 60)));
    const float total = GameSavedState::AccelerateSecond.Get();
    m_RvAccelerateValue = total > 0 ? std::clamp(float(left) / total, 0.0f, 1.0f) : 0;
}

void GameMapSceneManager::SetGrayAccelerate(bool gray, bool alsoRewarded)
{
    GameManager* hud = GameManager::Instance;
    if (!hud)
        return;
    Show(Child(hud->AccelerateBtn, "Image/Mask"), gray);
    // The image takes no raycasts while it is gray.
    if (Object* image = Child(hud->AccelerateBtn, "Image"))
        if (auto* picture = image->Get<ui::Image>())
            picture->raycastTarget = !gray;
    // A plain hold leaves the rewarded button's mask alone; only the rewarded speed-up changes it.
    if (alsoRewarded)
        Show(Child(hud->RvAccelerateBtn, "Mask"), gray);
}

void GameMapSceneManager::ChangeAccelerateAnim(bool start)
{
    GameManager* hud = GameManager::Instance;
    if (hud && hud->PointerAnim) {
        Transform& needle = hud->PointerAnim->transform();
        // A turn still under way is stopped first, so that two tweens never drive the needle at
        // once.
        tween::Kill(needle.object());
        // Euler Z comes back as 0..360; the turn's length goes by how far it reads from the target.
        const float z = needle.LocalEuler().z;
        // From rest to running takes (60 + 50) / 900, about 0.12 seconds. Back from -50, which
        // reads as 310, it takes (310 + 60) / 900, about 0.41 seconds.
        const float target = start ? NeedleRun : NeedleRest;
        // The wobble is off during the turn because it animates the same object. Only a start
        // switches it on again, after Init and once the needle has arrived.
        hud->PointerAnim->SetEnabled(false);
        auto turn = tween::LocalRotate(needle, {0, 0, target}, (std::abs(z) + std::abs(target)) / NeedleSpeed);
        if (start) {
            Ref<VukFramework::TransformAnim> wobble = hud->PointerAnim.Get();
            turn.OnComplete([wobble] {
                if (wobble) {
                    wobble->Init();
                    wobble->SetEnabled(true);
                }
            });
        }
    }
    if (hud && hud->AccelerateParticle) {
        if (start) {
            hud->AccelerateParticle->object().SetActive(true);
            hud->AccelerateParticle->Play();
        } else {
            hud->AccelerateParticle->Stop();
        }
    }
    if (!start && hud && hud->AccelerateEndParticle) {
        hud->AccelerateEndParticle->object().SetActive(true);
        hud->AccelerateEndParticle->Play();
    }
    if (AccelerateEffect) {
        AccelerateEffect->SetActive(start);
        for (auto* particles : AccelerateEffect->GetAllInChildren<ParticleSystem>(true))
            start ? particles->Play() : particles->Stop();
    }
}

void GameMapSceneManager::OnRvAccelerate()
{
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    if (!dialogs)
        return;
    // Nothing is granted until this popup closes. Its close state then decides the length, and
    // closing it without the video still earns the shorter one. The reference is tested because
    // the map may be gone by then.
    if (auto* second = dialogs->CreatePopup<GameAccelerateAddPopup>(AccelerateAddPopupPath)) {
        Ref<GameMapSceneManager> self = this;
        second->CloseStateAc = [self](int state) {
            if (self)
                self->GrantRvAccelerate(state);
        };
    }
}

void GameMapSceneManager::GrantRvAccelerate(int closeState)
{
    const bool both = closeState == GameAcceleratePopup::Watched;
    // Ten minutes for both videos, five for one. The end is counted from now and replaces an
    // earlier end instead of adding to it.
    const float seconds = both ? 600 : 300;
    GameSavedState::AccelerateSecond.Set(seconds);
    GameData::SetAccelerateDateTime(GameData::NowTime().AddSeconds(int64_t(seconds)));
    // A hold still running hands over to the rewarded speed-up, reporting its seconds.
    if (m_EnableAccelerate)
        ChangeNormalAccelerate(false);
    // The order matters: the hold must end before ChangeRvAccelerate, since ChangeNormalAccelerate
    // returns early once the rewarded flag is set, and the total and end time must be stored
    // before it reads them for the countdown.
    VukEvents::AccelerateAc.Raise(true, seconds);
    ChangeRvAccelerate(true);
    if (RestWorker)
        RestWorker->OnRestClick(false);
}

// ---- The rest-worker event ----

void GameMapSceneManager::UpdateRestWorker()
{
    // A rewarded speed-up pauses the event. RestTime is a point in time, so it can pass meanwhile,
    // and a worker may then be picked soon after the speed-up ends.
    if (float(GameData::Level.Get()) < GameConfig::Instance()->RestEventUnlockLevel || m_EnableRvAccelerate)
        return;
    if (!RestWorker) {
        // Zero means that no wait is set. A draw of 6 minutes at time 100 gives 100 + 360 = 460.
        if (RestTime <= 0) {
            RestTime = float(Time::Now()) + float(Random::Int(RestDelayMinutesMin, RestDelayMinutesMax) * 60);
            RestTimeCount = 0;
        }
        RestTimeCount += Time::Delta();
        if (RestTimeCount < 1)
            return;
        RestTimeCount = 0;
        const std::string savedArea = GameSavedState::RestWorkerArea.Get();
        const int savedIndex = GameSavedState::RestWorkerIndex.Get();
        // ResetRestWorker writes an empty area and index 0, which reads here as no saved worker. A
        // saved one skips the wait and is looked for once a second until his area has him.
        if (savedIndex <= 0 || savedArea.empty()) {
            if (Time::Now() < RestTime)
                return;
            // Cleared before the search, so a new wait is drawn next time if no worker qualifies.
            RestTime = 0;
            std::vector<GameRoleAcWorker*> candidates;
            for (const auto& area : GameBdAreas)
                if (area && RestCandidateArea(*area))
                    for (const auto& worker : area->RoleWorkers)
                        if (worker)
                            candidates.push_back(worker.Get());
            if (!candidates.empty())
                SetRestWorker(*candidates[size_t(Random::Index(int(candidates.size())))]);
        } else if (GameBdArea* area = FindArea(savedArea)) {
            for (const auto& worker : area->RoleWorkers)
                if (worker && worker->CreateIndex == savedIndex) {
                    RestWorker = worker.Get();
                    break;
                }
        }
        // The worker just chosen is first handled on the next frame.
        return;
    }
    // He sits down only from one of these states. In any other he is left to carry on, and the
    // check repeats next frame.
    switch (RestWorker->CurState) {
    case RoleState::RandomPoint:
    case RoleState::CreateAtStart:
    case RoleState::FindPoint:
        RestWorker->OnRest();
        ChangeWorkerEventBtn(true);
        break;
    default: break;
    }
}

void GameMapSceneManager::SetRestWorker(GameRoleAcWorker& worker)
{
    RestWorker = &worker;
    // Area id and index together let UpdateRestWorker find the same worker again after a restart.
    GameSavedState::RestWorkerArea.Set(worker.TargetArea ? worker.TargetArea->AreaId : "");
    GameSavedState::RestWorkerIndex.Set(worker.CreateIndex);
}

void GameMapSceneManager::ResetRestWorker()
{
    RestWorker.Reset();
    RestTimeCount = 0;
    GameSavedState::RestWorkerArea.Set("");
    GameSavedState::RestWorkerIndex.Set(0);
    ChangeWorkerEventBtn(false);
    if (CameraPinch) {
        Ref<VukFramework::GameCameraPinch> pinch = CameraPinch;
        // Eases from the present zoom, so it also works when the player has pinched since. The
        // camera's position stays where it is.
        tween::Value(CameraPinch->object(), CameraPinch->Zoom(), DefaultZoom, CameraMoveTime, [pinch](float z) {
            if (pinch)
                pinch->ForceSetZoom(z);
        });
    }
}

void GameMapSceneManager::ChangeWorkerEventBtn(bool shown)
{
    if (shown && GameSavedState::MapEventFtueStep.Get() <= MapHooks::WorkerEventTutorialDone)
        MapHooks::StartFunctionTutorial(MapHooks::WorkerEventTutorial);
    GameManager* hud = GameManager::Instance;
    if (!hud || !hud->WorkerEventBtn)
        return;
    hud->WorkerEventBtn->SetActive(shown);
    if (auto* bounce = hud->WorkerEventBtn->GetInChildren<VukFramework::TransformAnim>(true))
        bounce->SetEnabled(shown);
}

void GameMapSceneManager::MoveCameraToRestWorker()
{
    if (HandTipController::Instance) {
        HandTipController::Instance->StopHandTip();
        HandTipController::ShowEventHand.Set(HandTipController::ShowEventHand.Get() + 1);
    }
    if (!RestWorker || !CameraDrag)
        return;
    Transform& rig = CameraDrag->transform();
    const glm::vec3 at = RestWorker->transform().Position();
    Object* parent = rig.object().Parent();
    // LocalMove works in the space of the rig's parent, so the worker's world position is
    // converted first; without a parent the two are the same.
    const glm::vec3 local = parent ? parent->transform().InverseTransformPoint(at) : at;
    tween::LocalMove(rig, local, CameraMoveTime);
    if (CameraPinch) {
        Ref<VukFramework::GameCameraPinch> pinch = CameraPinch;
        tween::Value(CameraPinch->object(), CameraPinch->Zoom(), WorkerZoom, CameraMoveTime, [pinch](float z) {
            if (pinch)
                pinch->ForceSetZoom(z);
        });
    }
}
