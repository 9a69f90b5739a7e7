/*
 * Turns the fingers and wheel of the current frame into map movement, zoom and taps. Update first
 * drops the fingers that belong to the interface, then reads centre and pinch from the rest, mixes
 * in the wheel and looks for a tap. The getters return what the last Update stored, so it has to
 * run once the frame's input is in.
 */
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

// Mean distance of the fingers from a centre. The member pointer lets the same code measure
// current and previous positions; the list must not be empty.
float Spread(const std::vector<Finger>& fingers, glm::vec2 center, glm::vec2 Finger::*position)
{
    float sum = 0;
    for (const Finger& f : fingers)
        sum += glm::length(f.*position - center);
    return sum / float(fingers.size());
}

float TapTravelPixels()
{
    return Gestures::TapTravel * Screen::PixelRatio();
}

std::optional<glm::vec2> FindTap(const std::vector<Finger>& fingers)
{
    // A tap is known only as the finger lifts, and a second finger on the map rules it out.
    if (fingers.size() != 1 || !fingers[0].ended)
        return std::nullopt;
    const Finger& f = fingers[0];
    const bool quick = Time::Now() - f.startTime <= TapSlack + Gestures::TapSeconds;
    const bool still = f.travel <= TapTravelPixels();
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

bool Gestures::MovesMap(const Finger& finger)
{
    switch (finger.startedOver) {
    case Over::Nothing: return true;
    // The same limit as in FindTap, from the other side: a finger begun over a label joins the map
    // only once it has travelled too far to be a tap, so it never raises one.
    case Over::WorldInterface: return finger.travel > TapTravelPixels();
    case Over::ScreenInterface: return false;
    }
    return false;
}

Gestures::Reading Gestures::Read(const std::vector<Finger>& fingers)
{
    Reading r;
    if (fingers.empty())
        return r;
    for (const Finger& f : fingers) {
        r.center += f.position;
        r.previousCenter += f.previous;
    }
    r.center /= float(fingers.size());
    r.previousCenter /= float(fingers.size());
    constexpr float MinSpread = 1; // pixels; closer fingers give no usable ratio
    if (fingers.size() >= 2) {
        // Each spread is taken around its own centre, so dragging both fingers together leaves the
        // ratio at 1. Fingers 100 pixels apart that were 80 apart give 50 / 40 = 1.25.
        const float now = Spread(fingers, r.center, &Finger::position);
        const float before = Spread(fingers, r.previousCenter, &Finger::previous);
        if (now >= MinSpread && before >= MinSpread)
            r.pinch = now / before;
    }
    return r;
}

void Gestures::Update()
{
    State& s = S();
    s.fingers.clear();
    for (const Finger& f : Input::Fingers())
        if (MovesMap(f))
            s.fingers.push_back(f);

    const Reading r = Read(s.fingers);
    s.center = r.center;
    s.previousCenter = r.previousCenter;
    // A wheel turned over the screen's interface (a list, a popup) is the interface's, as a finger begun there is;
    // over a label in the world it zooms the map.
    const bool wheelOverUi =
        Input::Wheel() != 0 && Input::overInterface && Input::overInterface(Input::WheelAt()) == Over::ScreenInterface;
    // A wheel at rest gives a power of 0 and so a factor of 1; turning it back divides by what
    // turning it forward multiplied.
    s.pinch = r.pinch * (wheelOverUi ? 1 : std::pow(WheelNotch, Input::Wheel()));

    // Stored before the event is raised, so listeners that ask Tap() see the same point. Without a
    // tap this clears the last one.
    s.tap = FindTap(s.fingers);
    if (s.tap)
        tapped.Raise(*s.tap);
}

} // namespace engine
