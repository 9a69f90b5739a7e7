#pragma once
// One card of the buy-level list: the level's name, its stars on a background of its star, its featured car and
// what a visit costs; a locked level shows the dealer level it opens at instead of its button and car.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class BuyCarLevelData;
class GameBuyCarPopup;

class GameBuyCarItem_B : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameBuyCarItem_B";
    static constexpr const char* SpendReason = "进入关卡消耗";
    static constexpr const char* CashOffer = "RV1001";
    static constexpr const char* CashTip = "txt_not_cash_tips";
    static constexpr const char* LockKey = "txt_buy_car_level_lock";

    std::shared_ptr<BuyCarLevelData> carLevelData;
    engine::Ref<GameBuyCarPopup> Popup;
    engine::Ref<engine::ui::Text> Title, value, LockButtonText;
    std::vector<engine::Ref<engine::Object>> StarObj;
    engine::Ref<engine::ui::Image> Bg, image;
    // Entry 0 is the locked background, entry n the background of a level of n stars.
    std::vector<std::shared_ptr<engine::ui::Sprite>> BgSprite;
    engine::Ref<engine::Object> LockButton, Button;
    // The cost's colour when the cash is there, and when it is short.
    glm::vec4 ValueColor{1}, ValueShortColor{1};

    // Locked means the dealer level is below the level's.
    static bool Locked(const BuyCarLevelData& level, int dealerLevel);
    // The list type a visit of a buy level leaves saved: the debug list stays in force, anything else becomes 3.
    static int ListTypeAfterEntry(int current);

    void SetType(std::shared_ptr<BuyCarLevelData> level);
    void SetStar(int count);
    // Pays the entry and goes to the level's roadside; a shortage pays nothing and opens the cash offer.
    void ButtonClick();

private:
    bool m_Entered = false;
};
