// The recycling plant's star popup: each level on the bar pays once, also when a payment refreshes the popup in the
// middle of the walk; the star rises only when complete and below the last; a row charges its price once and a
// shortage charges nothing and opens its offer.

#include "PopupFixture.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/SpecialEmployee.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/keys/VukKeys.h"
#include "map/areas/ByworkHooks.h"
#include "map/areas/GameBdArea.h"
#include "map/popups/GameAreaUpgradeItem.h"
#include "map/popups/GameAreaUpgradePopup.h"

#include <string>
#include <vector>

using VukFramework::VukKeys;

namespace {

class PlantPopupTest : public PopupFixture {
protected:
    void SetUp() override
    {
        PopupFixture::SetUp();
        GameData::Instance().InitGame();
        ByworkHooks::ShortageOffer = [this](const std::string& offer, const std::string&) { offers.push_back(offer); };
        plant = GameData::Instance().AllBdAreaDic.at("80000");
        plant->SetLv(1);
        engine::Object& o = engine::Object::Create("Area_80000");
        area = &o.Add<GameBdArea>();
        area->Type = AreaType::RecyclingPlant;
        area->AreaId = "80000";
        area->SelfArea = plant;
        area->NeedFocus = false;
    }
    void TearDown() override
    {
        ByworkHooks::Reset();
        PopupFixture::TearDown();
    }
    GameAreaUpgradePopup& OpenPopup()
    {
        auto* popup = VukFramework::VukDialogManager::Instance->CreatePopup<GameAreaUpgradePopup>(
            GameAreaUpgradePopup::TemplatePath);
        EXPECT_TRUE(popup);
        popup->GameArea = area;
        Wait(0.5f);
        return *popup;
    }
    // The plant's buyable items, in row order.
    std::vector<std::shared_ptr<BdInfo>> Items() const
    {
        std::vector<std::shared_ptr<BdInfo>> items;
        for (const auto& info : plant->BdInfos)
            if (info->Type != InfoType::SpecialAttribute)
                items.push_back(info);
        return items;
    }
    // Every item bought to the last level of the plant's current star.
    void CompleteStar() const
    {
        const StarType star = StarType(plant->Star());
        for (const auto& info : Items()) {
            const int last = info->Config()->GetStarMaxLv(star);
            info->SetStarLv(info->StarLv() + last - info->Lv());
            info->SetLv(last);
        }
    }
    int LastLevelOfStar() const { return plant->Config()->GetBdAreaLv(StarType(plant->Star()))->Lv; }

