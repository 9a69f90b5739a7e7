// The rooms that carry no cars, and the special employees on the map: the office seats its owned staff in seat
// order, the office and the auction hall open by themselves at their level, the car-hire shop enters its scene
// once per tap, and the employees' walks keep to their rules.

#include "MapFixture.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameRoleAcSpecialWroker.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "flow/GameExpControl.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaAuction.h"
#include "map/areas/GameBdAreaCarStore.h"
#include "map/areas/GameBdAreaManager.h"

#include <set>

using VukFramework::SceneId;

namespace {

class FeatureRoomsTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        GameData::CurFtueStep.Set(80010);
        // A figure for every employee: an empty object is enough here.
        for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic)
            engine::Resources::RegisterTemplate("_Role/" + employee->Model, [](engine::Object&) {});
    }
    static void Hire(const std::string& id) { GameData::Instance().AllSpecialEmployeeDic.at(id)->SetLv(1); }
    static GamePathNode& Node(const std::string& name, std::vector<glm::vec3> points)
    {
        auto& node = engine::Object::Create(name).Add<GamePathNode>();
        node.QuePoints = std::move(points);
        node.Refresh();
        return node;
    }
    GameBdAreaManager& Office(std::vector<std::string> staff)
    {
        auto& office = MakeArea<GameBdAreaManager>("120000", AreaType::ManagerRoom);
        office.SelfNode = &Node("Seats", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
        office.SpecialWrokerNode = &Node("StaffNode", {{0, 0, 5}, {2, 0, 5}, {4, 0, 5}, {6, 0, 5}});
        office.SpecialWrokerIdList = std::move(staff);
        Frames(1);
        return office;
    }
    // The seat index of each seated employee, by id.
    static std::map<std::string, glm::vec3> Seats(const GameBdAreaManager& office)
    {
        std::map<std::string, glm::vec3> seats;
        for (const auto& staff : office.SpecialWrokers)
            if (staff)
                seats[staff->object().Name()] = staff->SeatPoint;
        return seats;
    }
};

TEST_F(FeatureRoomsTest, TheOfficeSeatsItsOwnedStaffInSeatOrderAndTheLateComerInHisOwnSeat)
{
    GameData::Level.Set(14);
    Hire("10010");
    Hire("10019");
    auto& office = Office({"10010", "10018", "10019"});
    office.OnSceneInitEvent(SceneId::Map);
    ASSERT_FALSE(Record("120000")->IsLock()); // opened by its level, without payment
    auto seats = Seats(office);
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats["10010"], glm::vec3(0, 0, 0));
    EXPECT_EQ(seats["10019"], glm::vec3(4, 0, 0));

    Hire("10018");
    VukFramework::VukEvents::WorkerUnlockAc.Raise("10018");
    seats = Seats(office);
    ASSERT_EQ(seats.size(), 3u);
    EXPECT_EQ(seats["10018"], glm::vec3(2, 0, 0));
    // Asking again seats nobody twice.
    office.UpdateSpecialWroker("");
    EXPECT_EQ(office.SpecialWrokers.size(), 3u);
}

TEST_F(FeatureRoomsTest, TheOfficeAndTheAuctionHallOpenByThemselvesAtTheirLevel)
{
    auto& office = MakeArea<GameBdAreaManager>("120000", AreaType::ManagerRoom);
    auto& auction = MakeArea<GameBdAreaAuction>("140000", AreaType::AuctionRoom);
    std::vector<std::string> unlocked;
    VukFramework::VukEvents::AreaUpgradeAc.Add(this, [&](std::string id, bool opened) {
        if (opened)
            unlocked.push_back(id);
    });
    GameData::Level.Set(1);
    Frames(1);
    office.OnSceneInitEvent(SceneId::Map);
    auction.OnSceneInitEvent(SceneId::Map);
    EXPECT_TRUE(Record("120000")->IsLock());
    EXPECT_TRUE(Record("140000")->IsLock());

    const int cash = int(VukFramework::VukKeys::GetCurrency("Cash"));
    for (int level = 2; level <= 14; ++level) {
        GameData::Level.Set(level);
        GameExpControl::LevelUpgradeAc.Raise(level - 1, level);
        EXPECT_EQ(Record("120000")->IsLock(), level < Record("120000")->UnlockLv) << level;
        EXPECT_EQ(Record("140000")->IsLock(), level < Record("140000")->UnlockLv) << level;
    }
    EXPECT_EQ(int(VukFramework::VukKeys::GetCurrency("Cash")), cash);
    // Each raised its unlock once, with no level-up left that raises it again.
    EXPECT_EQ(std::multiset<std::string>(unlocked.begin(), unlocked.end()),
              (std::multiset<std::string>{"120000", "140000"}));
    VukFramework::VukEvents::AreaUpgradeAc.Remove(this);
}

