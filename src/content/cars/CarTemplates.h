#pragma once
// The object templates of one car model: the inspected car "_Car/Car_{id}", the map car "_Car/Car_{id}_Auto" and,
// for fuel models, the engine bay "_Car/Car_{id}_Engine". Names of the children are what the car's behaviour looks
// up, so they are spelt here once.

#include "content/cars/CarModel.h"

#include <string>

namespace engine {
class Object;
}

namespace content::cars {

namespace names {
inline constexpr const char* Model = "Model"; // the model root; holds the tap collider and the role points
inline constexpr const char* Body = "Body";   // the body root; its local height is the ride height
inline constexpr const char* Wheels = "Wheels";
inline constexpr const char* TapCollider = "CarTapCollider";
inline constexpr const char* RolePoints = "RolePoints";
inline constexpr const char* ModBody = "Mod_Body";
inline constexpr const char* ModTrim = "Mod_Trim";
inline constexpr const char* ModHood = "Mod_Hood";
inline constexpr const char* ModWindow = "Mod_Window";
inline constexpr const char* ModBumper = "Mod_Bumper";
inline constexpr const char* LightRoot = "light_root";
inline constexpr const char* FrontLights = "FrontLights";
inline constexpr const char* BackLights = "BackLights";
inline constexpr const char* Exhaust = "weiyan_";   // followed by 1, 2
inline constexpr const char* WheelPlace = "Wheel_"; // followed by 1..4
inline constexpr const char* Axle = "Axle";
inline constexpr const char* Hub = "Hub";
inline constexpr const char* Spin = "Spin";
inline constexpr const char* WheelMesh = "Mesh";
inline constexpr const char* Brake = "Brake";
inline constexpr const char* Compartment = "Car_Engine_Compartment_002";
inline constexpr const char* EngineCreateRoot = "EngineCreateRoot";
inline constexpr const char* OperateRoot = "OperateRoot";
// The nine places a worker stands at, one per kind of work.
inline constexpr const char* Roles[] = {"SheetMetal", "Paint", "Replace", "Glass", "Wheel",
                                        "Water",      "Wipe",  "Bubble",  "Seat"};
} // namespace names

// Colliders for taps sit on this layer, away from the default layer that paint rays search.
inline constexpr int CarTapLayer = 10;

std::string CarTemplatePath(int id);
std::string MapCarTemplatePath(int id);
std::string EngineTemplatePath(int id);

void BuildCarTemplate(const CarModel& model, engine::Object& root);
void BuildMapCarTemplate(const CarModel& model, engine::Object& root);
void BuildEngineTemplate(const CarModel& model, engine::Object& root);

} // namespace content::cars
