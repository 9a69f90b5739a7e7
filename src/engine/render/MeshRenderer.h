#pragma once
// Draws a mesh at its object's place: one material per submesh, an optional second pass drawn over the whole mesh
// (foam, film), shadow flags, and blend-shape weights that bend this renderer's copy of the mesh alone.
// Materials are shared; MaterialInstance gives this renderer a copy of its own, and Overrides() changes values for
// this renderer without any copy.

#include "engine/render/Bounds.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Mesh;
class Material;

class MeshRenderer : public Component {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials; // one per submesh; the last serves any beyond
    std::shared_ptr<Material> overlay;                // a second pass over the whole mesh, or null
    std::shared_ptr<Mesh> shadowMesh; // a coarser shape that casts the shadow in the mesh's place, or null
    // A coarser mesh of the same shape, drawn in the mesh's place while the renderer spans fewer than `farPixels`
    // of its camera's height (a wheel seen from across a lot), with the same materials; or null.
    std::shared_ptr<Mesh> farMesh;
    float farPixels = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    // Never moves or changes: may be merged with its neighbours into one draw. Set before the first frame; clear
    // it before moving the object.
    bool isStatic = false;

    // The shared material of slot 0; setting it replaces every slot.
    std::shared_ptr<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
    void SetMaterial(std::shared_ptr<Material> material) { materials = {std::move(material)}; }
    // This renderer's own copy of a slot, made on first call and kept after, so edits never reach other renderers.
    std::shared_ptr<Material> MaterialInstance(size_t slot = 0);
    std::shared_ptr<Material> MaterialFor(size_t submesh) const;

    // Values that win over the material's, for this renderer only.
    MaterialProperties& Overrides() { return overrides_; }
    const MaterialProperties& Overrides() const { return overrides_; }

    // Blend shapes by the mesh's shape names, weights 0..100. The mesh is bent on the CPU when a weight changes.
    void SetBlendShapeWeight(std::string_view shape, float weight);
    void SetBlendShapeWeight(int index, float weight);
    float BlendShapeWeight(int index) const;

    Bounds WorldBounds() const;
    // What is drawn: the bent copy when blend shapes are in use, else the mesh.
    const Mesh* DrawnMesh() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<bool> instanced_;
    MaterialProperties overrides_;
    std::vector<float> weights_;
    mutable std::unique_ptr<Mesh> bent_;
    mutable bool bentStale_ = false;
    mutable const Mesh* bentFrom_ = nullptr;
    mutable unsigned bentVersion_ = 0;
};

} // namespace engine
