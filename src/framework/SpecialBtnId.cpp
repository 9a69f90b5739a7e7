/*
 * Maps each button id to its fixed spelling through one constant table, searched from the top.
 */
#include "framework/SpecialBtnId.h"

#include <utility>

namespace VukFramework {
namespace {

// A new enum member needs a pair here too; without one it is spelled "None" and would share that
// name in the save keys.
constexpr std::pair<SpecialBtnId, const char*> Names[] = {
    {SpecialBtnId::None, "None"},
    {SpecialBtnId::DailyBouns, "DailyBouns"},
    {SpecialBtnId::DailyCash, "DailyCash"},
    {SpecialBtnId::Achievement, "Achievement"},
    {SpecialBtnId::Task, "Task"},
    {SpecialBtnId::Store, "Store"},
    {SpecialBtnId::Ranking, "Ranking"},
    {SpecialBtnId::Invest, "Invest"},
    {SpecialBtnId::Auction, "Auction"},
    {SpecialBtnId::Challenge, "Challenge"},
    {SpecialBtnId::NoAd, "NoAd"},
    {SpecialBtnId::Setting, "Setting"},
    {SpecialBtnId::RandomEvent, "RandomEvent"},
    {SpecialBtnId::Handbook, "Handbook"},
    {SpecialBtnId::Refit, "Refit"},
    {SpecialBtnId::SpeedUp, "SpeedUp"},
    {SpecialBtnId::Expand, "Expand"},
    {SpecialBtnId::Handbook1, "Handbook1"},
    {SpecialBtnId::Dialogue, "Dialogue"},
    {SpecialBtnId::Manager, "Manager"},
    {SpecialBtnId::BuyCars, "BuyCars"},
    {SpecialBtnId::Extension, "Extension"},
    {SpecialBtnId::Team, "Team"},
    {SpecialBtnId::BuyCarsCooling, "BuyCarsCooling"},
    {SpecialBtnId::CollectProp, "CollectProp"},
};

} // namespace

// The ids are sparse, so the table is scanned instead of indexed. The returned pointer is a string
// literal, valid for the whole run and not to be freed.
const char* SpecialBtnName(SpecialBtnId id)
{
    for (auto& [value, name] : Names)
        if (value == id)
            return name;
    return "None";
}

} // namespace VukFramework
