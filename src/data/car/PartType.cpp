/*
 * Maps a part type to its name by using the enum number as an index.
 */
#include "data/car/PartType.h"

const char* PartTypeName(PartType type)
{
    // Must stay in enum order: ExhaustPipe is 9 and so is its place here.
    static const char* const Names[] = {"None",     "Cover",  "Empennage", "Color",       "Decal",     "Suspension",
                                        "WheelHub", "Engine", "Turbine",   "ExhaustPipe", "WheelTyre", "FrontBumper"};
    const int i = int(type);
    return i >= 0 && i < int(std::size(Names)) ? Names[i] : "None";
}
