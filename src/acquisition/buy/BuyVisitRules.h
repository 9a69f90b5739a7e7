#pragma once
// The rules of a buy-scene visit that are plain arithmetic over the sheets: the star odds of a buy level and the
// three cars they give, the tutorial's fixed cars, and the stop chance with its roll. The scene's driver calls them;
// tests read them as tables.

#include <array>
#include <functional>
#include <string>
#include <vector>

class BuyCarLevelData;
class CollectPropGLD;

namespace buyvisit {

// A car's kilometres as every screen of a visit writes them, the owner's words, the papers and the result alike:
// abbreviated as money is, "95.20K".
std::string Kilometres(int km);

// Cumulative odds in percent: element s - 1 holds the chance of a car of star 1 to s.
using StarOdds = std::array<float, 6>;
StarOdds CumulativeOdds(const BuyCarLevelData& level);

// Odds read as "reaching 100" within this much, so that 0.5 + 0.3 + 0.2 counts as whole.
inline constexpr float WholeOdds = 100 - 0.001f;

// The star whose odds cap the first car's roll: the last star before the one that completes the odds (1 when the
// first star already does, 6 when none does). 0 when that cap holds no odds at all (every chance lies on one
// higher star), which leaves the first car unrestricted rather than rolling for ever.
int RestrictedStar(const StarOdds& odds);
// The star of a roll r in 0..100: the first star whose cumulative odds reach r. Odds short of 100 give the last
// star that has any to a roll past them, and odds of nothing give star 1, so that a roll always names a star.
int StarOfRoll(const StarOdds& odds, float r);

// The level's three cars: two rolled against its odds (the first capped as above) and one of its shown star.
// `pool` gives a model id of a star; `roll` a number in 0..100.
std::vector<std::string> LevelCars(const BuyCarLevelData& level, const std::function<std::string(int star)>& pool,
                                   const std::function<float()>& roll);

// The tutorial's first cars by its saved step, in place; steps at or past the last gate change nothing.
inline constexpr int FirstCarStep = 20020, SecondCarStep = 40020, ThirdCarStep = 60019;
void ApplyTutorialCars(std::vector<std::string>& cars, int step);

// The stop chance of a car whose base chance is `base`, with the collection set that adds to it when unlocked.
float StopChance(float base, const CollectPropGLD* set);
// A roll r in 0..100 stops the car when the chance in percent reaches it.
inline bool StopRollSucceeds(float ratePercent, float r)
{
    return ratePercent >= r;
}

// A chance as the owner speaks it, a percentage (tenths in Chinese): the float reduced to seven digits, so that
// 0.3 x 100 reads "30" and not the float's "30.000002".
std::string SpokenNumber(float value);

} // namespace buyvisit
