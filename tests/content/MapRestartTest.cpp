// The dealership map run whole: one car carried through all seven areas books each area's income by its formula,
// and a car saved at every stage of the pipeline comes back where its record says, is carried on from there and
// books each area's income once.

#include "MapRun.h"
#include "car/GameCarHandler.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Shape.h"
#include "map/slots/GameDoorControl.h"

#include <cmath>
#include <map>
#include <optional>

using VukFramework::VukEvents;

namespace {

struct Saved {
    CarStateType state;
    const char* area;
    int bay;
    bool shown;  // rebuilt as a car object
    bool inSlot; // in the area's service slot rather than its bay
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

// The car's body, as the doors' zones see it; none while the car has no actor or model.
std::optional<engine::Shape> BodyOf(const CarData& car)
{
    for (engine::Scene* scene : engine::Scenes::All())
        for (const auto& root : scene->Roots())
            for (GameCarAction* actor : root->GetAllInChildren<GameCarAction>(true))
                if (actor->Data().get() == &car && actor->SelfItem && actor->SelfItem->CarHandler &&
                    actor->SelfItem->CarHandler->TapCollider)
                    return actor->SelfItem->CarHandler->TapCollider->TriggerShape();
    return std::nullopt;
}

// The same car passes the doors of the repair room, the clean room and the license office on its way in and out:
// each door rolls up while the car is in its zone, is up by the time the car backing out reaches the doorway, and is
// down again behind it, with no one left counted. (Turning in off the lane, a car's nose is in the doorway a step
// after it reaches the zone, and shows through the rising shutter for that step.)
TEST_F(MapRun, EachRoomDoorOpensForThePassingCarAndClosesBehindIt)
{
    constexpr float HalfUp = 0.5f; // of the shutter's height still down
    std::shared_ptr<CarData> car = TakeInOneCar();
    ASSERT_TRUE(car) << "the check area took no car in";
    struct Door {
        const char* area;
        GameDoorControl* control = nullptr;
        engine::Object* shutter = nullptr;
        engine::Shape doorway{}; // the door's zone pressed flat into the line of the shutter
        bool opened = false;
        bool drivenThrough = false;
    };
    std::vector<Door> doors = {{"20000"}, {"30000"}, {"60000"}};
    for (Door& d : doors) {
        engine::Object* area = GameMapSceneManager::Instance->AreaRoot->FindDeep(std::string("Area_") + d.area);
        engine::Object* door = area ? area->FindDeep("Door_0") : nullptr;
        ASSERT_TRUE(door) << d.area;
        d.control = door->Get<GameDoorControl>();
        d.shutter = door->Find("Shutter");
        const auto* zone = door->Get<engine::BoxCollider>();
        ASSERT_TRUE(d.control && d.shutter && zone && zone->TriggerShape()) << d.area;
        d.doorway = *zone->TriggerShape();
        d.doorway.center.z = door->transform().Position().z;
        d.doorway.halfExtents.z = 0.01f;
        EXPECT_NEAR(d.shutter->transform().LocalScale().y, 1, 1e-3) << d.area << " starts closed";
    }
    std::optional<engine::Shape> last;
    for (float t = 0; t < 900 && car->State != CarStateType::End; t += Step) {
        Run(Step);
        const std::optional<engine::Shape> body = BodyOf(*car);
        // Every door here opens onto the lane, the way a car backs out.
        const bool outward = body && last && body->center.z < last->center.z;
        for (Door& d : doors) {
            const float down = d.shutter->transform().LocalScale().y;
            d.opened = d.opened || down < HalfUp;
            d.drivenThrough = d.drivenThrough || (outward && engine::Overlap(*body, d.doorway) && down > HalfUp);
        }
        last = body;
    }
    ASSERT_EQ(car->State, CarStateType::End);
    Run(2);
    for (const Door& d : doors) {
        EXPECT_TRUE(d.opened) << d.area << " stayed shut before the car";
        EXPECT_FALSE(d.drivenThrough) << d.area << " was still half down as the car backed through its doorway";
        EXPECT_NEAR(d.shutter->transform().LocalScale().y, 1, 1e-3) << d.area << " stayed open behind the car";
        EXPECT_EQ(d.control->CurTrigerCount, 0) << d.area;
    }
}

INSTANTIATE_TEST_SUITE_P(EverySavedStage, MapRestartTest, ::testing::ValuesIn(Restarts),
                         [](const ::testing::TestParamInfo<Saved>& info) {
                             return "State" + std::to_string(int(info.param.state)) + "At" + info.param.area;
                         });

} // namespace
