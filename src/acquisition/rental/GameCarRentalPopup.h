#pragma once
// The popup of an owned car for hire: its phase as a bar with the time left, what it earns, a rewarded service-now
// that ends its cooling at once (or starts its rental afresh), and a way to view the car in the showcase.

#include "engine/scene/Ref.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace VukFramework {
class VukAdsBtnRv;
}
class CarRentalData;

class GameCarRentalPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameCarRentalPopup";
    static constexpr const char* RvPlace = "内容_立刻整备";
    static constexpr const char* RvType = "内容";
    // Where the showcase returns to: the hire yard.
    static constexpr int ShowReturnsToYard = 1;

    // Set by the opener.
    std::shared_ptr<CarRentalData> carData;

    engine::Ref<engine::ui::Text> CarNameText, CarExplainText, FillTitleText, FillTimeText, CoolingText, RentalText;
    engine::Ref<engine::ui::Image> CarImage, FillImage;
    engine::Ref<engine::Object> CoolingContent, CarRentalContent, LookButton;
    engine::Ref<VukFramework::VukAdsBtnRv> RvButton;

    void StartUI();
    void UpdateUi();
    // The video watched: a fresh rental from 0, without the credit that ending a rental would bring.
    void RvButtonClick(bool success);
    void ClickChildBtn(const std::string& name) override;

    // The car's picture: its own when the game has one, else its model's.
    static std::string PicturePath(const CarRentalData& car);

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void OnDestroy() override;
};
