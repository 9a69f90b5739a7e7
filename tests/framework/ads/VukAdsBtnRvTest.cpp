/*
 * Follows a click on a rewarded-video button to its reward, with FakeAdapter in place of an ad
 * network. A click either spends a ticket or goes through VukAdsManager to the adapter, whose
 * result and closed notices the test raises itself. The outcome of a video reaches the buttons
 * some frames later, so the tests run Frames before they read the rewards list.
 */
#include "framework/ads/VukAdsBtnRv.h"

#include "FakeAdAdapter.h"
#include "data/DataFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsManager.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/service/GlobalSettingData.h"

namespace VukFramework {
namespace {

// An eighth of a second is exact in binary, so the sums in Frames do not drift: Frames(1) is
// exactly 8 steps.
constexpr float Dt = 0.125f;

class RewardedButton : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        engine::World::Reset();
        GlobalSettingData::Mutable() = {};
        engine::Resources::RegisterTemplate(VukAdsBtnRv::TicketBadge,
                                            [](engine::Object& root) { root.Add<engine::ui::Text>(); });
        engine::Object& services = engine::Object::Create("Services");
        // Nothing hands the adapter to the manager, so it is put under the services object before
        // InitService runs.
        adapter = &engine::Object::Create("Adapter", &services).Add<FakeAdapter>();
        services.Add<VukAnalysisManager>().AnalysisBases = {&events};
        services.Add<VukAdsManager>().InitService();
    }
    void TearDown() override
    {
        engine::World::Reset();
        DataFixture::TearDown();
    }
    VukAdsBtnRv& Button(const std::string& key)
    {
        auto& button = engine::Object::Create(key).Add<VukAdsBtnRv>();
        // One string serves as key, analytics name and place, so rewards and recorded events can
        // be matched by it.
        button.RvKey = button.AnalysisKey = button.RvPlace = key;
        button.RvType = "内容";
        button.OnRewardAc.Add(this, [this, key](bool ok) { rewards.push_back(key + (ok ? " yes" : " no")); });
        return button;
    }
    void Frames(float seconds)
    {
        for (float t = 0; t < seconds; t += Dt) {
            engine::World::Step(Dt);
            engine::World::EndFrame();
        }
    }
    FakeAdapter* adapter = nullptr;
    std::vector<std::string> rewards;
};

TEST_F(RewardedButton, ATicketPaysAtOnceAndAVideoPaysOnceItHasClosed)
{
    VukKeys::SetCurrency(VukKeys::AssetKey_RvTicket, 3);
    VukAdsBtnRv& shop = Button("ShopBox");
    Frames(Dt);
    ASSERT_TRUE(shop.RvTicketText);
    shop.OnButtonClick();
    EXPECT_EQ(rewards, (std::vector<std::string>{"ShopBox yes"}));
    EXPECT_EQ(adapter->rvShows, 0);
    EXPECT_EQ(shop.RvTicketText->GetText(), "x2");
    EXPECT_EQ(events.Named("RV_UseRvTicket").at(0).params.at("tab_a"), "ShopBox");
    EXPECT_EQ(GameData::WatchedRvCount.Get(), 0); // a ticket is no watched video

    VukKeys::SetCurrency(VukKeys::AssetKey_RvTicket, 0);
    Frames(1);
    shop.OnButtonClick();
    ASSERT_EQ(adapter->rvShows, 1);
    EXPECT_EQ(events.Named("game_button_click").size(), 1u);
    // The reward notice alone pays nothing; the button is paid only after the close.
    adapter->result.Raise(true);
    EXPECT_EQ(rewards.size(), 1u);
    adapter->closed.Raise();
    // A few frames are enough because the reward was told before the close. Without that notice
    // the manager would first wait out ResultGrace.
    Frames(4 * Dt);
    EXPECT_EQ(rewards, (std::vector<std::string>{"ShopBox yes", "ShopBox yes"}));
    EXPECT_EQ(GameData::WatchedRvCount.Get(), 1);
}

TEST_F(RewardedButton, EveryButtonWithTheKeyHearsTheResultAndOthersDoNot)
{
    Button("Offer");
    Button("Offer");
    Button("Shop");
    Frames(Dt);
    // The video is asked for from the manager, not by a click, so the buttons can know the result
    // only by its key. No reward notice comes, so the wait must outlast ResultGrace before "no"
    // arrives.
    VukAdsManager::Instance->ShowRewardVideo({"Offer", 1});
    adapter->closed.Raise();
    Frames(VukAdsManager::ResultGrace + 1);
    EXPECT_EQ(rewards, (std::vector<std::string>{"Offer no", "Offer no"}));
}

TEST_F(RewardedButton, ANotReadyClickAsksForAVideoAndReportsTheFailureOnce)
{
    adapter->rvReady = false;
    VukAdsBtnRv& map = Button("MapSpeedUp");
    // Starts as true so that the false expected below can only come from the handler.
    bool shown = true;
    map.OnRvClickAc.Add(this, [&shown](bool willShow) { shown = willShow; });
    Frames(Dt);
    map.OnButtonClick();
    Frames(1);
    map.OnButtonClick();
    EXPECT_FALSE(shown);
    EXPECT_EQ(adapter->rvRequests, 2);
    // Both clicks ask for a load and report not ready, but the failure is reported once, until
    // ClearSentEventRecord forgets that it was sent.
    EXPECT_EQ(events.Named("RV_show_fail").size(), 1u);
    EXPECT_EQ(events.Named("game_button_not_ready").size(), 2u);
    EXPECT_TRUE(rewards.empty());
    map.ClearSentEventRecord();
    Frames(1);
    map.OnButtonClick();
    EXPECT_EQ(events.Named("RV_show_fail").size(), 2u);
}

TEST_F(RewardedButton, ReadinessTogglesTheButtonsLooks)
{
    adapter->rvReady = false;
    VukAdsBtnRv& button = Button("Shop");
    engine::Object& on = engine::Object::Create("On");
    engine::Object& off = engine::Object::Create("Off");
    button.EnableUi = &on;
    button.DisableUi = &off;
    Frames(Dt);
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
    adapter->rvReady = true;
    // Readiness is polled, so a change can take a whole interval to be noticed, and one more frame
    // is allowed on top.
    Frames(VukAdsManager::ReadinessPollInterval + Dt);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
}

} // namespace
} // namespace VukFramework
