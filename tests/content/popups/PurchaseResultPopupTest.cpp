// The result of a purchase as it plays: the rows ticked, the grade and what it pays, paid once whichever way and
// however often the popup is closed, the renegotiation that starts it over, the paid extra batch, the challenge
// award, and the bought car on disk as soon as the result shows.

#include "PopupFixture.h"
#include "acquisition/identify/GameIdentifyFinishItem.h"
#include "acquisition/identify/GameIdentifyFinishPopup.h"
#include "content/buy/BuyContent.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/config/GameConfig.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/rental/CarRentalData.h"
#include "engine/platform/Files.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"

#include <filesystem>
#include <nlohmann/json.hpp>

using VukFramework::VukKeys;
using Popup = GameIdentifyFinishPopup;

namespace {

constexpr const char* Model = "10101";
constexpr int Star = 2;
constexpr int GemReward = 20, ExtraDrawings = 2, GemsPerDrawing = 5;
constexpr float Fare = 500;
// The rows tick and the price counts up in under five seconds.
constexpr float UntilButtons = 6;

class PurchaseResult : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        content::buy::RegisterFinishPopups();
        auto& game = GameData::Instance();
        game.InitCarRecord();
        auto model = std::make_shared<CarConfig>();
        model->Id = Model;
        model->CarStar = Star;
        model->GemReward = GemReward;
        model->DrawingExtraReward = ExtraDrawings;
        model->UnlockDrawingGem = GemsPerDrawing;
        game.AllCarConfigDic[Model] = model;
        auto level = std::make_shared<BuyCarLevelData>();
        level->LevelId = "Level_1";
        level->ExpendValue = Fare;
        level->FreeRecruitCarNum = 3;
        game.AllBuyCarLevelData[level->LevelId] = level;
        GameData::BuyCarLevelId.Set(level->LevelId);
        GameData::CarRandomListType.Set(3);
        VukKeys::SetCurrency(VukKeys::AssetKey_Gem, 0);
        VukKeys::SetCurrency(VukKeys::AssetKey_Cash, 800);
    }

    // A bought car with four price-lowering problems, `found` of them asked about, added as the buy scene adds it.
    std::shared_ptr<CarData> Bought(int found)
    {
        auto car = std::make_shared<CarData>();
        car->Id = Model;
        car->BasePrice = 1000;
        car->BuyPrice = 800;
        const OpeType kinds[] = {OpeType::Cover_Decal1, OpeType::Back_Decal1, OpeType::Left_Decal1,
                                 OpeType::Right_Decal1};
        for (int i = 0; i < 4; ++i) {
            auto ope = std::make_shared<OpeData>();
            ope->Type = kinds[i];
            ope->IdentifyType = 2;
            ope->IdentifyState = i < found ? 1 : 0;
            car->AllOpeList.push_back(ope);
        }
        // One that raised the price: no row.
        auto up = std::make_shared<OpeData>();
        up->IdentifyType = 1;
        car->AllOpeList.push_back(up);
        GameData::Instance().GetCar(car);
        GameData::CurCar = car;
        return car;
    }

    Popup& Show()
    {
        auto* popup = VukFramework::VukDialogManager::Instance->CreatePopup<Popup>(Popup::TemplatePath);
        EXPECT_TRUE(popup);
        popup->CloseStateAc = [this](int state, int grade) { reports.push_back({state, grade}); };
        Wait(UntilButtons);
        return *popup;
    }

    static float Gems() { return VukKeys::GetCurrency(VukKeys::AssetKey_Gem); }

    std::vector<std::pair<int, int>> reports;
};

