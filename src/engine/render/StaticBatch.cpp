/*
 * Merges static opaque renderers into world-space meshes, one for each mix of ground cell,
 * material, layer and shadow flags. Update first takes a census, a hash of what the grouping and
 * the meshes depend on, and stops there if it matches the last one. Otherwise it groups the
 * submeshes again, drops batches whose group is gone and calls Rebuild only where a group's own
 * fingerprint changed. Renderers that cannot be merged are listed in loose_ instead.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/HashMix.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Registry.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

// One unfit material slot keeps the whole renderer out, so its submeshes are never split between a
// batch and the loose list.
bool StaticBatch::Batchable(const MeshRenderer& r)
{
    if (!r.isStatic || !r.mesh || r.overlay || !r.Overrides().Empty() || !r.mesh->blendShapes.empty())
        return false;
    for (const auto& m : r.materials)
        if (!m || m->Transparent())
            return false;
    return !r.materials.empty();
}

size_t StaticBatch::Census()
{
    size_t print = 0;
    // Refilled at every census, so the loose list is current even when Update returns early.
    loose_.clear();
    for (MeshRenderer* r : Registry<MeshRenderer>::All()) {
        if (!Batchable(*r)) {
            loose_.push_back(r);
            continue;
        }
        print = HashMix(HashMix(HashMix(print, std::hash<const void*>()(r)), r->transform().Version()),
                        HashMix(std::hash<const void*>()(r->mesh.get()), r->mesh->Version()));
        // The two flags take the low bits below the layer: layer 3, casting but not receiving,
        // gives 3 * 4 + 2 + 0 = 14.
        print =
            HashMix(print, size_t(r->object().Layer()) * 4 + size_t(r->castShadows) * 2 + size_t(r->receiveShadows));
        print = HashMix(print, r->mesh->SubMeshCount());
        for (const auto& m : r->materials)
            print = HashMix(print, std::hash<const void*>()(m.get()));
    }
    return print;
}

void StaticBatch::Update()
{
    // Most frames nothing static moves, joins or leaves: the groups of the last frame stand.
    rebuilt_ = 0;
    const size_t census = Census();
    // With no live batches an equal census is not enough to stop, so the first call and the one
    // after Clear go through the grouping.
    if (census == census_ && !live_.empty())
        return;
    census_ = census;
    std::map<Key, std::vector<Part>> groups;
    members_.clear();
    for (const MeshRenderer* r : Registry<MeshRenderer>::All()) {
        if (!Batchable(*r))
            continue;
        members_.insert(r);
        const glm::vec3 at = r->WorldBounds().Center();
        // The whole part of the position picks the cell and the fraction the square inside it. At
        // -0.25 cells the corner is -1 and the fraction 0.75, which with 4 squares a side is
        // square 3. The clamp catches a fraction that rounds up to 1.
        const glm::vec2 cell = glm::vec2(at.x, at.z) / CellSize;
        const glm::ivec2 corner(glm::floor(cell));
        const glm::ivec2 square =
            glm::clamp(glm::ivec2((cell - glm::vec2(corner)) * float(SquaresPerSide)), 0, SquaresPerSide - 1);
        for (size_t s = 0; s < r->mesh->SubMeshCount(); ++s)
            groups[{corner.x, corner.y, r->MaterialFor(s).get(), r->object().Layer(), r->castShadows,
                    r->receiveShadows}]
                .push_back({r, s, square.y * SquaresPerSide + square.x});
    }
    // live_ points into batches_, so it is emptied along with this erasure and filled again below.
    std::erase_if(batches_, [&](const auto& kv) { return !groups.count(kv.first); });
    live_.clear();
    for (auto& [key, parts] : groups) {
        size_t fingerprint = 0;
        for (const Part& p : parts)
            fingerprint = HashMix(
                HashMix(HashMix(fingerprint, std::hash<const void*>()(p.renderer)), p.renderer->transform().Version()),
                HashMix(std::hash<const void*>()(p.renderer->mesh.get()), p.renderer->mesh->Version()));
        // A new key gets an empty batch here, and its null mesh forces the first build.
        Batch& batch = batches_[key];
        if (!batch.mesh || batch.fingerprint != fingerprint) {
            batch.fingerprint = fingerprint;
            batch.material = parts.front().renderer->MaterialFor(parts.front().submesh);
            batch.layer = std::get<3>(key);
            batch.castShadows = std::get<4>(key);
            batch.receiveShadows = std::get<5>(key);
            Rebuild(batch, parts);
            ++rebuilt_;
        }
        live_.push_back(&batch);
    }
}

void StaticBatch::Rebuild(Batch& batch, const std::vector<Part>& parts) const
{
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "static batch";
    std::vector<const Part*> bySquare;
    for (const Part& p : parts)
        bySquare.push_back(&p);
    // Sorting brings each square's parts together so that its indices form one unbroken run; being
    // stable, it keeps the gathered order within a square.
    std::stable_sort(bySquare.begin(), bySquare.end(),
                     [](const Part* a, const Part* b) { return a->square < b->square; });
    batch.stretches.clear();
    for (size_t i = 0; i < bySquare.size(); ++i) {
        const Part& p = *bySquare[i];
        // A stretch opens at each change of square and grows as parts are added. Squares 0, 0, 2
        // with 6, 12 and 3 indices give two stretches: 18 indices from 0, and 3 from 18.
        if (i == 0 || p.square != bySquare[i - 1]->square)
            batch.stretches.push_back({{uint32_t(mesh->indices.size()), 0}, {}});
        // The transform is baked into the vertices, which is why its version belongs in the
        // fingerprint.
        AppendTransformed(*mesh, *p.renderer->mesh, p.renderer->mesh->GetSubMesh(p.submesh),
                          p.renderer->transform().LocalToWorld());
        Stretch& stretch = batch.stretches.back();
        stretch.part.indexCount = uint32_t(mesh->indices.size()) - stretch.part.firstIndex;
        stretch.bounds.Encapsulate(p.renderer->WorldBounds());
    }
    mesh->Changed();
    mesh->UploadKeepingDepthData();
    batch.mesh = std::move(mesh);
    ++batch.version;
}

// Emptying batches_ drops the fingerprints with the meshes, so the next Update builds each group
// anew.
void StaticBatch::Clear()
{
    census_ = 0;
    batches_.clear();
    live_.clear();
    members_.clear();
    loose_.clear();
}

} // namespace engine
