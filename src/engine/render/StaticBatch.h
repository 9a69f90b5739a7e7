#pragma once
// Renderers marked static are merged, per cell of the ground and per material, into one mesh each, so that a
// street of kerbs and fences costs a handful of draws. A cell is rebuilt when one of its members moves, changes
// mesh, leaves or joins; the rest keep their merged mesh. Within the mesh the members lie in stretches, one for
// each smaller square of the cell, so that a cell at the edge of the view draws only the stretches in it.

#include "engine/render/Bounds.h"
#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <tuple>
#include <unordered_set>
#include <vector>

namespace engine {

class Material;
class MeshRenderer;

class StaticBatch {
public:
    static constexpr float CellSize = 16;
    static constexpr int SquaresPerSide = 4; // of a cell, for its stretches

    // The triangles of the members in one square of a cell, and the box round them.
    struct Stretch {
        SubMesh part;
        Bounds bounds;
    };

    struct Batch {
        std::shared_ptr<Mesh> mesh;
        std::vector<Stretch> stretches; // in the mesh's order, together all of it
        std::shared_ptr<Material> material;
        int layer = 0;
        bool castShadows = true;
        bool receiveShadows = true;
        size_t fingerprint = 0; // of its members' places and meshes
        unsigned version = 0;   // bumped at each rebuild
    };

    // Regroups the static renderers and rebuilds the batches whose members changed.
    void Update();
    void Clear();
    const std::vector<const Batch*>& Batches() const { return live_; }
    // Whether a renderer is drawn as part of a batch (and so not on its own).
    bool Contains(const MeshRenderer* r) const { return members_.count(r) != 0; }
    // The live renderers drawn on their own, as the last Update found them.
    const std::vector<MeshRenderer*>& Loose() const { return loose_; }
    // How many batches were rebuilt by the last Update.
    int Rebuilt() const { return rebuilt_; }

    // Whether a renderer may join a batch at all: static, plain (no blend shapes, overrides or second pass),
    // opaque.
    static bool Batchable(const MeshRenderer& r);

private:
    // cell x, cell z, material, layer, cast, receive
    using Key = std::tuple<int, int, const Material*, int, bool, bool>;
    struct Part {
        const MeshRenderer* renderer;
        size_t submesh;
        int square; // of the cell, row by row
    };

    void Rebuild(Batch& batch, const std::vector<Part>& parts) const;
    // A fingerprint of every batchable renderer with all that decides its group and its place in the batch; the
    // others are listed in loose_.
    size_t Census();

    std::map<Key, Batch> batches_;
    std::vector<const Batch*> live_;
    std::unordered_set<const MeshRenderer*> members_;
    std::vector<MeshRenderer*> loose_;
    int rebuilt_ = 0;
    size_t census_ = 0; // of the renderers the groups were last made from
};

} // namespace engine
