// The storage finds and the collection sets as tables: a prop's price, where a box's content shows, a set's bonus
// text, each piece's gems paid once, the interstitial every third find, and saved items no sheet knows.

#include "progression/props/GameCollectPropItem.h"
#include "progression/props/GameNewPropPopup.h"

#include "../framework/data/DataFixture.h"
#include "data/props/BoxLotteryGLD.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropData.h"
#include "data/props/PropSaveData.h"
#include "data/state/GameSavedState.h"
#include "engine/platform/Files.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"

#include <climits>
#include <fstream>

using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

// A started game for the tests that own props. Every firing of GetCollectRewardAc adds one to
// claims, so a payout can be checked both by the gems it moves and by how often it was announced.
class Props : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        GameData::Instance().InitGame();
        VukEvents::GetCollectRewardAc.Add(this, [this] { ++claims; });
    }
    void TearDown() override
    {
        // The handler holds this fixture's address, so it comes off the event before the fixture
        // ends; left on, a later claim would write through a dead pointer.
        VukEvents::GetCollectRewardAc.Remove(this);
        SheetFixture::TearDown();
    }
    // Makes a separate object on each call, even for the same id, and hands back the one the game
    // stores, so a test can read its GetReward mark afterwards.
    static std::shared_ptr<PropData> Own(int id)
    {
        auto prop = PropData::CreatePropData(id);
        GameData::Instance().GetProp(prop, 1);
        return prop;
    }
    static float Gems() { return VukKeys::GetCurrency(VukKeys::AssetKey_Gem); }
    int claims = 0;
};

TEST(PropPrice, IsTheSellPriceTimesTheLevelSquaredHalvedInWholeNumbers)
{
    struct Case {
        int sellPrice, level, price;
    };
    // The halving comes last: 7 × 3 × 3 is 63 and gives 31, where halving 7 first would give 27.
    // INT_MAX × 14 × 14 is far beyond an int, so the product needs a wider type before it is cut
    // back.
    const Case cases[] = {
        {7, 3, 31}, // 63 halved, the remainder dropped
        {7, 1, 3},
        {6000, 14, 588000},
        {0, 9, 0},
        {-5, 3, 0},             // a price that read below nothing sells for nothing
        {INT_MAX, 14, INT_MAX}, // saturates rather than wrapping
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameNewPropPopup::SalePrice(c.sellPrice, c.level), c.price) << c.sellPrice << " at " << c.level;
}

TEST(BoxContent, ShowsInTheSlotOfItsKind)
{
    struct Case {
        int star;
        const char* asset;
        int prop;
        PropRewardSlot slot;
    };
    // Empty is a row with no star, no asset and no prop; None is a row that names something
    // without a slot of its own.
    const Case cases[] = {
        {3, "", 0, PropRewardSlot::Drawing},
        {0, "Cash", 0, PropRewardSlot::Cash},
        {0, "Gem", 0, PropRewardSlot::Gem},
        {0, "RecruitCard", 0, PropRewardSlot::RecruitCard},
        {0, "IdentifyCard", 0, PropRewardSlot::IdentifyCard},
        {0, "BuyCarCard", 0, PropRewardSlot::BuyCarCard},
        {0, "", 0, PropRewardSlot::Empty},
        // A prop shows as its model, and a currency without a slot shows (and grants) nothing.
        {0, "", 40001, PropRewardSlot::None},
        {0, "Steel", 0, PropRewardSlot::None},
        {0, "Exp", 0, PropRewardSlot::None},
    };
    for (const Case& c : cases) {
        BoxLotteryGLD row;
        row.DrawingStar = c.star;
        row.AssetId = c.asset;
        row.PropId = c.prop;
        EXPECT_EQ(GameNewPropPopup::RewardSlot(row), c.slot) << c.star << " " << c.asset << " " << c.prop;
    }
}

TEST_F(Props, ASetsBonusTextIsItsAttributeTextAndTheWholePercent)
{
    const std::pair<float, const char*> cases[] = {
        {0.25f, "25%"}, {0.05f, "5%"}, {0.1f, "10%"}, {1, "100%"}, {0, "0%"}};
    // A copy, so that changing Attribute leaves the sheet's own row as it was loaded.
    CollectPropGLD set = *GameData::Instance().AllCollectPropDic.at(50001);
    for (auto [attribute, percent] : cases) {
        set.Attribute = attribute;
        EXPECT_EQ(GameCollectPropItem::BonusText(set), std::string("txt_collect_prop_attribute_50001") + percent);
    }
}

