// The identification popup over a built car: the expert check, buying and leaving.

#include "car/CarFixture.h"

#include "acquisition/identify/GameIdentifyCarPopup.h"

#include "data/car/CarProblemConfig.h"

#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Text.h"

#include "car/GameCarBrokenBase.h"
#include "car/ShowCarItem.h"

#include "engine/render/Camera.h"

#include "content/cars/CarEngineBay.h"
#include "content/cars/CarModels.h"

#include <map>

namespace {

class IdentifyPopupTest : public CarFixture {
protected:
    void SetUp() override
    {
        CarFixture::SetUp();
        // Every kind the tests' cars carry, with a fall range of 4 to 10 %.
        for (OpeType t : {OpeType::Left_Scratch, OpeType::Head_SheetMetal, OpeType::Glass_Crack1}) {
            auto kind = std::make_shared<CarProblemConfig>();
            kind->Id = OpeTypeName(t);
            kind->Type = t;
            kind->DecreaseRange1 = 0.04f;
            kind->DecreaseRange2 = 0.1f;
            kind->IncreaseRange1 = 0.02f;
            kind->IncreaseRange2 = 0.06f;
            GameData::Instance().AllCarProblemConfigDic[kind->Id] = kind;
        }
    }

    // Opens the popup over a car with these problems and outcomes, and waits until the stage is ready.
    GameIdentifyCarPopup* Open(const std::vector<std::pair<OpeType, int>>& problems)
    {
        std::vector<OpeType> kinds;
        for (auto [t, outcome] : problems)
            kinds.push_back(t);
        car = Record(10202, kinds);
        car->BasePrice = 10000;
        for (size_t k = 0; k < problems.size(); ++k)
            car->AllOpeList[k]->IdentifyType = problems[k].second;
        GameData::CurCar = car;
        engine::Object* root = engine::Resources::Instantiate(GameIdentifyCarPopup::TemplatePath);
        auto* popup = root ? root->Get<GameIdentifyCarPopup>() : nullptr;
        if (!popup)
            return nullptr;
        popup->CloseStateAc = [this](int state) { reported.push_back(state); };
        for (int k = 0; k < 900 && !popup->StageReady(); ++k)
            Frame();
        return popup->StageReady() ? popup : nullptr;
    }

    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            Frame();
    }

    std::shared_ptr<CarData> car;
    std::vector<int> reported;
};

TEST_F(IdentifyPopupTest, TheExpertFindsEveryFallingProblemAtItsFirstBoundAndOpensTheSale)
{
    GameIdentifyCarPopup* popup =
        Open({{OpeType::Left_Scratch, 2}, {OpeType::Glass_Crack1, 0}, {OpeType::Head_SheetMetal, 2}});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->BuyCurNum(), 3);
    popup->OnRvProcessAuto(true);
    Wait(2);
    EXPECT_TRUE(popup->m_IsRvIdentify);
    ASSERT_EQ(car->AllOpeList[0]->IdentifyState, 1) << "past the first problem, where the selection used to thaw";
    // Nothing else is asked while the expert works: a tap on the car picks nothing, and the buy button says nothing.
    GameCarBrokenBase* crack = popup->SideCarItem->CarHandler->BrokenList[1].Get();
    ASSERT_TRUE(crack && popup->ShowCar && popup->ShowCar->ShowCamera);
    const glm::vec3 at = popup->ShowCar->ShowCamera->WorldToScreenPoint(crack->transform().Position());
    popup->ProcessTap({at.x, at.y});
    EXPECT_NE(popup->CurBroken.Get(), crack);
    popup->ClickChildBtn("AskBtn");
    EXPECT_EQ(popup->BuyText->GetText(), "");
    Wait(10);
    EXPECT_FALSE(popup->m_IsRvIdentify);
    EXPECT_EQ(car->AllOpeList[0]->IdentifyState, 1);
    EXPECT_EQ(car->AllOpeList[1]->IdentifyState, 0) << "a holding problem is left to the player";
    EXPECT_EQ(car->AllOpeList[2]->IdentifyState, 1);
    EXPECT_NEAR(popup->Line.CurPrice, 10000 * 0.96f * 0.96f, 0.01f);
    EXPECT_FLOAT_EQ(car->AllOpeList[0]->DownPrice, -0.04f);
    EXPECT_TRUE(popup->Line.CanBuy());
    EXPECT_EQ(popup->AskCurNum(), popup->AskMaxNum());
}

