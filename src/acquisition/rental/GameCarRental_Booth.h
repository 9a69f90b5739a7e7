#pragma once
// One booth of the hire yard: it stands for the car for hire named by carId, and on starting makes its panel over
// the scene's booth canvas (in its slot there, where the scene gives one) and hides the placeholder it was laid out
// with.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

class CarRentalBoothUI;
class CarRentalData;

class GameCarRental_Booth : public engine::Component {
public:
    std::shared_ptr<CarRentalData> carData;
    // The rental id, set on the scene object.
    std::string carId;
    // The booth's placeholder mesh, hidden once the booth starts.
    engine::Ref<engine::Object> BoxObj;
    engine::Ref<CarRentalBoothUI> boothUI;
    // Where the scene wants the panel: it takes the slot's place and facing. Empty: over the booth, on the booth
    // canvas.
    engine::Ref<engine::Object> panelSlot;

protected:
    void OnStart() override;
};
