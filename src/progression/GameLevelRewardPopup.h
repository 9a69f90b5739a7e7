#pragma once
// Announces a rise of the dealership level: it shows the cash and gems of every level gained, pays them when the
// player closes it, and only once it is gone tells the rest of the game through GameExpControl::LevelUpgradeAc.
// Its queue entry carries "old|new"; a rise that came while it waited has already widened that span.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <string_view>
#include <vector>

// The levels a popup covers and what they pay together.
struct LevelSpan {
    int LastLevel = 0;
    int CurLevel = 0;
    int CashReward = 0;
    int GemReward = 0;

    // Reads "old|new" of a queue entry; what is missing or no number falls back to the current level alone.
    static LevelSpan FromInfo(std::string_view info);
};

class GameLevelRewardPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameLevelRewardPopup";
    static constexpr const char* RewardReason = "等级奖励";
    static constexpr const char* Sound = "_Sounds/BuyCar_Succeed";
    static constexpr float CloseDelay = 1;

    engine::Ref<engine::ui::Text> LevelText, LevelUpText;
    // Reward slots, each with the children "Icon", "New" and "NumText"; cash takes the first, gems the next.
    std::vector<engine::Ref<engine::Object>> Rewards;
    // The icons of the slots in use: where the reward bursts start.
    engine::Ref<engine::Object> CashIcon, GemIcon;
    engine::Ref<engine::Object> TipText1, TipText2;
    int CashReward = 0, GemReward = 0;
    int LastLevel = 0, CurLevel = 0;
    // The close has begun: the rewards are paid.
    bool m_CloseClick = false;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void DestroyPopup() override;

private:
    engine::Object* FillSlot(size_t slot, const char* currency, int amount);
    void Pay(const char* currency, int amount, const engine::Ref<engine::Object>& icon);
};
