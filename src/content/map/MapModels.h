#pragma once
// The templates the map's areas instantiate at run time: each plot's working model (its worker stand points, tool
// places and count sign), its building-site model with the lock marker, the lock marker itself, the area bubble and
// the unlock and upgrade effects.

#include <glm/glm.hpp>

namespace engine {
class MeshBuilder;
class Object;
} // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace content::map {

void RegisterMapModels();

// A moving piece of the map: one mesh of one colour at a local position, with the map's own material.
engine::Object& Piece(engine::Object& parent, const char* name, const engine::MeshBuilder& shape, glm::vec3 at,
                      glm::vec4 colour);
// A canvas in the world of `size` canvas units, tilted to face the map camera.
engine::ui::RectTransform& WorldCanvas(engine::Object& root, glm::vec2 size);

} // namespace content::map
