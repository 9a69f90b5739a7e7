// The economy's curve: income and stars per dealer level, the price of a star at each gate, and the estimate that
// walks every upgrade step to tell the time to each level.

#include "SheetMaker.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

namespace sheets {

namespace {

// Cash per minute of play at level 1, and its rise per level: better cars, more bays, upgraded rooms.
constexpr double FirstIncome = 15000;
constexpr double IncomeGrowth = 1.6;
// Planned minutes of play spent at each level before the next (level 14 is the last).
constexpr double Minutes[MaxLevel] = {10, 25, 40, 60, 150, 260, 420, 640, 940, 1300, 1800, 2400, 3200, 4000};
constexpr int Stars[MaxLevel] = {10, 14, 18, 22, 28, 34, 40, 48, 56, 64, 74, 84, 96, 110};

} // namespace

std::filesystem::path SheetFile(const std::filesystem::path& resources, const std::string& name)
{
    return resources / "_GLD" / ("Dunmere_used_car_GLD_TW - " + name + ".csv");
}

std::string Num(double value)
{
    if (std::abs(value - std::round(value)) < 1e-9)
        return std::to_string(static_cast<long long>(std::llround(value)));
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", value);
    return text;
}

std::string Pct(double percent)
{
    return Num(std::round(percent * 100) / 100) + "%";
}

double Nice(double value)
{
    if (value < 100)
        return std::round(value);
    const double unit = std::pow(10, std::floor(std::log10(value)) - 1);
    return std::round(value / unit) * unit;
}

double OnlineIncomePerMinute(int level)
{
    return FirstIncome * std::pow(IncomeGrowth, level - 1);
}

int NextExp(int level)
{
    return Stars[std::clamp(level, 1, MaxLevel) - 1];
}

double MinutesAtLevel(int level)
{
    return Minutes[std::clamp(level, 1, MaxLevel) - 1];
}

double StarPrice(int gate)
{
    // The first level's stars are dearer than its income alone would make them: the player arrives with the
    // tutorial's grant, which would otherwise buy the whole level at once.
    constexpr double FirstLevelPrice = 60000;
    const double planned = MinutesAtLevel(gate) * OnlineIncomePerMinute(gate) / NextExp(gate);
    return gate == 1 ? FirstLevelPrice : std::max(planned, FirstLevelPrice * 1.1);
}

void PrintEstimate(const std::vector<Step>& steps)
{
    std::map<std::string, std::vector<const Step*>> byArea;
    for (auto& step : steps)
        byArea[step.area].push_back(&step);
    std::map<std::string, size_t> next;
    std::map<std::string, bool> open;
    double cash = StartCash, minutes = 0;
    int level = 1, stars = 0;
    std::printf("level  reached after (minutes of play)\n      1  0\n");
    while (level < MaxLevel) {
        const Step* best = nullptr;
        bool unlock = false;
        double bestCost = std::numeric_limits<double>::max();
        auto consider = [&](const Step* step, bool opening) {
            const double cost = opening ? step->unlockCost : step->cost;
            if (cost < bestCost)
                best = step, unlock = opening, bestCost = cost;
        };
        for (auto& [area, list] : byArea) {
            if (list.front()->unlockLevel > level)
                continue;
            if (!open[area])
                consider(list.front(), true);
            else if (next[area] < list.size() && list[next[area]]->gate <= level)
                consider(list[next[area]], false);
        }
        if (!best) {
            std::printf("  level %d is a dead end: nothing left to buy below its gate\n", level);
            return;
        }
        const double cost = bestCost;
        if (cash < cost) {
            minutes += (cost - cash) / OnlineIncomePerMinute(level);
            cash = cost;
        }
        cash -= cost;
        if (unlock) {
            open[best->area] = true;
            continue;
        }
        ++next[best->area];
        stars += best->stars;
        while (level < MaxLevel && stars >= NextExp(level)) {
            stars -= NextExp(level);
            ++level;
            std::printf("     %2d  %.0f\n", level, minutes);
        }
    }
}

} // namespace sheets
