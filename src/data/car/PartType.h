#pragma once
// The part groups of a car; the numbers are stored and the member names are part of localization keys.

#include <string>

enum class PartType : int {
    None = 0,
    Cover = 1,     // hood
    Empennage = 2, // rear wing
    Color = 3,
    Decal = 4,
    Suspension = 5,
    WheelHub = 6,
    Engine = 7,
    Turbine = 8,
    ExhaustPipe = 9,
    WheelTyre = 10,
    FrontBumper = 11,
};

// "Cover" for 1; "None" for a number that is no member.
const char* PartTypeName(PartType type);
