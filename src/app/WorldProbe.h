#pragma once

namespace app {

// Lets a script name what can be tapped on the map as it names buttons: each building plot ("Area_<id>") and each
// car ("CarTapCollider") is a target at a point of it that a tap there would reach, and a tap that the interface does
// not take is answered by what the map's ray meets.
void ConnectWorldProbe();

} // namespace app
