/*
 * Averages the momentary rate of each frame over an interval and writes the mean to the texts on
 * the same object. OnCreate finds the texts and starts the countdown; Update adds one frame at a
 * time and, when the countdown runs out, publishes the mean and starts the sums again.
 */
#include "debug/ComFPSCounter.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <fmt/format.h>

const std::array<std::string, ComFPSCounter::MaxShown + 1>& ComFPSCounter::Strings()
{
    static const auto strings = [] {
        std::array<std::string, MaxShown + 1> s;
        for (int n = 0; n <= MaxShown; ++n)
            s[size_t(n)] = fmt::format("{:02d}", n);
        return s;
    }();
    return strings;
}

const std::string& ComFPSCounter::Shown(int rate)
{
    return Strings()[size_t(std::clamp(rate, 0, MaxShown))];
}

void ComFPSCounter::OnCreate()
{
    const auto texts = object().GetAll<engine::ui::Text>();
    if (!texts.empty())
        _text = texts[0];
    if (texts.size() > 1)
        _secondText = texts[1];
    _timeLeft = UpdateInterval;
}

void ComFPSCounter::Update()
{
    const float dt = engine::Time::Delta();
    _framesDrawnInTheInterval += 1;
    // The game has no time scale; a frame without time (a paused game) measures 0 rather than infinity.
    if (dt > 0)
        _framesAccumulated += 1.0f / dt;
    _timeLeft -= dt;
    if (_timeLeft > 0)
        return;
    // The mean of the frames' rates, not frames over time: 0.01 s and 0.03 s give (100 + 33.3) /
    // 2, shown as 66. The count is at least 1 here.
    const float rate = _framesAccumulated / _framesDrawnInTheInterval;
    _currentFPS = int(std::clamp(rate, 0.0f, float(MaxShown)));
    for (const auto& label : {_text, _secondText})
        if (label)
            label->SetText(Shown(_currentFPS));
    _framesAccumulated = 0;
    _framesDrawnInTheInterval = 0;
    _timeLeft = UpdateInterval;
}
