#pragma once

namespace VukFramework {

// The game's scenes by number; the numbers are stored and compared, and 4 is unused.
enum class SceneId {
    Init = 0,
    Map = 1,
    BuyCar = 2,
    CarsShow = 3,
    AuctionCar = 5,
    BuyCar2 = 6,
    CarRental = 7,
    BuyCar3 = 8,
    BuyCar4 = 9
};

} // namespace VukFramework
