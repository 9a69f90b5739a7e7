/*
 * Formats a time span as minutes and seconds and puts it on an optional label.
 */
#include "framework/widget/GameCountDown.h"

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>
#include <fmt/format.h>

namespace VukFramework {

std::string GameCountDown::Format(double seconds)
{
    // NaN and infinity have no integer value, so they count as 0. Fractions are cut off: 59.9
    // reads "00:59".
    const long long whole = std::isfinite(seconds) ? static_cast<long long>(seconds) : 0;
    const long long minutes = (whole / 60) % 60, secs = whole % 60;
    return fmt::format("{:02}:{:02}", minutes, secs);
}

void GameCountDown::SetCountDown(double seconds)
{
    if (CountDownText)
        CountDownText->SetText(Format(seconds));
}

void GameCountDown::SetCountDownVisible(bool visible)
{
    object().SetActive(visible);
}

} // namespace VukFramework
