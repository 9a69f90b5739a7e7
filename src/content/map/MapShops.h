#pragma once
// The side businesses on the map: each shop's model and locked site as templates, and the wiring of a shop's plot
// into its area, with the way a passing car pulls in.

#include "engine/scene/Object.h"

namespace content::map {

struct AreaLayout;

// Makes the plot's object a side business.
void WireShop(engine::Object& o, const AreaLayout& a);
void RegisterShopModels();

} // namespace content::map
