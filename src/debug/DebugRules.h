#pragma once
// The arithmetic of the debug panel's commands, apart from the panel so that tables can test it: what a typed
// number may be, which tutorial keys a step sets, which chosen defects a test car gets, and how far the panel
// raises a building's upgrade items.

#include "data/car/OpeType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BdArea;

struct DebugRules {
    // The least and most that one tap may add of a currency or of experience.
    struct Range {
        double least, most;
    };
    static constexpr Range CashRange{1, 1e12}, GemRange{1, 1e7}, SteelRange{1, 1e7}, StaminaRange{1, 1e4},
        ExpRange{1, 1e9};
    // A decimal number within the range; nullopt when the text is none or lies outside it.
    static std::optional<double> Amount(std::string_view typed, Range range);
    // A whole number within the range.
    static std::optional<int> Whole(std::string_view typed, Range range);
    // A stop chance, from 0 (never) to 1 (always).
    static std::optional<float> Chance(std::string_view typed);

    // The value of every tutorial key once each stage is finished, and the starts of the soft stages.
    static constexpr int FinishedStep = 100000;
    static constexpr int SoftStageStarts[] = {80010, 81010, 82010, 83010, 84010, 85010, 86010};
    struct FtueSteps {
        int cur = 0;
        std::optional<int> weak; // the soft stage's key, set only for a soft stage's start
    };
    // What a typed tutorial step stores: a soft stage's start leaves the main line finished and starts that stage;
    // any other step from 0 to FinishedStep is the main line's. nullopt for anything else.
    static std::optional<FtueSteps> ForFtueStep(std::string_view typed);

    // A defect's price change as the picker names it: "平" 0 (none), "涨" 1 (up), "跌" 2 (down); anything else 0.
    static int GetTypeChange(std::string_view text);
    static constexpr size_t MaxTestDefects = 8;
    static constexpr int RearGlassFirst = 1401, RearGlassLast = 1499;
    struct TestDefects {
        std::vector<OpeType> kinds;
        std::vector<int> changes;
    };
    // The defects of a test car from the pickers' choices in order (nullopt where "None" is chosen) with their
    // price changes: at most the first eight, and no rear-glass defect on a model that has no rear glass.
    static TestDefects PickTestDefects(const std::vector<std::optional<OpeType>>& chosen,
                                       const std::vector<std::string>& changes, bool canRearGlass);

    // Every upgrade item of the area walked through its level rows up to the last of its fourth star: each row's
    // level, and its place within its star's run as the item's star level; then the item's upgrade is announced.
    static void RaiseItemsToFourthStar(const BdArea& area);
    // The A/B groups a developer may pick.
    static bool IsAbtestGroup(std::string_view typed);
};
