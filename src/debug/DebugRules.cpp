/*
 * Turns what a developer typed or picked into values the debug panel can store, and raises an
 * area's upgrade items. The parsers trim spaces, check the range and give nullopt for a refusal,
 * which the caller has to report. Nothing here keeps state of its own; only RaiseItemsToFourthStar
 * changes game data, through the items it is given.
 */
#include "debug/DebugRules.h"

#include "data/building/BdArea.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/BdLv.h"
#include "engine/core/Parse.h"
#include "framework/VukEvents.h"

#include <algorithm>
#include <cmath>

namespace {

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

} // namespace

std::optional<double> DebugRules::Amount(std::string_view typed, Range range)
{
    const auto value = engine::ParseFloat(Trimmed(typed));
    // NaN compares false with both bounds, so only the isfinite test keeps it out.
    if (!value || !std::isfinite(*value) || *value < range.least || *value > range.most)
        return std::nullopt;
    return double(*value);
}

std::optional<int> DebugRules::Whole(std::string_view typed, Range range)
{
    const auto value = engine::ParseInt64(Trimmed(typed));
    // Checked before the narrowing to int, so that 4294967297 is refused rather than wrapping to
    // 1. The range itself must fit in an int.
    if (!value || double(*value) < range.least || double(*value) > range.most)
        return std::nullopt;
    return int(*value);
}

std::optional<float> DebugRules::Chance(std::string_view typed)
{
    const auto value = engine::ParseFloat(Trimmed(typed));
    if (!value || !std::isfinite(*value) || *value < 0 || *value > 1)
        return std::nullopt;
    return *value;
}

std::optional<DebugRules::FtueSteps> DebugRules::ForFtueStep(std::string_view typed)
{
    const auto step = Whole(typed, {0, FinishedStep});
    if (!step)
        return std::nullopt;
    // 82010 gives cur 80010 and weak 82010; 82011 is no stage's start, so it gives cur 82011 and
    // no weak step.
    if (std::find(std::begin(SoftStageStarts), std::end(SoftStageStarts), *step) != std::end(SoftStageStarts))
        return FtueSteps{SoftStageStarts[0], *step};
    return FtueSteps{*step, std::nullopt};
}

int DebugRules::GetTypeChange(std::string_view text)
{
    if (text == "涨")
        return 1;
    if (text == "跌")
        return 2;
    return 0;
}

DebugRules::TestDefects DebugRules::PickTestDefects(const std::vector<std::optional<OpeType>>& chosen,
                                                    const std::vector<std::string>& changes, bool canRearGlass)
{
    TestDefects picked;
    // A skipped choice uses up none of the eight places. Kinds and changes grow together, so equal
    // indices belong to the same defect.
    for (size_t k = 0; k < chosen.size() && picked.kinds.size() < MaxTestDefects; ++k) {
        if (!chosen[k] || *chosen[k] == OpeType::None)
            continue;
        const int code = int(*chosen[k]);
        if (code >= RearGlassFirst && code <= RearGlassLast && !canRearGlass)
            continue;
        picked.kinds.push_back(*chosen[k]);
        picked.changes.push_back(GetTypeChange(k < changes.size() ? changes[k] : std::string()));
    }
    return picked;
}

void DebugRules::RaiseItemsToFourthStar(const BdArea& area)
{
    for (const auto& info : area.BdInfos) {
        auto config = info ? info->Config() : nullptr;
        if (!config)
            continue;
        int run = 0;
        std::optional<StarType> runStar;
        for (const auto& [row, level] : config->BdLvDic) {
            if (!level || int(level->SelfStar) > int(StarType::FourStar))
                break;
            // The count restarts when the star changes: rows of stars 1, 1, 2, 2, 2 give star
            // levels 1, 2, 1, 2, 3. The last row reached decides what the item keeps.
            run = runStar == level->SelfStar ? run + 1 : 1;
            runStar = level->SelfStar;
            info->SetLv(level->Lv);
            info->SetStarLv(run);
        }
        VukFramework::VukEvents::AreaInfoUpgradeAc(info->UniqueId());
    }
}

bool DebugRules::IsAbtestGroup(std::string_view typed)
{
    // Exact match, without trimming: "A" and " a" are both refused.
    return typed == "a" || typed == "b" || typed == "c" || typed == "d";
}
