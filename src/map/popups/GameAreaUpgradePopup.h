#pragma once
// The recycling plant's star popup. Within the current star each of the plant's items is raised level by level in
// its own row; the rows' progress together fill the star bar, on which the plant's area levels of the star sit as
// reward markers that pay their cash, gems and experience once when the bar passes them. Once the plant has reached
// the last level of its star (and stands below the sixth), the bar gives way to the star-up panel, and a rewarded
// video raises the star; the rows then begin the new star.

#include "data/building/BuildingTypes.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>
#include <string>
#include <vector>

namespace VukFramework {
class VukAdsBtnRv;
}

class AreaUpgradeRewardItem;
class BdAreaLv;
class BdInfo;
class GameAreaUpgradeItem;
class GameBdArea;
class SpecialEmployee;

class GameAreaUpgradePopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAreaUpgradePopup";
    static constexpr const char* RewardReason = "建筑升星奖励";
    static constexpr const char* StarUpReason = "建筑升级消耗";
    static constexpr const char* RvPlace = "内容_RV建筑升级";
    static constexpr const char* RvType = "内容";
    static constexpr int LastStar = 6;
    // The bar runs this many seconds per whole bar.
    static constexpr float BarSecondsPerUnit = 5;

    // Set by the opener.
    engine::Ref<GameBdArea> GameArea;
    int ShowType = 1;
    int CloseState = 0;

    std::shared_ptr<SpecialEmployee> SelfEmployee;
    std::shared_ptr<BdAreaLv> SelfBdAreaLv;
    std::shared_ptr<BdInfo> SelfInfo;
    std::vector<std::shared_ptr<BdAreaLv>> StarAreaLvList;
    std::vector<engine::Ref<GameAreaUpgradeItem>> UpgradeItems;
    std::vector<engine::Ref<AreaUpgradeRewardItem>> RewardItems;
    float CostCash = 0, CostGem = 0, CostSteel = 0;
    float CurProgress = 0, LastProgress = 0;
    float AreaTime = 0, AreaPrice = 0;
    int TotalMaxLv = 0, TotalCurLv = 0;

    // Template references.
    engine::Ref<engine::Object> UpgradeItemParent, RewardItemParent, ItemListRoot, StarInfoRoot, StarAddInfoRoot;
    engine::Ref<engine::Object> AreaStarUpgradeBtn, EmployeeLvRoot, RoleIconBtn;
    engine::Ref<VukFramework::VukAdsBtnRv> UpgradeRvBtn;
    engine::Ref<engine::ui::Text> TitleText1, EmployeeTitleText, EmployeeLvText, StarInfoStarText;
    engine::Ref<engine::ui::Text> AreaTimeText, AreaPriceText, StarAddInfoStarText, StarAddInfoNextStarText;
    engine::Ref<engine::ui::Text> StarAddInfoLvInfoText, StarAddInfoCashText, StarAddInfoGemText, StarAddInfoSteelText;
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::ui::Image> EmployeeIcon, StarInfoLvProgress;
    // The stars of the plant, lit up to its star.
    std::vector<engine::Ref<engine::ui::Image>> StarIcons;

    void UpdateUi(bool animate);
    void UpdateUpgradeItemList();
    // Fills the bar to `value` and pays every marker it has passed that the plant has not reached.
    void UpdateStarProgress(float value);
    void UpdateRewardItemList();
    // The plant has reached the last level of its star, and a higher star exists.
    bool StarUpReady() const;

    void OnAreaInfoUpgrade(const std::string& uniqueId);
    void OnAssetChange(const std::string& asset, float delta);
    void OnRvResult(bool success);
    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void OnDestroy() override;

private:
    void Unsubscribe();
    void ShowEmployee();
    void ShowPercentages();
    void ShowStarUpPanel(StarType star);
    void ShowStars(int star);
    void PayLevel(const BdAreaLv& row, AreaUpgradeRewardItem* marker);
    void RaiseStar(bool byVideo);
    void PaidStarUp();
    void OpenEmployeeLevel();
    bool subscribed_ = false;
};
