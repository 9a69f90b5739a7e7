// The buy-level list as the player meets it: one card per level, locked below its dealer level, and a visit paid
// for once, however often its button is tapped, while a shortage pays nothing.

#include "PopupFixture.h"
#include "acquisition/levels/GameBuyCarItem_B.h"
#include "acquisition/levels/GameBuyCarLevelPool.h"
#include "acquisition/levels/GameBuyCarPopup.h"
#include "content/buy/BuyContent.h"
#include "data/meta/BuyCarLevelData.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"

#include <vector>

using VukFramework::VukKeys;

namespace {

class BuyLevelList : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        content::buy::RegisterLevelPopups();
        // The roadside itself is not needed: only that the game has it.
        engine::Scenes::Register("BuyCar", [](engine::Scene&) {});
        Level("Level_1", 1, 500, 1);
        Level("Level_2", 2, 1000, 2);
        Level("Level_3", 3, 8000, 4);
        GameData::Level.Set(2);
        VukKeys::SetCurrency(VukKeys::AssetKey_Cash, 800);
    }
    static void Level(const char* id, int stars, float cost, int lockLv)
    {
        auto level = std::make_shared<BuyCarLevelData>();
        level->LevelId = id;
        level->ShowStar = stars;
        level->ExpendValue = cost;
        level->LockLv = lockLv;
        level->ShowCar1Id = "10101";
        level->sceneId = VukFramework::SceneId::BuyCar;
        GameData::Instance().AllBuyCarLevelData[id] = level;
    }
    std::vector<GameBuyCarItem_B*> Cards(GameBuyCarPopup& popup)
    {
        std::vector<GameBuyCarItem_B*> cards;
        engine::Object& content = popup.ScrollRectContent->object();
        for (size_t i = 0; i < content.ChildCount(); ++i)
            if (auto* card = content.Child(i).Get<GameBuyCarItem_B>())
                cards.push_back(card);
        return cards;
    }
    static float Cash() { return VukKeys::GetCurrency(VukKeys::AssetKey_Cash); }
};

TEST_F(BuyLevelList, ACardPerLevelLockedBelowItsDealerLevel)
{
    auto& popup = Open<GameBuyCarPopup>(GameBuyCarPopup::TemplatePath);
    const auto cards = Cards(popup);
    ASSERT_EQ(cards.size(), 3u);
    const bool locked[] = {false, false, true};
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i]->Button->ActiveSelf(), !locked[i]) << i;
        EXPECT_EQ(cards[i]->LockButton->ActiveSelf(), locked[i]) << i;
        EXPECT_EQ(cards[i]->Bg->GetSprite(), cards[i]->BgSprite[locked[i] ? 0 : i + 1]) << i;
        int shown = 0;
        for (const auto& star : cards[i]->StarObj)
            shown += star->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, int(i) + 1) << i;
    }
    EXPECT_EQ(cards[1]->value->GetText(), "1,000");
    // 1,000 is more than the 800 at hand: it reads in the shortage colour.
    EXPECT_EQ(cards[1]->value->Color(), cards[1]->ValueShortColor);
    EXPECT_EQ(cards[0]->value->Color(), cards[0]->ValueColor);
}

TEST_F(BuyLevelList, AVisitIsPaidOnceAndAShortagePaysNothing)
{
    auto& popup = Open<GameBuyCarPopup>(GameBuyCarPopup::TemplatePath);
    const auto cards = Cards(popup);
    ASSERT_EQ(cards.size(), 3u);
    GameData::CarRandomListType.Set(1);

    // Short of the 1,000 the second road costs: nothing is paid and nothing is saved.
    cards[1]->ButtonClick();
    EXPECT_FLOAT_EQ(Cash(), 800);
    EXPECT_EQ(GameData::EnterBuyCarNum.Get(), 0);
    EXPECT_EQ(GameData::BuyCarLevelId.Get(), "");

    // A double tap on the first road pays its 500 once.
    cards[0]->ButtonClick();
    cards[0]->ButtonClick();
    EXPECT_FLOAT_EQ(Cash(), 300);
    EXPECT_EQ(GameData::EnterBuyCarNum.Get(), 1);
    EXPECT_EQ(GameData::BuyCarLevelId.Get(), "Level_1");
    EXPECT_EQ(GameData::CarRandomListType.Get(), BuyCarListType::Level);
    Wait(0.5f);
    EXPECT_EQ(VukFramework::VukDialogManager::Instance->hasPopup(), false);
}

TEST_F(BuyLevelList, ARoadTheGameLacksTakesNoMoney)
{
    GameData::Instance().AllBuyCarLevelData.at("Level_1")->sceneId = VukFramework::SceneId::BuyCar4;
    auto& popup = Open<GameBuyCarPopup>(GameBuyCarPopup::TemplatePath);
    Cards(popup)[0]->ButtonClick();
    EXPECT_FLOAT_EQ(Cash(), 800);
    EXPECT_EQ(GameData::EnterBuyCarNum.Get(), 0);
}

} // namespace
