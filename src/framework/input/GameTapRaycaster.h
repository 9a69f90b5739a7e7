#pragma once
// Turns a finger tap on a scene into a tap on a 3D object: the ray from the scene's camera through the tapped point
// finds the first collider, and when its object carries a GameTappedHandler, that handler's tap event runs. Taps
// are ignored while the interface's event system is off or the hub holds input back.

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace VukFramework {

class GameTapRaycaster : public engine::Component {
public:
    // Colliders on this layer are never tapped.
    static constexpr int IgnoreRayLayer = 2;
    static constexpr uint32_t DefaultLayers = engine::Physics::AllLayers & ~engine::Physics::Layer(IgnoreRayLayer);

    engine::Ref<engine::Camera> camera; // empty: the main camera
    float rayLength = engine::Physics::Infinity;
    uint32_t layerMask = DefaultLayers;

    // What a tap at this screen point does; the gesture layer calls it.
    void OnTapped(glm::vec2 screen);

protected:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace VukFramework
