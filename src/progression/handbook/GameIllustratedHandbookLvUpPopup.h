#pragma once
// A handbook car's level-up: the car on its star's colours, its earnings with what its levels have added, a row
// for each level with the bonus it brings (the ones reached in ink, the ones ahead in grey), and the button that
// spends the drawings of the next level. At the top level the button gives way to the ace-skin switch.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class CarConfig;
class CarIllustratedHandbook;
class GameIllustratedHandbookItem;

class GameIllustratedHandbookLvUpPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIllustratedHandbookLvUpPopup";
    static constexpr const char* ChallengePopup = "_Popup/GameChallengeLevelPopup";

    // Set by the opener right after creation.
    std::shared_ptr<CarIllustratedHandbook> handbookData;
    std::shared_ptr<CarConfig> CarData;
    engine::Ref<GameIllustratedHandbookItem> item;

    int ChallengeLevel = 0;
    std::string ChallengeLevelName;
    std::vector<engine::Ref<engine::ui::Text>> dataItems;

    engine::Ref<engine::ui::Image> CarImage, CarBgImage, LvUpButtonIcon;
    engine::Ref<engine::ui::Text> CarNameText, CarProfitText, CarProfitAddText, lvUpButtonText;
    std::vector<engine::Ref<engine::Object>> CarStars;
    // The row's template path, and the rows' parent.
    std::string dataItem;
    engine::Ref<engine::Object> itmeContent;
    engine::Ref<engine::Object> LookButton, LvUpButton, GoChallengeButton, SkinSwitchContent, SkinSwitchToggle,
        SkinSwitchOn, shengJiEffect;
    // By star; index 0 unused.
    std::vector<std::shared_ptr<engine::ui::Sprite>> bgSprite;
    // 0 a level reached, 1 one ahead.
    glm::vec4 ItemColor[2] = {glm::vec4(1), glm::vec4(1)};
    // The drawings' count: 0 when they are enough, 1 when not.
    glm::vec4 PriceColors[2] = {glm::vec4(1), glm::vec4(1)};

    void LvUpButtonClick();
    void SetSkinSwitchToggle(bool on);
    void GoChallengelevel();
    void LookButtonOnClick();
    void StartUI();
    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;

private:
    void BuildRows();
    bool m_Started = false;
};
