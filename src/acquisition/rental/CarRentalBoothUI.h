#pragma once
// The panel over a booth of the hire yard: for an owned car its phase with the time left and the rent of one
// rental, for a car not yet owned how it is won. Tapping it opens the car's popup or the way to win it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Sprite;
class Text;
} // namespace engine::ui

class CarRentalData;

class CarRentalBoothUI : public engine::Component {
public:
    // The bar's width at the start of a phase, and what it gains by the end of it, in canvas units.
    static constexpr float FillStart = 35, FillSpan = 76;
    static constexpr float ToastHeight = 550;

    std::shared_ptr<CarRentalData> carData;
    engine::Ref<engine::ui::Image> boothImage, carImage, carLockImage;
    engine::Ref<engine::Object> rentalContent;
    // Its width is set; its height kept.
    engine::Ref<engine::ui::Image> fillImage;
    engine::Ref<engine::ui::Text> moneyText;
    engine::Ref<engine::Object> coolingContent;
    engine::Ref<engine::ui::Text> coolingText;
    engine::Ref<engine::Object> unlockTipContent;
    engine::Ref<engine::ui::Text> tipText;
    engine::Ref<engine::Object> earningsContent;
    engine::Ref<engine::ui::Text> earningsText;
    // One per star, 1 to 7.
    std::vector<std::shared_ptr<engine::ui::Sprite>> boothSprite;
    float lestMoneyValue = 0;

    // Gives the panel its car and shows it; the panel then follows the hire ticker.
    void SetCar(std::shared_ptr<CarRentalData> record);
    void UpdateUI();
    // "openPopup", the panel's own button.
    void ClickEvent(const std::string& id);

    // "MM:SS" of the seconds left in a phase, hours dropped.
    static std::pair<int, int> MinutesSeconds(float secondsLeft);

protected:
    void OnDestroy() override;

private:
    void OpenCarPopup();
    void OpenTipPopup();
    bool m_Subscribed = false;
};
