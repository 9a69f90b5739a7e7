/*
 * Holds a progress value in range and shows it as a label and a fill, both optional.
 */
#include "framework/widget/GameProgressBar.h"

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace VukFramework {

void GameProgressBar::SetProgress(float value)
{
    // NaN is caught first because std::clamp would let it through: its comparisons are all false.
    value = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    if (ProgressText)
        ProgressText->SetText(fmt::format("{:.0f}%", std::round(value * 100)));
    if (ProgressFillImage)
        ProgressFillImage->SetFillAmount(value);
    FillPercent = value;
}

void GameProgressBar::SetBarVisible(bool visible)
{
    object().SetActive(visible);
}

} // namespace VukFramework
