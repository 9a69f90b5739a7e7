// The customer spawner's rebuild of a saved buyer: the look stored in the car's record, and a stored index that no
// look has.

#include "../framework/data/DataFixture.h"
#include "actors/people/GameMapRoleCreater.h"
#include "actors/people/GameRoleAcCustomer.h"
#include "data/car/CarData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace {

// The spawner is made anew for each test, so its RoleList starts empty.
class CustomerSpawner : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        spawner = &engine::Object::Create("Customers").Add<GameMapRoleCreater>();
        // An empty builder is enough for each look, as the test reads only the role component. The
        // names come from the spawner's own list, so a look added there is covered here.
        for (const std::string& look : spawner->CreatedRoleList)
            engine::Resources::RegisterTemplate("_Role/" + look, [](engine::Object&) {});
    }
    void TearDown() override
    {
        engine::World::Reset();
        DataFixture::TearDown();
    }
    GameMapRoleCreater* spawner = nullptr;
};

TEST_F(CustomerSpawner, ASavedBuyerComesBackWithTheLookItHad)
{
    // Indices 3 and 11 are kept, while 12, 40 and -1 fall back to look 0, so 11 is the last valid
    // index.
    const std::pair<int, int> cases[] = {{3, 3}, {11, 11}, {12, 0}, {40, 0}, {-1, 0}};
    for (auto [saved, look] : cases) {
        auto car = std::make_shared<CarData>();
        car->CustomerIndex = saved;
        car->LicenseIndex = 7;
        spawner->CreateWaitRole(car, RoleState::OnBuyCar);
        // The list grows with every case, so the newest role is at the back. A role of another
        // type gives null and stops the test before it is read.
        auto* customer = dynamic_cast<GameRoleAcCustomer*>(spawner->RoleList.back().Get());
        ASSERT_NE(customer, nullptr) << saved;
        EXPECT_EQ(customer->SelfIndex, look) << saved;
        EXPECT_EQ(customer->TargetCarIndex, 7);
        EXPECT_EQ(customer->CurState, RoleState::OnBuyCar);
    }
}

} // namespace
