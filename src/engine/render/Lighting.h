#pragma once
// The light that is not the sun: a hemispheric ambient from a cool sky above and a warm ground below, the sky
// gradient that glossy paint reflects, and optional distance fog. (The darker tone where things meet the ground is
// baked into vertex colours by MeshBuilder::DarkenNearGround.) One set serves every camera; a scene's builder sets it
// when the scene loads.

#include <glm/glm.hpp>

namespace engine {

struct Lighting {
    glm::vec3 skyColor{0.74f, 0.84f, 1.0f};     // ambient from straight above
    glm::vec3 groundColor{0.62f, 0.58f, 0.52f}; // ambient from straight below
    float ambientIntensity = 0.55f;
    // What shade multiplies by: a cool blue, so that shadows read as sky-lit rather than dirty.
    glm::vec3 shadowTint{0.74f, 0.79f, 0.96f};
    // What reflections see: the sky's zenith and horizon colours.
    glm::vec3 skyZenith{0.45f, 0.72f, 0.95f};
    glm::vec3 skyHorizon{0.86f, 0.94f, 0.99f};
    bool fog = false;
    glm::vec3 fogColor{0.75f, 0.9f, 0.98f};
    float fogStart = 40;
    float fogEnd = 120;
};

} // namespace engine
