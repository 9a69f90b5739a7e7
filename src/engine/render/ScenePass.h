#pragma once
// One camera's 3D: gathers what its layers hold and its frustum sees (renderers, static batches, particles),
// then draws the opaque front to back grouped by shader and material, and the transparent back to front.

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShadowMap.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

class Camera;
class Material;
class MaterialProperties;
class StaticBatch;

class ScenePass {
public:
    void Draw(const Camera& camera, const StaticBatch& batches, RenderStats& stats);
    // Everything that casts a shadow and is on a layer the camera sees.
    static std::vector<ShadowCaster> Casters(const Camera& camera, const StaticBatch& batches);

private:
    struct Item {
        const Mesh* mesh;
        SubMesh part;
        const Material* material;
        const MaterialProperties* overrides;
        glm::mat4 model;
        float distance;
        bool receiveShadows;
    };

    void Gather(const Camera& camera, const StaticBatch& batches, RenderStats& stats);
    void Add(const Mesh* mesh, SubMesh part, const Material* material, const MaterialProperties* overrides,
             const glm::mat4& model, const Bounds& bounds, bool receiveShadows);

    glm::vec3 eye_{0};
    std::shared_ptr<Material> fallback_; // for renderers given no material
    std::vector<Item> items_;
};

} // namespace engine
