/*
 * Shows a signed amount beside a currency icon, rising as it fades in and then fading out where it
 * stops. Show creates the tip under the popup root, fills the references the template left empty,
 * sets picture and text, and then calls Play. Play chains the tweens, and the last one destroys
 * the object, so a returned pointer is good only for that short time.
 */
#include "framework/fly/GameAssetExpendTip.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/fly/FlyEffects.h"
#include "framework/keys/VukKeys.h"

#include <cmath>

namespace VukFramework {

std::string GameAssetExpendTip::TipText(float value)
{
    // The sign is written by hand and the amount made positive, so -120 does not get a second
    // minus.
    return (value > 0 ? "+" : "-") + VukKeys::GetStringStr(std::abs(value), Decimals);
}

GameAssetExpendTip* GameAssetExpendTip::Show(glm::vec3 position, const std::string& asset, float value)
{
    engine::Object* root = FlyEffects::Root();
    engine::Object* made = root ? engine::Resources::Instantiate(TemplatePath, root) : nullptr;
    auto* tip = made ? made->Get<GameAssetExpendTip>() : nullptr;
    if (!tip)
        return nullptr;
    FlyEffects::PlaceWorld(*made, position);
    if (!tip->Icon)
        tip->Icon = made->GetInChildren<engine::ui::Image>(true);
    if (!tip->Label)
        tip->Label = made->GetInChildren<engine::ui::Text>(true);
    if (!tip->Group)
        tip->Group = made->GetInChildren<engine::ui::CanvasGroup>(true);
    if (tip->Icon)
        tip->Icon->SetSprite(engine::Library<engine::ui::Sprite>::Get(FlyEffects::AssetIcon(asset)));
    if (tip->Label)
        tip->Label->SetText(TipText(value));
    tip->Play();
    return tip;
}

void GameAssetExpendTip::Play()
{
    engine::ui::CanvasGroup* group = Group.Get();
    // Without a group there is nothing to fade and no tween to end the tip, so it is removed at
    // once.
    if (!group) {
        object().Destroy();
        return;
    }
    group->SetAlpha(0);
    engine::tween::Fade(*group, 1, FadeSeconds);
    // The callbacks run later, when the group may already be gone, so they hold a reference and
    // test it before use.
    engine::Ref<engine::ui::CanvasGroup> fading = group;
    FlyEffects::MoveTo(object(), transform().LocalPosition() + glm::vec3(0, Rise, 0), false, FadeSeconds)
        .OnComplete([fading] {
            if (!fading)
                return;
            // Starts when the rise ends, so the tip lasts about 0.2 + 0.2 = 0.4 seconds.
            engine::tween::Fade(*fading, 0, FadeSeconds).OnComplete([fading] {
                if (fading)
                    fading->object().Destroy();
            });
        });
}

} // namespace VukFramework
