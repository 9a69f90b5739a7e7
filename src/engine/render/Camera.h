#pragma once
// A point of view that draws the objects of its layers into the screen or a render texture. Cameras draw in order
// of depth, lowest first; one that clears only depth (or nothing) draws over those before it.
//
// Three coordinate spaces meet here. Screen points are pixels from the top left of the drawable surface (as Input
// gives them) or of the target texture; viewport points run 0..1 from the bottom left of the camera's rect; both
// carry in z the distance in front of the camera along its forward axis.

#include "engine/core/Ray.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class RenderTexture;

enum class ClearMode : uint8_t { Color, Sky, DepthOnly, Nothing };

class Camera : public Component {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;

    int depth = 0;
    uint32_t cullingMask = AllLayers; // bit n draws objects whose Layer() is n
    ClearMode clear = ClearMode::Sky;
    glm::vec4 background{0.75f, 0.9f, 0.98f, 1};
    bool orthographic = false;
    float fieldOfView = 40;     // vertical, degrees
    float orthographicSize = 5; // half the view's height in world units
    float nearClip = 0.3f;
    float farClip = 500;
    glm::vec4 rect{0, 0, 1, 1};            // x, y, width, height as fractions of the target, from the bottom left
    std::shared_ptr<RenderTexture> target; // null: the screen

    bool Sees(int layer) const { return (cullingMask >> layer) & 1u; }

    // Matrices. The projection follows the target's (or the screen viewport's) aspect at the time of the call.
    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }
    float Aspect() const;
    // The camera's rect in target pixels, GL style: x, y from the bottom left, width, height.
    glm::ivec4 PixelRect() const;

    // Conversions; see the header note for the spaces.
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;
    Ray ScreenPointToRay(glm::vec2 screen) const;

    // The enabled camera with the lowest depth that draws to the screen, or null.
    static Camera* Main();
    // Enabled cameras, sorted by depth (stable for equal depths).
    static std::vector<Camera*> Sorted();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The pixel size of what the camera draws into.
    glm::vec2 TargetSize() const;
    // Screen pixels measured from the top left of the surface; for the screen, that includes the letterbox offset.
    glm::vec2 TargetOrigin() const;
};

} // namespace engine
