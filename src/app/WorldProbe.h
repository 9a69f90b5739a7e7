#pragma once

namespace app {

// Lets a script name the map's building plots as it names buttons: each area's plot ("Area_<id>") is a target at a
// point of its pad that a tap there would reach, and a tap that the interface does not take is answered by what the
// map's ray meets.
void ConnectWorldProbe();

} // namespace app
