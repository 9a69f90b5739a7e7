// The hire yard's driver on a bare stand: two booths, the camera's star stops along the row, and the interface's
// pieces the rules write to.
#include "../../framework/data/DataFixture.h"
#include "acquisition/rental/CarRentalBoothUI.h"
#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "acquisition/rental/GameCarRental_Booth.h"
#include "data/rental/CarRentalData.h"
#include "data/state/GameSavedState.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/service/VukMainController.h"
#include "map/areas/GameBdArea.h"

#include <string>

namespace {

using engine::Object;

// Frames(40) at this step runs about two thirds of a second, the time the tests give a camera move
// to finish.
constexpr float Frame = 1.0f / 60;
// The stops ascend, and the arrow test takes its expected targets from these values, so changing
// one means changing its case table too.
const std::vector<float> Stops{0, 35.67f, 71.33f, 107, 142.67f, 178.33f, 214};

// SetUp lays down what outlives a yard, namely car records, ownership and the panel template; Open
// then builds the yard itself. The raw pointers refer to objects the world owns, so they are stale
// after World::Reset until Open runs again. Panel overwrites the panel pointers each time it runs,
// so with two booths they show only the last one built. A test that needs a certain booth goes
// through scene->RentalObj.
class HireYard : public DataFixture {
protected:
    GameCarRentalSceneManager* scene = nullptr;
    Object* camera = nullptr;
    CarRentalBoothUI* panel = nullptr;
    engine::ui::Text *cdText = nullptr, *moneyText = nullptr, *coolingText = nullptr;
    Object *rental = nullptr, *cooling = nullptr, *unlock = nullptr;

    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        // LookCarId and instance are static and would otherwise carry over from one test to the
        // next.
        GameCarRentalSceneManager::ResetStatics();
        Object::Create("Services").Add<VukFramework::VukMainController>();
        Car("10101_1", 1, true);
        Car("10202_1", 2, false);
        // Registered before Open, so that the template is there when the booths start and ask for
        // their panel.
        engine::Resources::RegisterTemplate(GameCarRentalSceneManager::BoothUiPath, [this](Object& o) { Panel(o); });
    }
    void TearDown() override
    {
        engine::World::Reset();
        GameCarRentalSceneManager::ResetStatics();
        // The flag is static and the last test turns it off, so it is put back for whatever runs
        // next.
        GameBdArea::isClick = true;
        DataFixture::TearDown();
    }

    static std::shared_ptr<CarRentalData> Car(const std::string& id, int star, bool owned)
    {
        auto car = std::make_shared<CarRentalData>();
        car->CarRentalId = id;
        // The model id is the first five characters: "10101_1" gives "10101".
        car->CarId = id.substr(0, 5);
        car->TypeId = 1;
        car->CarStar = star;
        car->earnings = 2;
        // The key is the same full id that Open gives the booth as carId, which ties a booth to
        // its record.
        GameData::Instance().AllCarRentalDataDic[id] = car;
        // Ownership lives in the preferences under the full rental id. A car that is not owned
        // gets no entry, rather than a 0.
        if (owned)
            VukFramework::VukPlayerPrefs::SetInt("CarRental_IsLock_" + id, 1);
        return car;
    }
    Object& Child(Object& parent, const char* name)
    {
        Object& o = Object::Create(name, &parent);
        // The RectTransform goes on before any Text or Image; the phase test reads the fill bar's
        // width back from it.
        o.Add<engine::ui::RectTransform>();
        return o;
    }
    void Panel(Object& root)
    {
        root.Add<engine::ui::RectTransform>();
        panel = &root.Add<CarRentalBoothUI>();
        rental = &Child(root, "Rental");
        cooling = &Child(root, "Cooling");
        unlock = &Child(root, "Unlock");
        panel->rentalContent = rental;
        panel->coolingContent = cooling;
        panel->unlockTipContent = unlock;
        panel->earningsContent = &Child(root, "Earnings");
        moneyText = &Child(*rental, "Money").Add<engine::ui::Text>();
        coolingText = &Child(*cooling, "Cooling").Add<engine::ui::Text>();
        panel->moneyText = moneyText;
        panel->coolingText = coolingText;
        panel->fillImage = &Child(*rental, "Fill").Add<engine::ui::Image>();
    }
    // The yard as its builder leaves it, started.
    void Open(const std::string& lookAt = "")
    {
        Object& root = Object::Create("Yard");
        Object& environment = Object::Create("Environment", &root);
        // Neither booth stands on a star stop. The second is at 40 while the nearest stop is
        // 35.67, so a camera that ends at 40 has gone to the booth and not to a stop.
        for (auto [id, x] : {std::pair{"10101_1", 4.0f}, std::pair{"10202_1", 40.0f}}) {
            Object& booth = Object::Create(std::string("Booth_") + id, &environment);
            booth.transform().SetPosition({x, 0, 0});
            booth.Add<GameCarRental_Booth>().carId = id;
        }
        camera = &Object::Create("MainCamera", &root);
        // The references are filled in after Add but before the first step, so that the work done
        // on start finds them.
        scene = &root.Add<GameCarRentalSceneManager>();
        scene->Environment = &environment;
        scene->mainCamera = camera;
        scene->StarPosition = Stops;
        cdText = &Child(root, "CdText").Add<engine::ui::Text>();
        scene->sceneUI.ButtonCdText = cdText;
        // Set before the steps below, because starting the yard reads this id and clears it. An
        // empty id asks for no travel.
        GameCarRentalSceneManager::LookCarId = lookAt;
        Frames(2);
    }
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine::World::Step(Frame);
    }
    // The camera hangs under the yard's root, which stays at the origin, so its local x can be
    // compared with the booths' world x.
    float X() const { return camera->transform().LocalPosition().x; }
    void Place(float x) { camera->transform().SetLocalPosition({x, 0, 0}); }
};

