/*
 * Holds three fixed tables: operation codes by group number, lists of operation codes that belong
 * together, and a list of task conditions. Each is a static local, built on the first call and
 * returned by const reference, so later calls give the same object and callers can keep the
 * reference without copying. Two of the groups are generated by Side from a range of enum numbers;
 * everything else is written out by hand.
 */
#include "data/state/GameDataTables.h"

#include <algorithm>

namespace {

// first..last, skipping the codes that belong to no group.
std::vector<OpeType> Side(OpeType first, OpeType last, std::initializer_list<OpeType> skipped)
{
    // Both ends are included: from 10 to 14 with 12 skipped, the list is 10, 11, 13, 14.
    // Membership follows the numbers of OpeType, not the names, so a code later numbered between
    // the two ends joins the group unless it is also put in the skipped list.
    std::vector<OpeType> list;
    for (int code = int(first); code <= int(last); ++code)
        if (std::find(skipped.begin(), skipped.end(), OpeType(code)) == skipped.end())
            list.push_back(OpeType(code));
    return list;
}

} // namespace

// The map is const, so operator[] cannot be used on it: look a group up with find, or with at,
// which throws for a number outside 0 to 10.
const tsl::ordered_map<int, std::vector<OpeType>>& GameDataTables::OpeGroupDic()
{
    // The ordered map keeps insertion order, so a walk over it meets the groups from 0 to 10 as
    // written. If a number were listed twice, the first entry would stay and the second would be
    // dropped. Groups 6 and 7 are built alike and both leave out their Decal12 and Decal15, though
    // RepelOpeGroups does list those codes as pairs.
    static const tsl::ordered_map<int, std::vector<OpeType>> groups = {
        {0, {OpeType::Head_LightNotWork, OpeType::Head_Decal1, OpeType::Head_Decal2, OpeType::Head_SheetMetal}},
        {1,
         {OpeType::Cover_Decal1, OpeType::Cover_Decal2, OpeType::Cover_SheetMetal1, OpeType::Cover_Decal3,
          OpeType::Cover_Decal4, OpeType::Cover_Decal5, OpeType::Cover_Rust, OpeType::Cover_Decal6,
          OpeType::Cover_Decal7, OpeType::Cover_Decal8, OpeType::Cover_Decal9, OpeType::Cover_Decal10,
          OpeType::Cover_Decal11}},
        {2,
         {OpeType::Glass_Crack1, OpeType::Glass_Crack2, OpeType::Glass_Decal3, OpeType::Glass_Decal4,
          OpeType::Glass_Decal5, OpeType::Glass_Decal6}},
        {3,
         {OpeType::RearGlass_Crack1, OpeType::RearGlass_Crack2, OpeType::RearGlass_Decal1, OpeType::RearGlass_Decal2,
          OpeType::RearGlass_Decal3, OpeType::RearGlass_Decal4, OpeType::RearGlass_Decal5, OpeType::RearGlass_Decal6,
          OpeType::RearGlass_Decal7, OpeType::RearGlass_Decal8, OpeType::RearGlass_Decal9, OpeType::RearGlass_Decal10}},
        {4,
         {OpeType::Wheel_Decal1, OpeType::Wheel_SheetMetal1, OpeType::Wheel_Scratch, OpeType::Wheel_Decal2,
          OpeType::Wheel_Tilt, OpeType::Wheel_Replace, OpeType::Wheel_Decal3}},
        {5,
         {OpeType::Back_Decal1, OpeType::Back_SheetMetal, OpeType::Back_Decal2, OpeType::Back_Decal3,
          OpeType::Back_Rust, OpeType::Back_Scratch, OpeType::Back_Decal4, OpeType::Back_Decal5, OpeType::Back_Decal6,
          OpeType::Back_Decal7}},
        {6, Side(OpeType::Left_Decal1, OpeType::Left_Decal19, {OpeType::Left_Decal12, OpeType::Left_Decal15})},
        {7, Side(OpeType::Right_Decal1, OpeType::Right_Decal19, {OpeType::Right_Decal12, OpeType::Right_Decal15})},
        {8,
         {OpeType::Engine_Decal1, OpeType::Engine_Replace2, OpeType::Engine_Replace5, OpeType::Engine_Replace6,
          OpeType::Engine_Decal2, OpeType::Engine_Decal3, OpeType::Engine_Smoke1, OpeType::Engine_Smoke2,
          OpeType::Engine_Replace7, OpeType::Engine_Replace8, OpeType::Engine_Replace9}},
        {9,
         {OpeType::Certificate_Name, OpeType::Certificate_Name2, OpeType::Certificate_Year, OpeType::Certificate_Record,
          OpeType::Certificate_Km, OpeType::Certificate_Insurance, OpeType::Certificate_State}},
        {10,
         {OpeType::Ground_Water, OpeType::Ground_Oil, OpeType::Ground_Part1, OpeType::Ground_Part2,
          OpeType::Ground_Part3, OpeType::Ground_Part4}},
    };
    return groups;
}

