/*
 * Shifts, turns and grows each decal below this object in place, so every further call adds the
 * offsets again.
 */
#include "car/GameDecalOffset.h"

#include "engine/render/Paintable.h"
#include "engine/scene/Object.h"

void GameDecalOffset::UpdateOffset()
{
    int i = 0;
    for (auto* decal : object().GetAllInChildren<engine::PaintDecal>(true)) {
        if (&decal->object() == &object())
            continue;
        engine::Transform& t = decal->transform();
        t.SetLocalPosition(t.LocalPosition() + PosOffset);
        // The index also counts "_Top_" decals: if one comes first, the rest all turn by
        // -EulrOffset.
        if (decal->object().Name().find("_Top_") == std::string::npos)
            decal->stroke.angle += i == 0 ? EulrOffset : -EulrOffset;
        decal->stroke.radius += ScaleOffset;
        ++i;
    }
}
