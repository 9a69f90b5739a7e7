#include "app/HireYard.h"

#include "acquisition/identify/GameIdentifyFinishPopup.h"
#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "flow/SceneController.h"
#include "map/MapHooks.h"

namespace app {

void ConnectHireYard()
{
    MapHooks::EnterRentalScene = [] {
        if (!SceneController::Instance)
            return false;
        SceneController::Instance->EnterScene(VukFramework::SceneId::CarRental);
        return true;
    };
    // The scene loads a frame after it is asked for, and reads the car to look at when it starts.
    GameIdentifyFinishPopup::Hooks::LookAtRentalCar = [](const std::string& rentalId) {
        GameCarRentalSceneManager::LookCarId = rentalId;
    };
}

} // namespace app
