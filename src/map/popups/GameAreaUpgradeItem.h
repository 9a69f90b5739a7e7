#pragma once
// One upgrade item of the recycling plant in its star popup: how far the item has come within the current star,
// what its next level gives and costs, and the button that buys that level.

#include "data/building/BuildingTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <memory>
#include <string>
#include <vector>

class BdArea;
class BdInfo;
class BdLv;

class GameAreaUpgradeItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameAreaUpgradeItem";
    static constexpr const char* BuyButton = "UpgradeBtn";
    static constexpr const char* CostReason = "建筑项升级消耗";

    std::shared_ptr<BdArea> SelfArea;
    std::shared_ptr<BdInfo> SelfInfo;
    StarType SelfStar = StarType::OneStar;
    std::shared_ptr<BdLv> CurBdLv;
    // The item's level rows of this star, by level.
    std::vector<std::shared_ptr<BdLv>> StarLvList;
    // Levels bought within the star, and how many it holds.
    int CurLv = 0, MaxLv = 0;
    // The next level's price after the employee's reduction.
    float CostCash = 0, CostGem = 0, CostSteel = 0;

    engine::Ref<engine::Object> UpgradeBtn, MaxTip;
    engine::Ref<engine::ui::Image> Icon, LvProgress;
    engine::Ref<engine::ui::Text> LvText, NameText, DesText, ProgressText, ValueText, WorkTimeText;
    engine::Ref<engine::ui::Text> CashText, GemText, SteelText;

    static GameAreaUpgradeItem* Created(engine::Object& parent);
    void Init(std::shared_ptr<BdArea> area, std::shared_ptr<BdInfo> item, StarType star);
    void UpdateUi();
    // The row took part in this star's progress: shown with something to do within it.
    bool Counts() const;
    // Every level of this star is bought.
    bool Finished() const;
    // Buys the next level; false when nothing was bought.
    bool ClickChildBtn(const std::string& name);

private:
    void ShowValue();
    void ShowCosts();
    void ShowWorkTime();
};
