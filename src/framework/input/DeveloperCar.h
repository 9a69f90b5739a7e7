#pragma once
// The developer's key of debug builds that drops a car of one model at the driver, on the map and on the roadsides
// alike.

namespace VukFramework {

inline constexpr const char* DeveloperKey = "R";
inline constexpr const char* DeveloperCarModel = "10101";

} // namespace VukFramework
