#pragma once
// One card of the challenge path: the award car's picture, the level's name on a ribbon of the car's star, the
// condition to win, the award car's name, and either the go button or, while the level is shut, the lock that says
// what opens it. Three marks show once the award car is owned; the red point while it can still be won.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class ChallengeLevelData;

class GameChallengeItem : public engine::Component {
public:
    static constexpr const char* GoKey = "txt_challenge_button1";
    static constexpr const char* AgainKey = "txt_challenge_button2";
    static constexpr float LockTipHeight = 550;

    std::shared_ptr<ChallengeLevelData> levelData;
    engine::Ref<engine::ui::Image> CarBg, TitleBg, SucceedImage, SucceedImage1, SucceedImage2, RedImage;
    // The title ribbons by star: entry 0 for a car of one star.
    std::vector<std::shared_ptr<engine::ui::Sprite>> TieltBg;
    engine::Ref<engine::ui::Text> TitleText, EndConditionText, CarNameText, ButtonText, lockButtonText;
    engine::Ref<engine::Object> GoLeveButton, lockButton;

    // Fills the card from its level; the popup calls it once the level is given.
    void UpdateUI();
    // Starts the level's visit: the saved challenge values, then its roadside. Free of charge; once per card.
    void GoLevel();
    // The toast that says what opens the level.
    void TipButtom();

private:
    bool m_Entered = false;
};
