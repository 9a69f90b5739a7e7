#include "engine/render/ScenePass.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawState.h"
#include "engine/render/Frustum.h"
#include "engine/render/HashMix.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Registry.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Meshes this small (people, props, wheels) cost more as draws of their own than to move into place on the CPU.
constexpr size_t MergedVertexLimit = 2048;
// A run that has no merged mesh yet.
constexpr size_t NoMesh = size_t(-1);
// Out of view between two stretches of a static batch in view, up to this many triangles are drawn with them
// rather than split the batch into two draws.
constexpr uint32_t BridgedTriangles = 64;

} // namespace

bool ScenePass::Add(const Mesh* mesh, SubMesh part, const Material* material, const MaterialProperties* overrides,
                    const glm::mat4& model, const Bounds& bounds, bool receiveShadows)
{
    if (!material || !material->GetShader()) {
        if (!fallback_)
            fallback_ = Material::Create(nullptr, "Default");
        material = fallback_.get();
    }
    if (!material->GetShader())
        return false;
    items_.push_back(
        {mesh, part, material, overrides, model, glm::distance(eye_, bounds.Center()), bounds.max.y, receiveShadows});
    return true;
}

const Material* ScenePass::Alike(const Material* material)
{
    const auto [it, added] = alike_.try_emplace(material->ValueHash(), material);
    return added || !it->second->SameValues(*material) ? material : it->second;
}

const Mesh* ScenePass::Chosen(const MeshRenderer& r, const Bounds& bounds) const
{
    const Mesh* drawn = r.DrawnMesh();
    if (!r.farMesh || drawn != r.mesh.get())
        return drawn;
    const glm::vec3 size = bounds.max - bounds.min;
    const float extent = std::max({size.x, size.y, size.z}) * pixelsPerUnit_;
    const float spans = perspective_ ? extent / std::max(glm::distance(eye_, bounds.Center()), 0.001f) : extent;
    return spans < r.farPixels ? r.farMesh.get() : drawn;
}

void ScenePass::Gather(const Camera& camera, const StaticBatch& batches, RenderStats& stats)
{
    items_.clear();
    alike_.clear();
    settling_.Next();
    eye_ = camera.transform().Position();
    const float height = float(camera.PixelRect().w);
    perspective_ = !camera.orthographic;
    pixelsPerUnit_ = perspective_ ? height / (2 * std::tan(glm::radians(camera.fieldOfView) / 2))
                                  : height / (2 * camera.orthographicSize);
    const Frustum frustum(camera.ViewProjection());
    for (MeshRenderer* r : batches.Loose()) {
        if (!camera.Sees(r->object().Layer()) || !r->mesh)
            continue;
        const Bounds bounds = r->WorldBounds();
        if (!frustum.Intersects(bounds)) {
            ++stats.culled;
            continue;
        }
        const Mesh* mesh = Chosen(*r, bounds);
        const glm::mat4& model = r->transform().LocalToWorld();
        const MaterialProperties* overrides = r->Overrides().Empty() ? nullptr : &r->Overrides();
        const bool mergeable = !overrides && mesh->VertexCount() <= MergedVertexLimit && mesh->uv1.empty();
        const size_t print =
            HashMix(HashMix(std::hash<const void*>()(mesh), mesh->Version()), r->transform().Version());
        for (size_t s = 0; s < mesh->SubMeshCount(); ++s)
            if (Add(mesh, mesh->GetSubMesh(s), r->MaterialFor(s).get(), overrides, model, bounds, r->receiveShadows) &&
                mergeable && !items_.back().material->Transparent()) {
                Item& item = items_.back();
                item.material = Alike(item.material);
                item.print = HashMix(print, s) | 1;
                item.still = settling_.Still(HashMix(std::hash<const void*>()(r), s), item.print);
            }
        if (r->overlay)
            Add(mesh, {0, uint32_t(mesh->indices.size())}, r->overlay.get(), overrides, model, bounds,
                r->receiveShadows);
    }
    for (const StaticBatch::Batch* b : batches.Batches()) {
        if (!camera.Sees(b->layer))
            continue;
        if (!frustum.Intersects(b->mesh->GetBounds())) {
            ++stats.culled;
            continue;
        }
        // The stretches in view, each run of them one draw; a few triangles out of view between two runs cost
        // less drawn than a draw of their own.
        SubMesh run;
        Bounds runBounds;
        const auto addRun = [&] {
            if (run.indexCount > 0)
                Add(b->mesh.get(), run, b->material.get(), nullptr, glm::mat4(1), runBounds, b->receiveShadows);
        };
        for (const StaticBatch::Stretch& stretch : b->stretches) {
            if (!frustum.Intersects(stretch.bounds))
                continue;
            const uint32_t end = run.firstIndex + run.indexCount;
            if (run.indexCount == 0 || stretch.part.firstIndex - end > 3 * BridgedTriangles) {
                addRun();
                run = stretch.part;
                runBounds = stretch.bounds;
            } else {
                run.indexCount = stretch.part.firstIndex + stretch.part.indexCount - run.firstIndex;
                runBounds.Encapsulate(stretch.bounds);
            }
        }
        addRun();
    }
    for (ParticleSystem* p : Registry<ParticleSystem>::All()) {
        if (!p->drawnInScene || !camera.Sees(p->object().Layer()) || p->ParticleCount() == 0)
            continue;
        const Mesh* mesh = p->DrawMesh();
        if (!frustum.Intersects(p->WorldBounds())) {
            ++stats.culled;
            continue;
        }
        Add(mesh, mesh->GetSubMesh(0), p->DrawMaterial().get(), nullptr, glm::mat4(1), p->WorldBounds(), false);
    }
}

