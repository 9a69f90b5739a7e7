/*
 * Clamps and stores a group's alpha, and answers for a single object by climbing its parents and
 * combining the enabled groups found on the way.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha)
{
    // Compared after clamping, so setting 1.5 on a group already at 1 marks nothing for redrawing.
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    if (clamped == alpha_)
        return;
    alpha_ = clamped;
    MarkDrawChanged();
}

float CanvasGroup::AlphaAt(const Object& object)
{
    float alpha = 1;
    for (const Object* o = &object; o; o = o->Parent())
        o->ForEach<CanvasGroup>([&](const CanvasGroup& g) {
            if (g.Enabled())
                alpha *= g.alpha_;
        });
    return alpha;
}

bool CanvasGroup::InteractableAt(const Object& object)
{
    bool interactable = true;
    for (const Object* o = &object; o && interactable; o = o->Parent())
        o->ForEach<CanvasGroup>(
            [&](const CanvasGroup& g) { interactable = interactable && !(g.Enabled() && !g.interactable); });
    return interactable;
}

} // namespace engine::ui
