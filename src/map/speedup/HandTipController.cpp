/*
 * Shows a pointing hand over a button when the map has been quiet for a while. Update counts idle
 * time and, at each full delay, either lets CheckHandTip choose a target or hides the hand.
 * ShowUIHand sets target and finger, ShowHandTips places the hand and starts its timer, and
 * StopHandTip undoes it all. CanShowHandTip is true while a hint is up and keeps CheckHandTip from
 * starting another.
 */
#include "map/speedup/HandTipController.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/SceneController.h"
#include "framework/SceneId.h"
#include "framework/VukEvents.h"
#include "framework/fly/FlyEffects.h"
#include "framework/popup/VukDialogManager.h"

using namespace engine;
using VukFramework::VukEvents;

namespace {
// Where the hand's finger sits from the target, and its note under it.
constexpr glm::vec3 EventFinger{60, -120, 0}, TaskFinger{70, -100, 0}, EventNote{60, -280, 0};

bool MapIsCurrent()
{
    return SceneController::CurSceneId == VukFramework::SceneId::Map;
}
} // namespace

void HandTipController::OnCreate()
{
    if (Instance && Instance != this) {
        object().Destroy();
        return;
    }
    Instance = this;
}

void HandTipController::OnStart()
{
    // A duplicate on its way out must neither create a second hand nor subscribe.
    if (Instance != this)
        return;
    if (!HandTip)
        if (auto* dialogs = VukFramework::VukDialogManager::Instance; dialogs && dialogs->uiParent)
            if (Object* hand = Resources::Instantiate(HandTemplate, dialogs->uiParent.Get())) {
                hand->transform().SetLocalScale(glm::vec3(HandScale));
                HandTip = hand;
            }
    if (HandTip)
        HandTip->SetActive(false);
    VukEvents::popupCreatedEvent.Add(this, &HandTipController::OnPopupCreated);
    subscribed_ = true;
}

void HandTipController::OnDestroy()
{
    // A duplicate never subscribed, so it has nothing to remove, and below it must not clear the
    // pointer to the real instance.
    if (subscribed_)
        VukEvents::popupCreatedEvent.Remove(this, &HandTipController::OnPopupCreated);
    if (Instance == this)
        Instance = nullptr;
}

void HandTipController::OnPopupCreated(const std::string&)
{
    StopHandTip();
}

Object* HandTipController::HandText() const
{
    return HandTip ? HandTip->Find("Text") : nullptr;
}

void HandTipController::Update()
{
    m_IdleCount += Time::Delta();
    if (m_IdleCount < float(ShowTaskHandDelay))
        return;
    m_IdleCount = 0;
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    // Looked at only when the delay runs out, so a hint can outlast the quiet for a moment; a new
    // popup hides it at once through its event.
    const bool quiet = !GameManagerHooks::TutorialRunning() && SceneController::EnableAutoPop && MapIsCurrent() &&
                       !(dialogs && dialogs->hasPopup());
    if (quiet)
        CheckHandTip();
    else
        StopHandTip();
}

void HandTipController::CheckHandTip()
{
    if (CanShowHandTip)
        return;
    GameManager* hud = GameManager::Instance;
    const bool eventShown = hud && hud->WorkerEventBtn && hud->WorkerEventBtn->ActiveInHierarchy();
    // The event button goes before the task button. The saved count grows with taps, not with
    // showings, so the hint returns until the button was tapped twice.
    if (eventShown && ShowEventHand.Get() < EventHandTimes) {
        ShowUIHand(EventHand, HintSeconds);
        if (Object* note = HandText()) {
            // Done after ShowUIHand, since that passes through StopHandTip, which may switch the
            // note off.
            VukFramework::FlyEffects::PlaceLocal(*note, EventNote);
            note->SetActive(true);
        }
    } else if (RewardTaskFinish() && ShowTaskHand.Get() <= 0) {
        ShowUIHand(TaskHand, HintSeconds);
    }
}

void HandTipController::ShowUIHand(int state, float hideDelay)
{
    TargetUi.Reset();
    if (!MapIsCurrent())
        return;
    Object* finger = HandTip && HandTip->ChildCount() > 0 ? &HandTip->Child(0) : nullptr;
    if (state == TaskHand) {
        TargetUi = TaskShake();
        if (finger)
            VukFramework::FlyEffects::PlaceLocal(*finger, TaskFinger);
    } else if (state == EventHand) {
        if (GameManager::Instance)
            TargetUi = GameManager::Instance->WorkerEventBtn;
        if (finger)
            VukFramework::FlyEffects::PlaceLocal(*finger, EventFinger);
    } else {
        // An unknown state shows nothing and leaves the target empty.
        return;
    }
    ShowHandTips(hideDelay);
}

void HandTipController::ShowHandTips(float hideDelay)
{
    if (!MapIsCurrent())
        return;
    // Ends the timer of an earlier hint, which would otherwise hide this one too soon.
    StopHandTip();
    if (!HandTip)
        return;
    // The target may sit under another parent, so its world position is turned into the local
    // space of the hand's parent.
    if (TargetUi)
        if (Object* parent = HandTip->Parent())
            VukFramework::FlyEffects::PlaceLocal(
                *HandTip, parent->transform().InverseTransformPoint(TargetUi->transform().Position()));
    CanShowHandTip = true;
    HandTip->SetActive(true);
    // The timer belongs to the hand, which can outlive this controller; the reference reads as
    // empty then.
    Ref<HandTipController> self = this;
    tween::Delay(*HandTip, hideDelay, [self] {
        if (!self)
            return;
        self->TargetUi.Reset();
        self->StopHandTip();
    });
}

void HandTipController::StopHandTip()
{
    // Reset even when no hand is up, so each popup that opens also puts off the next hint.
    m_IdleCount = 0;
    if (!HandTip || !HandTip->ActiveSelf())
        return;
    tween::Kill(*HandTip);
    HandTip->SetActive(false);
    if (Object* note = HandText())
        note->SetActive(false);
    CanShowHandTip = false;
}

void HandTipController::SetParent(Transform& parent)
{
    if (!HandTip)
        return;
    HandTip->SetParent(&parent.object(), true);
    HandTip->transform().SetLocalScale(glm::vec3(1));
}
