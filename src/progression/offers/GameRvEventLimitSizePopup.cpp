/*
 * Presents one daily-limited rewarded-video offer and pays it out when the video reports a reward.
 * The opener sets RvEventConfig and then calls setType, which fills the texts, chooses between
 * button, countdown and tip, and binds the handler for the offer's kind. Update only follows a
 * running cooldown and brings the button back when it ends. Each handler pays at most once,
 * guarded by m_Paid, and finishes through Claimed, which counts the claim and closes the popup.
 */
#include "progression/offers/GameRvEventLimitSizePopup.h"

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"
#include "framework/widget/RefWidgets.h"
#include "progression/offers/GameRvEvent.h"
#include "progression/offers/GameRvEventPopup.h"
#include "progression/offers/RvOffers.h"

#include <cmath>

using VukFramework::SetText;
using VukFramework::Show;
using VukFramework::VukKeys;

GameRvEventLimitSizePopup::RVEventType GameRvEventLimitSizePopup::GetEventType(const std::string& eventId)
{
    if (eventId == "RV1001")
        return RVEventType::GetMoney;
    if (eventId == "RV1101")
        return RVEventType::GetGem;
    if (eventId == "RV1201")
        return RVEventType::GetSteel;
    if (eventId == "RV1004")
        return RVEventType::GetStamina;
    // For an id without a kind, setType still fills the texts but returns before it binds a reward
    // handler.
    return RVEventType::Null;
}

bool GameRvEventLimitSizePopup::IsOpen()
{
    // The pointer is cleared in OnDestroy, so the state is asked as well, in case it already reads
    // Destroyed while the pointer is still set.
    return instance && instance->State() != VukFramework::PopupState::Destroyed;
}

std::string GameRvEventLimitSizePopup::CooldownText(double secondsLeft)
{
    // Fractions are dropped and negative time counts as 0: 125.9 seconds become 125 and read
    // 02:05, and -0.5 reads 00:00.
    const auto whole = int64_t(std::max(0.0, std::trunc(secondsLeft)));
    return engine::Format("{0:D2}:{1:D2}", int(whole / 60 % 60), int(whole % 60));
}

void GameRvEventLimitSizePopup::ShowButton(bool shown)
{
    if (RvButton)
        RvButton->object().SetActive(shown);
}

void GameRvEventLimitSizePopup::setType(RVEventType type)
{
    // Registered before the row is checked, so IsOpen sees the popup even when there is no row to
    // draw.
    instance = this;
    nowType = type;
    if (!RvEventConfig)
        return;
    const ::RvEventConfig& row = *RvEventConfig;
    RvOfferTexts::Fill(row, titleText.Get(), describedText.Get(), resultText.Get());

    const int left = RvOffers::ClaimsLeft(row);
    SetText(SizeTipText, std::to_string(left));
    Show(TipText, left <= 0);
    // Update restores the button only while this image is active, so with no claims left the image
    // stays off and the button stays hidden.
    Show(RvCDImage, false);
    // The order of the cases matters: no claims left wins over a cooldown, and an unlimited offer
    // hides its count without looking at the cooldown. A cooldown of exactly 0 still counts as
    // running, as in Update, which ends it below 0.
    if (left <= 0)
        ShowButton(false);
    else if (left >= UnlimitedCount)
        Show(SizeTipRoot, false);
    else if (RvOffers::CooldownLeft(row) >= 0) {
        ShowButton(false);
        Show(RvCDImage, true);
        SetText(RvCDText, CooldownText(RvOffers::CooldownLeft(row)));
    }

    struct Kind {
        const char* picture;
        const char* key;
        void (GameRvEventLimitSizePopup::*handler)(bool);
        const char* award;
        float amount;
    };
    Kind kind{};
    switch (type) {
    case RVEventType::GetStamina:
        // Stamina names no award picture, so the award is blanked below; what it gives depends on
        // how much is missing when the reward arrives.
        kind = {"Icons/Stamina", "内容_体力恢复(次数)", &GameRvEventLimitSizePopup::OnGetStaminaRvEvent, nullptr, 0};
        break;
    case RVEventType::GetMoney:
        // The amount shown comes from the same CashOf that OnGetMoneyRvEvent pays with, so a
        // change to one must reach the other.
        kind = {"Icons/Cash", "内容_大亨投资(次数)", &GameRvEventLimitSizePopup::OnGetMoneyRvEvent, "Icons/Cash",
                RvOfferTexts::CashOf(row)};
        break;
    case RVEventType::GetGem:
        kind = {"Icons/Gem", "内容_钻石投资(次数)", &GameRvEventLimitSizePopup::OnGetGemRvEvent, "Icons/Gem",
                float(row.Size)};
        break;
    case RVEventType::GetSteel:
        kind = {"Icons/Steel", "内容_钢铁投资(次数)", &GameRvEventLimitSizePopup::OnGetSteelRvEvent, "Icons/Steel",
                float(row.Size)};
        break;
    case RVEventType::Null: return;
    }
    if (RvImage)
        RvImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(kind.picture));
    if (RvButton) {
        RvButton->AnalysisKey = RvButton->RvKey = RvButton->RvPlace = kind.key;
        RvButton->RvType = RvType;
        RvButton->OnRewardAc.Set(this, kind.handler);
    }
    if (!kind.award) {
        if (AwardImage)
            AwardImage->object().SetActive(false);
        SetText(AwardText, "");
        return;
    }
    if (AwardImage)
        AwardImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(kind.award));
    SetText(AwardText, RvOfferTexts::Award(kind.amount));
}

