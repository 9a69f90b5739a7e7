#pragma once
// A row of the achievements: the condition's icon, name and description, the bar to the target, what it pays and
// the claim, or the mark that the last of its condition is claimed.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <array>
#include <memory>
#include <string>

class TaskConfigGld;

class GameAchievementItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameAchievementItem";
    static constexpr const char* RewardReason = "成就奖励";
    static constexpr float ToastHeight = 550;

    std::shared_ptr<TaskConfigGld> SelfConfig;
    engine::Ref<engine::Object> GetBtn, MaxTip, RedPoint, FinishRoot, NoFinishRoot;
    engine::Ref<engine::ui::Image> Icon, Progress, GetImg;
    engine::Ref<engine::ui::Text> NameText, DesText, CountText, ProgressText;
    engine::Ref<engine::ui::Text> CashText, GemText, ExpText, RecruitCardText, IdentifyCardText, BuyCarCardText;
    // 0 for a claimable row, 1 otherwise.
    std::array<std::shared_ptr<engine::ui::Sprite>, 2> BtnSprites;
    // This row paid a reward while its popup was open.
    bool CanGetReward = false;

    static GameAchievementItem* Created(engine::Object& parent);
    void UpdateUi(std::shared_ptr<TaskConfigGld> config);
    void GetReward();

private:
    engine::Ref<engine::ui::Text>* TextOf(const std::string& currency);
};
