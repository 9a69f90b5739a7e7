/*
 * Runs one side-button offer from opening to payment. RvId must be set before ProcessStart, which
 * takes the offer's row in force from GameRvEvent and passes the type to setType; that fills the
 * texts and binds the video button to the handler of the type. The handler then pays and closes.
 * m_Paid is shared by the handlers and nothing here resets it, so one popup object pays at most
 * once. The RvOfferTexts helpers keep no state of their own.
 */
#include "progression/offers/GameRvEventPopup.h"

#include "data/GameData.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "progression/RewardFlight.h"
#include "progression/offers/GameRvEvent.h"

using VukFramework::GameLocalization;
using VukFramework::VukKeys;

namespace RvOfferTexts {

// Each key is a prefix joined to the row's ShowId: with ShowId buycar the title reads
// txt_popup_rv_title_buycar. A null text is skipped, so a layout may leave one out.
void Fill(const RvEventConfig& row, engine::ui::Text* title, engine::ui::Text* described, engine::ui::Text* result)
{
    const std::pair<engine::ui::Text*, const char*> texts[] = {
        {title, "txt_popup_rv_title_"}, {described, "txt_popup_rv_described_"}, {result, "txt_popup_rv_result_"}};
    for (const auto& [text, key] : texts)
        if (text)
            text->SetText(GameLocalization::Get(key + row.ShowId));
}

// The asset is added before the bar is told of the same amount. A null `from` leaves out only the
// burst, not the payment.
void Pay(const char* currency, float amount, const char* reason, const engine::Object* from)
{
    VukKeys::AddAsset(currency, amount, reason);
    VukKeys::UpdateAssetBar(currency, amount, 1);
    if (from)
        RewardFlight::ToBar(currency, *from);
}

std::string Award(float amount)
{
    return "X" + VukKeys::GetStringStr(amount, 2);
}

// The bonus is a fraction on top of 1: a bonus of 0.5 and a Size of 1000 give 1500.
float CashOf(const RvEventConfig& row)
{
    return (GameData::Instance().Bywork_Buff_Bank() + 1) * float(row.Size);
}

} // namespace RvOfferTexts

namespace {

void SetSprite(const engine::Ref<engine::ui::Image>& image, const std::string& path)
{
    if (image)
        image->SetSprite(engine::Library<engine::ui::Sprite>::Get(path));
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

// The ids are fixed here, not read from the sheet: a new offer id needs a branch here and a case
// in setType, or it ends as Null.
GameRvEventPopup::RVEventType GameRvEventPopup::GetEventType(const std::string& eventId)
{
    if (eventId == "RV301")
        return RVEventType::GetCar;
    if (eventId == "RV001")
        return RVEventType::GetMoney;
    if (eventId == "RV101")
        return RVEventType::GetGem;
    if (eventId == "RV201")
        return RVEventType::GetSteel;
    return RVEventType::Null;
}

void GameRvEventPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    // The popup shares ownership of the row, so a level change that picks other rows leaves the
    // one on show intact.
    if (GameRvEvent::Instance)
        RvEventConfig = GameRvEvent::Instance->Offers.UseRow(RvId);
    setType(GetEventType(RvId));
}

void GameRvEventPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
}

void GameRvEventPopup::setType(RVEventType type)
{
    nowType = type;
    SetText(rvButtonValueText, std::to_string(GemValue));
    // Without a row only the gem number is written, and the button gets no handler.
    if (!RvEventConfig)
        return;
    const ::RvEventConfig& row = *RvEventConfig;
    RvOfferTexts::Fill(row, titleText.Get(), describedText.Get(), resultText.Get());

    struct Kind {
        const char* picture;
        const char* key;
        void (GameRvEventPopup::*handler)(bool);
        const char* award;
        float amount;
    };
    // One entry per type keeps picture, ad key, handler and award together. A null award marks an
    // offer with no amount to show, as for the car batch.
    Kind kind{};
    switch (type) {
    case RVEventType::GetCar:
        kind = {"Icons/BuyCarCard", "内容_大批车辆", &GameRvEventPopup::OnGetCarRvEvent, nullptr, 0};
        break;
    case RVEventType::GetMoney:
        kind = {"Icons/Cash", "内容_大亨投资", &GameRvEventPopup::OnGetMoneyRvEvent, "Icons/Cash",
                RvOfferTexts::CashOf(row)};
        break;
    case RVEventType::GetGem:
        kind = {"Icons/Gem", "内容_钻石投资", &GameRvEventPopup::OnGetGemRvEvent, "Icons/Gem", float(row.Size)};
        break;
    case RVEventType::GetSteel:
        kind = {"Icons/Steel", "内容_钢铁投资", &GameRvEventPopup::OnGetSteelRvEvent, "Icons/Steel", float(row.Size)};
        break;
    // The row's texts are filled by now, but the button stays unbound.
    case RVEventType::Null: return;
    }
    SetSprite(RvImage, kind.picture);
    if (RvButton) {
        RvButton->AnalysisKey = RvButton->RvKey = RvButton->RvPlace = kind.key;
        RvButton->RvType = RvType;
        RvButton->OnRewardAc.Set(this, kind.handler);
    }
    if (!kind.award) {
        // The whole award line goes, not just its text, so the parent is switched off.
        if (AwardText)
            if (engine::Object* parent = AwardText->object().Parent())
                parent->SetActive(false);
        return;
    }
    SetSprite(AwardImage, kind.award);
    SetText(AwardText, RvOfferTexts::Award(kind.amount));
}

void GameRvEventPopup::OnGetCarRvEvent(bool rewarded)
{
    if (!rewarded || m_Paid || !RvEventConfig)
        return;
    // Set before anything else, so a further result stops at the check above.
    m_Paid = true;
    engine::log::Info("大批车辆");
    // Set writes the batch size itself and adds nothing to the old value: a Size of 10 saves 10.
    GameSavedState::RvCarNum.Set(RvEventConfig->Size);
    ClosePopup();
}

void GameRvEventPopup::OnGetMoneyRvEvent(bool rewarded)
{
    // The cash is worked out again here with the same formula as the label, so it follows the bank
    // bonus at the time of payment.
    if (rewarded && RvEventConfig)
        PayCurrency(VukKeys::AssetKey_Cash, RvOfferTexts::CashOf(*RvEventConfig));
}

void GameRvEventPopup::OnGetGemRvEvent(bool rewarded)
{
    if (rewarded && RvEventConfig)
        PayCurrency(VukKeys::AssetKey_Gem, float(RvEventConfig->Size));
}

void GameRvEventPopup::OnGetSteelRvEvent(bool rewarded)
{
    if (rewarded && RvEventConfig)
        PayCurrency(VukKeys::AssetKey_Steel, float(RvEventConfig->Size));
}

void GameRvEventPopup::PayCurrency(const char* currency, float amount)
{
    if (m_Paid)
        return;
    // Marked before Pay and ClosePopup, so a result that arrives during either pays nothing.
    m_Paid = true;
    RvOfferTexts::Pay(currency, amount, Reason, RvButton ? &RvButton->object() : nullptr);
    ClosePopup();
}