void GameRvEventLimitSizePopup::Update()
{
    if (!RvCDImage || !RvCDImage->ActiveSelf() || !RvEventConfig)
        return;
    const double left = RvOffers::CooldownLeft(*RvEventConfig);
    SetText(RvCDText, CooldownText(left));
    if (left < 0) {
        ShowButton(true);
        Show(RvCDImage, false);
    }
}

void GameRvEventLimitSizePopup::OnGetMoneyRvEvent(bool rewarded)
{
    if (rewarded && RvEventConfig)
        PayCurrency(VukKeys::AssetKey_Cash, RvOfferTexts::CashOf(*RvEventConfig));
}

void GameRvEventLimitSizePopup::OnGetGemRvEvent(bool rewarded)
{
    if (rewarded && RvEventConfig)
        PayCurrency(VukKeys::AssetKey_Gem, float(RvEventConfig->Size));
}

void GameRvEventLimitSizePopup::OnGetSteelRvEvent(bool rewarded)
{
    if (rewarded && RvEventConfig)
        PayCurrency(VukKeys::AssetKey_Steel, float(RvEventConfig->Size));
}

void GameRvEventLimitSizePopup::OnGetStaminaRvEvent(bool rewarded)
{
    // An unrewarded video leaves m_Paid unset and the popup open, so a later reward can still pay.
    if (!rewarded || m_Paid || !RvEventConfig)
        return;
    m_Paid = true;
    // With a cap of 5 and 3 held, 2 are added. At or above the cap nothing is added, yet the claim
    // is counted and the popup closes.
    const int missing =
        VukKeys::GetPowerCurUnlock(VukKeys::AssetKey_Stamina) - VukKeys::GetPower(VukKeys::AssetKey_Stamina);
    if (missing > 0) {
        VukKeys::AddPower(VukKeys::AssetKey_Stamina, missing, Reason);
        VukKeys::UpdatePowerBar(VukKeys::AssetKey_Stamina, missing, 0);
    }
    Claimed();
}

void GameRvEventLimitSizePopup::PayCurrency(const char* currency, float amount)
{
    if (m_Paid)
        return;
    // Set before paying, so that a second reward callback arriving during the payment finds it
    // done.
    m_Paid = true;
    RvOfferTexts::Pay(currency, amount, Reason, RvButton ? &RvButton->object() : nullptr);
    Claimed();
}

void GameRvEventLimitSizePopup::Claimed()
{
    // Reads the row without a test: the callers have already returned when RvEventConfig is empty.
    RvOffers::CountClaim(RvEventConfig->Id);
    ClosePopup();
}

void GameRvEventLimitSizePopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    // Runs for a close without a claim too, so the auction's clock does not stay stopped when the
    // player declines the offer.
    GameRvEvent::ContinueAuction();
}

void GameRvEventLimitSizePopup::OnDestroy()
{
    // A newer popup may have taken over the pointer in its setType, and that registration must
    // survive this one's end.
    if (instance == this)
        instance = nullptr;
    VukPopupBase::OnDestroy();
}
