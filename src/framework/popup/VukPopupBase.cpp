/*
 * Runs a popup's life as a chain of delayed steps guarded by state_. The first frame applies the
 * sorting order, starts the show animation and, after animTime, marks the popup shown; ClosePopup
 * starts the hide animation and DestroyPopup follows after the same wait. Separately, ChangeCanvas
 * hides the display around the popup, with hudCovers_ shared by all popups so that one closing
 * does not reveal what another still covers.
 */
#include "framework/popup/VukPopupBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/VukEvents.h"
#include "framework/layer/UiRegion.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/popup/VukDialogManager.h"

#include <algorithm>

namespace VukFramework {

namespace {
constexpr float HudFadeTime = 0.1f;
// The top bars stay this far above the newest popup while it is open.
constexpr int TopBarLift = 10;
// ChangeCanvas level states.
constexpr int LevelShowTask = 2;
constexpr int LevelFadeA = -1, LevelFadeB = 1;

void FillParent(engine::Object& object)
{
    if (auto* rect = object.Get<engine::ui::RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
}
} // namespace

void VukPopupBase::OnCreate()
{
    // A longer animTime set beforehand is kept. Starting from 0, alpha and scale at 0.2 and a move
    // of 0.5 give 0.5, while a disabled move adds nothing.
    if (useAlpha)
        animTime = std::max(animTime, alphaTime);
    if (useScale)
        animTime = std::max(animTime, scaleTime);
    if (useMove)
        animTime = std::max(animTime, moveTime);
    ProcessAwake();
}

void VukPopupBase::OnStart()
{
    // SortOrder is read here and not at creation because the dialog manager sets it after
    // instantiating the object.
    if (SelfCanvas) {
        SelfCanvas->SetOverrideSorting(true);
        SelfCanvas->sortingOrder = SortOrder;
    }
    FillParent(object());
    VukEvents::popupForceCloseAc.Add(this, &VukPopupBase::RemovePopupEvent);
    // Set before ProcessStart, whose delayed step moves on to Shown only from Showing.
    state_ = PopupState::Showing;
    ProcessStart();
}

void VukPopupBase::OnDestroy()
{
    if (liftsTopBars_)
        LowerTopBars();
    state_ = PopupState::Destroyed;
    // Also reaches listeners when the object is destroyed without DestroyPopup; after DestroyPopup
    // it is a second raise for whoever is still subscribed.
    popupDestroyEvent.Raise(this);
    VukEvents::popupForceCloseAc.Remove(this, &VukPopupBase::RemovePopupEvent);
}

void VukPopupBase::ProcessStart()
{
    VukEvents::popupCreatedEvent.Raise(popupKey);
    ShowPopAnim();
    engine::tween::Delay(*this, animTime, [this] {
        // The state changes first, so a listener to the shown events can already close the popup.
        if (state_ == PopupState::Showing)
            state_ = PopupState::Shown;
        ProcessShowFinished();
    });
}

void VukPopupBase::ProcessShowFinished()
{
    handleBackEvent = true;
    if (scaleParent)
        scaleParent->blocksRaycasts = true;
    VukEvents::popupShowedEvent.Raise(popupKey);
    popupShowedEvent.Raise(this);
}

void VukPopupBase::ClosePopup()
{
    if (state_ != PopupState::Shown)
        return;
    // Set before the close steps, so a ClosePopup call from a listener to the close event is
    // dropped.
    state_ = PopupState::Closing;
    ProcessClose();
}

void VukPopupBase::ProcessClose()
{
    // The dialog manager drops the popup from its list here, before the hide animation, so it no
    // longer counts towards the next sorting order.
    popupCloseEvent.Raise(this);
    VukEvents::popupClosedEvent.Raise(popupKey);
    if (scaleParent)
        scaleParent->blocksRaycasts = false;
    handleBackEvent = false;
    HidePopAnim();
    engine::tween::Delay(*this, animTime, [this] { DestroyPopup(); });
}

void VukPopupBase::ForceClosePopup()
{
    if (handleBackEvent)
        ClosePopup();
}

void VukPopupBase::RemovePopupEvent()
{
    // Unlike ForceClosePopup this does not look at handleBackEvent; the decision is left to
    // ClosePopup.
    ClosePopup();
}

bool VukPopupBase::ProcessBackKeyEvent()
{
    if (handleBackEvent)
        ClosePopup();
    // Consumed even while animating, so the key does not fall through to the listeners behind.
    return true;
}

void VukPopupBase::ClickChildBtn(const std::string& /*name*/) {}

void VukPopupBase::SetCovered(bool covered)
{
    if (covered == covered_)
        return;
    covered_ = covered;
    // The panel goes and the dimmer stays, so that the view stays dimmed while the popup above fades out. The cover
    // is a group of its own beside the panel's, which the show and hide animate.
    if (!cover_) {
        engine::Object& panel = scaleParent ? scaleParent->object() : object();
        cover_ = &panel.Add<engine::ui::CanvasGroup>();
    }
    cover_->SetAlpha(covered ? 0 : 1);
    cover_->interactable = cover_->blocksRaycasts = !covered;
}

void VukPopupBase::DestroyPopup()
{
    CleanAssets();
    object().Destroy();
    // The fields are still used after Destroy, which therefore must not free the component before
    // this method returns.
    popupDestroyEvent.Raise(this);
    VukEvents::popupDestroyedEvent.Raise(popupKey);
}

void VukPopupBase::ShowPopAnim()
{
    if (bgCanvas)
        bgCanvas->SetAlpha(1);
    if (!scaleParent)
        return;
    scaleParent->blocksRaycasts = false;
    engine::Transform& panel = scaleParent->transform();
    if (useAlpha) {
        scaleParent->SetAlpha(0);
        engine::tween::Fade(*scaleParent, 1, alphaTime).SetEase(alphaShowType);
    }
    if (useScale) {
        panel.SetLocalScale(0);
        engine::tween::Scale(panel, 1, scaleTime).SetEase(scaleShowType);
    }
    if (useMove) {
        // The resting height is the target: at y 0 with MoveY 300 the panel starts at 300 and
        // moves to 0.
        const float y = panel.LocalPosition().y;
        glm::vec3 p = panel.LocalPosition();
        panel.SetLocalPosition({p.x, y + MoveY, p.z});
        engine::tween::LocalMoveY(panel, y, moveTime).SetEase(moveShowType);
    }
}

void VukPopupBase::HidePopAnim()
{
    if (bgCanvas)
        bgCanvas->SetAlpha(0);
    if (!scaleParent)
        return;
    engine::Transform& panel = scaleParent->transform();
    if (useAlpha)
        engine::tween::Fade(*scaleParent, 0, alphaTime).SetEase(alphaHideType);
    if (useScale)
        engine::tween::Scale(panel, 0, scaleTime).SetEase(scaleHideType);
    if (useMove)
        engine::tween::LocalMoveY(panel, panel.LocalPosition().y + MoveY, moveTime).SetEase(moveHideType);
}

void VukPopupBase::ChangeCanvas(bool enabled, bool canAnimate, int showType, int levelState)
{
    // For example, with two popups covering the display, the first to show it again only drops
    // hudCovers_ from 2 to 1; the second finds 1 and fades the display in.
    if (enabled) {
        // The display comes back only once no other open popup keeps it hidden (a shop closed over the staff
        // popup); the top bars go down only the step this popup lifted them.
        if (liftsTopBars_ && hudCovers_ > 1) {
            LowerTopBars();
            return;
        }
        if (!liftsTopBars_ && hudCovers_ > 0)
            return;
        FadeHud(true, canAnimate, showType, levelState);
        if (liftsTopBars_)
            LowerTopBars();
        return;
    }
    FadeHud(false, canAnimate, showType, levelState);
    if (!liftsTopBars_) {
        // Counted once per popup however often it hides the display, so one LowerTopBars balances
        // it.
        liftsTopBars_ = true;
        ++hudCovers_;
        // At CurSortOrder 140 the bars stand at 150, under the next popup's 160.
        const int lift =
            VukDialogManager::Instance ? VukDialogManager::Instance->CurSortOrder + TopBarLift : TopBarLift;
        VukUiLayer::SetAsTopLayerByGroup(UiRegion::TopBar, lift);
        VukUiLayer::SetAsTopLayerByGroup(UiRegion::TopLeft, lift);
    }
}

void VukPopupBase::LowerTopBars()
{
    liftsTopBars_ = false;
    hudCovers_ = std::max(0, hudCovers_ - 1);
    VukUiLayer::SetAsLowLayerByGroup(UiRegion::TopBar);
    VukUiLayer::SetAsLowLayerByGroup(UiRegion::TopLeft);
}

void VukPopupBase::FadeHud(bool enabled, bool canAnimate, int showType, int levelState)
{
    const float t = canAnimate ? HudFadeTime : 0;
    const auto& list = showType == 1 ? UiRegion::PopupHideCanvasList : UiRegion::PopupHideCanvasList2;
    VukEvents::SetListCanvasAlphaAc.Raise(list, enabled, enabled ? 1.0f : 0.0f, t);
    // In the rental scene the top centre bar slides in while a popup is open.
    if (CurrentScene() == SceneId::CarRental)
        VukEvents::MoveCanvasAc.Raise(UiRegion::TopCenterBar, !enabled, 0);

    if (levelState == LevelShowTask) {
        VukEvents::SetCanvasAlphaAc.Raise(UiRegion::Task, true, 1, 0);
        return;
    }
    if (levelState != LevelFadeA && levelState != LevelFadeB)
        return;
    engine::ui::CanvasGroup* level = LevelDisplayGroup();
    if (!level)
        return;
    engine::tween::Kill(*level);
    if (enabled) {
        // Taps return only when the fade is complete; the group may be gone by then, hence the
        // Ref.
        engine::tween::Fade(*level, 1, t).OnComplete([ref = engine::Ref<engine::ui::CanvasGroup>(level)] {
            if (ref)
                ref->blocksRaycasts = true;
        });
    } else {
        level->blocksRaycasts = false;
        engine::tween::Fade(*level, 0, t);
    }
}

} // namespace VukFramework