void ScenePass::Draw(const Camera& camera, const StaticBatch& batches, RenderStats& stats,
                     const std::function<void()>& behindTransparent)
{
    Gather(camera, batches, stats);
    // Opaque: the small things that merge come first, side by side by material; then the rest from the top down,
    // so that the wide ground pieces come last and the depth test turns away what stands on them before it is
    // shaded. Transparent: furthest first, so that each blends over what is behind it.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        const int qa = a.material->renderQueue, qb = b.material->renderQueue;
        if (qa != qb)
            return qa < qb;
        if (qa >= queue::Transparent)
            return a.distance > b.distance;
        if ((a.print != 0) != (b.print != 0))
            return a.print != 0;
        if (a.print) {
            if (a.material->GetShader() != b.material->GetShader())
                return a.material->GetShader() < b.material->GetShader();
            if (a.material != b.material)
                return a.material < b.material;
            if (a.receiveShadows != b.receiveShadows)
                return a.receiveShadows;
            if (a.still != b.still)
                return a.still;
        } else if (a.top != b.top) {
            return a.top > b.top;
        }
        return a.distance < b.distance;
    });
    Merge(stats);
    const Material* bound = nullptr;
    const MaterialProperties* boundOverrides = nullptr;
    bool boundReceive = false;
    bool behindDrawn = !behindTransparent;
    const auto drawBehind = [&] {
        if (behindDrawn)
            return;
        behindDrawn = true;
        behindTransparent();
        DrawState::Invalidate();
        bound = nullptr;
    };
    for (const Item& item : items_) {
        if (item.material->renderQueue >= queue::Transparent)
            drawBehind();
        if (item.material != bound || item.overrides != boundOverrides || item.receiveShadows != boundReceive ||
            item.overrides) {
            DrawState::UseMaterial(*item.material, item.overrides, item.receiveShadows);
            bound = item.material;
            boundOverrides = item.overrides;
            boundReceive = item.receiveShadows;
        }
        DrawState::SetModel(item.model);
        DrawState::SetMirrored(glm::determinant(glm::mat3(item.model)) < 0);
        DrawState::Draw(*item.mesh, item.part, stats);
    }
    drawBehind();
    DrawState::SetMirrored(false);
}

