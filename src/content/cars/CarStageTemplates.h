#pragma once
// The inspection stage "ShowCarItem" (turntable, orbiting camera, scanner ring), its surroundings
// "_Trump/Reflection_Repairscene", and the problem row "_ChildItem/BrokenUiItem" of the identification list.

namespace content::cars {

void RegisterStageTemplates();

} // namespace content::cars
