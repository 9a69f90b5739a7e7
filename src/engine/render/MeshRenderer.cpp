/*
 * Keeps a renderer's materials and blend-shape weights, and hands out the mesh to draw. Setting a
 * weight only records it and marks the bent copy stale; the bending waits until DrawnMesh is next
 * called, directly or through WorldBounds. The renderer is in the registry only between OnEnable
 * and OnDisable.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Registry.h"
#include "engine/scene/Transform.h"

namespace engine {

MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

std::shared_ptr<Material> MeshRenderer::MaterialInstance(size_t slot)
{
    // New slots repeat the last material, matching what MaterialFor already gave them: with one
    // material, asking for slot 2 makes three entries sharing it.
    if (materials.size() <= slot)
        materials.resize(slot + 1, materials.empty() ? Material::Create() : materials.back());
    // The public list can change length elsewhere, so the flags are matched to it before indexing.
    instanced_.resize(materials.size(), false);
    if (!instanced_[slot]) {
        materials[slot] = materials[slot] ? materials[slot]->Clone() : Material::Create();
        instanced_[slot] = true;
    }
    return materials[slot];
}

std::shared_ptr<Material> MeshRenderer::MaterialFor(size_t submesh) const
{
    if (materials.empty())
        return nullptr;
    return materials[std::min(submesh, materials.size() - 1)];
}

void MeshRenderer::SetBlendShapeWeight(std::string_view shape, float weight)
{
    if (mesh)
        SetBlendShapeWeight(mesh->BlendShapeIndex(shape), weight);
}

void MeshRenderer::SetBlendShapeWeight(int index, float weight)
{
    if (index < 0)
        return;
    if (weights_.size() <= size_t(index))
        weights_.resize(size_t(index) + 1, 0.0f);
    // Clamping before comparing means 120 followed by 150 stores 100 once and bends once.
    weight = glm::clamp(weight, 0.0f, 100.0f);
    if (weights_[index] != weight) {
        weights_[index] = weight;
        bentStale_ = true;
    }
}

float MeshRenderer::BlendShapeWeight(int index) const
{
    return index >= 0 && size_t(index) < weights_.size() ? weights_[index] : 0.0f;
}

const Mesh* MeshRenderer::DrawnMesh() const
{
    // Renderers whose weights were never set draw the shared mesh and pay for no copy.
    if (!mesh || weights_.empty())
        return mesh.get();
    // A new or edited base mesh needs a fresh copy to bend.
    if (bent_ && (bentFrom_ != mesh.get() || bentVersion_ != mesh->Version()))
        bent_.reset();
    if (!bent_ || bentStale_) {
        if (!bent_) {
            bentFrom_ = mesh.get();
            bentVersion_ = mesh->Version();
            bent_ = std::make_unique<Mesh>(*mesh);
            bent_->MarkDynamic();
        }
        mesh->ApplyBlendShapes(weights_, *bent_);
        bentStale_ = false;
    }
    return bent_.get();
}

Bounds MeshRenderer::WorldBounds() const
{
    const Mesh* m = DrawnMesh();
    return m ? m->GetBounds().Transformed(transform().LocalToWorld()) : Bounds{};
}

void MeshRenderer::OnEnable()
{
    Registry<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable()
{
    Registry<MeshRenderer>::Remove(this);
}

} // namespace engine
