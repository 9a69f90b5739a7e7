/*
 * Turns a buy level's star chances into cumulative percentages and rolls the visit's cars against
 * them. LevelCars drives that path: CumulativeOdds builds the table, RestrictedStar finds the
 * first car's cap, and StarOfRoll maps a roll to the star whose car the pool supplies. The rest
 * are independent helpers that keep no state between calls.
 */
#include "acquisition/buy/BuyVisitRules.h"

#include "data/meta/BuyCarLevelData.h"
#include "data/props/CollectPropGLD.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/keys/VukKeys.h"

#include <algorithm>

namespace buyvisit {

namespace {
// A set whose State is 2 is unlocked.
constexpr int SetUnlocked = 2;
// Kilometres carry the money's two decimals once abbreviated.
constexpr int KmDecimals = 2;
} // namespace

std::string Kilometres(int km)
{
    return VukFramework::VukKeys::GetStringStr(km, KmDecimals);
}

StarOdds CumulativeOdds(const BuyCarLevelData& level)
{
    StarOdds odds{};
    float sum = 0;
    for (int s = 0; s < 6; ++s) {
        sum += level.GetStarObb(s);
        // Chances of 0.5, 0.3 and 0.2 become 50, 80 and 100, and the stars after them stay at 100.
        odds[s] = sum * 100;
    }
    return odds;
}

int RestrictedStar(const StarOdds& odds)
{
    int k = 6;
    for (int s = 1; s <= 6; ++s) {
        if (odds[s - 1] >= WholeOdds) {
            // With 50, 80, 100 the odds complete at s = 3, so k is 2 and the first car's roll is
            // capped at 80.
            k = std::max(1, s - 1);
            break;
        }
    }
    if (k > 1 && odds[k - 1] <= 0)
        return 0;
    return k;
}

int StarOfRoll(const StarOdds& odds, float r)
{
    int lastWithOdds = 1;
    float below = 0;
    for (int s = 1; s <= 6; ++s) {
        if (odds[s - 1] > below)
            lastWithOdds = s;
        // The second test stops a roll of 0 from naming a leading star without odds: 0, 0, 100
        // gives star 3.
        if (r <= odds[s - 1] && odds[s - 1] > 0)
            return s;
        below = odds[s - 1];
    }
    return lastWithOdds;
}

std::vector<std::string> LevelCars(const BuyCarLevelData& level, const std::function<std::string(int)>& pool,
                                   const std::function<float()>& roll)
{
    const StarOdds odds = CumulativeOdds(level);
    const int k = RestrictedStar(odds);
    std::vector<std::string> cars;
    for (int i = 0; i < 2; ++i) {
        float r = roll();
        // The first car never comes from the star that completes the odds; the cap is above 0, so this ends.
        if (i == 0 && k > 0)
            while (r > odds[k - 1])
                r = roll();
        const int star = StarOfRoll(odds, r);
        cars.push_back(pool(star));
        engine::log::Info("{}星车, 区间概率: {}, 随机车辆: {},随机数值{}", star, odds[star - 1], cars.back(), r);
    }
    (void)roll(); // drawn and not used, so that a seed gives the same visit as it always has
    cars.push_back(pool(level.ShowStar));
    engine::log::Info("{}星车, 随机车辆: {}", level.ShowStar, cars.back());
    return cars;
}

void ApplyTutorialCars(std::vector<std::string>& cars, int step)
{
    if (cars.empty())
        return;
    if (step < FirstCarStep) {
        cars[0] = "10101";
    } else if (step < SecondCarStep) {
        cars[0] = "10101";
        if (cars.size() > 1)
            cars[1] = "10202";
    } else if (step <= ThirdCarStep) {
        // Step 60019 itself still gets this car; 60020 leaves the list alone.
        cars[0] = "10102";
    }
}

float StopChance(float base, const CollectPropGLD* set)
{
    // A negative Attribute leaves base unchanged; 0.9 with 0.2 added is capped at 1.
    if (set && set->State() == SetUnlocked && base + set->Attribute >= base)
        return std::min(base + set->Attribute, 1.0f);
    return base;
}

std::string SpokenNumber(float value)
{
    return engine::Format("{0:0.######}", value);
}

} // namespace buyvisit