TEST_F(IdentifyPopupTest, AnExpertWithNothingToFindOnlyOpensTheSale)
{
#if defined(__SANITIZE_ADDRESS__)
    // The leak checker's tracer faults on this process when ctest runs it (not when it runs alone), after the test
    // has passed with no fault found; the release build runs it.
    GTEST_SKIP() << "the leak checker's tracer faults on this process";
#endif
    GameIdentifyCarPopup* popup = Open({{OpeType::Left_Scratch, 0}, {OpeType::Glass_Crack1, 1}});
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->BuyCurNum(), 2) << "a car of two problems is bought after two asks";
    popup->OnRvProcessAuto(true);
    Wait(0.25f);
    EXPECT_FALSE(popup->m_IsRvIdentify);
    EXPECT_TRUE(popup->Line.CanBuy());
    EXPECT_EQ(popup->AskCurNum(), popup->AskMaxNum());
    EXPECT_FLOAT_EQ(popup->Line.CurPrice, 10000);
}

TEST_F(IdentifyPopupTest, LeavingWritesTheAgreedPriceAndReportsNotBoughtOnce)
{
    GameIdentifyCarPopup* popup = Open({{OpeType::Left_Scratch, 2}});
    ASSERT_TRUE(popup);
    Wait(0.3f);
    popup->OnRvProcessAuto(true);
    Wait(6);
    const float agreed = popup->Line.CurPrice;
    ASSERT_LT(agreed, 10000);
    popup->ClickChildBtn("CloseBtn");
    popup->ClickChildBtn("CloseBtn");
    Wait(0.5f);
    EXPECT_EQ(reported, std::vector<int>{GameIdentifyCarPopup::NotBought});
    EXPECT_FLOAT_EQ(car->BuyPrice, agreed);
    EXPECT_FLOAT_EQ(car->PriceAdd, 10000 - agreed);
}

TEST_F(IdentifyPopupTest, BuyingTooEarlyIsRefusedAndAfterThreeAsksIsReportedOnce)
{
    GameIdentifyCarPopup* popup =
        Open({{OpeType::Left_Scratch, 0}, {OpeType::Glass_Crack1, 0}, {OpeType::Head_SheetMetal, 0}});
    ASSERT_TRUE(popup);
    Wait(0.3f);
    popup->ClickChildBtn("BuyBtn");
    Wait(0.5f);
    EXPECT_TRUE(reported.empty());
    for (auto& visual : popup->SideCarItem->CarHandler->BrokenList) {
        popup->ProcessSelectBroken(visual.Get());
        popup->ClickChildBtn("AskBtn");
        Wait(0.5f);
    }
    EXPECT_TRUE(popup->Line.CanBuy());
    popup->ClickChildBtn("BuyBtn");
    popup->ClickChildBtn("BuyBtn");
    Wait(0.5f);
    EXPECT_EQ(reported, std::vector<int>{GameIdentifyCarPopup::Bought});
}

// The open hood's camera, for every model with an engine bay: its eye stands outside the body and its view centres
// on the bay, whatever the length of the nose, at the distance the saloons are seen from.
TEST(IdentifyHoodViewTest, EveryBodyShowsItsEngineBay)
{
    GameIdentifyCarPopup poses;
    std::map<bool, float> framedDistance;
    for (const content::cars::CarModel& model : content::cars::CarModels()) {
        if (!model.HasEngineBay())
            continue;
        SCOPED_TRACE(model.id);
        const content::cars::CarShape shape(model);
        const glm::vec3 block = content::cars::BuildEngineBay(shape).root;
        const bool rear = model.rearEngine;
        const size_t slot = rear ? GameIdentifyCarPopup::RearBay : GameIdentifyCarPopup::FrontBay;
        const glm::vec3 look = GameIdentifyCarPopup::LookOverBlock(block);
        // The camera hangs from the orbit a quarter turn round, as the stage sets it up.
        const glm::vec3 eye = GameIdentifyCarPopup::HoodPivot(look, rear) +
                              engine::math::FromEuler(poses.CamRotList[slot]) * engine::math::FromEuler({0, 90, 0}) *
                                  poses.CamPosList[slot];
        const content::cars::Well& well = shape.HoodWell();
        EXPECT_GE(look.z, well.span.from);
        EXPECT_LE(look.z, well.span.to);
        EXPECT_TRUE(std::abs(eye.z) > shape.HalfLength() || eye.y > shape.RoofHeight());
        // The line of sight to the bay keeps out of the cab: ahead of the windscreen's foot (behind the rear glass's
        // for a lid at the back), or over the roof.
        const float cabEnd = rear ? shape.CabinRear() : shape.CabinFront(), ahead = rear ? -1.0f : 1.0f;
        for (float t = 0; t <= 1; t += 0.05f) {
            const glm::vec3 p = glm::mix(eye, look, t);
            EXPECT_TRUE((p.z - cabEnd) * ahead > 0 || p.y > shape.RoofHeight()) << "at " << t;
        }
        // And the bay is seen from the same distance on every body.
        const float d = glm::distance(eye, block);
        if (!framedDistance.count(rear))
            framedDistance[rear] = d;
        EXPECT_NEAR(d, framedDistance[rear], 0.3f);
    }
}

} // namespace
