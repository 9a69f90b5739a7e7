#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScenePass.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/UiPass.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

namespace engine {

namespace {

// Kept apart from the GL state: cameras convert points through it before (and without) any drawing.
std::optional<glm::ivec4> viewport; // unset: the whole screen

struct State {
    RenderStats stats;
    StaticBatch batches;
    ShadowMap shadows;
    ScenePass scene;
    UiPass ui;
    std::shared_ptr<Shader> sky;
    std::shared_ptr<Shader> smooth;
    std::shared_ptr<Shader> smoothMark; // the copy that marks in depth where smooth has work
    // What the cameras that draw to the screen draw into; its edges are smoothed on the way to the screen.
    std::shared_ptr<RenderTexture> screenTarget;
    unsigned emptyVao = 0; // the sky's and the smoothing pass's triangles have no vertex data
};

std::unique_ptr<State>& S()
{
    static std::unique_ptr<State> state;
    return state;
}

void ClearTarget(const Camera& camera)
{
    switch (camera.clear) {
    case ClearMode::Color:
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        break;
    case ClearMode::Sky: // the sky itself comes after the opaque things (DrawSky)
    case ClearMode::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
    case ClearMode::Nothing: break;
    }
}

// Fills the pixels that nothing opaque covered with the sky. It lies on the far plane, where the cleared depth
// is, so the depth test turns away every covered pixel before it is shaded.
void DrawSky()
{
    if (!S()->sky)
        return;
    DrawState::UseShader(*S()->sky);
    DrawState::SetBlend(BlendMode::Opaque);
    DrawState::SetDepth(true, false);
    DrawState::SetCull(false);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(S()->emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    ++S()->stats.drawCalls;
    ++S()->stats.triangles;
}

FrameUniforms CameraFrame(const Camera& camera, const Light* sun, bool shadowed)
{
    FrameUniforms f;
    f.viewProj = camera.ViewProjection();
    f.inverseViewProj = glm::inverse(f.viewProj);
    f.cameraPos = camera.transform().Position();
    f.cameraRight = camera.transform().Right();
    f.cameraUp = camera.transform().Up();
    f.lighting = &Renderer::lighting;
    if (sun) {
        f.lightDir = sun->Direction();
        f.lightColor = sun->color * sun->intensity;
        if (shadowed && sun->shadows) {
            f.shadowMatrix = S()->shadows.Matrix();
            f.shadowTexture = S()->shadows.Texture();
            f.shadowStrength = sun->shadowStrength;
        }
    }
    return f;
}

// A camera that fills its whole target afresh, hiding everything drawn there by the cameras before it.
bool CoversItsTarget(const Camera& camera)
{
    const bool fills = camera.clear == ClearMode::Color || camera.clear == ClearMode::Sky;
    const glm::vec4 r = camera.rect;
    return fills && r.x <= 0 && r.y <= 0 && r.x + r.z >= 1 && r.y + r.w >= 1;
}

// For each of the sorted cameras, whether its world-space interface would still show: not when a later camera
// covers the same target whole. Onto the screen, that interface is drawn after every camera (DrawWorldInterface),
// so without this a hidden camera's labels would land on top of the picture that covers it.
std::vector<bool> InterfaceShows(const std::vector<Camera*>& cameras)
{
    std::vector<bool> shows(cameras.size(), true);
    for (size_t i = 0; i < cameras.size(); ++i)
        for (size_t later = i + 1; later < cameras.size() && shows[i]; ++later)
            shows[i] = !(cameras[later]->target == cameras[i]->target && CoversItsTarget(*cameras[later]));
    return shows;
}

void DrawCamera(const Camera& camera, const Light* sun, bool shadowed, const RenderTexture* screen, bool withInterface)
{
    State& s = *S();
    if (camera.target)
        camera.target->Bind();
    else if (screen)
        screen->Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const glm::ivec4 r = camera.PixelRect();
    glViewport(r.x, r.y, r.z, r.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.z, r.w);
    // Clears must reach every buffer, whatever the last pass left masked.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    const FrameUniforms frame = CameraFrame(camera, sun, shadowed);
    DrawState::Begin(frame);
    ClearTarget(camera);
    s.scene.Draw(camera, s.batches, s.stats, camera.clear == ClearMode::Sky ? DrawSky : std::function<void()>());
    // Onto the screen, the world-space interface waits until the scene's edges are smoothed, so that its text
    // stays crisp (DrawWorldInterface).
    if (Renderer::uiWorld && withInterface && (camera.target || !screen))
        Renderer::uiWorld(camera, frame.viewProj);
    if (camera.target)
        camera.target->Resolve();
    ++s.stats.cameras;
}

// The world-space interface of a camera that drew into the screen target, straight onto the screen. It is drawn
// without depth, so it needs nothing of the target but the camera's rectangle.
void DrawWorldInterface(const Camera& camera, const Light* sun, bool shadowed)
{
    const glm::ivec4 r = camera.PixelRect();
    glViewport(r.x, r.y, r.z, r.w);
    glScissor(r.x, r.y, r.z, r.w);
    const FrameUniforms frame = CameraFrame(camera, sun, shadowed);
    DrawState::Begin(frame);
    Renderer::uiWorld(camera, frame.viewProj);
}

// Redraws the sun's map for the main camera if something it shows moved; true when shadows are in use.
bool UpdateShadows(const Light* sun)
{
    Camera* main = Camera::Main();
    if (!sun || !sun->shadows || !main)
        return false;
    return S()->shadows.Update(*main, *sun, ScenePass::Casters(*main, S()->batches), S()->stats);
}

glm::ivec4 GlViewport()
{
    const glm::ivec4 vp = Renderer::Viewport();
    return {vp.x, Screen::Height() - vp.y - vp.w, vp.z, vp.w};
}

// The screen-sized target of this frame, cleared to the bars' colour; null when there is no screen to draw on.
// It has the screen's own size, so that cameras' pixel rectangles mean the same in it.
const RenderTexture* ScreenTarget()
{
    State& s = *S();
    const int width = Screen::Width(), height = Screen::Height();
    if (width <= 0 || height <= 0 || !s.smooth || !s.smoothMark)
        return nullptr;
    if (!s.screenTarget || s.screenTarget->Width() != width || s.screenTarget->Height() != height)
        s.screenTarget = RenderTexture::Create(width, height);
    s.screenTarget->Bind();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(Renderer::barColor.r, Renderer::barColor.g, Renderer::barColor.b, Renderer::barColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    return s.screenTarget.get();
}

// The whole window, bars included: the bars' colour, and depth and stencil for what is drawn onto it.
void ClearWindow()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(Renderer::barColor.r, Renderer::barColor.g, Renderer::barColor.b, Renderer::barColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// One full-screen pass of a smoothing program over the drawn scene.
void DrawSmoothingPass(const Shader& program, const RenderTexture& scene)
{
    State& s = *S();
    const Shader& shader = DrawState::UseShader(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scene.Color()->Handle());
    if (int loc = shader.Uniform("u_scene"); loc >= 0)
        glUniform1i(loc, 0);
    if (int loc = shader.Uniform("u_texel"); loc >= 0)
        glUniform2f(loc, 1.0f / float(scene.Width()), 1.0f / float(scene.Height()));
    glBindVertexArray(s.emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++s.stats.drawCalls;
    ++s.stats.triangles;
}

// Copies the drawn scene into the viewport of the screen with its edges smoothed (smooth.frag): first a copy that
// marks the pixels round which the brightness changes, then the blend where the depth test finds a mark. Most of a
// sunny town is flat colour, and the rasteriser skips a block of pixels that the depth test turns away whole, so
// the blend's filtered reads are paid for only near edges.
void SmoothOntoScreen(const RenderTexture& scene)
{
    State& s = *S();
    DrawState::Begin({});
    DrawState::SetBlend(BlendMode::Opaque);
    DrawState::SetCull(false);
    DrawState::SetDepth(true, true);
    glDepthFunc(GL_ALWAYS);
    DrawSmoothingPass(*s.smoothMark, scene);
    DrawState::SetDepth(true, false);
    glDepthFunc(GL_LESS);
    DrawSmoothingPass(*s.smooth, scene);
    DrawState::SetDepth(false, false);
}

} // namespace

bool Renderer::Init()
{
    S() = std::make_unique<State>();
    State& s = *S();
    DrawState::Init();
    s.sky = Shader::Find("sky");
    s.smooth = Shader::Find("smooth");
    s.smoothMark = Shader::Find("smooth", "", "MARK");
    const bool ok = s.ui.Init() && s.sky && s.smooth && s.smoothMark && Shader::Find("lit") && Shader::Find("shadow") &&
                    Shader::Find("particle");
    glGenVertexArrays(1, &s.emptyVao);
    glFrontFace(GL_CW); // left-handed: outward faces wind clockwise on screen
    glCullFace(GL_BACK);
    World::renderer = [] { DrawFrame(); };
    if (!ok)
        log::Error("renderer: built-in shaders missing or broken; see above");
    return ok;
}

void Renderer::Shutdown()
{
    if (!S())
        return;
    glDeleteVertexArrays(1, &S()->emptyVao);
    S().reset();
    DrawState::Shutdown();
    Shader::ClearCache();
    World::renderer = nullptr;
}

bool Renderer::Ready()
{
    return S() != nullptr;
}

void Renderer::SetViewport(int x, int y, int width, int height)
{
    viewport = glm::ivec4(x, y, width, height);
}

void Renderer::ResetViewport()
{
    viewport.reset();
}

glm::ivec4 Renderer::Viewport()
{
    if (viewport)
        return *viewport;
    return {0, 0, Screen::Width(), Screen::Height()};
}

std::shared_ptr<Material> Renderer::GreyUiMaterial()
{
    return S() ? S()->ui.GreyMaterial() : nullptr;
}

void Renderer::DrawFrame()
{
    if (!S())
        return;
    const auto start = std::chrono::steady_clock::now();
    State& s = *S();
    s.stats = {};

    s.batches.Update();
    const Light* sun = Light::Sun();
    const bool shadowed = UpdateShadows(sun);
    const RenderTexture* screen = ScreenTarget();
    // Through the screen target, the window is cleared only once the cameras are done, so that its clear opens
    // the window's one pass of the frame rather than being a pass of its own.
    if (!screen)
        ClearWindow();
    bool screenDrawn = false;
    const auto cameras = Camera::Sorted();
    const std::vector<bool> interfaceShows = InterfaceShows(cameras);
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (const Light* own = Light::StageLightOf(*cameras[i]))
            DrawCamera(*cameras[i], own, false, screen, interfaceShows[i]);
        else
            DrawCamera(*cameras[i], sun, shadowed, screen, interfaceShows[i]);
        screenDrawn = screenDrawn || !cameras[i]->target;
    }

    if (screen)
        ClearWindow();
    const glm::ivec4 vp = GlViewport();
    glViewport(vp.x, vp.y, vp.z, vp.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x, vp.y, vp.z, vp.w);
    if (screen && screenDrawn) {
        SmoothOntoScreen(*screen);
        if (uiWorld)
            for (size_t i = 0; i < cameras.size(); ++i)
                if (!cameras[i]->target && interfaceShows[i])
                    DrawWorldInterface(*cameras[i], sun, shadowed);
        glViewport(vp.x, vp.y, vp.z, vp.w);
        glScissor(vp.x, vp.y, vp.z, vp.w);
    }
    glStencilMask(0xFF);
    glClear(GL_STENCIL_BUFFER_BIT);
    if (uiOverlay)
        uiOverlay();
    glDisable(GL_SCISSOR_TEST);
    s.stats.frameMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::DrawUi(const UiDrawList& list)
{
    if (S())
        S()->ui.Draw(list, S()->stats);
}

const RenderStats& Renderer::Stats()
{
    static const RenderStats none;
    return S() ? S()->stats : none;
}

Image Renderer::ReadPixels()
{
    const glm::ivec4 vp = GlViewport();
    Image image;
    image.width = vp.z;
    image.height = vp.w;
    image.rgba.resize(size_t(vp.z) * vp.w * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(vp.x, vp.y, vp.z, vp.w, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    image.FlipRows();
    return image;
}

} // namespace engine
