#pragma once
// The draw that gives a new car its problems, group by group: at most eight, with a fixed number of each price
// effect (4 or 5 falls, 0 to 2 keeps, the rest rises), never two codes of one exclusion list from different groups,
// and none of the codes a model cannot have.

#include "data/car/OpeType.h"

#include <functional>
#include <tsl/ordered_map.h>
#include <utility>
#include <vector>

class CarProblemConfig;

class ProblemDraw {
public:
    // What the draw needs to know of the car.
    struct Car {
        bool hasRearGlass = true;
        bool electric = false;
        // While the buy scene runs a challenge level, the papers' name codes are left out.
        bool challenge = false;
    };
    using Lookup = std::function<const CarProblemConfig*(OpeType)>;

    // Code -> effect (0 keep, 1 rise, 2 fall), in the order codes were first chosen.
    static tsl::ordered_map<OpeType, int> Draw(const Car& car, const Lookup& problemOf);

    // The groups taken part in the draw for that car, before the random drop to eight.
    static std::vector<int> GroupsFor(const Car& car);

    static constexpr int MaxGroups = 8;
    static constexpr int MaxProblems = 8;

private:
    struct Counters {
        int up = 0, keep = 0, down = 0;
    };
    static bool Excluded(OpeType code, const tsl::ordered_map<OpeType, int>& results, const Car& car);
};
