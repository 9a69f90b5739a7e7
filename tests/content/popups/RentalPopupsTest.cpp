// The rental popups as built: the popup of a car for hire shows its phase's panel, offers the showcase only for a
// car whose model the game has and leaves for it once; the tip leads where the game has the popup of that kind of
// win, below the challenges' level with a toast instead, and closes either way.

#include "PopupFixture.h"
#include "acquisition/rental/GameCarRentalPopup.h"
#include "acquisition/rental/GameCarRentalTipPopup.h"
#include "content/kit/Kit.h"
#include "content/rental/RentalContent.h"
#include "data/car/CarConfig.h"
#include "data/config/GameConfig.h"
#include "data/rental/CarRentalData.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"

#include <string>
#include <vector>

namespace {

using VukFramework::PopupState;
using VukFramework::VukDialogManager;

class RentalPopups : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        content::rental::RegisterPopups();
        content::kit::Register(); // the toast
    }
    std::shared_ptr<CarRentalData> Car(bool model)
    {
        auto car = std::make_shared<CarRentalData>();
        car->CarId = "10701";
        car->TypeId = 1;
        car->CarRentalId = "10701_1";
        car->earnings = 460;
        GameData::Instance().AllCarRentalDataDic[car->CarRentalId] = car;
        if (model) {
            auto config = std::make_shared<CarConfig>();
            config->Id = car->CarId;
            GameData::Instance().AllCarConfigDic[car->CarId] = config;
        }
        car->SetIsLock(true);
        return car;
    }
    GameCarRentalPopup& OpenCar(const std::shared_ptr<CarRentalData>& car)
    {
        auto* popup = VukDialogManager::Instance->CreatePopup<GameCarRentalPopup>(GameCarRentalPopup::TemplatePath);
        EXPECT_TRUE(popup);
        popup->carData = car;
        Wait(0.5f);
        return *popup;
    }
    // How many popups of that object name are open under the dialog manager.
    static int Open(const std::string& name)
    {
        int open = 0;
        engine::Object& root = *VukDialogManager::Instance->uiParent;
        for (size_t i = 0; i < root.ChildCount(); ++i)
            open += root.Child(i).Name() == name && root.Child(i).ActiveInHierarchy() ? 1 : 0;
        return open;
    }
    // Whether the part of that name, anywhere in the popup, shows.
    static bool Shows(const engine::Object& popup, const std::string& name)
    {
        const engine::Object* o = popup.FindDeep(name);
        return o && o->ActiveInHierarchy();
    }
};

TEST_F(RentalPopups, ThePhasesPanelShowsWithItsTimeLeft)
{
    auto car = Car(true);
    auto& popup = OpenCar(car);
    const engine::Object& root = popup.object();
    EXPECT_TRUE(Shows(root, "CarRentalContent"));
    EXPECT_FALSE(Shows(root, "CoolingContent"));
    EXPECT_EQ(popup.FillTimeText->GetText(), "10:0");
    car->SetCarRentalState(true);
    car->SetNowSchedule(100);
    popup.UpdateUi();
    EXPECT_FALSE(Shows(root, "CarRentalContent"));
    EXPECT_TRUE(Shows(root, "CoolingContent"));
    EXPECT_EQ(popup.FillTimeText->GetText(), "8:20");
    popup.RvButtonClick(true);
    EXPECT_TRUE(Shows(root, "CarRentalContent"));
    EXPECT_EQ(popup.FillTimeText->GetText(), "10:0");
}

TEST_F(RentalPopups, TheShowcaseIsOfferedForACarWithAModelAndLeftForOnce)
{
    auto& ghost = OpenCar(Car(false));
    EXPECT_FALSE(Shows(ghost.object(), "LookButton"));
    ghost.ClosePopup();
    Wait(0.5f);

    GameData::CarShowType.Set(0);
    auto& popup = OpenCar(Car(true));
    ASSERT_TRUE(Shows(popup.object(), "LookButton"));
    popup.ClickChildBtn("LookButton");
    popup.ClickChildBtn("LookButton");
    EXPECT_EQ(GameData::CarShowType.Get(), GameCarRentalPopup::ShowReturnsToYard);
    EXPECT_EQ(GameData::CarsShowID.Get(), "10701");
    EXPECT_EQ(GameData::CarsShowTrumpIndex.Get(), 1);
    EXPECT_EQ(popup.State(), PopupState::Closing);
}

TEST_F(RentalPopups, TheTipLeadsWhereTheGameHasThePopup)
{
    struct Case {
        const char* name;
        UnlockType type;
        int level;
        bool destinationExists;
        bool goTo;         // the button shows
        bool opened;       // the destination opened
        const char* toast; // or none
    };
    const int lockLevel = int(GameConfig::Instance()->ChallengeUnlockLevel);
    const Case cases[] = {
        // Before its popup is registered by the next case.
        {"an auction, no such popup", UnlockType::Auction, 1, false, false, false, nullptr},
        {"an auction, its popup in the game", UnlockType::Auction, 1, true, true, true, nullptr},
        {"signing in", UnlockType::SignIn, 1, true, true, true, nullptr},
        {"a challenge, open", UnlockType::Challenge, lockLevel, true, true, true, nullptr},
        {"a challenge below its level", UnlockType::Challenge, lockLevel - 1, true, true, false,
         "txt_buy_car_level_lock"},
        {"a kind with nowhere to go", UnlockType::Level, 1, true, false, false, nullptr},
    };
    for (const Case& c : cases) {
        const char* destination = GameCarRentalTipPopup::Destination(c.type);
        const std::string name = c.destinationExists && *destination
                                     ? std::string("Destination_") + std::to_string(int(c.type)) + "_" + c.name
                                     : "";
        if (!name.empty())
            engine::Resources::RegisterTemplate(destination, [name](engine::Object& root) {
                root.SetName(name);
                root.Add<VukFramework::VukPopupBase>();
            });
        GameData::Level.Set(c.level);
        auto* tip = VukDialogManager::Instance->CreatePopup<GameCarRentalTipPopup>(GameCarRentalTipPopup::TemplatePath);
        ASSERT_TRUE(tip) << c.name;
        // The tip is gone once it has closed; its name is kept to look for it.
        const std::string tipName = tip->object().Name();
        tip->UnlockType = c.type;
        Wait(0.5f);
        EXPECT_EQ(Shows(tip->object(), "GoToButton"), c.goTo) << c.name;
        tip->ButtonClick("GoToButton");
        tip->ButtonClick("GoToButton");
        Wait(0.5f);
        EXPECT_EQ(Open(tipName), 0) << c.name << ": the tip closes";
        // A second tap while it closes opens nothing more.
        EXPECT_EQ(name.empty() ? 0 : Open(name), c.opened ? 1 : 0) << c.name;
        const auto toasts = Toasts();
        EXPECT_EQ(!toasts.empty() && toasts.back() == (c.toast ? c.toast : ""), c.toast != nullptr) << c.name;
        VukDialogManager::Instance->uiParent->DestroyChildren();
        Wait(0.2f);
    }
}

} // namespace
