/*
 * Sorts area kinds into groups and turns a star into its part of a text key.
 */
#include "data/building/BuildingTypes.h"

std::string StarTypeLowerName(StarType star)
{
    static const char* const Names[] = {"onestar", "twostar", "threestar", "fourstar", "fivestar", "sixstar"};
    const int i = int(star) - 1;
    return i >= 0 && i < 6 ? Names[i] : "";
}

bool IsListedBuilding(AreaType type)
{
    // A kind not named here, None included, counts as listed, so a new kind is listed until it
    // gets a case.
    switch (type) {
    case AreaType::CarStore:
    case AreaType::Role:
    case AreaType::ShowArea:
    case AreaType::RefitArea:
    case AreaType::ManagerRoom:
    case AreaType::AuctionRoom: return false;
    default: return true;
    }
}

bool IsPipeline(AreaType type)
{
    // Here the default is the opposite: a new kind must be added to count.
    switch (type) {
    case AreaType::CollectionArea:
    case AreaType::StorageArea:
    case AreaType::RepairRoom:
    case AreaType::CleanRoom:
    case AreaType::SellArea:
    case AreaType::LicenseArea: return true;
    default: return false;
    }
}
