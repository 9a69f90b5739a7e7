#pragma once
// The component on every car object: the factory that makes a car object from its template and dresses it from its
// record, and the link between the object, its 3D view (GameCarHandler) and, on the map and in the buy scene, its
// car actor.
//
//     auto* car = GameSideCarItem::CreateAuto(road, record); // a dealership car on the map
//     co_await Until([car] { return car->CarHandler->m_Inited; });

#include "car/CarBuildKind.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>

class CarData;
class GameCarHandler;
// The car actor lives with the map's actors, a layer above; it is held here by a weak handle to its forward
// declaration, which the actors' code fills in where the class is complete.
class GameCarAction;

namespace engine {
class Object;
}

class GameSideCarItem : public engine::Component {
public:
    engine::Ref<GameCarHandler> CarHandler;
    engine::Ref<GameCarAction> CarAction;
    // Set by the road-car spawner for the cars it puts on the map road.
    bool CanPipelineCar = false;

    // Each factory returns the new car's component, or null when the model has no template.
    // "_Car/Car_{id}" under `parent`, built as `kind` with the given paint texture rule.
    static GameSideCarItem* Create(engine::Object* parent, std::shared_ptr<CarData> record, bool smallTexture,
                                   int textureSize, CarBuildKind kind);
    // A dealership car on the map: "_Car/Car_{id}_Auto", scaled 1.2, 256-pixel paint, problems shown, map skins.
    static GameSideCarItem* CreateAuto(engine::Object* parent, std::shared_ptr<CarData> record);
    // Passing traffic on the map: as CreateAuto with 64-pixel paint and no problems.
    static GameSideCarItem* CreateNpc(engine::Object* parent, std::shared_ptr<CarData> record);
    // A new, fully repaired car of a model drawn among the game's car list with this star (any star for 0); null
    // when the list is empty or has no such model.
    static GameSideCarItem* RandomCreate(engine::Object* parent, int star, bool smallTexture, int textureSize,
                                         CarBuildKind kind);

    // Finds the 3D view among the children and, for a kind above None, starts its build.
    void Init(std::shared_ptr<CarData> record, bool smallTexture, int textureSize, CarBuildKind kind, bool skinInit);

private:
    static GameSideCarItem* Make(const std::string& templatePath, engine::Object* parent,
                                 std::shared_ptr<CarData> record, float scale, bool smallTexture, int textureSize,
                                 CarBuildKind kind, bool skinInit);
};
