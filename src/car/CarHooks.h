#pragma once
// What the 3D car asks of the map scene, which lives a layer above: connected where the game is wired together,
// and answering "no map" until then.

#include <functional>
#include <glm/glm.hpp>

namespace CarHooks {

// Whether the map scene exists.
inline std::function<bool()> MapSceneExists;
// Whether the map camera sees a world point; the work sounds of a car play only then.
inline std::function<bool(glm::vec3)> MapCameraSees;

inline bool MapExists()
{
    return MapSceneExists && MapSceneExists();
}

inline bool MapSees(glm::vec3 at)
{
    return MapExists() && MapCameraSees && MapCameraSees(at);
}

} // namespace CarHooks
