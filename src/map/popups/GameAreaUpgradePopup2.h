#pragma once
// Where an unlocked pipeline area is improved one step at a time. The area's upgrade items together form one
// sequence of steps; the popup shows the next step with its item, price and gates, the area's present values, its
// stars and the progress through its level, and buys the step. Completing a level pays its stars and experience
// and may raise the area's star, which rebuilds the area's model.

#include "engine/core/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"
#include "map/popups/AreaPrice.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

enum class AreaType : int;
class BdArea;
class BdAreaLv;
class BdInfo;
class BdLv;
class GameBdArea;
class SpecialEmployee;

class GameAreaUpgradePopup2 : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAreaUpgradePopup2";
    static constexpr const char* EmployeePopup = "_Popup/GameGachaRoleLVPopup";
    static constexpr const char* UpgradeReason = "建筑升级消耗";
    static constexpr const char* StarReason = "建筑升星奖励";
    static constexpr const char* UpgradeSound = "_Sounds/LevelUp";
    // The four values an area kind may show: price increase in percent, work time, bays, sell workers.
    enum Value { Price = 0, Time = 1, Bays = 2, Sellers = 3, ValueCount = 4 };
    using Values = std::array<float, ValueCount>;

    // Set by the opener in the frame it creates the popup.
    engine::Ref<GameBdArea> GameArea;
    int CloseState = 0;

    std::shared_ptr<SpecialEmployee> SelfEmployee;
    std::shared_ptr<BdLv> SelfBdLv;
    const BdInfo* SelfInfo = nullptr;
    std::shared_ptr<BdAreaLv> SelfBdAreaLv;
    std::vector<std::shared_ptr<BdLv>> m_UpgradeInfos;
    std::vector<std::shared_ptr<BdAreaLv>> m_AreaLvList;
    float m_CostCash = 0, m_CostGem = 0, m_CostSteel = 0;
    float m_CurProgress = 0, m_LastProgress = 0;
    Values m_AreaValues{};
    std::array<bool, ValueCount> m_AreaShowValues{};
    int m_CurLv = 0, m_MaxLv = 0;
    int m_CurStar = 0, m_MaxStar = 0;
    // Every step is bought: the popup shows the last one and the max mark.
    bool m_Finished = false;

    engine::Ref<engine::Object> CloseBtn, UpgradeBtn, MaxBtn;
    // The item-kind marks: price, time, bays, people.
    std::vector<engine::Ref<engine::Object>> InfoIcons;
    engine::Ref<engine::ui::Text> TitleText, EmployeeTitleText, EmployeeLvText, EmployeeInfoText;
    engine::Ref<engine::ui::Text> AreaPriceText, AreaTimeText, AreaSlotText, AreaEmployeeText;
    engine::Ref<engine::ui::Text> InfoNameText, InfoStarText, InfoCurLvText, InfoMaxLvText, InfoDesText;
    // What the next step changes: that value now and after it.
    engine::Ref<engine::ui::Text> InfoChangeText;
    engine::Ref<engine::ui::Text> InfoLimitLvText, InfoEmployeeLvText, InfoCashText, InfoGemText, InfoSteelText;
    engine::Ref<engine::ui::Image> EmployeeIcon, InfoIcon, InfoLvProgress;
    // Shapes the pulse of a value's icon over 0 .. 0.4.
    engine::Curve IconAnimCurve;

    // The area's steps in Order, and its level rows in Lv.
    static std::vector<std::shared_ptr<BdLv>> Steps(const BdArea& area);
    static std::vector<std::shared_ptr<BdAreaLv>> LevelRows(const BdArea& area);
    // Which values an area kind shows, and what they are now.
    static std::array<bool, ValueCount> ShownValues(AreaType type);
    // With `raised`, as they would be with that item one level up.
    static Values GetAreaValues(const BdArea& area, const BdInfo* raised = nullptr);
    static float GetBaseTime(AreaType type);

    void UpdateUi(bool animate);
    void UpdateStarProgress(float value);
    void ClickChildBtn(const std::string& name) override;

protected:
    // Also unsubscribes: a popup can go with its scene without ever closing.
    void OnDestroy() override;
    void ProcessStart() override;
    void ProcessClose() override;

private:
    void OnAreaInfoUpgrade(const std::string& uniqueId);
    void OnAssetChange(const std::string& asset, float delta);
    void ShowEmployee();
    void ShowValues();
    void ShowProgress(bool animate, const std::shared_ptr<BdAreaLv>& previous);
    void ShowCosts();
    void BuyStep();
    void CompleteLevel(const BdArea& area);
    void OpenEmployeePopup() const;
    int EmployeeLv() const;
    AreaPrice Costs() const;
    std::array<engine::Ref<engine::ui::Text>, AreaPrice::Count> CostLabels() const
    {
        return {InfoCashText, InfoGemText, InfoSteelText};
    }
};
