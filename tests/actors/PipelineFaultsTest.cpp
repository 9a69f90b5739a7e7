// The car actor and the check worker where the dealership's state changes under them: a room taken in the frame
// the yard let a car go, a yard with no free bay, a saved car without a valid bay, and a car told to wait.

#include "../framework/data/DataFixture.h"
#include "actors/cars/GameCarAction.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameRoleAcWorker.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/building/BdArea.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/car/CarIllustratedHandbookLvData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "map/areas/GameBdAreaCollection.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/slots/GameParkingSlot.h"

namespace {

using engine::Object;

// Each test builds only the rooms it needs and publishes them through the static Instance
// pointers. It then drives one actor by calling ProcessUpdate directly, so each state change can
// be checked update by update without stepping the world.
class PipelineFaults : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
    }
    void TearDown() override
    {
        // The pointers are cleared before the reset destroys the areas they refer to; being
        // static, they would otherwise dangle into the next test.
        GameBdAreaCollection::Instance = nullptr;
        GameBdAreaRole::Instance = nullptr;
        engine::World::Reset();
        DataFixture::TearDown();
    }

    // Builds a room with the given number of bays, which may be 0, and one service slot. It does
    // not set the Instance pointer; a test that needs the room to be found that way sets it.
    template <class Area>
    Area& MakeArea(AreaType type, const std::string& id, int bays)
    {
        Object& o = Object::Create("Area_" + id);
        auto& area = o.Add<Area>();
        area.Type = type;
        area.AreaId = id;
        area.SelfArea = std::make_shared<BdArea>();
        area.SelfArea->AreaId = id;
        area.SelfArea->SetLv(1);
        for (int i = 0; i < bays; ++i) {
            Object& b = Object::Create("Bay_" + std::to_string(i), &o);
            auto& bay = b.Add<GameParkingSlot>();
            bay.NoBdInfo = true;
            // Order is the bay's index, the same number that Slot takes and that a car's record
            // holds in ParkingSlot.
            bay.SelfSlot.Order = i;
            auto& node = b.Add<GamePathNode>();
            node.QuePoints = {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
            // The node's points were given after it was added, so they count only after this
            // refresh.
            node.Refresh();
            bay.SelfNode = &node;
            area.ParkingSlots.emplace_back(&bay);
        }
        Object& s = Object::Create("ServiceSlot_0", &o);
        auto& slot = s.Add<GameParkingSlot>();
        slot.NoBdInfo = true;
        area.ServerSlot = &slot;
        return area;
    }

    // A parkingSlot of -1 stands for a saved car that has no bay.
    GameCarAction& MakeCar(int parkingSlot = -1)
    {
        Object& o = Object::Create("Car");
        auto& item = o.Add<GameSideCarItem>();
        auto& handler = o.Add<GameCarHandler>();
        handler.SelfData = std::make_shared<CarData>();
        handler.SelfData->Id = "10100";
        handler.SelfData->ParkingSlot = parkingSlot;
        item.CarHandler = &handler;
        auto& car = o.Add<GameCarAction>();
        car.SelfItem = &item;
        // The item and the action point at each other: areas and slots take the item, while the
        // tests drive the action, so both links are needed to get from one to the other.
        item.CarAction = &car;
        return car;
    }
};

TEST_F(PipelineFaults, AYardCarWithNowhereToGoStaysFinishedInItsBay)
{
    auto& yard = MakeArea<GameBdAreaCollection>(AreaType::CollectionArea, "10000", 6);
    GameBdAreaCollection::Instance = &yard;
    GameCarAction& car = MakeCar(2);
    // The car takes bay 2 before it is told to leave, so the test can see whether the bay is kept
    // when the leaving fails.
    yard.ParkingSlotAdd(*car.SelfItem);
    // The yard is the only room in this world, so there is nowhere for the car to go on to.
    car.TargetArea = &yard;
    car.SetState(CarAcState::LeaveToArea);
    car.ProcessUpdate();
    // Not on the way out to park again in the yard, to be collected and paid for a second time.
    EXPECT_EQ(car.CurState, CarAcState::EndToArea);
    EXPECT_EQ(car.SelfSlot.Get(), yard.Slot(2));
    EXPECT_TRUE(yard.Slot(2)->SelfSlot.InUse);
}

TEST_F(PipelineFaults, ATakenCarWaitsAtTheStopUntilAYardBayIsFree)
{
    auto& check = MakeArea<GameBdAreaRole>(AreaType::Role, "90000", 0);
    auto& yard = MakeArea<GameBdAreaCollection>(AreaType::CollectionArea, "10000", 1);
    GameBdAreaCollection::Instance = &yard;
    // The yard's single bay is marked as held without any car in it, which is enough to make the
    // yard full.
    yard.Slot(0)->SelfSlot.InUse = true;
    GameCarAction& car = MakeCar();
    car.TargetArea = &check;
    car.SetState(CarAcState::LeaveToArea);
    car.ProcessUpdate();
    EXPECT_EQ(car.CurState, CarAcState::LeaveToArea);
    yard.Slot(0)->SelfSlot.InUse = false;
    // The state is not set again: the car stayed in LeaveToArea, so the next update tries once
    // more and now gets bay 0.
    car.ProcessUpdate();
    EXPECT_EQ(car.CurState, CarAcState::StartMoveToParking);
    EXPECT_EQ(car.SelfSlot.Get(), yard.Slot(0));
}

