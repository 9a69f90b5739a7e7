// Recruited cars come one at a time into the check queue, and the count of those delivered reaches the slot file
// at once: pausing and quitting write no slot file, and a count left unwritten brings the same cars again.

#include "../framework/data/DataFixture.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "data/records/RecruitCar.h"
#include "data/records/SlotSaveData.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "map/areas/GameBdAreaRole.h"
#include "map/slots/GameQueControl.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

class RecruitCars : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        GameData::Instance().InitSlotRecord();
        engine::Object& check = engine::Object::Create("Area_90000");
        GameBdAreaRole::Instance = &check.Add<GameBdAreaRole>();
        GameBdAreaRole::Instance->CarQueCtrl = &check.Add<GameQueControl>();
    }
    void TearDown() override
    {
        GameBdAreaRole::Instance = nullptr;
        engine::World::Reset();
        DataFixture::TearDown();
    }
    static nlohmann::json SavedRecruits()
    {
        engine::Files::Flush();
        std::ifstream in(engine::DataFolder::File(GameData::SlotRecordFile));
        return nlohmann::json::parse(in).at("RecruitCars");
    }
};

TEST_F(RecruitCars, EachDeliveredCarIsCountedInTheFileAtOnce)
{
    auto entry = std::make_shared<RecruitCar>();
    // A model the game does not have: no car comes of it, but the delivery is used up and counted.
    entry->CarId = "99999";
    entry->MaxNum = 2;
    GameData::Instance().SlotSaveData->RecruitCars.push_back(entry);
    auto& spawner = engine::Object::Create("Recruits").Add<GameMapRoadCarCreater>();
    spawner.Type = CreaterType::BuyAutomicBuy;

    spawner.ProcessUpdate();
    EXPECT_TRUE(spawner.CarList.empty());
    ASSERT_EQ(SavedRecruits().size(), 1u);
    EXPECT_EQ(SavedRecruits()[0].at("CurNum"), 1);
    // At most one a second.
    spawner.ProcessUpdate();
    EXPECT_EQ(SavedRecruits()[0].at("CurNum"), 1);
    spawner.Time = 0;
    spawner.ProcessUpdate();
    EXPECT_TRUE(SavedRecruits().empty());
}

} // namespace
