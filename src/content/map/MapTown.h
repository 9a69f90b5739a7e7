#pragma once
// Builds the dealership town from its layout: the ground, streets and neighbourhood, one `Area_<id>` object per
// plot with its bays, role and tool points as children, and the look of each plot, built and locked. Everything built
// here stands still and is marked static, so the renderer merges it and caches its shadow.

#include "engine/scene/Object.h"

namespace content::map {

// Builds the town under `root`; returns the object holding the areas.
engine::Object& BuildTown(engine::Object& root);
// Children of an `Area_<id>` object: the built plot, and the building site shown while it is locked (hidden at
// first; side businesses and the check area have none).
inline constexpr const char* UnlockedRoot = "UnlockRoot";
inline constexpr const char* LockedRoot = "LockRoot";

struct AreaLayout;
// A side business's shop, and the site it stands on while locked, built under `root` in world coordinates.
void DressShop(engine::Object& root, const AreaLayout& a);
void DressShopSite(engine::Object& root, const AreaLayout& a);

} // namespace content::map
