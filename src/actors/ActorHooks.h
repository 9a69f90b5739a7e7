#pragma once
// What the actors ask of features built above them. Each hook answers the quiet default until that feature
// connects it.

#include <functional>

namespace engine {
class Object;
}
enum class RoleType : int;
#include <glm/glm.hpp>

class GameCarHandler;

struct ActorHooks {
    // A tap on a map car: the car-value popup.
    static inline std::function<void(GameCarHandler&)> OpenCarInfoPopup = [](GameCarHandler&) {};
    // Gives a new worker the colours of its building (one figure serves several).
    static inline std::function<void(engine::Object&, RoleType)> DressWorker = [](engine::Object&, RoleType) {};
    // The buy scene's stop point, where a car that is shown to the player halts.
    static inline std::function<glm::vec3()> BuyCarStopPos = [] { return glm::vec3(0); };

    static void Reset()
    {
        OpenCarInfoPopup = [](GameCarHandler&) {};
        BuyCarStopPos = [] { return glm::vec3(0); };
        DressWorker = [](engine::Object&, RoleType) {};
    }
};