TEST_F(HireYard, TheCarToLookAtIsTravelledToAndClearedAndOneWithoutABoothMovesNothing)
{
    Open("10202_1");
    EXPECT_TRUE(GameCarRentalSceneManager::LookCarId.empty());
    Frames(40);
    EXPECT_FLOAT_EQ(X(), 40);

    // The reset also removes the service object made in SetUp, so it is created again before the
    // second yard opens.
    engine::World::Reset();
    Object::Create("Services").Add<VukFramework::VukMainController>();
    // This id has neither a record nor a booth. The request must still be cleared, and the camera
    // stays at 0 where it was created.
    Open("99999_9");
    EXPECT_EQ(GameCarRentalSceneManager::instance, scene);
    EXPECT_TRUE(GameCarRentalSceneManager::LookCarId.empty());
    Frames(40);
    EXPECT_FLOAT_EQ(X(), 0);
}

TEST_F(HireYard, TheArrowsStepToTheNextStarAndDoNothingPastTheEnds)
{
    struct Case {
        float from;
        const char* button;
        float to;
    };
    // From 100, between 71.33 and 107, each arrow goes to the neighbour on its side. Standing
    // exactly on 214, left goes on to 178.33. At 2.5 left does not pull the camera back to 0, and
    // at 225, past the last stop, right does not pull it back to 214.
    for (const Case& c : {Case{0, "CameraRight", 35.67f}, Case{0, "CameraLeft", 0}, Case{2.5f, "CameraLeft", 2.5f},
                          Case{100, "CameraLeft", 71.33f}, Case{100, "CameraRight", 107}, Case{225, "CameraRight", 225},
                          Case{214, "CameraLeft", 178.33f}}) {
        // Each case gets a fresh yard, so no camera move is carried over from the case before.
        Open();
        Place(c.from);
        scene->ClickEvent(c.button);
        Frames(40);
        EXPECT_NEAR(X(), c.to, 1e-3f) << c.button << " from " << c.from;
        engine::World::Reset();
        Object::Create("Services").Add<VukFramework::VukMainController>();
    }
}

TEST_F(HireYard, ABoothShowsItsPhaseWithTheTimeLeftAndACarNotOwnedHowItIsWon)
{
    // Part seconds are dropped, so 599.5 gives 9:59. Whole hours are dropped too: 3725 seconds are
    // 62 minutes 5 seconds and come out as 2:05.
    EXPECT_EQ(CarRentalBoothUI::MinutesSeconds(600), std::make_pair(10, 0));
    EXPECT_EQ(CarRentalBoothUI::MinutesSeconds(599.5f), std::make_pair(9, 59));
    EXPECT_EQ(CarRentalBoothUI::MinutesSeconds(3725), std::make_pair(2, 5));

    auto owned = GameData::Instance().AllCarRentalDataDic.at("10101_1");
    owned->SetNowSchedule(150);
    Open();
    // Both booths have filled a panel by now, so the one for the owned car is fetched by its id.
    panel = scene->RentalObj.at("10101_1")->boothUI.Get();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->rentalContent->ActiveSelf());
    EXPECT_FALSE(panel->coolingContent->ActiveSelf());
    EXPECT_EQ(panel->moneyText->GetText(), "txt_popup_car_rental");
    // The bar is 35 wide when empty and grows by 76 over 600 seconds: 150 seconds give 19 + 35 =
    // 54.
    EXPECT_FLOAT_EQ(panel->fillImage->object().Get<engine::ui::RectTransform>()->Size().x, 150.0f / 600 * 76 + 35);

    owned->SetCarRentalState(true);
    // No frame is stepped after the state changes, so the panel is refreshed by hand.
    panel->UpdateUI();
    EXPECT_FALSE(panel->rentalContent->ActiveSelf());
    EXPECT_TRUE(panel->coolingContent->ActiveSelf());

    CarRentalBoothUI* other = scene->RentalObj.at("10202_1")->boothUI.Get();
    EXPECT_TRUE(other->unlockTipContent->ActiveSelf());
    EXPECT_FALSE(other->earningsContent->ActiveSelf());
}

TEST_F(HireYard, TheAllReadyButtonCountsDownFromTenMinutesAfterItIsUsed)
{
    // The button counts 600 seconds from this stored time: 0 elapsed shows 10:00, 599 shows 00:01,
    // and at 600 the text is hidden instead of showing 00:00.
    GameSavedState::CarRntalRVTime.Set(GameData::NowTime());
    Open();
    EXPECT_TRUE(cdText->object().ActiveSelf());
    EXPECT_EQ(cdText->GetText(), "10:00");
    GameSavedState::CarRntalRVTime.Set(GameData::NowTime().AddSeconds(-599));
    scene->sceneUI.UpdateUI();
    EXPECT_EQ(cdText->GetText(), "00:01");
    GameSavedState::CarRntalRVTime.Set(GameData::NowTime().AddSeconds(-600));
    scene->sceneUI.UpdateUI();
    EXPECT_FALSE(cdText->object().ActiveSelf());
}

TEST_F(HireYard, LeavingTheYardLetsTheMapsAreasTakeTapsAgain)
{
    Open();
    // Turned off by hand, so the true expected below can only come from the yard's destruction.
    GameBdArea::isClick = false;
    // DestroyNow takes effect at once, so the checks can follow without stepping a frame.
    scene->object().DestroyNow();
    EXPECT_TRUE(GameBdArea::isClick);
    EXPECT_EQ(GameCarRentalSceneManager::instance, nullptr);
}

} // namespace
