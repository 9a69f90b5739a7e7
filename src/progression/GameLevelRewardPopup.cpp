/*
 * Turns a queue entry into a range of levels, shows what they pay together and books it on
 * closing. ProcessStart stores the span and its sums in fields; ProcessClose pays from those
 * fields, and DestroyPopup announces the same span. The payment comes before the closing delay and
 * the announcement after it, so listeners find the rewards already booked.
 */
#include "progression/GameLevelRewardPopup.h"

#include "data/GameData.h"
#include "data/car/CarDealerLever.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"
#include "progression/RewardFlight.h"

using namespace VukFramework;

LevelSpan LevelSpan::FromInfo(std::string_view info)
{
    LevelSpan span;
    if (const size_t bar = info.find('|'); bar != std::string_view::npos) {
        span.LastLevel = engine::ParseInt(info.substr(0, bar)).value_or(0);
        span.CurLevel = engine::ParseInt(info.substr(bar + 1)).value_or(0);
    }
    // Without two usable numbers only one level counts. For "0|7", if the row found is that of
    // level 7, the span becomes 6 to 7 and pays level 7 alone.
    if (span.LastLevel == 0 || span.CurLevel == 0) {
        span.CurLevel = GameExpControl::GetLevelGld(span.CurLevel).Level;
        span.LastLevel = span.CurLevel - 1;
    }
    // The old level's own row is left out: "3|5" adds up the rows of 4 and 5. A span that does not
    // rise, such as "5|5", pays nothing.
    for (int level = span.LastLevel + 1; level <= span.CurLevel; ++level) {
        const CarDealerLever& row = GameExpControl::GetLevelGld(level);
        span.CashReward += row.RewardCash;
        span.GemReward += row.RewardGem;
    }
    return span;
}

void GameLevelRewardPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    m_CloseClick = false;
    ChangeCanvas(false, true, 1, -1);
    if (TipText1)
        TipText1->SetActive(false);
    if (TipText2)
        TipText2->SetActive(true);

    const LevelSpan span = LevelSpan::FromInfo(PopQue ? std::string_view(PopQue->Info) : std::string_view());
    LastLevel = span.LastLevel;
    CurLevel = span.CurLevel;
    CashReward = span.CashReward;
    GemReward = span.GemReward;

    if (LevelText)
        LevelText->SetText(engine::Format(GameLocalization::Get("txt_level_pop_tip"), CurLevel));
    if (LevelUpText)
        LevelUpText->SetText(GameExpControl::GetLevelGld(CurLevel).LevelTip());

    size_t slot = 0;
    // The slot number advances only for a currency that pays, so gems move up to the first slot
    // when there is no cash.
    if (CashReward > 0)
        CashIcon = FillSlot(slot++, VukKeys::AssetKey_Cash, CashReward);
    if (GemReward > 0)
        GemIcon = FillSlot(slot++, VukKeys::AssetKey_Gem, GemReward);

    if (VukSoundManager::Instance)
        VukSoundManager::Instance->PlaySound(Sound, SoundLayer::Main);
}

engine::Object* GameLevelRewardPopup::FillSlot(size_t slot, const char* currency, int amount)
{
    // A missing slot costs only the display: Pay goes by the amount and merely skips the burst
    // when there is no icon.
    if (slot >= Rewards.size() || !Rewards[slot])
        return nullptr;
    engine::Object& root = *Rewards[slot];
    root.SetActive(true);
    engine::Object* icon = root.Find("Icon");
    if (icon) {
        if (auto* image = icon->Get<engine::ui::Image>()) {
            image->SetSprite(engine::Library<engine::ui::Sprite>::Get(RewardFlight::IconOf(currency)));
            image->SetNativeSize();
        }
        icon->transform().SetLocalScale(glm::vec3(1));
    }
    if (engine::Object* fresh = root.Find("New"))
        fresh->SetActive(false);
    if (engine::Object* number = root.Find("NumText"))
        if (auto* text = number->Get<engine::ui::Text>())
            text->SetText(VukKeys::GetStringStr(amount, 2));
    return icon;
}

void GameLevelRewardPopup::ProcessClose()
{
    if (m_CloseClick)
        return;
    // Set before paying, so a second close during the delay cannot pay again.
    m_CloseClick = true;
    Pay(VukKeys::AssetKey_Cash, CashReward, CashIcon);
    Pay(VukKeys::AssetKey_Gem, GemReward, GemIcon);
    // The popup stays for CloseDelay after the bursts start, as they begin at its icons.
    engine::tween::Delay(*this, CloseDelay, [this] {
        ChangeCanvas(true, true, 1, -1);
        VukPopupBase::ProcessClose();
    });
}

void GameLevelRewardPopup::Pay(const char* currency, int amount, const engine::Ref<engine::Object>& icon)
{
    if (amount <= 0)
        return;
    VukKeys::AddAsset(currency, float(amount), RewardReason);
    VukKeys::UpdateAssetBar(currency, float(amount), 1);
    if (icon)
        RewardFlight::ToBar(currency, *icon);
}

void GameLevelRewardPopup::DestroyPopup()
{
    // Raised before the base call, while the popup's fields can still be read.
    GameExpControl::LevelUpgradeAc.Raise(LastLevel, CurLevel);
    VukPopupBase::DestroyPopup();
}
