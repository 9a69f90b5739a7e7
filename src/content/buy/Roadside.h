#pragma once
// What the four roadsides share: one stretch of road laid along x, the cars coming from -x in the near lane, the
// camera on the near side looking across it, and the place where the player's character stands. Each roadside
// dresses the land either side of the road its own way.

#include "content/map/TownPieces.h"

#include <glm/glm.hpp>

namespace engine {
class Object;
}

namespace content::buy {

namespace roadside {
// The road runs along z, from -Behind (past the camera) to +Ahead (into the haze); cars come down it toward the
// camera in the lane nearer the character and pass it on their way out behind the camera.
inline constexpr float Ahead = 190, Behind = 40;
inline constexpr float HalfWidth = 3.6f;          // two lanes, kerb to kerb
inline constexpr float LaneX = -1.8f;             // the near lane
inline constexpr float SpawnZ = 100;              // where a car comes onto the road, in the haze
inline constexpr float EndZ = -36;                // where it leaves, behind the camera
inline constexpr float BuyTriggerZ = 45;          // the car comes into sight: the greeting
inline constexpr float CheckTriggerZ = 14.5f;     // the car is held for its dialog
inline constexpr glm::vec3 StopPos{LaneX, 0, 12}; // where a shown car waits during its dialog
inline constexpr glm::vec3 SpotterAt{-4.5f, 0, 9.5f};
inline constexpr float SpotterYaw = 125; // toward the road, and a little toward the camera
inline constexpr glm::vec3 CameraAt{-6.2f, 8.6f, -15.5f};
inline constexpr glm::vec3 CameraLooksAt{-0.4f, 0.4f, 7};
// The haze that the far road and the land fade into.
inline constexpr float HazeStart = 45, HazeEnd = 125;
// Before the character and between it and the camera nothing tall stands on the near side.
inline constexpr float ClearFrom = -26, ClearTo = 14;
} // namespace roadside

// The four roads of "ChangeRoadBtn", "_Map/Road_001" to "_Map/Road_004": the surface, its paint and its kerbs, each
// the length and width of every roadside's road.
void RegisterRoadModels();
const char* RoadModelPath(int level);

// The directions a roadside is seen and lit from, for the dresser to leave out what none of them sees.
std::vector<glm::vec3> RoadsideViews();

// The land either side of the road: the near side below the camera and the far side up to the horizon.
void DressCountry(const map::Dresser& d);
void DressHighStreet(const map::Dresser& d);
void DressSeafront(const map::Dresser& d);
void DressIndustrial(const map::Dresser& d);

// The player's character with its flag, standing at `at` and turned by `yaw` to face the road; returns the root the
// manager's animators hang under (body "BuyCarRole", flag "BuyCarRoleTool").
struct Spotter {
    engine::Object* body;
    engine::Object* flag;
};
Spotter BuildSpotter(engine::Object& parent, glm::vec3 at, float yaw, glm::vec4 jacket);

} // namespace content::buy
