/*
 * Checks the currency, energy and ticket displays against saved values. The BarCounter tests feed
 * the counter times of their own; the others register small templates, instantiate them and run
 * frames at 60 a second. Frames drive the counting and the bars' regular checks, while energy
 * regrowth is measured on engine::Clock, which the tests move by hand. Changing a stored amount
 * and announcing it to a currency bar are separate calls.
 */
#include "data/DataFixture.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/bar/BarCounter.h"
#include "framework/bar/RvTicketChangeHandler.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/bar/VukPowerBarControl.h"
#include "framework/bar/VukPowerItem.h"
#include "framework/keys/VukKeys.h"

namespace VukFramework {
namespace {

constexpr float Dt = 1.0f / 60;
constexpr const char* CashBar = "test/CashBar";
constexpr const char* ToolBar = "test/ToolBar";
constexpr const char* Badge = "test/Badge";
// More pips than the tool's energy cap, so that at least one has to be hidden.
constexpr int Pips = 3;

class BarsTest : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        engine::Resources::RegisterTemplate(CashBar, [](engine::Object& o) {
            auto& bar = o.Add<VukCurrencyBarControl>();
            bar.SelfName = bar.CurrencyName = VukKeys::AssetKey_Cash;
            bar.UseNumberScroll = true;
            // Plain digits let the tests compare the text exactly, as with "5000".
            bar.UseTextKMStyle = false;
            bar.ValueText = &engine::Object::Create("Value", &o).Add<engine::ui::Text>();
        });
        engine::Resources::RegisterTemplate(ToolBar, [](engine::Object& o) {
            auto& bar = o.Add<VukPowerBarControl>();
            bar.SelfName = bar.PowerName = VukKeys::AssetKey_BoxTool;
            bar.ValueText = &engine::Object::Create("Value", &o).Add<engine::ui::Text>();
            bar.ProgressText = &engine::Object::Create("Timer", &o).Add<engine::ui::Text>();
            bar.ProgressBar = &engine::Object::Create("Fill", &o).Add<engine::ui::Image>();
            auto& pips = engine::Object::Create("Pips", &o);
            for (int i = 0; i < Pips; ++i) {
                auto& pip = engine::Object::Create("Pip", &pips);
                // The fill child bears the name VukPowerItem looks for and is made first, so it is
                // there whenever the item looks.
                engine::Object::Create(VukPowerItem::FillImageName, &pip).Add<engine::ui::Image>();
                pip.Add<VukPowerItem>();
            }
        });
        engine::Resources::RegisterTemplate(Badge, [](engine::Object& o) {
            o.Add<RvTicketChangeHandler>().NumText = &engine::Object::Create("Num", &o).Add<engine::ui::Text>();
        });
    }
    void TearDown() override
    {
        // Bars are found by name and a second one of the same name stays out, so a bar left over
        // from one test would block the next.
        engine::World::Reset();
        DataFixture::TearDown();
    }
    static void Run(float seconds)
    {
        // Adding a half rounds to the nearest frame, so a quotient just under a whole number loses
        // none: 0.9 seconds is 54 frames.
        for (int i = 0; i < int(seconds / Dt + 0.5f); ++i) {
            engine::World::Step(Dt);
            engine::World::EndFrame();
        }
    }
    static std::string TextOf(engine::Ref<engine::ui::Text> t) { return t ? t->GetText() : "(none)"; }
};

TEST(BarCounterTest, CountsTowardTheTargetAfterTheDelay)
{
    // Smooth counting runs at 1200 a second here. At 1.4 s it has counted for 0.4 s, giving 5000 +
    // 480 = 5480; at 1.9 s it would have covered 1080, so it stops at the target of 6000. Without
    // smoothing the value jumps to 6000 once the delay is over.
    struct Case {
        bool smooth;
        double at;   // seconds after the announcement
        float shown; // expected, within a step
    };
    // +1000 over 5000 with a 1 s delay: still 5000 for 1 s, then 1000 / (1000 * 1.2) = 0.83 s of counting.
    const Case cases[] = {
        {true, 0.9, 5000}, {true, 1.4, 5480}, {true, 1.9, 6000}, {false, 0.9, 5000}, {false, 1.02, 6000}};
    for (const Case& c : cases) {
        BarCounter counter;
        counter.Reset(5000);
        counter.Add(1000, 1, 0);
        double now = 0;
        // The half-step margin keeps rounding in the summed time from adding a frame.
        while (now + Dt / 2 < c.at) {
            now += Dt;
            counter.Step(now, Dt, c.smooth);
        }
        // Allows for one step of counting, 1200 / 60 = 20, and 1 for rounding.
        EXPECT_NEAR(counter.shown, c.shown, 1000 * 1.2f * Dt + 1) << c.smooth << " at " << c.at;
    }
}

