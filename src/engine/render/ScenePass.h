#pragma once
// One camera's 3D: gathers what its layers hold and its frustum sees (renderers, static batches, particles),
// then draws the opaque front to back grouped by shader and material, and the transparent back to front. Small
// opaque things of one material with no values of their own (people, props, wheels) are merged in the world into
// one draw: those that have stood still for a few frames into one kept while none of them changes or leaves the
// view, those that move into another rebuilt each frame.

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Settling.h"
#include "engine/render/ShadowMap.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Material;
class MaterialProperties;
class MeshRenderer;
class StaticBatch;

class ScenePass {
public:
    // Draws what the camera sees: the opaque things, then `behindTransparent` (what fills the pixels they left
    // open, such as the sky), then the see-through things over both.
    void Draw(const Camera& camera, const StaticBatch& batches, RenderStats& stats,
              const std::function<void()>& behindTransparent = {});
    // Everything that casts a shadow and is on a layer the camera sees.
    static std::vector<ShadowCaster> Casters(const Camera& camera, const StaticBatch& batches);

private:
    struct Item {
        const Mesh* mesh = nullptr;
        SubMesh part;
        const Material* material = nullptr;
        const MaterialProperties* overrides = nullptr;
        glm::mat4 model{1};
        float distance = 0;
        float top = 0; // the highest point of its bounds
        bool receiveShadows = false;
        size_t print = 0;   // of its mesh and place, when it may be merged with others of its material; else 0
        bool still = false; // mergeable, and unchanged for a few frames
    };
    // Small opaque things of one material, merged in world space into one mesh, kept while none of them changes.
    struct Merged {
        std::unique_ptr<Mesh> mesh;
        size_t print = 0;
        bool used = false; // by a run this frame
    };

    void Gather(const Camera& camera, const StaticBatch& batches, RenderStats& stats);
    bool Add(const Mesh* mesh, SubMesh part, const Material* material, const MaterialProperties* overrides,
             const glm::mat4& model, const Bounds& bounds, bool receiveShadows);
    // The first material met this frame that draws as `material` does, so that renderers holding copies of one
    // material still merge; `material` itself when none did.
    const Material* Alike(const Material* material);
    // Replaces each run of mergeable items of one material (the opaque items are sorted) by one merged item.
    void Merge(RenderStats& stats);
    // The renderer's far mesh where it spans fewer pixels of the camera's height than it asks and no blend shape
    // bends it; else what it draws.
    const Mesh* Chosen(const MeshRenderer& r, const Bounds& bounds) const;

    glm::vec3 eye_{0};
    // Pixels of the camera's height that one unit spans: at a distance of one unit in perspective, anywhere when
    // orthographic.
    float pixelsPerUnit_ = 0;
    bool perspective_ = true;
    std::shared_ptr<Material> fallback_; // for renderers given no material
    std::vector<Item> items_;
    std::unordered_map<size_t, const Material*> alike_; // this frame's mergeable materials by ValueHash
    std::vector<Merged> merged_;                        // found again by their runs' fingerprints from frame to frame
    Settling settling_;                                 // of the mergeable items, by renderer and part
};

} // namespace engine
