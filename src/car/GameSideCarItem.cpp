/*
 * Builds car objects from templates and hands each record to the car's 3D view. Create, CreateAuto
 * and CreateNpc choose a path and build settings, then share Make, which instantiates the
 * template, makes sure it has this component and calls Init. Init passes the record on to
 * GameCarHandler::InitCar. RandomCreate makes its own record first and then goes through Create.
 */
#include "car/GameSideCarItem.h"

#include "car/GameCarHandler.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <algorithm>

namespace {
constexpr float MapCarScale = 1.2f;
// Side of a map car's paint textures (rust, scratches, mud). Even zoomed in fully a map car's body spans about
// 300 pixels, which 256 covers; each texture at 512 would cost four times the memory to show the same marks.
constexpr int MapCarPaintSize = 256;
// Passing traffic is built without its problems and never marked, so its paint textures stay tiny.
constexpr int TrafficPaintSize = 64;
} // namespace

// Returns null, with nothing instantiated, when there is no record. A template without a
// GameCarHandler still yields an item, but one whose CarHandler is null.
GameSideCarItem* GameSideCarItem::Make(const std::string& templatePath, engine::Object* parent,
                                       std::shared_ptr<CarData> record, float scale, bool smallTexture, int textureSize,
                                       CarBuildKind kind, bool skinInit)
{
    if (!record)
        return nullptr;
    engine::Object* car = engine::Resources::Instantiate(templatePath, parent);
    if (!car)
        return nullptr;
    car->SetName(engine::Format("Car_{0}_{1}", record->Id, record->UniqueIndex));
    if (scale != 1)
        car->transform().SetLocalScale(scale);
    // A template may already carry the component; it is reused so that the car does not end up
    // with two.
    GameSideCarItem* item = car->Get<GameSideCarItem>();
    if (!item)
        item = &car->Add<GameSideCarItem>();
    // The record is moved away here, so the name above has to be built from it first.
    item->Init(std::move(record), smallTexture, textureSize, kind, skinInit);
    return item;
}

GameSideCarItem* GameSideCarItem::Create(engine::Object* parent, std::shared_ptr<CarData> record, bool smallTexture,
                                         int textureSize, CarBuildKind kind)
{
    // Make tests the record too, but the path below reads its Id before Make is reached.
    if (!record)
        return nullptr;
    const std::string path = engine::Format("_Car/Car_{0}", record->Id);
    return Make(path, parent, std::move(record), 1, smallTexture, textureSize, kind, false);
}

GameSideCarItem* GameSideCarItem::CreateAuto(engine::Object* parent, std::shared_ptr<CarData> record)
{
    if (!record)
        return nullptr;
    const std::string path = engine::Format("_Car/Car_{0}_Auto", record->Id);
    return Make(path, parent, std::move(record), MapCarScale, true, MapCarPaintSize, CarBuildKind::MapCar, true);
}

GameSideCarItem* GameSideCarItem::CreateNpc(engine::Object* parent, std::shared_ptr<CarData> record)
{
    if (!record)
        return nullptr;
    const std::string path = engine::Format("_Car/Car_{0}_Auto", record->Id);
    // The View kind and the small paint size are what set traffic apart from CreateAuto; template,
    // scale and skin setting are the same.
    return Make(path, parent, std::move(record), MapCarScale, true, TrafficPaintSize, CarBuildKind::View, true);
}

GameSideCarItem* GameSideCarItem::RandomCreate(engine::Object* parent, int star, bool smallTexture, int textureSize,
                                               CarBuildKind kind)
{
    const GameConfig* config = GameConfig::Instance();
    if (!config || config->CarIdList.empty())
        return nullptr;
    std::vector<std::string> ids;
    // A model qualifies only if it is in both the config table and the game's car list, and its
    // star matches unless star is 0.
    for (const auto& [id, model] : GameData::Instance().AllCarConfigDic)
        if (model && std::find(config->CarIdList.begin(), config->CarIdList.end(), id) != config->CarIdList.end() &&
            (star == 0 || model->CarStar == star))
            ids.push_back(id);
    // The draw below needs at least one id to choose from.
    if (ids.empty())
        return nullptr;
    auto record = CarData::CreateCarData(ids[size_t(engine::Random::Index(int(ids.size())))], "",
                                         std::vector<OpeType>{}, std::nullopt, true);
    // Each problem in the new record is marked finished before the view is built from it.
    for (auto& ope : record->AllOpeList)
        ope->IsFinished = true;
    return Create(parent, std::move(record), smallTexture, textureSize, kind);
}

// The view is searched for and linked for every kind, but with a kind of 0 the record is dropped
// and no build starts.
void GameSideCarItem::Init(std::shared_ptr<CarData> record, bool smallTexture, int textureSize, CarBuildKind kind,
                           bool skinInit)
{
    CarHandler = object().GetInChildren<GameCarHandler>(true);
    if (CarHandler && int(kind) > 0)
        CarHandler->InitCar(std::move(record), smallTexture, textureSize, kind, skinInit);
}