TEST(BarCounterTest, ASecondChangeRetimesFromTheValueShownAndTheTargetStaysInRange)
{
    BarCounter counter;
    counter.Add(100, 0, 0);
    double now = 0;
    for (; now < 0.3; now += Dt)
        counter.Step(now + Dt, Dt, true);
    const float shownThen = counter.shown;
    // The new amount is added to the old target, 100 + 300 = 400, and not to the value shown. The
    // speed is worked out from the value shown, about 36 after 0.3 s at 120 a second, so the
    // longer way still takes the same time.
    counter.Add(300, 0, now);
    EXPECT_FLOAT_EQ(counter.target, 400);
    EXPECT_FLOAT_EQ(counter.speed, (400 - shownThen) * BarCounter::SpeedFactor);

    counter.Add(-1000, 0, now);
    EXPECT_FLOAT_EQ(counter.target, 0) << "a spend below zero stops at 0";
    counter.Add(BarCounter::Largest, 0, now);
    // The target is already at the upper limit, so this second addition must leave it there.
    counter.Add(BarCounter::Largest, 0, now);
    EXPECT_FLOAT_EQ(counter.target, BarCounter::Largest);
}

TEST_F(BarsTest, TheCurrencyBarFollowsAnnouncedChangesOfItsCurrencyOnly)
{
    VukKeys::SetCurrency(VukKeys::AssetKey_Cash, 5000);
    engine::Resources::Instantiate(CashBar);
    auto* bar = VukCurrencyBarControl::GetCurrencyBar(VukKeys::AssetKey_Cash);
    ASSERT_TRUE(bar);
    EXPECT_EQ(TextOf(bar->ValueText), "5000");

    // This changes only the stored amount. The bar moves on the announcement two lines down, so
    // the 1000 is counted once, and the gem announcement must not touch it.
    VukKeys::AddAsset(VukKeys::AssetKey_Cash, 1000, "test");
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, 50, 0);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, 1000, 1);
    Run(0.9f);
    EXPECT_EQ(TextOf(bar->ValueText), "5000");
    // Makes 1.9 s since the announcement: 1 s of delay and 0.9 s of counting, a little more than
    // the 0.83 s needed.
    Run(1.0f);
    EXPECT_EQ(TextOf(bar->ValueText), "6000");

    // AddCurrency returns whether a bar of that name was found. Taking 7000 from 6000 stops at 0.
    EXPECT_TRUE(VukCurrencyBarControl::AddCurrency(VukKeys::AssetKey_Cash, -7000, 0));
    Run(1);
    EXPECT_EQ(TextOf(bar->ValueText), "0");
    EXPECT_FALSE(VukCurrencyBarControl::AddCurrency("Nothing", 1, 0));
}

TEST_F(BarsTest, ASecondBarOfTheSameNameStaysOutAndTheFirstLeavesWhenDestroyed)
{
    engine::Object* first = engine::Resources::Instantiate(CashBar);
    engine::Object* second = engine::Resources::Instantiate(CashBar);
    EXPECT_EQ(VukCurrencyBarControl::GetCurrencyBar(VukKeys::AssetKey_Cash), first->Get<VukCurrencyBarControl>());
    // The second bar never got the name, so its end must not remove the first one's entry.
    second->DestroyNow();
    EXPECT_TRUE(VukCurrencyBarControl::GetCurrencyBar(VukKeys::AssetKey_Cash));
    first->DestroyNow();
    EXPECT_FALSE(VukCurrencyBarControl::GetCurrencyBar(VukKeys::AssetKey_Cash));
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, 10, 0); // nobody left to hear it
}

