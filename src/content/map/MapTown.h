#pragma once
// Builds the dealership town from its layout: the ground, streets and neighbourhood, one `Area_<id>` object per
// plot with its bays, role and tool points as children, and the look of each plot. Everything built here stands
// still and is marked static, so the renderer merges it and caches its shadow.

#include "engine/scene/Object.h"

namespace content::map {

// Builds the town under `root`; returns the object holding the areas.
engine::Object& BuildTown(engine::Object& root);
// Dresses a plot as a fenced building site, as a locked plot shows.
void BuildSite(engine::Object& area);

} // namespace content::map