    std::shared_ptr<BdArea> plant;
    GameBdArea* area = nullptr;
    std::vector<std::string> offers;
};

TEST_F(PlantPopupTest, TheHeaderShowsTheSpecialistsPortraitGreyUntilOwned)
{
    auto employee = plant->LinkEmployee();
    ASSERT_TRUE(employee);
    for (const bool owned : {false, true}) {
        employee->SetLv(owned ? 1 : 0);
        auto& popup = OpenPopup();
        ASSERT_TRUE(popup.EmployeeIcon);
        EXPECT_EQ(popup.EmployeeIcon->GetSprite(), engine::Library<engine::ui::Sprite>::Get(employee->GetIcon()));
        EXPECT_EQ(popup.EmployeeIcon->Grey(), !owned);
        popup.object().DestroyNow();
    }
}

TEST_F(PlantPopupTest, EachLevelOnTheBarPaysOnceAlsoWhenAPaymentRefreshesThePopup)
{
    // Level 3 pays cash: its currency change refreshes the popup while the markers are still being walked.
    auto config = plant->Config();
    config->BdAreaLvDic.at(3)->RewardDic["Cash"] = 100;
    const float gems = config->BdAreaLvDic.at(LastLevelOfStar())->RewardDic["Gem"];
    auto& popup = OpenPopup();
    ASSERT_EQ(popup.CurProgress, 0);
    CompleteStar();
    const float starsBefore = VukKeys::GetCurrency("LevelStar");
    const float cashBefore = VukKeys::GetCurrency("Cash"), gemsBefore = VukKeys::GetCurrency("Gem");
    popup.UpdateUi(false);

    EXPECT_EQ(plant->Lv(), LastLevelOfStar());
    EXPECT_EQ(VukKeys::GetCurrency("Cash") - cashBefore, 100);
    EXPECT_EQ(VukKeys::GetCurrency("Gem") - gemsBefore, gems);
    int stars = 0;
    for (const auto& [lv, row] : config->BdAreaLvDic)
        if (row->SelfStar == StarType::OneStar && lv >= 2)
            stars += row->ExpRewardValue;
    EXPECT_EQ(VukKeys::GetCurrency("LevelStar") - starsBefore, float(stars));
    // Refreshing again pays nothing more, and the star-up panel has replaced the bar.
    popup.UpdateUi(false);
    EXPECT_EQ(VukKeys::GetCurrency("Cash") - cashBefore, 100);
    EXPECT_TRUE(popup.StarUpReady());
    EXPECT_TRUE(popup.StarAddInfoRoot->ActiveSelf());
    EXPECT_FALSE(popup.StarInfoRoot->ActiveSelf());
}

TEST_F(PlantPopupTest, TheStarRisesOnlyWhenCompleteAndBelowTheLast)
{
    auto& popup = OpenPopup();
    popup.OnRvResult(true);
    EXPECT_EQ(plant->Star(), 1) << "an unfinished star does not rise";

    CompleteStar();
    popup.UpdateUi(false);
    popup.OnRvResult(false);
    EXPECT_EQ(plant->Star(), 1) << "a video that did not finish changes nothing";
    popup.OnRvResult(true);
    EXPECT_EQ(plant->Star(), 2);
    for (const auto& info : plant->BdInfos)
        EXPECT_EQ(info->StarLv(), 0) << info->InfoId;
    popup.OnRvResult(true);
    EXPECT_EQ(plant->Star(), 2) << "a second result skips no star";
    EXPECT_GT(popup.TotalMaxLv, 0) << "the rows begin the new star";
    EXPECT_EQ(popup.CurProgress, 0);

    // At the sixth star the bar stays, even complete, and no result reaches a seventh.
    plant->SetStar(6);
    CompleteStar();
    popup.UpdateUi(false);
    EXPECT_FALSE(popup.StarUpReady());
    popup.OnRvResult(true);
    EXPECT_EQ(plant->Star(), 6);
    EXPECT_TRUE(popup.StarInfoRoot->ActiveSelf());
}

TEST_F(PlantPopupTest, WithEveryItemAtItsTopTheBarIsFull)
{
    plant->SetStar(6);
    for (const auto& info : Items())
        info->SetLv(int(info->Config()->BdLvDic.size()) - 1);
    auto& popup = OpenPopup();
    EXPECT_EQ(popup.TotalMaxLv, 0);
    EXPECT_EQ(popup.CurProgress, 1);
}

TEST_F(PlantPopupTest, ARowChargesItsPriceOnceAndAShortageChargesNothing)
{
    auto& popup = OpenPopup();
    ASSERT_FALSE(popup.UpgradeItems.empty());
    GameAreaUpgradeItem& row = *popup.UpgradeItems.front();
    const auto item = row.SelfInfo;
    ASSERT_GT(row.CostCash, 0);

    // Short of cash: nothing is paid, nothing bought, and the cash offer opens.
    EXPECT_FALSE(row.ClickChildBtn(GameAreaUpgradeItem::BuyButton));
    EXPECT_EQ(item->Lv(), 0);
    EXPECT_EQ(offers, std::vector<std::string>{"RV1001"});

    // With the cash: one tap buys one level at its price.
    const float price = row.CostCash;
    VukKeys::SetCurrency("Cash", price * 100);
    EXPECT_TRUE(row.ClickChildBtn(GameAreaUpgradeItem::BuyButton));
    EXPECT_EQ(item->Lv(), 1);
    EXPECT_EQ(item->StarLv(), 1);
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), price * 99);
    EXPECT_EQ(row.CurLv, 1) << "the purchase refreshed the row";

    // The row's last level of the star: a second tap before the button hides buys nothing.
    const int last = item->Config()->GetStarMaxLv(StarType::OneStar);
    item->SetLv(last - 1);
    item->SetStarLv(last - 1);
    popup.UpdateUi(false);
    VukKeys::SetCurrency("Cash", 1e12f);
    EXPECT_TRUE(row.ClickChildBtn(GameAreaUpgradeItem::BuyButton));
    const float afterLast = VukKeys::GetCurrency("Cash");
    EXPECT_FALSE(row.ClickChildBtn(GameAreaUpgradeItem::BuyButton));
    EXPECT_EQ(VukKeys::GetCurrency("Cash"), afterLast);
    EXPECT_EQ(item->Lv(), last);
    EXPECT_TRUE(row.MaxTip->ActiveSelf());
    EXPECT_FALSE(row.UpgradeBtn->ActiveSelf());
}

} // namespace