// Two quick taps on the open car-hire shop enter the hire yard once; while there is no yard the camera is given
// back at once and the next tap counts again.
TEST_F(FeatureRoomsTest, TwoQuickTapsOnTheCarHireShopEnterOnce)
{
    Record("70000")->SetLv(1);
    auto& shop = MakeArea<GameBdAreaCarStore>("70000", AreaType::CarStore);
    shop.NeedFocus = false;
    Frames(1);
    shop.OnSceneInitEvent(SceneId::Map);
    int entered = 0;
    MapHooks::EnterRentalScene = [&] {
        ++entered;
        return true;
    };
    shop.OnLockClick();
    shop.OnLockClick();
    EXPECT_EQ(entered, 1);

    GameBdArea::isClick = true;
    MapHooks::EnterRentalScene = [&] {
        ++entered;
        return false;
    };
    shop.OnLockClick();
    Frames(60);
    shop.OnLockClick();
    EXPECT_EQ(entered, 3);
}

// Until the staff draw and the auction have popups, a tap on the open office or auction hall says so in a toast
// instead of asking for a popup that is not there.
TEST_F(FeatureRoomsTest, TheOfficeAndTheAuctionHallSaySoWhileTheirPopupsDoNotExist)
{
    Record("120000")->SetLv(1);
    Record("140000")->SetLv(1);
    auto& office = MakeArea<GameBdAreaManager>("120000", AreaType::ManagerRoom);
    auto& auction = MakeArea<GameBdAreaAuction>("140000", AreaType::AuctionRoom);
    Frames(1);
    for (GameBdArea* room : {static_cast<GameBdArea*>(&office), static_cast<GameBdArea*>(&auction)}) {
        room->NeedFocus = false;
        room->OnSceneInitEvent(SceneId::Map);
        engine::Resources::ClearMissing();
        GameBdArea::isClick = true;
        room->OnLockClick();
        Frames(60);
        // The fixture registers no templates, so the toast it asked for is the one name it missed.
        EXPECT_EQ(engine::Resources::Missing(), std::vector<std::string>{"template VukTipMessage"}) << room->AreaId;
    }
}

class SpecialWorkerTest : public FeatureRoomsTest {
protected:
    GameRoleAcSpecialWroker& Employee(RoleType kind, GamePathNode& node)
    {
        auto& staff = engine::Object::Create("Staff").Add<GameRoleAcSpecialWroker>();
        staff.SelfPathNode = &node;
        staff.WalkSpeed = 5;
        staff.InitRole(kind);
        staff.SetState(RoleState::CreateAtStart);
        return staff;
    }
    static void Step(GameRoleAcSpecialWroker& staff, float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60) {
            engine::World::Step(1.0f / 60);
            staff.ProcessUpdate();
            engine::World::EndFrame();
        }
    }
};

TEST_F(SpecialWorkerTest, AStrollerNeverStandsAtTheSamePointTwiceAndAOnePointNodeKeepsItsPoint)
{
    auto& node = Node("Stroll", {{0, 0, 0}, {3, 0, 0}, {0, 0, 3}});
    auto& staff = Employee(RoleType::SpecialWroker, node);
    int last = -2;
    for (int i = 0; i < 200; ++i) {
        staff.RandomPoint();
        EXPECT_NE(staff.InViewIndex, last);
        last = staff.InViewIndex;
    }
    auto& single = Node("Single", {{7, 0, 7}});
    auto& alone = Employee(RoleType::SpecialWroker, single);
    EXPECT_EQ(alone.RandomPoint(), glm::vec3(7, 0, 7));
    EXPECT_EQ(alone.RandomPoint(), glm::vec3(7, 0, 7));
}

// Seated staff take a free point of the room for each stand and never give it back: two never share a point, and
// once the points are used up they stay at their desks. The speed-up hurries their sitting.
TEST_F(SpecialWorkerTest, SeatedStaffUseUpTheRoomsPointsAndThenStaySeated)
{
    auto& node = Node("Room", {{0, 0, 6}, {2, 0, 6}, {4, 0, 6}});
    auto& a = Employee(RoleType::SpecialWroker2, node);
    auto& b = Employee(RoleType::SpecialWroker2, node);
    a.SeatPoint = {0, 0, 0};
    b.SeatPoint = {3, 0, 0};
    std::set<int> taken;
    for (float t = 0; t < 120; t += 1.0f / 60) {
        engine::World::Step(1.0f / 60);
        for (auto* staff : {&a, &b}) {
            const bool standing = staff->CurState == RoleState::RandomPoint;
            staff->ProcessUpdate();
            if (!standing && staff->CurState == RoleState::RandomPoint) {
                EXPECT_TRUE(taken.insert(staff->InViewIndex).second) << "point " << staff->InViewIndex << " twice";
            }
        }
        engine::World::EndFrame();
    }
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_FALSE(node.HaveFreePos());
    EXPECT_EQ(a.CurState, RoleState::Free);
    EXPECT_EQ(a.transform().Position(), a.SeatPoint);

    // At three times speed the longest sit is over within a third of its time; at normal speed it is not.
    for (float factor : {1.f, 3.f}) {
        auto& room = Node("FreeRoom", {{0, 0, 6}});
        auto& c = Employee(RoleType::SpecialWroker2, room);
        c.OnSit();
        GameMapSceneManager::AccelerateFactor = factor;
        Step(c, float(GameRoleAcSpecialWroker::SitMax) / 3 + 0.1f);
        EXPECT_EQ(c.CurState != RoleState::Free, factor == 3) << factor;
    }
    GameMapSceneManager::AccelerateFactor = 1;
}

} // namespace
