#pragma once
// The achievements: one row for the open achievement of each condition, each with its own claim. Closing after a
// claim tries one interstitial.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>
#include <vector>

class GameAchievementItem;
class TaskConfigGld;

class GameAchievementPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAchievementPopup";
    static constexpr const char* AdKey = "GetAchievementReward";

    // On the template, and left as they are.
    engine::Ref<engine::ui::Image> Progress;
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::Object> ItemParent;
    std::vector<std::shared_ptr<TaskConfigGld>> Configs;
    // Reused by index: row i keeps showing the same condition.
    std::vector<engine::Ref<GameAchievementItem>> Items;

    void UpdateUi();

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void DestroyPopup() override;
};
