#pragma once
// Turns the fingers of each frame into pointer callbacks on the interface (see PointerHandlers.h). It runs in the
// Input phase, after the platform has refreshed the fingers. Turning it off ends every press and drag in progress
// without clicks, and until it is on again nothing on the interface hears the pointer; this is apart from any
// switch the game keeps for its own buttons.

#include "engine/input/Input.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine {
class Object;
} // namespace engine

namespace engine::ui {

class EventSystem {
public:
    // A finger that moves further than this from where it went down drags instead of clicking; 10 pixels on a
    // screen 720 wide, in proportion on others.
    static constexpr float DragThresholdAt720 = 10;
    static float DragThreshold();

    static void SetEnabled(bool enabled);
    static bool Enabled();

    // One frame of fingers, as Input::Fingers gives them.
    static void Process(const std::vector<Finger>& fingers);
    // The wheel turned by `notches` with the pointer at `screen`: told to the scroll handler under it, if any.
    static void Scroll(glm::vec2 screen, float notches);
    // Whether a touch at this point would land on the interface (a graphic that takes taps), and whether the top
    // one is drawn in the world (a label over the map) or on the screen.
    static Over InterfaceAt(glm::vec2 screen);
    // The object that took finger `pointerId`'s press, or null.
    static Object* Pressed(int pointerId);
    // Forgets every finger without telling anyone (between tests).
    static void Reset();
};

} // namespace engine::ui
