/*
 * Converts points between world, viewport and screen space for a camera, and keeps the list of
 * enabled cameras. The conversions rest on TargetSize, which reads the render texture if there is
 * one and the renderer's viewport otherwise, so a result holds only for the target and viewport at
 * the time of the call. World to screen passes through viewport space, and the way back retraces
 * those steps. Enabling and disabling feed the registry that Main and Sorted read.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Registry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::vec2 Camera::TargetSize() const
{
    if (target)
        return {target->Width(), target->Height()};
    const glm::ivec4 vp = Renderer::Viewport();
    return {vp.z, vp.w};
}

glm::vec2 Camera::TargetOrigin() const
{
    if (target)
        return {0, 0};
    const glm::ivec4 vp = Renderer::Viewport();
    return {vp.x, vp.y};
}

float Camera::Aspect() const
{
    const glm::vec2 size = TargetSize() * glm::vec2(rect.z, rect.w);
    // A target without height yields 1 instead of a division by zero. A 1600x900 target with a
    // rect of half its width gives 800 / 900, about 0.89.
    return size.y > 0 ? size.x / size.y : 1.0f;
}

glm::ivec4 Camera::PixelRect() const
{
    const glm::vec2 size = TargetSize();
    glm::vec2 origin(0);
    if (!target) {
        // GL counts rows from the bottom of the surface; the viewport is given from its top.
        const glm::ivec4 vp = Renderer::Viewport();
        // On a surface 1000 high, a viewport 700 high that starts 100 from the top has its bottom
        // edge at 1000 - 100 - 700 = 200.
        origin = {vp.x, Screen::Height() - vp.y - vp.w};
    }
    return glm::ivec4(glm::round(origin.x + rect.x * size.x), glm::round(origin.y + rect.y * size.y),
                      glm::round(rect.z * size.x), glm::round(rect.w * size.y));
}

glm::mat4 Camera::View() const
{
    const Transform& t = transform();
    // Built from position and rotation alone, so the object's own scale does not stretch the view.
    const glm::mat4 placed = glm::translate(glm::mat4(1), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(placed);
}

glm::mat4 Camera::Projection() const
{
    const float aspect = Aspect();
    if (orthographic)
        return glm::ortho(-orthographicSize * aspect, orthographicSize * aspect, -orthographicSize, orthographicSize,
                          nearClip, farClip);
    return glm::perspective(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const
{
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    const float depthAhead = (View() * glm::vec4(world, 1)).z;
    // In perspective a point in the camera's own plane has w 0 and no projection; the centre of
    // the view stands in for it.
    if (clip.w == 0)
        return {0.5f, 0.5f, depthAhead};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {ndc * 0.5f + 0.5f, depthAhead};
}

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const
{
    const glm::vec2 ndc = glm::vec2(viewport) * 2.0f - 1.0f;
    // Undoes the projection by size rather than by matrix: at 90 degrees and depth 10 the half
    // height is 10 * tan(45) = 10, so with aspect 2 the viewport point (1, 0.5) becomes local (20,
    // 0, 10).
    const float halfHeight = orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec3 local(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, viewport.z);
    return glm::vec3(glm::inverse(View()) * glm::vec4(local, 1));
}

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const
{
    const glm::vec2 size = TargetSize();
    const glm::vec2 local = glm::vec2(screen) - TargetOrigin();
    // Flips y before the rect is applied, since the rect counts from the bottom: in an 800x600
    // target with a full rect, local (200, 150) becomes (200, 450), then viewport (0.25, 0.75).
    const glm::vec2 fromBottom(local.x, size.y - local.y);
    const glm::vec2 v = (fromBottom - glm::vec2(rect.x, rect.y) * size) / (glm::vec2(rect.z, rect.w) * size);
    return {v, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const
{
    const glm::vec2 size = TargetSize();
    const glm::vec2 fromBottom =
        glm::vec2(rect.x, rect.y) * size + glm::vec2(viewport) * glm::vec2(rect.z, rect.w) * size;
    return {TargetOrigin() + glm::vec2(fromBottom.x, size.y - fromBottom.y), viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const
{
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const
{
    const glm::vec3 nearPoint = ViewportToWorldPoint({viewport, nearClip});
    // A second point one unit deeper gives the direction: parallel rays when orthographic,
    // spreading ones in perspective. The ray starts on the near plane, not at the camera.
    const glm::vec3 further = ViewportToWorldPoint({viewport, nearClip + 1});
    return {nearPoint, glm::normalize(further - nearPoint)};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const
{
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0})));
}

Camera* Camera::Main()
{
    Camera* best = nullptr;
    for (Camera* c : Registry<Camera>::All())
        if (!c->target && (!best || c->depth < best->depth))
            best = c;
    return best;
}

std::vector<Camera*> Camera::Sorted()
{
    // A copy, so that a caller may disable cameras while walking it, as CameraCover does, though
    // OnDisable changes the registry.
    std::vector<Camera*> out = Registry<Camera>::All();
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::OnEnable()
{
    Registry<Camera>::Add(this);
}
void Camera::OnDisable()
{
    Registry<Camera>::Remove(this);
}

} // namespace engine
