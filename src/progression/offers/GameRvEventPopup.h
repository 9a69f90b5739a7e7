#pragma once
// The popup of a random side-button offer: a car batch, cash, gems or steel for one rewarded video. The reward is
// paid once, however many results arrive, and the popup then closes.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"
#include "progression/offers/RvEventConfig.h"

#include <memory>
#include <string>

namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework

// What the two offer popups share: the texts of a row (title, description and result, keyed by its ShowId), the
// award line, and paying a currency with its burst to the bar.
namespace RvOfferTexts {
void Fill(const RvEventConfig& row, engine::ui::Text* title, engine::ui::Text* described, engine::ui::Text* result);
void Pay(const char* currency, float amount, const char* reason, const engine::Object* from);
// "X" and the amount, two decimals at most.
std::string Award(float amount);
// The cash an offer pays: its size raised by the bank's bonus.
float CashOf(const RvEventConfig& row);
} // namespace RvOfferTexts

class GameRvEventPopup : public VukFramework::VukPopupBase {
public:
    enum class RVEventType { GetCar = 0, GetMoney = 1, GetGem = 2, GetSteel = 3, Null = 4 };

    static constexpr const char* Reason = "广告增加";
    static constexpr const char* RvType = "内容";

    std::string RvId;
    int GemValue = 50;
    std::shared_ptr<const ::RvEventConfig> RvEventConfig;
    engine::Ref<engine::ui::Text> titleText, describedText;
    engine::Ref<engine::ui::Image> describedImage, RvImage, AwardImage;
    engine::Ref<engine::ui::Text> AwardText, resultText;
    engine::Ref<VukFramework::VukAdsBtnRv> RvButton;
    engine::Ref<engine::ui::Text> rvButtonValueText;
    RVEventType nowType = RVEventType::Null;

    static RVEventType GetEventType(const std::string& eventId);
    void setType(RVEventType type);

    void OnGetCarRvEvent(bool rewarded);
    void OnGetMoneyRvEvent(bool rewarded);
    void OnGetGemRvEvent(bool rewarded);
    void OnGetSteelRvEvent(bool rewarded);

    bool Paid() const { return m_Paid; }

protected:
    // Like every popup over the map, it hides the heads-up buttons behind its dim while it is open.
    void ProcessStart() override;
    void ProcessClose() override;

private:
    void PayCurrency(const char* currency, float amount);
    bool m_Paid = false;
};