TEST_F(PurchaseResult, EachGradePaysItsShareOnceHoweverItCloses)
{
    struct Case {
        int found;
        int grade;
        float gems;   // the grade's gems, and the extra drawing past the residue of one, at five gems
        int drawings; // the extra drawings kept
        const char* close;
    };
    const Case cases[] = {
        {4, Popup::Perfect, GemReward + GemsPerDrawing, 1, "ContinueBtn"},
        {3, Popup::Good, GemReward, 0, "CloseBtn"},
        {2, Popup::Poor, 0, 0, "BackBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        reports.clear();
        VukKeys::SetCurrency(VukKeys::AssetKey_Gem, 0);
        GameData::SetBuyCarGemSize(0);
        GameData::SetDrawingSize(Star, -GameData::GetDrawingSize(Star));
        GameData::SetResidueDrawingSize(Star, 1, true);
        GameData::SetResidueDrawingSize(Star, 1, false);
        Bought(c.found);
        Popup& popup = Show();
        EXPECT_EQ(popup.ItemList.size(), 4u);
        EXPECT_EQ(popup.OpeDateTrueSize, c.found);
        EXPECT_EQ(popup.tCanPerfect, c.grade);
        // Tapped twice, then the back key: one close, one payout.
        popup.ClickChildBtn(c.close);
        popup.ClickChildBtn(c.close);
        popup.ProcessBackKeyEvent();
        Wait(1);
        EXPECT_FLOAT_EQ(Gems(), c.gems);
        EXPECT_EQ(GameData::GetDrawingSize(Star), c.drawings);
        EXPECT_EQ(GameData::BuyCarGemSize(), int(c.gems) - (c.grade == Popup::Perfect ? GemsPerDrawing : 0));
        ASSERT_EQ(reports.size(), 1u);
        const int state = std::string(c.close) == "ContinueBtn" ? Popup::Continue
                          : std::string(c.close) == "BackBtn"   ? Popup::Leave
                                                                : Popup::Closed;
        EXPECT_EQ(reports[0], std::make_pair(state, c.grade));
    }
}

TEST_F(PurchaseResult, TheDaysCapHoldsTheGems)
{
    const int limit = GameConfig::Instance() ? GameConfig::Instance()->BuyCarGemUpperLimit : 1800;
    GameData::SetBuyCarGemSize(limit - 5);
    Bought(3);
    Popup& popup = Show();
    popup.ClickChildBtn("CloseBtn");
    Wait(1);
    EXPECT_FLOAT_EQ(Gems(), 5);
    EXPECT_EQ(GameData::BuyCarGemSize(), limit);
}

TEST_F(PurchaseResult, ARenegotiationStartsOverWithEveryProblemFound)
{
    GameData::CurFtueStep.Set(Popup::OfferStep);
    Bought(2);
    Popup& popup = Show();
    ASSERT_EQ(popup.tCanPerfect, Popup::Poor);
    EXPECT_TRUE(popup.RvButtonContent->object().ActiveSelf());
    popup.RvRenegotiate(true);
    Wait(UntilButtons);
    // The rows of the first showing are gone, not doubled; the reward callbacks are the start's own, once.
    EXPECT_EQ(popup.ItemList.size(), 4u);
    EXPECT_EQ(popup.ItemRoot->ChildCount(), 4u);
    EXPECT_EQ(popup.OpeDateTrueSize, 4);
    EXPECT_EQ(popup.tCanPerfect, Popup::Perfect);
    EXPECT_EQ(popup.RvRenegotiateButton->OnRewardAc.Count(), 1u);
    popup.RvRenegotiateButton->OnRewardAc.Raise(false);
    popup.ClickChildBtn("ContinueBtn");
    Wait(1);
    EXPECT_FLOAT_EQ(Gems(), GemReward + ExtraDrawings * GemsPerDrawing);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].second, Popup::Perfect);
}

TEST_F(PurchaseResult, AnExtraBatchIsPaidOnceAndAShortagePaysNothing)
{
    Bought(4);
    VukKeys::SetCurrency(VukKeys::AssetKey_Cash, Fare - 1);
    Popup& popup = Show();
    popup.OnRVButton();
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Cash), Fare - 1);
    EXPECT_EQ(popup.State(), VukFramework::PopupState::Shown);

    VukKeys::SetCurrency(VukKeys::AssetKey_Cash, 2 * Fare);
    const int entries = GameData::EnterBuyCarNum.Get();
    popup.OnRVButton();
    popup.OnRVButton();
    Wait(1);
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Cash), Fare);
    EXPECT_EQ(GameData::EnterBuyCarNum.Get(), entries + 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, Popup::Continue);
}

TEST_F(PurchaseResult, AChallengeWonOwnsItsCarAndTheRentalYardEndsIt)
{
    auto rental = std::make_shared<CarRentalData>();
    rental->CarRentalId = "10101_1";
    rental->CarId = Model;
    GameData::Instance().AllCarRentalDataDic[rental->CarRentalId] = rental;
    GameData::ChallengeLevelAwardCar.Set(rental->CarRentalId);
    GameData::CarRandomListType.Set(1);
    Bought(4);
    Popup& popup = Show();
    EXPECT_EQ(popup.tCanPerfect, Popup::Perfect);
    popup.ClickChildBtn("GoCarRentalBtn");
    Wait(1);
    EXPECT_TRUE(rental->isLock());
    // A challenge pays the car, not gems.
    EXPECT_FLOAT_EQ(Gems(), 0);
    EXPECT_EQ(GameData::CarRandomListType.Get(), 0);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(int(Popup::Closed), int(Popup::Perfect)));
}

TEST_F(PurchaseResult, TheBoughtCarIsOnDiskOnceTheResultShows)
{
    auto car = Bought(4);
    Show();
    // Written now, not at the game manager's next save: a kill here keeps the car.
    engine::Files::Flush();
    const auto text = engine::Files::Read(folder / GameData::CarRecordFile);
    ASSERT_TRUE(text);
    const auto file = nlohmann::ordered_json::parse(*text);
    EXPECT_TRUE(file["AllCarDic"].contains(std::to_string(car->UniqueIndex)));
    EXPECT_EQ(GameData::GetCarLock(Model), 3);
}

} // namespace
