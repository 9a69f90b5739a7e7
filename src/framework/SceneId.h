#pragma once

#include <string_view>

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
    BuyCar4 = 9,
    // Developer scenes, reached only from the debug panel.
    TestBroken = 100,
    TestPaint = 101,
    TestPaintChange = 102,
    TestRoleRing = 103
};

// The member's name, which is also the name its scene is registered and loaded under.
constexpr std::string_view SceneName(SceneId id)
{
    switch (id) {
    case SceneId::Init: return "Init";
    case SceneId::Map: return "Map";
    case SceneId::BuyCar: return "BuyCar";
    case SceneId::CarsShow: return "CarsShow";
    case SceneId::AuctionCar: return "AuctionCar";
    case SceneId::BuyCar2: return "BuyCar2";
    case SceneId::CarRental: return "CarRental";
    case SceneId::BuyCar3: return "BuyCar3";
    case SceneId::BuyCar4: return "BuyCar4";
    case SceneId::TestBroken: return "TestBroken";
    case SceneId::TestPaint: return "TestPaint";
    case SceneId::TestPaintChange: return "TestPaintChange";
    case SceneId::TestRoleRing: return "TestRoleRing";
    }
    return "Init";
}

} // namespace VukFramework