TEST_F(Props, EachPiecesGemsArePaidOnceForTheFirstOwnedOfItsId)
{
    const float start = Gems();
    auto first = Own(20020);
    auto second = Own(20020);
    EXPECT_EQ(GameCollectPropItem::FirstOwned(20020), first);
    EXPECT_TRUE(GameCollectPropItem::PayPiece(20020, nullptr));
    EXPECT_FALSE(GameCollectPropItem::PayPiece(20020, nullptr)) << "a second tap pays nothing";
    EXPECT_FALSE(GameCollectPropItem::PayPiece(20021, nullptr)) << "a piece not owned pays nothing";
    // Three calls, one payment: the refused calls neither move gems nor fire the event.
    EXPECT_FLOAT_EQ(Gems() - start, 10);
    EXPECT_EQ(first->GetReward, 1);
    EXPECT_EQ(second->GetReward, 0) << "the mark is on the first of the id, which alone counts";
    EXPECT_EQ(claims, 1);
}

TEST_F(Props, UnlockingACompleteSetPaysEveryPieceStillWaitingAndOnlyOnce)
{
    const CollectPropGLD& set = *GameData::Instance().AllCollectPropDic.at(50001);
    const float start = Gems();
    Own(20020);
    Own(20021);
    EXPECT_FALSE(GameCollectPropItem::Unlock(set, {})) << "an incomplete set stays shut";
    GameCollectPropItem::PayPiece(20021, nullptr); // claimed in its own popup first
    Own(20022);
    ASSERT_EQ(set.State(), GameCollectPropItem::Complete);
    // Read after piece 20021 was paid, so its event is left out. The 2 below is then pieces 20020
    // and 20022; it would be 1 had the refused unlock above already paid 20020.
    const int before = claims;
    EXPECT_TRUE(GameCollectPropItem::Unlock(set, {}));
    EXPECT_EQ(set.State(), GameCollectPropItem::Unlocked);
    EXPECT_EQ(claims - before, 2) << "the piece already claimed is not paid again";
    // The 30 includes 20021's own payment, because start was read before any piece was paid.
    EXPECT_FLOAT_EQ(Gems() - start, 30);
    EXPECT_FALSE(GameCollectPropItem::Unlock(set, {})) << "a second press does nothing";
    EXPECT_FLOAT_EQ(Gems() - start, 30);
    // Once unlocked, its bonus is in force: the first take always comes.
    EXPECT_TRUE(set.CanTake());
}

TEST_F(Props, EveryThirdSaleOrOpeningAsksForAnInterstitialAndStartsTheCountAgain)
{
    // The count goes back to 0 on the third call instead of reaching 3; the second round shows
    // that it starts again from there.
    const int expected[] = {1, 2, 0, 1, 2, 0};
    for (int count : expected) {
        GameNewPropPopup::CheckGetPropPageAd();
        EXPECT_EQ(GameData::GetPropRewardNum.Get(), count);
    }
}

TEST_F(Props, SavedItemsOfNoSheetAreDroppedAtLoadAndTheFileKeptBeside)
{
    // The set-up's own start may still have its record waiting on the background writer: it lands first.
    GameData::Reset();
    engine::Files::Flush();
    // The stream is a temporary, closed at the end of this statement, so the whole record is
    // written before InitGame reads it. Of the waiting items, 77777 goes for its prop id and the
    // first 10001 for its box 404; 20021 names no box and stays.
    std::ofstream(folder / GameData::PropRecordFile)
        << R"({"AllPropList":[{"PropId":20020},{"PropId":99999}],)"
           R"("WaitPropList":[{"PropId":77777},{"PropId":10001,"BoxLotteryId":404},{"PropId":10001,"BoxLotteryId":2},)"
           R"({"PropId":20021}]})";
    GameData::Instance().InitGame();
    const auto& save = *GameData::Instance().PropSaveData;
    // The sizes are asserted, not just expected, since the lines after them index into the lists.
    ASSERT_EQ(save.AllPropList.size(), 1u);
    EXPECT_EQ(save.AllPropList[0]->PropId, 20020);
    ASSERT_EQ(save.WaitPropList.size(), 2u);
    EXPECT_EQ(save.WaitPropList[0]->BoxLotteryId, 2);
    EXPECT_EQ(save.WaitPropList[1]->PropId, 20021);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / (std::string(GameData::PropRecordFile) + ".unknown-props")));
}

} // namespace
