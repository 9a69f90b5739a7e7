#include "engine/input/Gestures.h"

#include "engine/core/Time.h"
#include "engine/platform/Screen.h"

#include <cmath>

namespace engine {
namespace {

// A little slack, so that a tap of exactly TapSeconds at a frame boundary still counts.
constexpr double TapSlack = 1e-4;

struct State {
    std::vector<Finger> fingers;
    glm::vec2 center{0};
    glm::vec2 previousCenter{0};
    float pinch = 1;
    std::optional<glm::vec2> tap;
};

State& S()
{
    static State s;
    return s;
}

float Spread(const std::vector<Finger>& fingers, glm::vec2 center, glm::vec2 Finger::*position)
{
    float sum = 0;
    for (const Finger& f : fingers)
        sum += glm::length(f.*position - center);
    return sum / float(fingers.size());
}

std::optional<glm::vec2> FindTap(const std::vector<Finger>& fingers)
{
    if (fingers.size() != 1 || !fingers[0].ended)
        return std::nullopt;
    const Finger& f = fingers[0];
    const bool quick = Time::Now() - f.startTime <= TapSlack + Gestures::TapSeconds;
    const bool still = f.travel <= Gestures::TapTravel * Screen::PixelRatio();
    return quick && still ? std::optional(f.position) : std::nullopt;
}

} // namespace

const std::vector<Finger>& Gestures::Fingers()
{
    return S().fingers;
}
glm::vec2 Gestures::Center()
{
    return S().center;
}
glm::vec2 Gestures::PreviousCenter()
{
    return S().previousCenter;
}
float Gestures::Pinch()
{
    return S().pinch;
}
std::optional<glm::vec2> Gestures::Tap()
{
    return S().tap;
}

void Gestures::Update()
{
    State& s = S();
    s.fingers.clear();
    for (const Finger& f : Input::Fingers())
        if (!f.startedOverUi)
            s.fingers.push_back(f);

    s.center = s.previousCenter = glm::vec2(0);
    s.pinch = 1;
    if (!s.fingers.empty()) {
        for (const Finger& f : s.fingers) {
            s.center += f.position;
            s.previousCenter += f.previous;
        }
        s.center /= float(s.fingers.size());
        s.previousCenter /= float(s.fingers.size());
    }
    constexpr float MinSpread = 1; // pixels; closer fingers give no usable ratio
    if (s.fingers.size() >= 2) {
        const float now = Spread(s.fingers, s.center, &Finger::position);
        const float before = Spread(s.fingers, s.previousCenter, &Finger::previous);
        if (now >= MinSpread && before >= MinSpread)
            s.pinch = now / before;
    }
    s.pinch *= std::pow(WheelNotch, Input::Wheel());

    s.tap = FindTap(s.fingers);
    if (s.tap)
        tapped.Raise(*s.tap);
}

} // namespace engine
