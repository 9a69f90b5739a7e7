#pragma once
// The one manager of the rewarded-video offers. It reads the offer sheet when it starts and keeps, for each offer,
// the row in force at the player's level. Random offers cool down, wait for a free side-button slot and slide in;
// a tap opens their popup. Shortage offers open through AssetRVTip wherever the player lacks a currency. The dealer
// sale is a widget of its own, which the manager creates and steps. It lives as long as the game manager.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "progression/offers/RvOffers.h"

#include <functional>
#include <string>
#include <vector>

class GameSellRvEvent;

class GameRvEvent : public engine::Component {
public:
    static inline GameRvEvent* Instance = nullptr;

    static constexpr const char* OfferPopup = "_Popup/GameRVEventPopup";
    static constexpr const char* LimitPopup = "_Popup/GameRvEventLimitSizePopup";
    static constexpr const char* ButtonTemplate = "_Popup/GameRvEvent_";
    static constexpr const char* SaleTemplate = "_Popup/GameRvEvent_Rv1401";
    static constexpr const char* GemOffer = "RV1101";
    static constexpr const char* GemTip = "txt_not_gem_tips";
    static constexpr const char* NoRowTip = "txt_popup_rv_tip_1";
    static constexpr int StoreGemSection = 4;
    static constexpr float TipStartY = 550;

    // What lies outside the offers: the shop, the auction's clock and the tutorial. The shop opens on a section with
    // a message (empty until the game has a shop: the message then shows as a toast); the auction's clock resumes
    // after a shortage opened nothing; a running tutorial stage keeps the shortage offers shut.
    static inline std::function<void(int section, const std::string& tip)> GoToStore;
    static inline std::function<void()> ContinueAuction = [] {};
    static inline std::function<bool()> TutorialRunning = [] { return false; };

    std::vector<engine::Ref<engine::Object>> RvButtons;
    std::vector<engine::Ref<engine::Object>> RvButtonContent;
    float buttonAnimPositionX = 400;
    float buttonAnimPositionXNow = -28;
    float AminTime = 0.5f;
    engine::Ref<GameSellRvEvent> SellCarEvent;
    // Where the dealer sale's widget is made; the game manager's bottom-left holder when empty.
    engine::Ref<engine::Object> SaleParent;

    RvOffers Offers;

    // The shortage of a currency: its daily-limited offer, the shop's gem section, or the message.
    static void AssetRVTip(const std::string& rvId, const std::string& tipKey);
    // The shortage of gems, wherever gems fall short: the gem offer with its message.
    static void GemShortage() { AssetRVTip(GemOffer, GemTip); }
    // Opens the daily-limited offer `rvId`.
    void ButtonClick(const std::string& rvId);
    // Re-reads the rows at the current level.
    void GetLvUseRvData(int last = 0, int current = 0);

    int GetButtonContent(const std::string& rvId) const;
    int GetButtonIsExist(const std::string& rvId) const;
    void EndButtonActive(int slot);

    // One frame of every countdown.
    void Tick(float dt);
    void Update() override;

    // Loads the sheet, when the manager starts; by the start step, or at once by a test with its own sheet.
    void Begin(const GameGldBase& sheet);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ShowOffer(const std::string& id, int slot);
    void OnOfferClick(const std::string& id);
    static void ShowTip(const std::string& key);
    bool m_Begun = false;
};
