/*
 * Launches flying icons and spend tips on the fixture's canvas, then steps frames and checks where
 * they are at chosen moments. FlyIcon starts a whole burst by itself, while FlyPropIcon returns a
 * single icon that waits for StartFly. Landing is seen by the icons disappearing from under the
 * canvas.
 */
#include "FlyFixture.h"

#include "framework/keys/VukKeys.h"

#include <set>

namespace VukFramework::testing {
namespace {

TEST_F(FlyTest, ABurstLeavesOneByOneAndLandsOnTheBar)
{
    const glm::vec3 from = At(0.3f, 0.2f), to = At(0.2f, 0.95f);
    ComFlyIconTool::FlyIcon("Icons/Cash", from, to, false);
    const auto icons = Icons();
    ASSERT_GE(icons.size(), 10u);
    ASSERT_LE(icons.size(), 14u);
    for (size_t i = 0; i < icons.size(); ++i)
        EXPECT_FLOAT_EQ(icons[i]->AppearDelayTime, 0.075f * float(i));
    for (auto* icon : icons)
        EXPECT_NEAR(glm::distance(icon->transform().Position(), from), 0, 1e-3f) << "all wait at the source";

    Run(0.2f); // the first has begun to scatter, the last still waits
    EXPECT_GT(glm::distance(icons.front()->transform().Position(), from), 1);
    EXPECT_NEAR(glm::distance(icons.back()->transform().Position(), from), 0, 1e-3f);

    // Icon i lands at 0.075 i + 0.8 s and is gone.
    const float last = 0.075f * float(icons.size() - 1) + 0.8f;
    // This stops 0.05 s before the last landing, and the next run ends 0.05 s after it. With ten
    // icons the last lands at 0.675 + 0.8 = 1.475 s, so the checks fall at 1.425 and 1.525 s.
    Run(last - 0.2f - 0.05f);
    EXPECT_FALSE(Icons().empty());
    Run(0.1f);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(FlyTest, BurstsHoldTenToThirteenIconsAndResizeTheShareAsked)
{
    std::set<size_t> sizes;
    for (int i = 0; i < 60; ++i) {
        ComFlyIconTool::FlyIcon("Icons/Cash", At(0.5f, 0.5f), At(0.5f, 1), false);
        sizes.insert(Icons().size());
        // Thirteen icons need 0.9 + 0.8 = 1.7 s, so two seconds clear one burst before the next is
        // counted.
        Run(2);
    }
    EXPECT_GE(*sizes.begin(), 10u);
    EXPECT_LE(*sizes.rbegin(), 13u);
}

TEST_F(FlyTest, ADistanceTimedFlightGainsASecondPerTwentyInterfaceUnits)
{
    // The screen is ten interface units tall, so half of it is five units: 0.25 s more.
    const glm::vec3 from = At(0.5f, 0.25f), to = At(0.5f, 0.75f);
    bool landed = false;
    ComFlyIconTool* icon = ComFlyIconTool::FlyPropIcon("Icons/Cash", from, to, false, [&] { landed = true; });
    ASSERT_TRUE(icon);
    icon->StartFly();
    Run(0.3f); // the scatter, which goes nowhere
    EXPECT_FLOAT_EQ(icon->MoveTime, 0.5f + 5.0f / 20);
    // The move takes 0.5 + 0.25 = 0.75 s after the scatter, so 0.8 s is just enough.
    Run(0.8f);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(Icons().empty());
}

TEST_F(FlyTest, SpendTipTextsAndLifetime)
{
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {{0, "-0"}, {-120, "-120"}, {300, "+300"}, {-25000, "-25K"}};
    for (const Case& c : cases)
        EXPECT_EQ(GameAssetExpendTip::TipText(c.value), c.text) << c.value;
    EXPECT_EQ(GameAssetExpendTip::TipText(-1500), "-" + VukKeys::GetStringStr(1500, 2));

    auto* tip = GameAssetExpendTip::Show(At(0.5f, 0.5f), "Cash", -120);
    ASSERT_TRUE(tip);
    // The reference turns false once the object is destroyed, whereas the raw tip pointer would
    // dangle.
    engine::Ref<engine::Object> made = &tip->object();
    const float y = made->transform().LocalPosition().y;
    Run(0.25f);
    EXPECT_NEAR(made->transform().LocalPosition().y, y + GameAssetExpendTip::Rise, 1e-3f);
    // The rise is complete at 0.25 s while the tip is still more than half opaque.
    EXPECT_GT(made->Get<engine::ui::CanvasGroup>()->Alpha(), 0.5f);
    Run(0.25f);
    EXPECT_FALSE(made) << "gone once faded";
}

} // namespace
} // namespace VukFramework::testing
