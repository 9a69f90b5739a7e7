/*
 * Each frame the four keys are polled, and a key that went down picks a brush and loads its stroke
 * with either paint or the untouched look. The brush then casts a ray down, and the hit goes to
 * PaintHit, which TestPaintChange also uses for its own rays.
 */
#include "debug/TestPaintTool.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Paintable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <array>

using namespace engine;

bool TestPaintTool::Press(const std::string& key)
{
    PaintHolder* holder = key == "R" || key == "T" ? &HolderA : key == "F" || key == "G" ? &HolderB : nullptr;
    if (!holder || !holder->PaintDecal)
        return false;
    PaintStroke& stroke = holder->PaintDecal->stroke;
    const bool wipe = key == "T" || key == "G";
    // The stroke stays with the brush between presses, so each press sets it anew; otherwise
    // painting after a wipe would still replace.
    stroke.replace = wipe;
    stroke.color = glm::vec4(1);
    stroke.texture = wipe ? holder->ResumeTexture : holder->PaintTexture;
    PaintBelow(*holder);
    // True means that the key had a brush to work with, even if its ray met nothing.
    return true;
}

void TestPaintTool::Update()
{
    static constexpr std::array<const char*, 4> Keys = {"R", "T", "F", "G"};
    for (const char* key : Keys)
        if (Input::KeyDown(key))
            Press(key);
}

bool TestPaintTool::PaintBelow(const PaintHolder& holder)
{
    const PaintDecal* decal = holder.PaintDecal.Get();
    if (!decal || !decal->stroke.texture)
        return false;
    const Transform& at = decal->transform();
    // Down is the brush's own: a tilted brush casts a tilted ray.
    auto hit = Physics::Raycast(at.Position(), -at.Up(), RayLength);
    if (!hit || !hit->object)
        return false;
    log::Error("QQQQQA {}, {}, {}", hit->point.x, hit->point.y, hit->point.z);
    return PaintHit(*decal, *hit);
}

bool TestPaintTool::PaintHit(const PaintDecal& decal, const RaycastHit& hit)
{
    auto* paintable = hit.object ? hit.object->Get<Paintable>() : nullptr;
    const auto textures = paintable ? paintable->PaintTextures() : std::vector<engine::PaintTexture*>{};
    // Only the surface's first paint texture is stamped.
    return !textures.empty() &&
           decal.HandleHitPoint(*paintable, *textures.front(), hit.point, math::LookRotation(-hit.normal), false);
}
