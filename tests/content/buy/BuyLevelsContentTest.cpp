// Every shipped buy level can build a visit of three buyable cars: its odds add up and never lie all on one star
// above the first, every star it can draw has models, its featured car and its card exist, and every model draws
// the three problems a purchase asks about.

#include "../ShippedContent.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/meta/BuyCarLevelData.h"
#include "engine/core/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Sprite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::Library;
using engine::ui::Sprite;

constexpr int Stars = 6;
// A purchase asks about three problems before the car can be bought.
constexpr int AsksToBuy = 3;
constexpr int DrawsPerModel = 40;

using BuyLevelsContent = ShippedContent;

TEST_F(BuyLevelsContent, EveryLevelCanBuildAVisit)
{
    const GameData& game = GameData::Instance();
    ASSERT_FALSE(game.AllBuyCarLevelData.empty());
    std::set<int> modelStars;
    for (const auto& [id, model] : game.AllCarConfigDic)
        modelStars.insert(model->CarStar);
    for (const auto& [id, level] : game.AllBuyCarLevelData) {
        float sum = 0;
        int starsWithOdds = 0, onlyStar = 0;
        for (int i = 0; i < Stars; ++i) {
            const float odds = level->GetStarObb(i);
            EXPECT_GE(odds, 0) << id << " star " << i + 1;
            sum += odds;
            if (odds > 0) {
                ++starsWithOdds;
                onlyStar = i + 1;
                EXPECT_TRUE(modelStars.count(i + 1)) << id << " can draw star " << i + 1 << ", which has no model";
            }
        }
        EXPECT_NEAR(sum, 1.0f, 0.001f) << id;
        // Odds all on one star above the first leave nothing below it, and the draw of a lower car never ends.
        EXPECT_FALSE(starsWithOdds == 1 && onlyStar > 1) << id << " has all its odds on star " << onlyStar;
        EXPECT_TRUE(modelStars.count(level->ShowStar)) << id << " shows star " << level->ShowStar;
        EXPECT_TRUE(game.AllCarConfigDic.count(level->ShowCar1Id)) << id << ": " << level->ShowCar1Id;
        EXPECT_NE(Library<Sprite>::Get("_Car/_Image/ico_" + level->ShowCar1Id), nullptr) << id;
        EXPECT_NE(level->sceneId, VukFramework::SceneId::Init) << id;
        EXPECT_LE(level->ShowStar, Stars) << id << ": a card has backgrounds for six stars";
    }
}

TEST_F(BuyLevelsContent, EveryModelDrawsTheProblemsAPurchaseAsksAbout)
{
    const GameData& game = GameData::Instance();
    ASSERT_FALSE(game.AllCarConfigDic.empty());
    engine::Random::Seed(5);
    for (const auto& [id, model] : game.AllCarConfigDic) {
        int fewest = 1000;
        for (int i = 0; i < DrawsPerModel; ++i) {
            auto car = CarData::CreateCarData(id);
            ASSERT_TRUE(car) << id;
            if (!car->IsRepair())
                break;
            fewest = std::min(fewest, int(car->AllOpeList.size()));
        }
        if (fewest < 1000)
            EXPECT_GE(fewest, AsksToBuy) << id;
    }
}

TEST_F(BuyLevelsContent, TheListAndItsCardAreTemplates)
{
    EXPECT_TRUE(engine::Resources::HasTemplate("_Popup/GameBuyCarPopup"));
    EXPECT_TRUE(engine::Resources::HasTemplate("_Popup/GameBuyCarItem_B"));
    for (int i = 0; i <= Stars; ++i)
        EXPECT_NE(Library<Sprite>::Get("BuyLevels/Card" + std::to_string(i)), nullptr) << i;
}

} // namespace
