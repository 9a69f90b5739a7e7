#pragma once
// The frame: every camera of every loaded scene by depth, each drawing its layers (shadow map, opaque front to
// back, transparent back to front, then the world-space interface it sees), and at last the screen-space interface
// over everything, all inside the letterboxed viewport. Cameras that draw to the screen draw into a target of its
// size, whose edges are smoothed on the way to the screen before their world-space interface is drawn there. It
// also draws interface lists and reads the frame back.

#include "engine/render/Image.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderStats.h"
#include "engine/render/UiDraw.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Camera;
class Material;

class Renderer {
public:
    // Needs a current GLES 3 context: builds the built-in shaders and sets World::renderer. False (and logged) when
    // the shaders cannot be built.
    static bool Init();
    // Frees what Init made, while the context is still current.
    static void Shutdown();
    static bool Ready();

    // The area drawn in, pixels from the top left of the drawable surface; what lies outside is filled with
    // barColor. Defaults to the whole Screen; ResetViewport returns to that.
    static void SetViewport(int x, int y, int width, int height);
    static glm::ivec4 Viewport();
    static void ResetViewport();
    static inline glm::vec4 barColor{0.14f, 0.196f, 0.29f, 1};

    // Draws the whole frame; World::renderer calls this.
    static void DrawFrame();

    // The interface hands its lists through these, in its own order. uiWorld runs once per camera, after that
    // camera's 3D (for cameras that draw to the screen, after the 3D of all of them), with its view-projection (a
    // world canvas's list transform is viewProjection * canvas-to-world) and the camera, whose cullingMask says
    // which canvases it sees. uiOverlay runs once, after every camera.
    static inline std::function<void(const Camera& camera, const glm::mat4& viewProjection)> uiWorld;
    static inline std::function<void()> uiOverlay;
    // Draws one list into the current target: blended, no depth, honouring each command's texture, material,
    // coverage flag and stencil mask.
    static void DrawUi(const UiDrawList& list);
    // The interface material that shows a picture in grey (what cannot be used yet); shared, do not edit.
    static std::shared_ptr<Material> GreyUiMaterial();

    static inline Lighting lighting;
    // Counters of the last DrawFrame.
    static const RenderStats& Stats();
    // The viewport of the frame just drawn, RGBA with rows from the top (before the buffers are swapped).
    static Image ReadPixels();
};

} // namespace engine
