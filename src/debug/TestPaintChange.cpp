/*
 * Start gathers the brushes under the root into a list and EnablePaint walks that list, so a brush
 * put under the root later is not picked up.
 */
#include "debug/TestPaintChange.h"

#include "debug/TestPaintTool.h"
#include "engine/physics/Physics.h"
#include "engine/render/Paintable.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

using namespace engine;

void TestPaintChange::OnStart()
{
    PaintDecals.clear();
    if (PaintDecalRoot)
        for (PaintDecal* decal : PaintDecalRoot->GetAllInChildren<PaintDecal>(true))
            PaintDecals.emplace_back(decal);
}

int TestPaintChange::EnablePaint()
{
    int painted = 0;
    for (const auto& ref : PaintDecals) {
        const PaintDecal* decal = ref.Get();
        if (!decal)
            continue;
        const auto hit = Physics::Raycast(decal->transform().Position(), decal->transform().Forward());
        // A ray that meets a surface which takes no paint is not counted.
        if (hit && TestPaintTool::PaintHit(*decal, *hit))
            ++painted;
    }
    return painted;
}