TEST_F(BarsTest, EnergyRegeneratesOnePointPerFillTimeWhileABarExists)
{
    const std::string tool = VukKeys::AssetKey_BoxTool;
    const int cap = VukKeys::GetPowerCurUnlock(tool);
    // With a cap of 1 the single point regained below would already fill the bar and the timer
    // could not be followed further.
    ASSERT_GE(cap, 2);
    VukKeys::AddPower(tool, -cap, "test"); // from full: the clock starts now
    const engine::DateTime stamp = VukKeys::GetPowerDateTime(tool);
    engine::Object* bar = engine::Resources::Instantiate(ToolBar);
    auto* control = bar->Get<VukPowerBarControl>();
    control->UseTextKMStyle = true;
    Run(0.2f);
    EXPECT_EQ(TextOf(control->ValueText), engine::Format("0/{0}", cap));
    EXPECT_EQ(TextOf(control->ProgressText), "100%") << "the timer waits for the clock to pass the stamp";
    engine::Clock::Set(engine::Clock::Now().AddSeconds(1));
    Run(0.2f);
    EXPECT_EQ(TextOf(control->ProgressText), "04:59");

    // Together with the second before, 290 of the 300 seconds of one fill time have passed, which
    // leaves 00:10.
    engine::Clock::Set(engine::Clock::Now().AddSeconds(289));
    Run(0.2f);
    EXPECT_EQ(TextOf(control->ProgressText), "00:10");
    EXPECT_EQ(VukKeys::GetPower(tool), 0);
    engine::Clock::Set(engine::Clock::Now().AddSeconds(10));
    Run(0.2f);
    EXPECT_EQ(VukKeys::GetPower(tool), 1);
    // Moving the stamp by the fill time, and not to the present moment, keeps any time already
    // spent on the next point.
    EXPECT_EQ(VukKeys::GetPowerDateTime(tool), stamp.AddSeconds(300)) << "the stamp moves by exactly one fill time";
    EXPECT_EQ(TextOf(control->ValueText), engine::Format("1/{0}", cap));

    // Away with no bar: nothing comes back; with the bar again, the missed points arrive one a check.
    bar->DestroyNow();
    // An hour holds twelve fill times, far more than the missing energy needs, but only a living
    // bar's checks turn that time into points.
    engine::Clock::Set(engine::Clock::Now().AddSeconds(3600));
    Run(1);
    EXPECT_EQ(VukKeys::GetPower(tool), 1);
    control = engine::Resources::Instantiate(ToolBar)->Get<VukPowerBarControl>();
    Run(0.25f);
    EXPECT_EQ(VukKeys::GetPower(tool), cap);
    EXPECT_FALSE(control->ProgressText->object().ActiveSelf()) << "full hides the timer";
}

// With a cap of 2 and one point spent, the first pip is full, the second shows 30 / 300 = 0.1 and
// the third is hidden.
TEST_F(BarsTest, PipsShowTheCapFillBelowTheEnergyAndAnimateTheOneRefilling)
{
    const std::string tool = VukKeys::AssetKey_BoxTool;
    const int cap = VukKeys::GetPowerCurUnlock(tool); // under the three pips
    VukKeys::AddPower(tool, -1, "test");
    engine::Clock::Set(engine::Clock::Now().AddSeconds(30)); // a tenth of the fill time
    engine::Object* bar = engine::Resources::Instantiate(ToolBar);
    Run(0.05f);
    const auto items = bar->Get<VukPowerBarControl>()->ItemsList;
    // Stops the test here if the count is wrong, because the loop indexes the list by Pips.
    ASSERT_EQ(int(items.size()), Pips);
    for (int i = 0; i < Pips; ++i) {
        EXPECT_EQ(items[i]->object().ActiveSelf(), i < cap) << i;
        if (i < cap - 1) {
            EXPECT_FLOAT_EQ(items[i]->FillImage->FillAmount(), 1) << i;
        }
    }
    EXPECT_NEAR(items[cap - 1]->FillImage->FillAmount(), 0.1f, 0.01f) << "the refilling pip takes the fraction";
}

TEST_F(BarsTest, TheTicketBadgeHidesBelowOneAndShowsTheStoredCount)
{
    VukKeys::SetCurrency(VukKeys::AssetKey_RvTicket, 1);
    engine::Object* badge = engine::Resources::Instantiate(Badge);
    auto* handler = badge->Get<RvTicketChangeHandler>();
    Run(0.05f);
    EXPECT_EQ(TextOf(handler->NumText), "x1");
    VukKeys::AddAsset(VukKeys::AssetKey_RvTicket, -1, "test");
    // No frame runs after AddAsset, so the badge must react within that call. Hidden here means a
    // scale of zero.
    EXPECT_EQ(badge->transform().LocalScale(), glm::vec3(0));
    EXPECT_EQ(TextOf(handler->NumText), "x0");
    VukKeys::AddAsset(VukKeys::AssetKey_RvTicket, 3, "test");
    EXPECT_EQ(badge->transform().LocalScale(), glm::vec3(1));
    EXPECT_EQ(TextOf(handler->NumText), "x3");
}

} // namespace
} // namespace VukFramework
