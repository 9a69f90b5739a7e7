#pragma once
// Finds the graphics under a screen point. Canvases are tried top first: overlay canvases (drawn over every
// camera) before camera and world canvases, each group by sorting order from the highest, and within a canvas the
// graphics in reverse draw order. A graphic counts when it is a raycast target, active, not under a canvas group
// that lets taps through, and inside every mask above it.

#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace engine::ui {

class Canvas;
class Graphic;

struct RaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the canvas it is drawn with
    bool interactable = true; // no canvas group above it turned interaction off
};

class Raycaster {
public:
    // The canvases that draw on their own, in draw order (lowest first), overlay canvases last.
    static std::vector<Canvas*> DrawingCanvases();
    // Walks every drawing canvas again, so that what was created, moved or destroyed since is seen; returns them in
    // draw order.
    static std::vector<Canvas*> GatherAll();

    // Everything under the point, top first.
    static std::vector<RaycastHit> RaycastAll(glm::vec2 screen);
    // The top one.
    static std::optional<RaycastHit> Raycast(glm::vec2 screen);
};

} // namespace engine::ui
