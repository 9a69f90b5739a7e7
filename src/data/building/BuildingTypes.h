#pragma once
// The kinds that the building records share. Their numbers are stored and compared, so they are fixed and not
// consecutive.

#include <string>

// The kind of a building area.
enum class AreaType : int {
    None = 0,
    CollectionArea = 1,
    StorageArea = 2,
    CarStore = 3,
    RepairRoom = 10,
    CleanRoom = 11,
    SellArea = 21,
    LicenseArea = 22,
    Role = 31,
    RecyclingPlant = 32,
    ShowArea = 33,
    RefitArea = 34,
    ManagerRoom = 35,
    Bywork = 36,
    AuctionRoom = 37,
};

// What an upgrade item improves; 10 to 14 are also the repair work kinds and 20 to 23 the clean work kinds.
enum class InfoType : int {
    None = 0,
    ObstructCarProb = 1,
    RecycleCarPrice = 2,
    WorkTime = 3,
    SlotNum = 4,
    StaffNum = 5,
    SellPrice = 6,
    CarNum = 7,
    CustomerNum = 8,
    SpecialAttribute = 9,
    SheetMetal = 10,
    Paint = 11,
    Replace = 12,
    Glass = 13,
    Wheel = 14,
    Water = 20,
    Wipe = 21,
    Bubble = 22,
    Seat = 23,
    ComingCarTime = 30,
    ComingCarCount = 31,
    ShowIncome = 32,
    YieldLimit = 33,
    StaminaLimit = 34,
    CarSteelYield = 35,
    Anger = 100,
};

// An area's star, and the star a level belongs to.
enum class StarType : int { OneStar = 1, TwoStar = 2, ThreeStar = 3, FourStar = 4, FiveStar = 5, SixStar = 6 };

// The rarity of a special employee.
enum class RarityType : int { Rare = 1, Epic = 2, Legend = 3 };

// The member name in lower case ("threestar"), part of a localization key; empty for a number that is no star.
std::string StarTypeLowerName(StarType star);

// The kinds of area that the building list shows and expands: not the check area, the rooms of later features,
// nor the car store and the auction room.
bool IsListedBuilding(AreaType type);
// The kinds a car passes through on its way from the road to its buyer, which climb by upgrade steps.
bool IsPipeline(AreaType type);
