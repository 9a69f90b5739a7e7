#pragma once
// A special employee's level-up: the portrait, name, title and what the employee does, the stars, and the cards held
// against those the next level needs. Enough cards level up with them and the level's cash; while cards are short,
// the gems of the missing ones level up at once. Opened from a roster row, or by an area for its employee with a
// callback that hears the area id at every opening and level change.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameGachaRoleItem;
class SpecialEmployee;

class GameGachaRoleLVPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameGachaRoleLVPopup";
    static constexpr const char* LevelUpSound = "_Sounds/LevelUp";
    static constexpr const char* SpendReason = "角色升级消耗";
    static constexpr int StoreBoxSection = 2;

    // The open one, or none.
    static inline engine::Ref<GameGachaRoleLVPopup> instance;
    // The row it was opened from, or none.
    engine::Ref<GameGachaRoleItem> item;
    std::shared_ptr<SpecialEmployee> SelfEmployee;

    engine::Ref<engine::Object> FillContent;
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::Object> LvMaxTip, CardContetn, MoneyContetn;
    engine::Ref<engine::ui::Image> roleBackground;
    // The frame the bust stands in, of the employee's rarity: index 1 rare, 2 epic, 3 legend.
    engine::Ref<engine::ui::Image> roleFrame;
    std::vector<std::shared_ptr<engine::ui::Sprite>> roleFrameSprites;
    engine::Ref<engine::ui::Text> cardSize, roleName, roleCode, roleResult;
    engine::Ref<engine::ui::Image> roleIcon;
    engine::Ref<engine::Object> staticTextTip;
    engine::Ref<engine::ui::Text> roleLV, lvUpValueText, lvUpGemValue, deficiencyCardValueText;
    engine::Ref<engine::Object> LvUpButton, GemLvUpButton;
    engine::Ref<engine::ui::Text> buttonCardSize, buttonMoneydSize;
    engine::Ref<engine::Object> GamLvContent;
    std::vector<engine::Ref<engine::Object>> stars;
    // The gem price of the missing cards, and the cash of the card level-up.
    float deficiencyCardValue = 0;
    float LvUupValue = 0;
    engine::Ref<engine::Object> shengJiEffect;
    std::function<void(const std::string& areaId)> LvUpAction;

    void UiStart();
    void SetLv(int lv, bool isLvUp);
    void ClickChildBtn(const std::string& name) override;
    void ClosePopup() override;

    // The cards the employee's current level asks for.
    static int NeededCards(const SpecialEmployee& employee);

protected:
    void ProcessStart() override;

private:
    void CardLevelUp();
    void GemLevelUp();
    void LevelReached();
    bool started_ = false;
    bool settling_ = false;
};
