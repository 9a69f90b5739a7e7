/*
 * Casts a ray from each chosen brush object and paints its decals where the ray meets a paintable
 * surface. Both creators go through PaintFrom and gather the objects they hit in PaintModels. They
 * differ in their brushes: CarRustCreater picks them by index from a name-sorted list and aims
 * along Forward, while CarTempRustCreator takes its grandchildren and aims along Right.
 */
#include "car/CarRustCreater.h"

#include "car/ComPaintHandler.h"

#include "flow/GameManager.h"

#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Paintable.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace {

constexpr float RayLength = 50;

// Searches all levels below root, without testing root itself.
std::vector<engine::Object*> NamedBelow(engine::Object& root, const char* part)
{
    std::vector<engine::Object*> out;
    std::vector<engine::Object*> todo{&root};
    while (!todo.empty()) {
        engine::Object* o = todo.back();
        todo.pop_back();
        for (size_t k = 0; k < o->ChildCount(); ++k) {
            engine::Object& c = o->Child(k);
            if (c.Name().find(part) != std::string::npos)
                out.push_back(&c);
            todo.push_back(&c);
        }
    }
    // PosList counts into this order, so renaming a brush can change which one an index means.
    // Names compare as text: "_decal_10" comes before "_decal_2".
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Name() < b->Name(); });
    return out;
}

std::vector<engine::PaintDecal*> Decals(engine::Object& o)
{
    auto decals = o.GetAll<engine::PaintDecal>();
    // The position after sorting picks the paint texture, and the stable sort keeps decals of one
    // group in the order they were found.
    std::stable_sort(decals.begin(), decals.end(), [](auto* a, auto* b) { return a->group < b->group; });
    return decals;
}

// Paints from `from` along `dir`: the i-th decal into the i-th paint texture of what the ray meets.
engine::Object* PaintFrom(engine::Object& from, glm::vec3 dir, const engine::Material* pictures,
                          const std::vector<std::string>& names)
{
    auto hit = engine::Physics::Raycast(from.transform().Position(), dir, RayLength, engine::Physics::Layer(0));
    if (!hit)
        return nullptr;
    auto* surface = hit->object->Get<ComPaintHandler>();
    // A surface with a ComPaintHandler counts as paintable only once InitPaintable has run; before
    // that nothing is painted and null is returned.
    engine::Paintable* paintable = surface ? surface->SelfPaintable.Get() : hit->object->Get<engine::Paintable>();
    if (!paintable)
        return nullptr;
    const auto targets = paintable->PaintTextures();
    const auto decals = Decals(from);
    // The shorter list ends the loop: three decals on a surface with one paint texture paint just
    // the first.
    for (size_t i = 0; i < decals.size() && i < targets.size(); ++i) {
        // A copy, so that swapping the picture below leaves the decal's own stroke unchanged.
        engine::PaintStroke stroke = decals[i]->stroke;
        if (pictures && i < names.size())
            if (auto tex = pictures->GetTexture(names[i]))
                stroke.texture = tex;
        // The normal points out of the surface, so it is negated to make the brush face into it.
        paintable->Paint(*targets[i], stroke, hit->point, engine::math::LookRotation(-hit->normal), false);
    }
    return hit->object;
}

void AddOnce(std::vector<engine::Ref<engine::Object>>& list, engine::Object* o)
{
    if (o && std::none_of(list.begin(), list.end(), [o](auto& r) { return r.Get() == o; }))
        list.emplace_back(o);
}

} // namespace

void CarRustCreater::CreateRust()
{
    PaintModels.clear();
    PaintTools.clear();
    PaintCameras.clear();
    for (auto* o : NamedBelow(object(), "_decal_"))
        PaintTools.emplace_back(o);
    for (auto* o : NamedBelow(object(), "_position_"))
        PaintCameras.emplace_back(o);
    for (int i : PosList) {
        // Indexes without a brush are skipped. One listed twice paints twice, but its model is
        // still listed once.
        if (i < 0 || size_t(i) >= PaintTools.size() || !PaintTools[size_t(i)])
            continue;
        engine::Object& tool = *PaintTools[size_t(i)];
        AddOnce(PaintModels, PaintFrom(tool, tool.transform().Forward(), PaintToMat.get(), GetTextureArray));
    }
}

void CarTempRustCreator::OnStart()
{
    if (OnlyForTest && !GameManager::Instance)
        CreateRust();
}

void CarTempRustCreator::CreateRust()
{
    for (size_t g = 0; g < object().ChildCount(); ++g) {
        engine::Object& group = object().Child(g);
        for (size_t k = 0; k < group.ChildCount(); ++k) {
            engine::Object& anchor = group.Child(k);
            AddOnce(PaintModels, PaintFrom(anchor, anchor.transform().Right(), nullptr, {}));
        }
    }
}
