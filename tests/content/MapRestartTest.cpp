// The dealership map run whole: one car carried through all seven areas books each area's income by its formula,
// and a car saved at every stage of the pipeline comes back where its record says, is carried on from there and
// books each area's income once.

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
#include "map/slots/GameDoorControl.h"
#include "map/slots/GameParkingSlot.h"

#include <cmath>
#include <map>

using VukFramework::VukEvents;

namespace {

constexpr float Step = 1.0f / 20;
// Every pipeline area open; road cars stay away, so that the saved car is the only one.
constexpr const char* OpenAreas[] = {"90000", "10000", "50000", "20000", "30000", "40000", "60000"};
constexpr int MapIsThePlayers = 80010;

struct Saved {
    CarStateType state;
    const char* area;
    int bay;
    bool shown;  // rebuilt as a car object
    bool inSlot; // in the area's service slot rather than its bay
};

class MapRun : public DataFixture {
protected:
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
        VukEvents::AreaHandleFinishAc.Add(this, [this](std::string id) { ++booked[id]; });
    }
    void TearDown() override
    {
        VukEvents::AreaHandleFinishAc.Remove(this);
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

class MapRestartTest : public MapRun, public ::testing::WithParamInterface<Saved> {};

// One row per saved state and area of the restart table.
const Saved Restarts[] = {
    {CarStateType::MoveToArea, "10000", 0, true, false},   {CarStateType::MoveToArea, "50000", -1, true, true},
    {CarStateType::MoveToArea, "20000", 0, true, false},   {CarStateType::MoveToArea, "40000", 0, true, false},
    {CarStateType::WaitToArea, "10000", 1, true, false},   {CarStateType::WaitToArea, "50000", -1, false, false},
    {CarStateType::WaitToArea, "30000", 1, true, false},   {CarStateType::WaitToArea, "40000", 1, true, false},
    {CarStateType::WaitToArea, "60000", -1, false, false}, {CarStateType::OnArea, "10000", 0, true, false},
    {CarStateType::OnArea, "20000", -1, true, true},       {CarStateType::OnArea, "30000", -1, true, true},
    {CarStateType::OnArea, "40000", 0, true, false},       {CarStateType::OnArea, "60000", -1, true, true},
    {CarStateType::EndToArea, "10000", 0, true, false},    {CarStateType::EndToArea, "20000", -1, true, true},
    {CarStateType::EndToArea, "40000", 0, true, false},    {CarStateType::EndToArea, "60000", -1, true, true},
};

TEST_P(MapRestartTest, TheSavedCarComesBackAndPaysOnce)
{
    const Saved& s = GetParam();
    GameData& game = GameData::Instance();
    auto car = CarData::CreateCarData("10101");
    game.GetCar(car);
    car->InitPipData(0, 0, 0.1f, 0, 0);
    car->SetState(s.state, s.area, s.bay, true);
    if (std::string(s.area) == "40000")
        game.SlotSaveData->SellTimeDic["40003_" + std::to_string(s.bay)] = 2;
    LoadMap();

    GameSideCarItem* item = nullptr;
    for (const auto& c : GameMapSceneManager::Instance->AutoCarCreater->CarList)
        if (c && c->CarAction && c->CarAction->Data() == car)
            item = c.Get();
    EXPECT_EQ(item != nullptr, s.shown);
    if (item) {
        GameBdArea* area = GameMapSceneManager::Instance->FindArea(s.area);
        ASSERT_TRUE(area);
        GameParkingSlot* slot = s.inSlot ? area->ServerSlot.Get() : area->Slot(s.bay);
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->SelfCarItem.Get(), item);
    }

    // Carried on to the end of its road, and no area booked it twice.
    Run(600);
    EXPECT_EQ(car->State, CarStateType::End);
    for (const auto& [id, times] : booked)
        EXPECT_LE(times, 1) << id;
}

// A rewarded road car (never turned down by the draw) stopped at the check area and carried through the yard, the
// storage area, a repair room, a clean room, a sell bay and the license area: each area books it once, by the
// income formula of its stage.
TEST_F(MapRun, OneCarThroughAllSevenAreasPaysEachAreaByItsFormula)
{
    GameData& game = GameData::Instance();
    std::shared_ptr<CarData> car = TakeInOneCar();
    ASSERT_TRUE(car) << "the check area took no car in";
    const float profit = car->GetInitProfit();
    Run(900);
    ASSERT_EQ(car->State, CarStateType::End);

    const auto income = [](const char* id) {
        return VukFramework::VukPlayerPrefs::GetFloat(std::string(id) + "_AreaIncome", 0);
    };
    const auto near = [](float a, float b) { return std::abs(a - b) <= 0.01f + 1e-4f * std::abs(b); };
    struct Stage {
        const char* area;
        int element; // of the car's profit factors; -1 the sale, paid at the sell price
    };
    for (const Stage& stage : {Stage{"10000", 0}, Stage{"50000", 5}, Stage{"20000", 1}, Stage{"30000", 2},
                               Stage{"40000", -1}, Stage{"60000", 4}}) {
        const float expected = stage.element < 0 ? car->GetSellPrice() : profit * car->GetProfit(stage.element);
        EXPECT_TRUE(near(income(stage.area), expected))
            << stage.area << ": " << income(stage.area) << " vs " << expected;
        EXPECT_EQ(booked[stage.area], 1) << stage.area;
    }
    // The yard's and the storage area's factors come from their own items.
    const auto yard = game.AllBdAreaDic.at("10000"), storage = game.AllBdAreaDic.at("50000");
    EXPECT_TRUE(near(car->GetProfit(0), yard->GetPropertyValue("Bd_IncomeIncrease", InfoType::RecycleCarPrice, true) *
                                            yard->GetProfitMultiplier()));
    EXPECT_TRUE(near(car->GetProfit(5), storage->GetPropertyValue("Bd_IncomeIncrease", InfoType::SellPrice, true) *
                                            storage->GetProfitMultiplier()));
}

// The same car passes the doors of the repair room, the clean room and the license office on its way in and out:
// each door rolls up while the car is in its zone and is down again behind it, with no one left counted.
TEST_F(MapRun, EachRoomDoorOpensForThePassingCarAndClosesBehindIt)
{
    std::shared_ptr<CarData> car = TakeInOneCar();
    ASSERT_TRUE(car) << "the check area took no car in";
    struct Door {
        const char* area;
        GameDoorControl* control = nullptr;
        engine::Object* shutter = nullptr;
        bool opened = false;
    };
    std::vector<Door> doors = {{"20000"}, {"30000"}, {"60000"}};
    for (Door& d : doors) {
        engine::Object* area = GameMapSceneManager::Instance->AreaRoot->FindDeep(std::string("Area_") + d.area);
        engine::Object* door = area ? area->FindDeep("Door_0") : nullptr;
        ASSERT_TRUE(door) << d.area;
        d.control = door->Get<GameDoorControl>();
        d.shutter = door->Find("Shutter");
        ASSERT_TRUE(d.control && d.shutter) << d.area;
        EXPECT_NEAR(d.shutter->transform().LocalScale().y, 1, 1e-3) << d.area << " starts closed";
    }
    for (float t = 0; t < 900 && car->State != CarStateType::End; t += Step) {
        Run(Step);
        for (Door& d : doors)
            d.opened = d.opened || d.shutter->transform().LocalScale().y < 0.5f;
    }
    ASSERT_EQ(car->State, CarStateType::End);
    Run(2);
    for (const Door& d : doors) {
        EXPECT_TRUE(d.opened) << d.area << " stayed shut before the car";
        EXPECT_NEAR(d.shutter->transform().LocalScale().y, 1, 1e-3) << d.area << " stayed open behind the car";
        EXPECT_EQ(d.control->CurTrigerCount, 0) << d.area;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySavedStage, MapRestartTest, ::testing::ValuesIn(Restarts),
                         [](const ::testing::TestParamInfo<Saved>& info) {
                             return "State" + std::to_string(int(info.param.state)) + "At" + info.param.area;
                         });

} // namespace
