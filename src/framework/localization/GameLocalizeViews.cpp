/*
 * Puts localized text, sprites or materials on objects, and shows or hides objects by language.
 * GameLocalizeView sets the timing: it localizes on the first enable and subscribes on start to
 * later language changes. The OnLocalize methods look up a key and pass the result to SetValue.
 * GameActiveByLocalization decides once, on start, and does not follow later changes.
 */
#include "framework/localization/GameLocalizeViews.h"

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

namespace VukFramework {

void GameLocalizeView::OnEnable()
{
    if (!mLocalized) {
        mLocalized = true;
        OnLocalize();
    }
}

void GameLocalizeView::OnStart()
{
    mStarted = true;
    VukEvents::UpdateLocalizeAc.Add(this, &GameLocalizeView::OnLocalize);
}

void GameLocalizeView::OnDestroy()
{
    VukEvents::UpdateLocalizeAc.RemoveAllOf(this);
}

void GameUILocalizeView::OnLocalize()
{
    std::string lookup = key;
    // A suffix is drawn afresh each time: key "tip" with "_a" and "_b" looks up "tip_a" or
    // "tip_b".
    if (!PosStrs.empty())
        lookup = key + PosStrs[size_t(engine::Random::Index(int(PosStrs.size())))];
    auto* label = object().Get<engine::ui::Text>();
    if (lookup.empty() && label) {
        // The label's first text is kept as the key, because SetValue overwrites it and a later
        // language change would otherwise look up the translation.
        key = label->GetText();
        lookup = key;
    }
    if (!lookup.empty())
        SetValue(GameLocalization::Get(lookup));
}

void GameUILocalizeView::SetValue(const std::string& value)
{
    if (value.empty())
        return;
    if (auto* label = object().Get<engine::ui::Text>())
        label->SetText(value);
    if (auto* image = object().Get<engine::ui::Image>()) {
        // For an image, the localized value is the name of a sprite.
        image->SetSprite(engine::Library<engine::ui::Sprite>::Get(value));
        image->SetNativeSize();
    }
}

void GameModelLocalizeView::OnLocalize()
{
    if (!key.empty())
        SetValue(GameLocalization::Get(key));
}

void GameModelLocalizeView::SetValue(const std::string& materialPath)
{
    auto* renderer = object().Get<engine::MeshRenderer>();
    if (materialPath.empty() || !renderer)
        return;
    auto material = engine::Library<engine::Material>::Get(materialPath);
    // Zero or a negative index means the first material; an index past the end changes nothing.
    if (matIndex <= 0) {
        if (!renderer->materials.empty())
            renderer->materials[0] = material;
    } else if (renderer->materials.size() > size_t(matIndex)) {
        renderer->materials[size_t(matIndex)] = material;
    }
}

void GameActiveByLocalization::OnStart()
{
    const bool listed = std::find(LangList.begin(), LangList.end(), GameLocalization::CurLanguage) != LangList.end();
    // With ActiveByList off, the list names the languages in which the object is hidden.
    object().SetActive(ActiveByList ? listed : !listed);
}

} // namespace VukFramework