TEST_F(PipelineFaults, ASavedCarWithoutAValidBayTakesTheFirstFreeOne)
{
    auto& room = MakeArea<GameBdAreaRepair>(AreaType::RepairRoom, "20000", 2);
    room.Slot(0)->SelfSlot.InUse = true;
    GameCarAction& car = MakeCar(-1);
    car.TargetArea = &room;
    car.SetState(CarAcState::MoveToParking);
    car.ProcessUpdate();
    EXPECT_EQ(car.CurState, CarAcState::WaitToArea);
    EXPECT_EQ(car.SelfSlot.Get(), room.Slot(1));
    // The bay found is written back to the car's record, replacing the -1.
    EXPECT_EQ(car.Data()->ParkingSlot, 1);
    // With every bay held it waits where it is.
    GameCarAction& late = MakeCar(-1);
    // Bay 0 is still marked as held and bay 1 now belongs to the first car, so the room is full.
    late.TargetArea = &room;
    late.SetState(CarAcState::MoveToParking);
    late.ProcessUpdate();
    EXPECT_EQ(late.CurState, CarAcState::MoveToParking);
}

TEST_F(PipelineFaults, TheCheckWorkerDecidesEachCarOnce)
{
    auto& check = MakeArea<GameBdAreaRole>(AreaType::Role, "90000", 0);
    GameBdAreaRole::Instance = &check;
    // Only a Pending car starts the worker. The other three results mean that the decision has
    // been made, including WaitForBay, where the car still stands at the stop.
    const std::pair<int, bool> cases[] = {{GameCarAction::Pending, true},
                                          {GameCarAction::WaitForBay, false},
                                          {GameCarAction::Done, false},
                                          {GameCarAction::TurnedAway, false}};
    for (auto [result, taken] : cases) {
        GameCarAction& car = MakeCar();
        car.SetState(CarAcState::OnArea);
        car.HandleResult = result;
        // The one service slot is reused, so each round's new car replaces the last, and only the
        // new worker is updated.
        check.ServerSlot->SelfCarItem = car.SelfItem;
        auto& worker = Object::Create("Worker").Add<GameRoleAcWorker>();
        worker.TargetArea = &check;
        worker.InitRole(RoleType::ObstructWorker);
        worker.SetState(RoleState::FindPoint);
        worker.ProcessUpdate();
        EXPECT_EQ(worker.CurState == RoleState::StartWork, taken) << "result " << result;
    }
}

TEST_F(PipelineFaults, TheAcceptanceDrawReadsTheChanceAsAShareOfOne)
{
    auto& check = MakeArea<GameBdAreaRole>(AreaType::Role, "90000", 0);
    auto& yard = MakeArea<GameBdAreaCollection>(AreaType::CollectionArea, "10000", 1);
    GameBdAreaRole::Instance = &check;
    GameBdAreaCollection::Instance = &yard;
    auto model = std::make_shared<CarConfig>();
    model->Id = "10100";
    // CarStar 1 is what links the cars, all made with Id "10100", to the OneStar chance set in the
    // loop below.
    model->CarStar = 1;
    GameData& data = GameData::Instance();
    data.AllCarConfigDic["10100"] = model;
    auto book = std::make_shared<CarIllustratedHandbook>();
    book->CarId = "10100";
    // The handbook gets data for levels 0 and 1 before its level is set to 1, so both have an
    // entry to look up.
    for (int level = 0; level <= 1; ++level)
        book->AllLvData[level] = std::make_shared<CarIllustratedHandbookLvData>();
    data.AllCarIllustratedHandbookDic["10100"] = book;
    book->SetLv(1);
    data.SetCarLock("10100", 3);
    struct Case {
        float chance;
        int minTaken, maxTaken;
    };
    // Out of 200 cars: a sure chance takes them all; 0.5 takes about half, not the 1 in 100 of a chance read as 0.5 %.
    const Case cases[] = {{1, 200, 200}, {0.5f, 70, 130}, {0, 0, 10}};
    // The draws are random, so the bounds are loose. At 0.5 the expected count is 100 with a
    // standard deviation of about 7, which puts 70 and 130 more than four deviations away. Half a
    // percent would give about 1 car and fail clearly.
    for (const Case& c : cases) {
        check.CollectionProbabilitys[StarType::OneStar] = c.chance;
        int taken = 0;
        for (int i = 0; i < 200; ++i) {
            GameCarAction& car = MakeCar();
            auto& worker = Object::Create("Worker").Add<GameRoleAcWorker>();
            worker.TargetArea = &check;
            worker.InitRole(RoleType::ObstructWorker);
            // The car is handed straight to the worker, without the service slot or the FindPoint
            // state, so a single update reaches the decision.
            worker.SetTargetCar(car.SelfItem.Get(), true, true);
            worker.ProcessUpdate();
            // The comparison adds 1 for an accepted car and 0 for anything else.
            taken += worker.HandleState == GameRoleAcWorker::Accept;
        }
        EXPECT_GE(taken, c.minTaken) << c.chance;
        EXPECT_LE(taken, c.maxTaken) << c.chance;
    }
}

} // namespace
