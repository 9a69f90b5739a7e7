/*
 * Turns hub events into fades and slides of one display region. The four handlers test whether an
 * event names this region, then pass it to Fade or Slide, so the single-name and list events share
 * the same code. Fades are tweens on SelfCanvas and slides are tweens on MoveRoot. Both drive the
 * group's blocksRaycasts flag: it is cleared at the start of a hide and set again only when a show
 * completes.
 */
#include "framework/layer/VukCanvasGroup.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "framework/VukEvents.h"
#include "framework/layer/UiRegion.h"

#include <algorithm>

namespace VukFramework {

using engine::Ref;
using engine::ui::CanvasGroup;

void VukCanvasGroup::OnCreate()
{
    if (!SelfCanvas)
        SelfCanvas = object().Get<CanvasGroup>();
    if (!MoveRoot)
        MoveRoot = &object();
    VukEvents::SetCanvasAlphaAc.Add(this, &VukCanvasGroup::OnAlpha);
    VukEvents::SetListCanvasAlphaAc.Add(this, &VukCanvasGroup::OnListAlpha);
    VukEvents::MoveCanvasAc.Add(this, &VukCanvasGroup::OnMove);
    VukEvents::MoveListCanvasAc.Add(this, &VukCanvasGroup::OnListMove);
}

// Mirrors the subscriptions in OnCreate one for one. A handler added there needs its removal here,
// or the hub keeps an entry for a component that is gone.
void VukCanvasGroup::OnDestroy()
{
    VukEvents::SetCanvasAlphaAc.Remove(this, &VukCanvasGroup::OnAlpha);
    VukEvents::SetListCanvasAlphaAc.Remove(this, &VukCanvasGroup::OnListAlpha);
    VukEvents::MoveCanvasAc.Remove(this, &VukCanvasGroup::OnMove);
    VukEvents::MoveListCanvasAc.Remove(this, &VukCanvasGroup::OnListMove);
}

bool VukCanvasGroup::Addressed(const std::string& name) const
{
    return name == SelfName || name == UiRegion::AllCanvas;
}

bool VukCanvasGroup::Addressed(const std::vector<std::string>& names) const
{
    // Only an exact SelfName matches here; UiRegion::AllCanvas has its special meaning in the
    // single-name form alone.
    return std::find(names.begin(), names.end(), SelfName) != names.end();
}

void VukCanvasGroup::OnAlpha(const std::string& name, bool raycast, float alpha, float seconds)
{
    if (Addressed(name))
        Fade(raycast, alpha, seconds);
}

void VukCanvasGroup::OnListAlpha(const std::vector<std::string>& names, bool raycast, float alpha, float seconds)
{
    if (Addressed(names))
        Fade(raycast, alpha, seconds);
}

void VukCanvasGroup::OnMove(const std::string& name, bool show, float seconds)
{
    if (Addressed(name))
        Slide(show, seconds);
}

void VukCanvasGroup::OnListMove(const std::vector<std::string>& names, bool show, float seconds)
{
    if (Addressed(names))
        Slide(show, seconds);
}

void VukCanvasGroup::Fade(bool raycast, float alpha, float seconds)
{
    if (!SelfCanvas)
        return;
    // Only an earlier fade goes: a slide under way (the map's bars coming in as a popup opens) runs on.
    engine::tween::Kill(*SelfCanvas);
    // Input stops before the fade begins, so a region on its way out takes no more touches.
    if (!raycast)
        SelfCanvas->blocksRaycasts = false;
    auto tween = engine::tween::Fade(*SelfCanvas, alpha, seconds);
    // The tween can outlast the group, so the callback holds a Ref and tests it before use.
    if (raycast)
        tween.OnComplete([group = Ref<CanvasGroup>(SelfCanvas)] {
            if (group)
                group->blocksRaycasts = true;
        });
}

void VukCanvasGroup::Slide(bool show, float seconds)
{
    if (!MoveRoot)
        return;
    engine::tween::Kill(*MoveRoot);
    if (!show && SelfCanvas)
        SelfCanvas->blocksRaycasts = false;
    const glm::vec3 to = show ? ShowPos : HidePos;
    // The layout places an interface rectangle by its anchored position every frame, so that is what slides.
    auto tween = [&] {
        // The slide starts from the current position, so one that replaces a half-finished slide
        // carries on without a jump. For a rectangle only x and y count: a ShowPos of (0, -80, 5)
        // ends at (0, -80).
        if (auto* rect = MoveRoot->Get<engine::ui::RectTransform>()) {
            engine::Ref<engine::ui::RectTransform> target = rect;
            return engine::tween::Value(*MoveRoot, glm::vec3(rect->AnchoredPosition(), 0), to, seconds,
                                        [target](glm::vec3 p) {
                                            if (target)
                                                target->SetAnchoredPosition(glm::vec2(p));
                                        });
        }
        return engine::tween::LocalMove(MoveRoot->transform(), to, seconds);
    }();
    tween.SetEase(show ? ShowEase : HideEase);
    if (show)
        tween.OnComplete([group = Ref<CanvasGroup>(SelfCanvas)] {
            if (group)
                group->blocksRaycasts = true;
        });
}

} // namespace VukFramework
