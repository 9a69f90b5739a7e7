/*
 * Draws one pip by comparing its sibling index with the stored energy and its unlocked cap.
 * InitUis has to run first, because UpdateState depends on the key and the index set there.
 */
#include "framework/bar/VukPowerItem.h"

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "framework/keys/VukKeys.h"

namespace VukFramework {

void VukPowerItem::InitUis(const std::string& energy)
{
    PowerName = energy;
    if (!FillImage)
        if (engine::Object* fill = object().Find(FillImageName))
            FillImage = fill->Get<engine::ui::Image>();
    if (!SelfAnim)
        SelfAnim = object().Get<engine::Animator>();
    SelfIndex = object().SiblingIndex();
    UpdateState();
}

void VukPowerItem::UpdateState()
{
    const int cap = VukKeys::GetPowerCurUnlock(PowerName);
    const int p = VukKeys::GetPower(PowerName);
    // With a cap of 5 and an energy of 3, pips 0 to 2 are full, pip 3 animates and pip 4 is empty.
    object().SetActive(SelfIndex < cap);
    if (SelfAnim)
        SelfAnim->SetEnabled(SelfIndex == p);
    // The refilling pip keeps the fill that the bar's regeneration check gives it.
    if (FillImage && SelfIndex != p)
        FillImage->SetFillAmount(SelfIndex < p ? 1.0f : 0.0f);
}

} // namespace VukFramework
