#pragma once
// What a pointer handler is told: where the finger is and was, where it went down, and which object took the press.
// Positions are pixels from the top left of the screen, as Input gives them.

#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

namespace engine {
class Object;
} // namespace engine

namespace engine::ui {

struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0}; // movement since the last frame
    glm::vec2 pressPosition{0};
    Ref<Object> pressed; // the object that took the press (its down or click handler), if any
    Ref<Object> hovered; // the graphic's object under the finger now, if any
    bool dragging = false;
    float scrollDelta = 0; // wheel notches, forward (away from the user) positive
};

} // namespace engine::ui
