#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha)
{
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::AlphaAt(const Object& object)
{
    float alpha = 1;
    for (const Object* o = &object; o; o = o->Parent())
        for (CanvasGroup* g : o->GetAll<CanvasGroup>())
            if (g->Enabled())
                alpha *= g->alpha_;
    return alpha;
}

bool CanvasGroup::InteractableAt(const Object& object)
{
    for (const Object* o = &object; o; o = o->Parent())
        for (CanvasGroup* g : o->GetAll<CanvasGroup>())
            if (g->Enabled() && !g->interactable)
                return false;
    return true;
}

} // namespace engine::ui
