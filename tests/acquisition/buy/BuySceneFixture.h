#pragma once
// A bare roadside for the buy scene's driver: the manager with its spawner and interface, the dialog manager, a
// dozen models of stars 1 to 6 and a main role whose stop chances are known. Cars are plain objects that carry what
// the driver reads of a road car (the record, the actor, a collider), so that a test puts one at a trigger by hand.

#include "../../framework/data/DataFixture.h"
#include "acquisition/buy/GameBuySceneManager.h"
#include "acquisition/buy/GameBuySceneUI.h"
#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "content/buy/BuyContent.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/service/VukMainController.h"

#include <string>

class BuySceneFixture : public DataFixture {
protected:
    static constexpr float Step = 0.05f;

    GameBuySceneManager* manager = nullptr;
    GameMapRoadCarCreater* spawner = nullptr;
    GameBuySceneUI* ui = nullptr;

    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        GameBuySceneManager::ResetStatics();
        GameManager::GameMaxLv = GameManager::MaxDealerLevel;
        content::buy::RegisterInterface();
        for (int star = 1; star <= 6; ++star)
            for (int n = 1; n <= 2; ++n)
                AddModel(std::to_string(10000 + star * 100 + n), star);
        engine::Object& uiRoot = engine::Object::Create("Ui");
        uiRoot.Add<engine::ui::RectTransform>();
        engine::Object& services = engine::Object::Create("Services");
        services.Add<VukFramework::VukAnalysisManager>().AnalysisBases = {&events};
        services.Add<VukFramework::VukDialogManager>().uiParent = &uiRoot;
        services.Add<VukFramework::VukMainController>();
        // Past the tutorial: the spawner steps and the skip button shows.
        GameSavedState::CurFtueStep.Set(80010);
        SetStamina(20);
    }
    void TearDown() override
    {
        engine::World::Reset();
        GameBuySceneManager::ResetStatics();
        GameManager::GameMaxLv = 0;
        DataFixture::TearDown();
    }

    static void AddModel(const std::string& id, int star)
    {
        auto model = std::make_shared<CarConfig>();
        model->Id = id;
        model->CarStar = star;
        model->UnlockLv = 1;
        model->BuyCarExpend = 5;
        model->DrawingMisReward = 1;
        model->DrawingMaxReward = 3;
        GameData::Instance().AllCarConfigDic[id] = model;
    }
    static void SetStamina(int amount)
    {
        VukFramework::VukPlayerPrefs::SetInt("ComPowerUnlockKey_Stamina", 50);
        VukFramework::VukPlayerPrefs::SetInt("ComPowerNumKey_Stamina", amount);
    }

    // The scene as a roadside's builder leaves it; the manager starts in the next frame.
    void Open()
    {
        engine::Object& root = engine::Object::Create("BuyCar");
        engine::Object& road = engine::Object::Create("ManualCarCreater", &root);
        spawner = &road.Add<GameMapRoadCarCreater>();
        spawner->Type = CreaterType::BuyManual;
        engine::Resources::Instantiate(GameBuySceneUI::TemplatePath, &root);
        manager = &engine::Object::Create("GameBuySceneManager", &root).Add<GameBuySceneManager>();
        manager->ManualCarCreater = spawner;
        Wait(Step);
        ui = manager->PersModeUi.Get();
        ASSERT_TRUE(ui);
    }

    // A car of `id` on the road, driving at 15.
    GameSideCarItem& Car(const std::string& id)
    {
        engine::Object& o = engine::Object::Create("Car_" + id);
        auto record = std::make_shared<CarData>();
        record->Id = id;
        record->BasePrice = 12000;
        auto& handler = o.Add<GameCarHandler>();
        handler.SelfData = record;
        auto& car = o.Add<GameSideCarItem>();
        car.CarHandler = &handler;
        auto& action = o.Add<GameCarAction>();
        action.Init(CarAcState::ManualStart, 15);
        action.SelfItem = &car;
        car.CarAction = &action;
        o.Add<engine::BoxCollider>();
        return car;
    }
    // The car reaches the greeting trigger, then the check trigger, and stands for its dialog.
    void Arrive(GameSideCarItem& car)
    {
        manager->OnManualCar001EnterEvent(*car.object().Get<engine::BoxCollider>());
        manager->OnManualCarEnterEvent(*car.object().Get<engine::BoxCollider>());
    }

    void Wait(float seconds)
    {
        for (float t = 0; t < seconds - 0.0001f; t += Step) {
            engine::World::Step(Step);
            engine::World::EndFrame();
        }
    }
    static int Stamina() { return VukFramework::VukPlayerPrefs::GetInt("ComPowerNumKey_Stamina", 0); }
};
