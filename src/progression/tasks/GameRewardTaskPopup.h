#pragma once
// The current task of the chain: what it asks, how far it is, what it pays, and either the claim or the way to
// where it is done. A claim pays, marks the task claimed and chooses the next one in the same frame, so that the
// save holds both or neither; the popup shows the next task a second later.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <string>

class GameRewardTaskPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameRewardTaskPopup";
    static constexpr const char* RewardReason = "任务奖励";
    static constexpr const char* Sound = "_Sounds/BuyCar_Succeed";
    static constexpr const char* TopBarGroup = "TopBar";
    static constexpr float RefreshDelay = 1;
    // Claims between two interstitials.
    static constexpr int AdEvery = 5;
    static constexpr float ToastHeight = 550;

    engine::Ref<engine::Object> GetRewardBtn, GoToBtn;
    engine::Ref<engine::ui::Image> ProgressImg;
    // The picture of the task's condition.
    engine::Ref<engine::ui::Image> TaskIcon;
    engine::Ref<engine::ui::Text> ContentText, ProgressText;
    // Each sits in its own row, its parent, which shows only when the task pays that currency.
    engine::Ref<engine::ui::Text> CashRewardText, SteelRewardText, GemRewardText, StaminaRewardText, ExpRewardText;
    // A claim is being processed; further claims are ignored until the next task shows.
    bool m_GetReward = false;

    void UpdateUi();
    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ProcessClose() override;
    void DestroyPopup() override;

private:
    engine::Ref<engine::ui::Text>* RowOf(const std::string& currency);
    void ShowButtons(bool claim, bool goTo);
    void Claim();
    void GoTo();
    void Lower();
    bool m_Raised = false;
};
