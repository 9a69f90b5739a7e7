#include "engine/ui/Interface.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/ProbeReport.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/Raycaster.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/layout/LayoutPass.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine::ui {

namespace {
// Overlay children may stand a little in front of or behind the canvas; none this far.
constexpr float OverlayDepth = 10000;

// The canvases are gathered for drawing only in a frame that is drawn, once, before the first of its interfaces is
// drawn, and the gather serves until the frame ends, before anything is destroyed; hit tests and the probe walk them
// afresh when they ask.
bool gathered = false;
std::vector<Canvas*> drawing; // the frame's drawing canvases, in draw order

const std::vector<Canvas*>& GatherForDrawing()
{
    if (!gathered) {
        drawing = Raycaster::DrawingCanvases();
        for (Canvas* c : drawing)
            c->Content().Refresh(*c);
        gathered = true;
    }
    return drawing;
}

void ForgetGather()
{
    gathered = false;
    drawing.clear();
}
} // namespace

void Interface::Install()
{
    // The phases outlive World::Reset; the hooks may have been cleared with the renderer.
    static bool phasesJoined = false;
    if (!phasesJoined) {
        World::OnPhase(Phase::Input, [] {
            EventSystem::Process(Input::Fingers());
            EventSystem::Scroll(Input::WheelAt(), Input::Wheel());
        });
        World::OnPhase(Phase::BeforeRender, [] { PrepareFrame(); });
        World::OnPhase(Phase::EndOfFrame, [] { ForgetGather(); });
        phasesJoined = true;
    }
    Renderer::uiOverlay = [] { DrawOverlay(); };
    Renderer::uiWorld = [](const Camera& camera, const glm::mat4& viewProjection) {
        DrawWorld(camera, viewProjection);
    };
    Input::overInterface = [](glm::vec2 p) { return EventSystem::InterfaceAt(p); };
    ProbeReport::Install();
    Sprite::RegisterPictures();
}

void Interface::PrepareFrame()
{
    LayoutPass::Run();
    ForgetGather();
}

glm::mat4 Interface::OverlayProjection()
{
    const glm::vec4 area = Canvas::OverlayArea();
    return glm::ortho(0.0f, area.z, 0.0f, area.w, -OverlayDepth, OverlayDepth);
}

void Interface::DrawOverlay()
{
    const glm::mat4 projection = OverlayProjection();
    for (Canvas* c : GatherForDrawing()) {
        const Canvas& root = c->Content().Root();
        if (root.mode == CanvasMode::Overlay || (root.mode == CanvasMode::Camera && !root.camera))
            Renderer::DrawUi(c->Content().DrawList(projection));
    }
}

void Interface::DrawWorld(const Camera& camera, const glm::mat4& viewProjection)
{
    for (Canvas* c : GatherForDrawing()) {
        const Canvas& root = c->Content().Root();
        const bool mine = root.mode == CanvasMode::Camera
                              ? root.camera.Get() == &camera
                              : root.mode == CanvasMode::World && camera.Sees(root.object().Layer());
        if (mine)
            Renderer::DrawUi(c->Content().DrawList(viewProjection));
    }
}

} // namespace engine::ui