void ScenePass::Merge(RenderStats& stats)
{
    // The runs of this frame: [first, end) with the fingerprint of all their items in order.
    struct Run {
        size_t first, end, print;
        size_t merged = NoMesh; // in merged_
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < items_.size();) {
        size_t end = i + 1;
        if (items_[i].print)
            while (end < items_.size() && items_[end].print && items_[end].material == items_[i].material &&
                   items_[end].receiveShadows == items_[i].receiveShadows && items_[end].still == items_[i].still)
                ++end;
        if (end - i >= 2) {
            size_t print = 0;
            for (size_t k = i; k < end; ++k)
                print = HashMix(print, items_[k].print);
            runs.push_back({i, end, print});
        }
        i = end;
    }
    // A run keeps the mesh that was built for its very items, wherever it now falls in the order, so that a run of
    // moving things coming or going leaves the still ones' meshes alone; the rest take the meshes left over.
    for (Merged& m : merged_)
        m.used = false;
    for (Run& run : runs)
        for (size_t m = 0; m < merged_.size(); ++m)
            if (!merged_[m].used && merged_[m].print == run.print) {
                merged_[m].used = true;
                run.merged = m;
                break;
            }
    size_t spare = 0;
    for (Run& run : runs) {
        if (run.merged != NoMesh)
            continue;
        while (spare < merged_.size() && merged_[spare].used)
            ++spare;
        if (spare == merged_.size()) {
            merged_.push_back({std::make_unique<Mesh>(), 0});
            merged_.back().mesh->name = "merged";
            merged_.back().mesh->MarkDynamic();
        }
        Merged& m = merged_[spare];
        m.used = true;
        m.print = run.print;
        run.merged = spare;
        Mesh& mesh = *m.mesh;
        mesh.positions.clear();
        mesh.normals.clear();
        mesh.colors.clear();
        mesh.uv0.clear();
        mesh.indices.clear();
        for (size_t k = run.first; k < run.end; ++k)
            AppendTransformed(mesh, *items_[k].mesh, items_[k].part, items_[k].model);
        mesh.Changed();
        stats.placedVertices += uint32_t(mesh.positions.size());
    }
    size_t out = 0, next = 0;
    for (size_t i = 0; i < items_.size();) {
        if (next == runs.size() || runs[next].first != i) {
            items_[out++] = items_[i++];
            continue;
        }
        const Run& run = runs[next++];
        Item item = items_[i];
        item.mesh = merged_[run.merged].mesh.get();
        item.part = item.mesh->GetSubMesh(0);
        item.model = glm::mat4(1);
        items_[out++] = item;
        i = run.end;
    }
    items_.resize(out);
    // Runs that are gone let their meshes go.
    std::erase_if(merged_, [](const Merged& m) { return !m.used; });
}

namespace {

// Glass and other see-through surfaces throw no solid shadow.
bool AllTransparent(const MeshRenderer& r)
{
    for (const auto& m : r.materials)
        if (!m || !m->Transparent())
            return false;
    return !r.materials.empty();
}

} // namespace

std::vector<ShadowCaster> ScenePass::Casters(const Camera& camera, const StaticBatch& batches)
{
    std::vector<ShadowCaster> out;
    for (MeshRenderer* r : batches.Loose()) {
        if (!r->castShadows || !r->mesh || !camera.Sees(r->object().Layer()) || AllTransparent(*r))
            continue;
        // A coarser shape casts in the mesh's place: the shadow of a wheel's spokes is lost in the map's filtering.
        const Mesh* drawn = r->DrawnMesh();
        const Mesh* mesh = r->shadowMesh                          ? r->shadowMesh.get()
                           : r->farMesh && drawn == r->mesh.get() ? r->farMesh.get()
                                                                  : drawn;
        out.push_back({mesh, r->transform().LocalToWorld(), r->WorldBounds(), r,
                       unsigned(HashMix(r->transform().Version(), mesh->Version()))});
    }
    for (const StaticBatch::Batch* b : batches.Batches())
        if (b->castShadows && camera.Sees(b->layer))
            out.push_back({b->mesh.get(), glm::mat4(1), b->mesh->GetBounds(), b, b->version, true});
    return out;
}

} // namespace engine
