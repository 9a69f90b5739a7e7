#pragma once
// The work kinds by the names the templates use: animator states, tools, racks and a car's role points.

#include "data/building/BuildingTypes.h"

#include <string>

inline std::string WorkKindName(InfoType kind)
{
    switch (kind) {
    case InfoType::SheetMetal: return "SheetMetal";
    case InfoType::Paint: return "Paint";
    case InfoType::Replace: return "Replace";
    case InfoType::Glass: return "Glass";
    case InfoType::Wheel: return "Wheel";
    case InfoType::Water: return "Water";
    case InfoType::Wipe: return "Wipe";
    case InfoType::Bubble: return "Bubble";
    case InfoType::Seat: return "Seat";
    case InfoType::WorkTime: return "WorkTime";
    default: return "None";
    }
}

inline bool IsRepairKind(InfoType kind)
{
    return int(kind) >= 10 && int(kind) <= 14;
}
inline bool IsCleanKind(InfoType kind)
{
    return int(kind) >= 20 && int(kind) <= 23;
}
