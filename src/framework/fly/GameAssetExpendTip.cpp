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
    return (value > 0 ? "+" : "-") + VukKeys::GetStringStr(std::abs(value), Decimals);
}

GameAssetExpendTip* GameAssetExpendTip::Show(glm::vec3 position, const std::string& asset, float value)
{
    engine::Object* root = FlyEffects::Root();
    engine::Object* made = root ? engine::Resources::Instantiate(TemplatePath, root) : nullptr;
    auto* tip = made ? made->Get<GameAssetExpendTip>() : nullptr;
    if (!tip)
        return nullptr;
    made->transform().SetPosition(position);
    if (auto* image = made->GetInChildren<engine::ui::Image>(true))
        image->SetSprite(engine::Library<engine::ui::Sprite>::Get(FlyEffects::AssetIcon(asset)));
    if (auto* label = made->GetInChildren<engine::ui::Text>(true))
        label->SetText(TipText(value));
    tip->Play();
    return tip;
}

void GameAssetExpendTip::Play()
{
    auto* group = object().GetInChildren<engine::ui::CanvasGroup>(true);
    if (!group) {
        object().Destroy();
        return;
    }
    group->SetAlpha(0);
    engine::tween::Fade(*group, 1, FadeSeconds);
    engine::Ref<engine::ui::CanvasGroup> fading = group;
    engine::tween::LocalMoveY(transform(), transform().LocalPosition().y + Rise, FadeSeconds).OnComplete([fading] {
        if (!fading)
            return;
        engine::tween::Fade(*fading, 0, FadeSeconds).OnComplete([fading] {
            if (fading)
                fading->object().Destroy();
        });
    });
}

} // namespace VukFramework
