#pragma once
// Car hire: the hire yard of scene CarRental with its booths by star, their panels and its customers, and the
// rental popups and the car store's bubble on the map.

namespace content::rental {

// The scene CarRental, the booth panel "_Prefab/CarrRentalBoothUi" and the unlock effect "_Prefab/CarUnlock".
void RegisterScene();
// "_Popup/GameCarRentalPopup", "_Popup/GameCarRentalTipPopup" and the car store's bubble.
void RegisterPopups();

} // namespace content::rental
