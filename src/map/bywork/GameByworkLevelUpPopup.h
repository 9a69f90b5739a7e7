#pragma once
// A side business's own page once it is open: its income per minute, the next level's share and price, its
// manager, and the level-up button. The opener sets `ByworkId` and `GameArea` in the frame it creates the popup.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
} // namespace engine

class GameBdAreaBywork;

class GameByworkLevelUpPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameByworkLevelUpPopup";
    static constexpr const char* LevelUpSound = "_Sounds/LevelUp";

    std::string ByworkId;
    // Greys the manager's picture while he is not hired.
    std::shared_ptr<engine::Material> uiMaterial;
    engine::Ref<GameBdAreaBywork> GameArea;
    engine::Ref<engine::ui::Image> RoleImage;
    engine::Ref<engine::ui::Text> RoleName, RoleLevelText;
    engine::Ref<engine::ui::Text> TitleText, DescribeText;
    engine::Ref<engine::ui::Image> ByworkImage;
    engine::Ref<engine::Object> NowLevelContent;
    engine::Ref<engine::ui::Text> NowLevel, LestLevel;
    engine::Ref<engine::Object> MaxLevelContent, NowProfitContent;
    engine::Ref<engine::ui::Text> NowProfit, ProfitText, ProfitBText;
    engine::Ref<engine::Object> StarContent;
    std::vector<engine::Ref<engine::Object>> StarObjs;
    // What the level gives, in words with its amount, before the stars.
    engine::Ref<engine::ui::Text> StarText;
    engine::Ref<engine::Object> MaxLevelProfitContent;
    engine::Ref<engine::ui::Text> LestProfit, ButtonText;
    // The manager's button; shown only where his level popup exists.
    engine::Ref<engine::Object> RoleIconBtn;

    void UpdateUi();
    void setStarObj();
    void UpdateRoleShow(const std::string& id);
    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;

private:
    void LevelUp();
};
