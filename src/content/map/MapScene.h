#pragma once
// The dealership map as the player plays it: the town from its layout, each pipeline area with its bays, service
// slot, queue and routes, the spawners on the road, the bubbles' parents, the camera rig and the map's driver.

namespace content::map {

// Registers the scene "Map" and the templates its areas instantiate (models, lock markers, bubbles).
void RegisterMapScene();

// What each area's models are called: "Plot_<id>", so that every plot has a model of its own.
inline constexpr const char* PlotPrefab = "Plot_";

} // namespace content::map
