#pragma once
// What the reward effects share: the popup root they are created under, the interface camera's unit of distance
// that flight times are measured in, the projection of a 3D point onto the interface, and a currency's icon.

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"

#include <glm/glm.hpp>
#include <string>

namespace engine {
class Camera;
} // namespace engine

namespace VukFramework {

class FlyEffects {
public:
    // The interface's world is measured as an interface camera of half-height 5 sees it: the screen is 10 units
    // tall, whatever its pixels, so that a flight lengthened by its distance lasts a fraction of a second.
    static constexpr float UnitsPerScreenHeight = 10;

    // The popup root, or null when no dialog manager is up.
    static engine::Object* Root();
    // The distance between two world points on the interface that `icon` belongs to, in interface units.
    static float InterfaceDistance(const engine::Object& icon, glm::vec3 a, glm::vec3 b);
    // Where a point of the 3D scene seen by `sceneCamera` lies on the interface, as a world position of the
    // popup root's canvas (the source of a reward collected on the map).
    static glm::vec3 FromScene(const engine::Camera& sceneCamera, glm::vec3 world);
    // "Icons/..." of a currency key, from the asset sheet; "Icons/{key}" when the sheet does not know it.
    static std::string AssetIcon(const std::string& asset);
    // Plays an effect sound on the Main layer, when the sound service is up.
    static void PlaySound(const char* path);

    // Placing and moving an effect. The interface's layout writes a rectangle's local position from its anchored
    // position every frame, so an effect on a rectangle is moved through its anchored position.
    static void PlaceLocal(engine::Object& o, glm::vec3 local);
    static void PlaceWorld(engine::Object& o, glm::vec3 world);
    static void Place(engine::Object& o, glm::vec3 p, bool world) { world ? PlaceWorld(o, p) : PlaceLocal(o, p); }
    static glm::vec3 PositionOf(const engine::Object& o, bool world);
    // A tween from where the object stands when it begins (after any delay) to `to`.
    static engine::Tween MoveTo(engine::Object& o, glm::vec3 to, bool world, float duration);
};

} // namespace VukFramework