const std::vector<std::vector<OpeType>>& GameDataTables::RepelOpeGroups()
{
    // The lists hold two to four codes and often reach across the groups of OpeGroupDic:
    // Cover_Rust is in group 1 and Back_Rust in group 5, yet they share a list. No code stands in
    // two lists, so the first list found to hold a code is the only one; a new entry should keep
    // that true. Many codes, such as those of the wheels and the engine, are in no list, so a
    // search must allow for finding nothing.
    static const std::vector<std::vector<OpeType>> lists = {
        {OpeType::Left_Decal2, OpeType::Right_Decal2},
        {OpeType::Cover_Decal1, OpeType::Back_Decal1},
        {OpeType::Left_Decal7, OpeType::Right_Decal7},
        {OpeType::Left_Decal12, OpeType::Right_Decal12},
        {OpeType::Left_Decal15, OpeType::Right_Decal15},
        {OpeType::Left_Scratch2, OpeType::Right_Scratch2},
        {OpeType::Left_Scratch3, OpeType::Right_Scratch3},
        {OpeType::Left_Scratch4, OpeType::Right_Scratch4},
        {OpeType::Left_Scratch5, OpeType::Right_Scratch5},
        {OpeType::Left_Scratch6, OpeType::Right_Scratch6},
        {OpeType::RearGlass_Decal7, OpeType::Back_Decal6},
        {OpeType::Glass_Decal4, OpeType::RearGlass_Decal2},
        {OpeType::Glass_Crack1, OpeType::RearGlass_Crack1},
        {OpeType::Glass_Crack2, OpeType::RearGlass_Crack2},
        {OpeType::Back_Scratch, OpeType::Left_Scratch, OpeType::Right_Scratch},
        {OpeType::Cover_Decal6, OpeType::Left_Decal11, OpeType::Right_Decal11},
        {OpeType::Cover_Decal8, OpeType::Left_Decal16, OpeType::Right_Decal16},
        {OpeType::Cover_Decal9, OpeType::Left_Decal17, OpeType::Right_Decal17},
        {OpeType::Cover_Decal10, OpeType::Left_Decal18, OpeType::Right_Decal18},
        {OpeType::Cover_Decal11, OpeType::Left_Decal19, OpeType::Right_Decal19},
        {OpeType::Cover_Rust, OpeType::Back_Rust, OpeType::Left_Rust, OpeType::Right_Rust},
        {OpeType::Left_Decal5, OpeType::Left_Decal6, OpeType::Right_Decal5, OpeType::Right_Decal6},
        {OpeType::Glass_Decal1, OpeType::Back_Decal7, OpeType::Left_Decal13, OpeType::Right_Decal13},
        {OpeType::Glass_Decal6, OpeType::RearGlass_Decal8, OpeType::Left_Decal14, OpeType::Right_Decal14},
    };
    return lists;
}

const std::vector<TaskCondition>& GameDataTables::CumulativeCondition()
{
    using C = TaskCondition;
    // A plain list without duplicates, so a membership test is a scan over at most 27 entries. A
    // value added to TaskCondition does not count as one of these until it is entered here too.
    static const std::vector<TaskCondition> conditions = {
        C::BuyCarNum,       C::BuyEarnCar,   C::BuyLossCar, C::IdentifyCar, C::Accelerate,  C::Accelerate2,
        C::GetStar,         C::RepairWork,   C::CleanWork,  C::SellWork,    C::LicenseWork, C::Message,
        C::WorkerNum,       C::GetCash,      C::GetGem,     C::CostCash,    C::CostGem,     C::GetSteel,
        C::WatchRv,         C::Auction,      C::AuctionWin, C::RankReward,  C::RefitCar,    C::ByworkIncome,
        C::GetByworkIncome, C::AllAreaLevel, C::CollectProp};
    return conditions;
}
