#pragma once
// The level tips: the dealership level, its progress, what the next level pays and shortcuts to the features that
// earn experience. Opened by the level widget; the display steps aside while it is open.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>
#include <string>
#include <vector>

class GameLevelUpgradeTipsPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameLevelUpgradeTipsPopup";
    static constexpr const char* AllBuildingPopup = "_Popup/GameAllBuildingPopup";
    static constexpr const char* BuyCarPopup = "_Popup/GameBuyCarPopup";
    static constexpr const char* RewardTaskPopup = "_Popup/GameRewardTaskPopup";
    // The shortcuts below this level answer with a toast.
    static constexpr int ShortcutLevel = 2;

    // The map's speed-up: whether one runs, and the rewarded speed-up offer. Connected by the map in app/.
    struct Hooks {
        static inline std::function<bool()> SpeedUpRunning = [] { return false; };
        static inline std::function<void()> OfferSpeedUp;
    };

    engine::Ref<engine::Object> Root1, Root2, UiRoot;
    engine::Ref<engine::ui::Image> ExpProgress;
    engine::Ref<engine::ui::Text> LevelText, LevelUpText, ExpText, LevelTipText, MaxTipText;
    // Reward slots, each with the children "Icon", "New" and "NumText".
    std::vector<engine::Ref<engine::Object>> Rewards;

    // Whether a shortcut has somewhere to go in this game (its button is hidden otherwise).
    static bool ShortcutAvailable(const std::string& button);

    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void OnDestroy() override;

private:
    void FillContent();
    void RefreshProgress();
    void OnLevelChanged(const std::string& currency, float old);
    void FillReward(size_t slot, const char* currency, int amount);
    void Open(const char* path);
    static void Toast(const char* key);
};
