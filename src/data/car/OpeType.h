#pragma once
// The problem codes of a car. A code's hundreds give the part of the car (OpePart, below), and its member name,
// which begins with that part, is the key of its sheet row, its name text and its icon. The numbers are stored.

#include <optional>
#include <string>
#include <string_view>

enum class OpeType : int {
    None = 0,
    Head_LightNotWork = 1101,
    Head_Decal1 = 1102,
    Head_Decal2 = 1103,
    Head_SheetMetal = 1104,
    Head_Plate = 1105,
    Head_Decal3 = 1106,
    Cover_Decal1 = 1201,
    Cover_Decal2 = 1202,
    Cover_SheetMetal1 = 1203,
    Cover_Decal3 = 1204,
    Cover_Decal4 = 1205,
    Cover_Decal5 = 1206,
    Cover_Rust = 1207,
    Cover_Decal6 = 1208,
    Cover_Decal7 = 1209,
    Cover_Decal8 = 1210,
    Cover_Decal9 = 1211,
    Cover_Decal10 = 1212,
    Cover_Decal11 = 1213,
    Cover_Part1 = 1214,
    Cover_Part2 = 1215,
    Cover_Part3 = 1216,
    Cover_Part4 = 1217,
    Glass_Crack1 = 1301,
    Glass_Crack2 = 1302,
    Glass_Decal1 = 1303,
    Glass_Decal2 = 1304,
    Glass_Decal3 = 1305,
    Glass_Decal4 = 1306,
    Glass_Decal5 = 1307,
    Glass_Decal6 = 1308,
    RearGlass_Crack1 = 1401,
    RearGlass_Crack2 = 1402,
    RearGlass_Decal1 = 1403,
    RearGlass_Decal2 = 1404,
    RearGlass_Decal3 = 1405,
    RearGlass_Decal4 = 1406,
    RearGlass_Decal5 = 1407,
    RearGlass_Decal6 = 1408,
    RearGlass_Decal7 = 1409,
    RearGlass_Decal8 = 1410,
    RearGlass_Decal9 = 1411,
    RearGlass_Decal10 = 1412,
    Wheel_Decal1 = 1501,
    Wheel_SheetMetal1 = 1502,
    Wheel_Scratch = 1503,
    Wheel_Decal2 = 1504,
    Wheel_Tilt = 1505,
    Wheel_Replace = 1506,
    Wheel_Decal3 = 1507,
    Back_Decal1 = 1601,
    Back_SheetMetal = 1602,
    Back_Decal2 = 1603,
    Back_Decal3 = 1604,
    Back_Rust = 1605,
    Back_Scratch = 1606,
    Back_Decal4 = 1607,
    Back_Decal5 = 1608,
    Back_Decal6 = 1609,
    Back_Decal7 = 1610,
    Back_Decal8 = 1611,
    Back_Tail1 = 1612,
    Back_Tail2 = 1613,
    Back_Tail3 = 1614,
    Back_Tail4 = 1615,
    Left_Decal1 = 1701,
    Left_Scratch = 1702,
    Left_Decal2 = 1703,
    Left_Decal3 = 1704,
    Left_Decal4 = 1705,
    Left_SheetMetal = 1706,
    Left_Decal5 = 1707,
    Left_Decal6 = 1708,
    Left_Decal7 = 1709,
    Left_Decal8 = 1710,
    Left_Decal9 = 1711,
    Left_Decal10 = 1712,
    Left_Rust = 1713,
    Left_Decal11 = 1714,
    Left_Decal12 = 1715,
    Left_Decal13 = 1716,
    Left_Decal14 = 1717,
    Left_Decal15 = 1718,
    Left_Scratch2 = 1719,
    Left_Scratch3 = 1720,
    Left_Scratch4 = 1721,
    Left_Scratch5 = 1722,
    Left_Scratch6 = 1723,
    Left_Decal16 = 1724,
    Left_Decal17 = 1725,
    Left_Decal18 = 1726,
    Left_Decal19 = 1727,
    Right_Decal1 = 1801,
    Right_Scratch = 1802,
    Right_Decal2 = 1803,
    Right_Decal3 = 1804,
    Right_Decal4 = 1805,
    Right_SheetMetal = 1806,
    Right_Decal5 = 1807,
    Right_Decal6 = 1808,
    Right_Decal7 = 1809,
    Right_Decal8 = 1810,
    Right_Decal9 = 1811,
    Right_Decal10 = 1812,
    Right_Rust = 1813,
    Right_Decal11 = 1814,
    Right_Decal12 = 1815,
    Right_Decal13 = 1816,
    Right_Decal14 = 1817,
    Right_Decal15 = 1818,
    Right_Scratch2 = 1819,
    Right_Scratch3 = 1820,
    Right_Scratch4 = 1821,
    Right_Scratch5 = 1822,
    Right_Scratch6 = 1823,
    Right_Decal16 = 1824,
    Right_Decal17 = 1825,
    Right_Decal18 = 1826,
    Right_Decal19 = 1827,
    Engine_Decal1 = 2101,
    Engine_Replace1 = 2102,
    Engine_Replace2 = 2103,
    Engine_Replace3 = 2104,
    Engine_Replace4 = 2105,
    Engine_Replace5 = 2106,
    Engine_Replace6 = 2107,
    Engine_Decal2 = 2108,
    Engine_Decal3 = 2109,
    Engine_Smoke1 = 2110,
    Engine_Smoke2 = 2111,
    Engine_Replace7 = 2112,
    Engine_Replace8 = 2113,
    Engine_Replace9 = 2114,
    Certificate_Name = 2201,
    Certificate_Year = 2202,
    Certificate_Record = 2203,
    Certificate_Km = 2204,
    Certificate_Insurance = 2205,
    Certificate_State = 2206,
    Certificate_Name2 = 2207,
    Ground_Water = 2301,
    Ground_Oil = 2302,
    Ground_Part1 = 2303,
    Ground_Part2 = 2304,
    Ground_Part3 = 2305,
    Ground_Part4 = 2306,
};

// The part of the car a code is about: its hundreds.
enum class OpePart : int {
    Head = 11,        // the front
    Cover = 12,       // the hood cover
    Glass = 13,       // the windscreen
    RearGlass = 14,   // the rear glass
    Wheel = 15,       // the wheels
    Back = 16,        // the back
    Left = 17,        // the left side
    Right = 18,       // the right side
    Engine = 21,      // the engine bay
    Certificate = 22, // the papers
    Ground = 23,      // the ground under the car
};

constexpr OpePart PartOf(OpeType type)
{
    return OpePart(int(type) / 100);
}

// Whether the code's number lies from first to last, both included.
constexpr bool OpeTypeBetween(OpeType code, OpeType first, OpeType last)
{
    return int(code) >= int(first) && int(code) <= int(last);
}

// "Head_LightNotWork" for 1101; "None" for a number that is no member.
const char* OpeTypeName(OpeType type);
// The member of that name, or nullopt.
std::optional<OpeType> OpeTypeFromName(std::string_view name);
