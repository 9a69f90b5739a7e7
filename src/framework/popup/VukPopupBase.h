#pragma once
// The base of every popup: it takes the sorting order the dialog manager gave it, animates its panel in and out,
// and announces each step of its life on the hub by its popupKey. Derived popups override the Process hooks and
// ClickChildBtn, calling the base first.
//
// A popup moves through created -> showing -> shown -> closing -> destroyed. Close requests count only while it is
// shown: one that comes while it is still animating in, or after closing has begun, is dropped by ClosePopup
// before any derived close step runs, so those steps run exactly once. handleBackEvent only decides whether the
// back key and a forced close reach it; a popup may clear it while shown and still close by its own button.

#include "engine/core/Ease.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/SceneId.h"
#include "framework/popup/IBackEventLister.h"
#include "framework/popup/VukPopQue.h"

#include <functional>
#include <memory>
#include <string>

namespace VukFramework {

enum class PopupState { Created, Showing, Shown, Closing, Destroyed };

class VukPopupBase : public engine::Component, public IBackEventLister {
public:
    // The popup's own events, each given the popup.
    engine::Event<VukPopupBase*> popupShowedEvent, popupCloseEvent, popupDestroyEvent;
    // Sent with the hub's popup events; listeners compare it with template names.
    std::string popupKey;
    // The queue entry the popup was opened from, when it was.
    std::shared_ptr<VukPopQue> PopQue;
    engine::Ref<engine::ui::Canvas> SelfCanvas;
    int SortOrder = 0;
    // The dimmer: opaque at once when showing starts, clear at once when hiding starts.
    engine::Ref<engine::ui::CanvasGroup> bgCanvas;
    // The animated panel; it takes taps only while the popup is shown.
    engine::Ref<engine::ui::CanvasGroup> scaleParent;

    bool useAlpha = true;
    float alphaTime = 0.2f;
    engine::Ease alphaShowType = engine::Ease::OutQuad, alphaHideType = engine::Ease::OutQuad;
    bool useScale = true;
    float scaleTime = 0.2f;
    engine::Ease scaleShowType = engine::Ease::OutBack, scaleHideType = engine::Ease::InBack;
    bool useMove = false;
    float moveTime = 0.2f;
    float MoveY = 300;
    engine::Ease moveShowType = engine::Ease::OutBack, moveHideType = engine::Ease::InBack;
    // Raised at creation to the longest enabled animation; showing and hiding wait this long.
    float animTime = 0;
    // Whether the back key and a forced close may close it; set when the show ends, cleared when closing starts.
    bool handleBackEvent = false;

    PopupState State() const { return state_; }

    // A popup under a newer one keeps its dimmer but not its panel, and takes no taps, so that only the topmost
    // popup shows with its close button; the dialog manager covers and uncovers it.
    void SetCovered(bool covered);
    bool Covered() const { return covered_; }

    // Closes the popup when it is shown; otherwise the request is dropped here. A popup that must refuse to close
    // for a while (a sequence under way) overrides it.
    virtual void ClosePopup();

    bool ProcessBackKeyEvent() override;
    virtual void ForceClosePopup();
    // Cleans up and destroys the popup's object; runs once the hide animation is over.
    virtual void DestroyPopup();
    virtual void ShowPopAnim();
    virtual void HidePopAnim();
    // Answers the hub's popupForceCloseAc.
    virtual void RemovePopupEvent();
    // The popup's own buttons report their names here.
    virtual void ClickChildBtn(const std::string& name);

    // Hides (enabled false) or shows again (true) the heads-up display around this popup, and lifts the top bars
    // above it while it covers the display. A popup lowers only what it lifted, once, and a popup destroyed
    // while lifting them lowers them then.
    void ChangeCanvas(bool enabled, bool canAnimate, int showType, int levelState);
    // The fades alone: show type 1 takes the region list with "TopLeft_BuyCarShow", any other the one without.
    // Level state 2 shows the task region at once; -1 and 1 fade the level display with the rest.
    static void FadeHud(bool enabled, bool canAnimate, int showType, int levelState);
    // Whether an open popup keeps the display hidden.
    static bool HudCovered() { return hudCovers_ > 0; }

    // Hooks to later parts of the game, connected by the app; by default there is no level display and no scene.
    static inline std::function<engine::ui::CanvasGroup*()> LevelDisplayGroup = [] { return nullptr; };
    static inline std::function<SceneId()> CurrentScene = [] { return SceneId::Init; };

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Set-up at creation, before the opener sets any field.
    virtual void ProcessAwake() {}
    // The first frame: the fields set by the opener are in place.
    virtual void ProcessStart();
    virtual void ProcessShowFinished();
    // The close steps, reached only through ClosePopup while the popup is shown.
    virtual void ProcessClose();
    // Runs before the object is destroyed.
    virtual void CleanAssets() {}

private:
    void LowerTopBars();

    PopupState state_ = PopupState::Created;
    bool liftsTopBars_ = false;
    bool covered_ = false;
    engine::Ref<engine::ui::CanvasGroup> cover_;
    // Popups that have hidden the display and not shown it again.
    static inline int hudCovers_ = 0;
};

} // namespace VukFramework
