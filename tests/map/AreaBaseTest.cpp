#include "MapFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "map/bubble/GameAreaBubbleUi.h"

using VukFramework::SceneId;
using VukFramework::VukKeys;

namespace {

class AreaBaseTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        GameData::CurFtueStep.Set(80010);
        MapHooks::OpenAreaPopup = [this](GameBdArea&, const std::string& path, int closeState) {
            opened.push_back({path, closeState});
            return true;
        };
    }
    struct Opened {
        std::string path;
        int closeState;
    };
    std::vector<Opened> opened;
};

// A jump from the building list that ends in the level toast must not leave its mark: the next ordinary tap
// opens the popup as a tap, so that closing it brings the camera back.
TEST_F(AreaBaseTest, AJumpThatEndsInTheLevelToastLeavesNoJumpBehind)
{
    auto& auction = MakeArea<GameBdArea>("140000", AreaType::AuctionRoom);
    auto& yard = MakeArea<GameBdArea>("10000", AreaType::CollectionArea);
    yard.NeedFocus = false;
    auction.NeedFocus = false;
    Frames(1);
    auction.OnSceneInitEvent(SceneId::Map);
    yard.OnSceneInitEvent(SceneId::Map);
    GameData::Level.Set(1);
    ASSERT_GT(Record("140000")->UnlockLv, 1);

    auction.OnJumpArea(GameBdArea::FromBuildingList);
    EXPECT_EQ(auction.PopJumpArea, GameBdArea::ByTap);
    EXPECT_TRUE(opened.empty());

    // And a jump that does open a popup hands its close state to it once.
    Record("10000")->SetLv(1);
    yard.OnJumpArea(GameBdArea::FromTask);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].closeState, GameBdArea::FromTask);
    yard.ProcessExit(opened[0].closeState);
    Frames(30);
    yard.OnLockClick();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].closeState, 0);
}

// Only one area popup at a time, and taps wait for the tutorial to hand the map over.
TEST_F(AreaBaseTest, SelectionOpensOnePopupAndWaitsForTheTutorial)
{
    Record("10000")->SetLv(1);
    Record("40000")->SetLv(1);
    auto& yard = MakeArea<GameBdArea>("10000", AreaType::CollectionArea);
    auto& sell = MakeArea<GameBdArea>("40000", AreaType::SellArea);
    yard.NeedFocus = sell.NeedFocus = false;
    Frames(1);
    yard.OnSceneInitEvent(SceneId::Map);
    sell.OnSceneInitEvent(SceneId::Map);

    GameData::CurFtueStep.Set(80009);
    yard.OnLockClick();
    EXPECT_TRUE(opened.empty());

    GameData::CurFtueStep.Set(80010);
    yard.OnLockClick();
    sell.OnLockClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, "_Popup/GameAreaUpgradePopup2");
}

// The bubble pays the area's income once and counts collections toward an interstitial.
TEST_F(AreaBaseTest, BubblePaysTheIncomeOnce)
{
    engine::Resources::RegisterTemplate("_ChildItem/TestBubble", [](engine::Object& root) {
        auto& bubble = root.Add<GameAreaBubbleUi>();
        auto& panel = engine::Object::Create("Panel", &root);
        bubble.PriceText = &engine::Object::Create("Price", &panel).Add<engine::ui::Text>();
    });
    Record("10000")->SetLv(1);
    auto& yard = MakeArea<GameBdArea>("10000", AreaType::CollectionArea);
    yard.BdUiPrefab = "TestBubble";
    Frames(1);
    yard.OnSceneInitEvent(SceneId::Map);
    ASSERT_TRUE(yard.BubbleUi);

    struct Case {
        float income;
        bool panelShown;
    };
    for (const Case c : {Case{0, false}, Case{0.4f, true}}) {
        yard.BubbleUi->UpdatePriceText(c.income);
        EXPECT_EQ(yard.BubbleUi->PriceText->object().Parent()->ActiveSelf(), c.panelShown) << c.income;
    }

    const float before = VukKeys::GetCurrency("Cash");
    yard.AddAreaIncome(250);
    yard.BubbleUi->OnClick();
    yard.BubbleUi->OnClick();
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency("Cash"), before + 250);
    EXPECT_EQ(yard.AreaIncome(), 0);
    EXPECT_FALSE(yard.BubbleUi->PriceText->object().Parent()->ActiveSelf());

    for (int i = 1; i < GameAreaBubbleUi::CollectionsPerAd; ++i) {
        yard.AddAreaIncome(1);
        yard.BubbleUi->OnClick();
    }
    EXPECT_EQ(GameData::GetBuildRewardNum.Get(), 0);
}

} // namespace
