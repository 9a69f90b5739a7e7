#pragma once
// The dealership map loaded whole from its content, with every pipeline area open and the map handed to the player:
// the fixture of the tests that run the real map frame by frame.

#include "../framework/data/DataFixture.h"
#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/GameSideCarItem.h"
#include "content/Content.h"
#include "data/DataHooks.h"
#include "data/building/BdArea.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/records/CarSaveData.h"
#include "data/records/SlotSaveData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/service/VukMainController.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdArea.h"
#include "map/slots/GameParkingSlot.h"

#include <map>
#include <memory>

class MapRun : public DataFixture {
protected:
    static constexpr float Step = 1.0f / 20;
    // Every pipeline area open; road cars stay away, so that the saved car is the only one.
    static constexpr const char* OpenAreas[] = {"90000", "10000", "50000", "20000", "30000", "40000", "60000"};
    static constexpr int MapIsThePlayers = 80010;

    void SetUp() override
    {
        DataFixture::SetUp();
        DataHooks::GameMaxLv = [] { return 14; };
        GameData::Instance().InitGame();
        static bool registered = false;
        if (!registered) {
            content::RegisterAll();
            registered = true;
        }
        for (const char* id : OpenAreas)
            GameData::Instance().AllBdAreaDic.at(id)->SetLv(1);
        GameData::CurFtueStep.Set(MapIsThePlayers);
        VukFramework::VukEvents::AreaHandleFinishAc.Add(this, [this](std::string id) { ++booked[id]; });
    }
    void TearDown() override
    {
        VukFramework::VukEvents::AreaHandleFinishAc.Remove(this);
        engine::World::Reset();
        SceneController::ResetStatics();
        DataFixture::TearDown();
    }
    static void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += Step) {
            engine::World::Step(Step);
            engine::World::EndFrame();
        }
    }
    void LoadMap()
    {
        auto& services = engine::Object::Create("Services");
        services.Add<VukFramework::VukMainController>();
        services.Add<VukFramework::VukDialogManager>();
        services.Add<VukFramework::VukSoundManager>();
        services.Add<SceneController>();
        engine::Scenes::KeepAcrossLoads(services);
        engine::Scenes::Load("Map");
        // Up to the frame the map is ready: the saved cars are back, and no area has stepped yet.
        for (float t = 0; t < 10 && !(GameMapSceneManager::Instance && GameMapSceneManager::Instance->Inited);
             t += Step)
            Run(Step);
        ASSERT_TRUE(GameMapSceneManager::Instance && GameMapSceneManager::Instance->Inited);
    }
    // Loads the map with one rewarded road car coming, and runs until the check area has taken it in.
    std::shared_ptr<CarData> TakeInOneCar()
    {
        GameData& game = GameData::Instance();
        for (const auto& [id, model] : game.AllCarConfigDic)
            if (model->CarStar == 1 && model->UnlockLv <= 1 && model->CanUse()) {
                game.SetCarLock(id, 3);
                if (auto book = game.AllCarIllustratedHandbookDic.find(id);
                    book != game.AllCarIllustratedHandbookDic.end())
                    book->second->SetLv(1);
            }
        GameData::RvCarNum.Set(1);
        LoadMap();
        if (!GameMapSceneManager::Instance)
            return nullptr;
        // Only the rewarded car comes: the automatic road waits a long while.
        GameMapSceneManager::Instance->AutoCarCreater->IntervalTime = 1e9f;
        GameMapSceneManager::Instance->AutoCarCreater->Time = 1e9f;
        std::shared_ptr<CarData> car;
        for (float t = 0; t < 120 && !car; t += 1) {
            Run(1);
            for (const auto& [key, record] : game.CarSaveData->AllCarDic)
                car = record;
        }
        return car;
    }
    std::map<std::string, int> booked;
};
