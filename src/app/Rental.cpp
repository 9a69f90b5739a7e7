#include "app/Rental.h"

#include "acquisition/rental/GameCarRentalManager.h"
#include "acquisition/rental/GameCarRentalMapPopup.h"
#include "data/DataHooks.h"
#include "map/MapHooks.h"

namespace app {

void ConnectRental()
{
    // A car owned decides its star's triple rate a moment later.
    DataHooks::UpdateRentalStarBonus = [](int star) {
        if (GameCarRentalManager::instance)
            GameCarRentalManager::instance->UpdataisAddItion(star);
    };
    MapHooks::ShowRentalBubble = GameCarRentalMapPopup::ShowOver;
}

} // namespace app
