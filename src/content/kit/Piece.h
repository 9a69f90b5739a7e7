#pragma once
// A solid of one colour from the mesh kit, placed under a parent: the stands, floors and walls that the scenes are
// put together from.

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>

namespace engine {
class Material;
}

namespace content::kit {

// `shape` built into a mesh of its own named `name`, at `at` in the parent, painted `colour` (none keeps the shape's
// own colours); a new plain material unless one is given.
engine::MeshRenderer& Piece(engine::Object& parent, const char* name, const engine::MeshBuilder& shape, glm::vec3 at,
                            std::optional<glm::vec4> colour, std::shared_ptr<engine::Material> material = nullptr);

} // namespace content::kit
