/*
 * Builds the buy-level list when the popup starts, one card for each level present in the table,
 * and scrolls it to the top once the layout has had time to settle.
 */
#include "acquisition/levels/GameBuyCarPopup.h"

#include "acquisition/levels/GameBuyCarItem_B.h"
#include "data/GameData.h"
#include "data/meta/BuyCarLevelData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"

namespace {
// How long the list waits for its layout before it shows its top.
constexpr float LayoutWait = 0.01f;
} // namespace

void GameBuyCarPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, 0);
    if (!ScrollRectContent)
        return;
    engine::Object& content = ScrollRectContent->object();
    // Clears whatever the container already holds, so the cards made below are its whole content.
    content.DestroyChildren();
    for (const auto& [id, level] : GameData::Instance().AllBuyCarLevelData) {
        if (!level)
            continue;
        engine::Object* card = engine::Resources::Instantiate(GameBuyCarItem_B::TemplatePath, &content);
        auto* item = card ? card->Get<GameBuyCarItem_B>() : nullptr;
        if (!item)
            continue;
        // The card closes the list through this reference after a paid tap.
        item->Popup = this;
        item->SetType(level);
    }
    // The value runs from 1 to 1, so the tween serves as a short delay that keeps writing the top
    // position.
    engine::tween::Value(*this, 1.0f, 1.0f, LayoutWait, [this](float v) {
        if (scrollRect)
            scrollRect->SetVerticalNormalizedPosition(v);
    });
}

void GameBuyCarPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, 0);
}
