#pragma once
// Joins the interface to the frame: in the Input phase the event system reads the fingers; before drawing every
// canvas is laid out, and gathered once the frame is drawn; the renderer's hooks receive the canvases' lists in sorting
// order (world and camera canvases with the camera that sees them, overlays last); the test probe learns the labels and
// targets; and the platform learns which fingers begin over the interface. Install after the platform's input; calling
// it again (after the renderer was restarted) connects the hooks anew.

#include <glm/glm.hpp>

namespace engine {
class Camera;
} // namespace engine

namespace engine::ui {

class Interface {
public:
    static void Install();

    // What the hooks do, callable on their own (tools, tests).
    static void PrepareFrame();
    static void DrawOverlay();
    static void DrawWorld(const Camera& camera, const glm::mat4& viewProjection);
    // Pixels to clip space for overlay canvases.
    static glm::mat4 OverlayProjection();
};

} // namespace engine::ui
