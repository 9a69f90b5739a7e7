/*
 * Runs the ad stack on simulated time, from the local mediation through its adapter to the ads
 * manager, and checks results, ad states and logged events. A test calls Start() to build the
 * services, advances them with Frames(), and compares the log from a position noted beforehand.
 * The two keys given to Start() decide whether interstitials and banners are on. Much of the state
 * is static (faults, places, screen log, result event), so the fixture sets it before a test or
 * clears it afterwards.
 */
#include "services/ads/GameAnalysicTool.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/LocalAdvert.h"
#include "services/ads/MediationAdControl.h"

#include "TempFolder.h"
#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsManager.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/service/GlobalSettingData.h"
#include "services/analytics/AttributionAdapter.h"
#include "services/analytics/GameAnalysisInitControl.h"
#include "services/analytics/LocalEventLog.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace VukFramework {
namespace {

// An eighth of a second is exact in binary, so adding up frames brings no rounding error:
// Frames(1) is exactly 8 steps.
constexpr float Dt = 0.125f;
constexpr const char* RvUnit = "dunmere-rv";
constexpr const char* PageUnit = "dunmere-inter";

// A bare advert: its behaviour and a close button, without the shop's pictures.
void BareAdvert(engine::Object& root)
{
    auto& advert = root.Add<LocalAdvert>();
    // The interstitial test reads this button's active state, so even a bare advert needs one.
    advert.CloseButton = &engine::Object::Create("AdCloseBtn", &root);
}

class Mediation : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::World::Reset();
        GlobalSettingData::Mutable() = {};
        LocalAdMediation::faults = {};
        // The places differ on purpose, "Shop" here and "ShopBox" for the manager, so an event
        // that takes its place from the wrong source shows up.
        GameData::CurRvPlace = "Shop";
        GameData::CurRvType = "内容";
        GameData::CurPageId = "GetTaskReward_3";
        VukAnalysisManager::CurRvAdPlace = "ShopBox";
        engine::DataFolder::Use(folder.Path());
        engine::Resources::RegisterTemplate("DefaultAnalysisPrefab", [](engine::Object& root) {
            root.Add<GameAnalysisInitControl>();
            root.Add<AttributionAdapter>();
        });
        for (const char* path : {LocalAdMediation::RewardedTemplate, LocalAdMediation::InterstitialTemplate})
            engine::Resources::RegisterTemplate(path, BareAdvert);
        MediationAdControl::OnScreenLog = [this](const std::string& line) { logLines.push_back(line); };
    }
    void TearDown() override
    {
        engine::World::Reset();
        LocalEventLog::Close();
        GameAnalysisInitControl::Inited = false;
        // The fixture's screen log and result handler both hold this, so they must go before the
        // fixture does.
        MediationAdControl::OnScreenLog = [](const std::string&) {};
        VukEvents::rewardVideoResultEvent.RemoveAllOf(this);
    }
    // The service template: the ad adapter under the services, then the services in their order. The keys are
    // the adapter template's values.
    void Start(std::string pageKey = {}, std::string bannerKey = {})
    {
        engine::Resources::RegisterTemplate("Orvane_Prefab", [pageKey, bannerKey](engine::Object& root) {
            root.Add<LocalAdMediation>();
            // The values go by position: rewarded, interstitial, banner. The rewarded unit is
            // always set; the other two are empty unless the test passes them.
            root.Add<MediationAdControl>().AdInfo_Android = {RvUnit, pageKey, bannerKey};
        });
        engine::Object& services = engine::Object::Create("Services");
        adapter = engine::Resources::Instantiate("Orvane_Prefab", &services)->Get<MediationAdControl>();
        mediation = LocalAdMediation::Instance;
        services.Add<VukAnalysisManager>().InitService();
        ads = &services.Add<VukAdsManager>();
        ads->InitService();
        services.Add<GameAnalysicTool>();
        // One entry for each result raised, so comparing the list also catches a result given
        // twice.
        VukEvents::rewardVideoResultEvent.Add(this, [this](AdsItemData, bool ok) { results.push_back(ok); });
    }
    void Frames(float seconds)
    {
        // Runs as many steps as begin before the time is up: Frames(Dt) is one frame, and a time
        // between two steps is rounded up to a full frame.
        for (float t = 0; t < seconds; t += Dt) {
            engine::World::Step(Dt);
            engine::World::EndFrame();
        }
    }
    // The names of the events in the log, from the n-th on.
    std::vector<std::string> Names(size_t from = 0)
    {
        std::vector<std::string> out;
        std::istringstream in(engine::Files::Read(folder / LocalEventLog::FileName).value_or(""));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::ordered_json::parse(line)["name"]);
        // The start is capped at the size, so a position past the end gives an empty list instead
        // of an invalid iterator.
        return {out.begin() + std::min(from, out.size()), out.end()};
    }
    // Gives the params of the first event of that name, or null when there is none. For an event
    // logged twice in a test, the later one is not seen here.
    nlohmann::ordered_json Event(const std::string& name)
    {
        std::istringstream in(engine::Files::Read(folder / LocalEventLog::FileName).value_or(""));
        for (std::string line; std::getline(in, line);)
            if (auto j = nlohmann::ordered_json::parse(line); j["name"] == name)
                return j["params"];
        return {};
    }

    TempFolder folder;
    LocalAdMediation* mediation = nullptr;
    MediationAdControl* adapter = nullptr;
    VukAdsManager* ads = nullptr;
    std::vector<bool> results;
    std::vector<std::string> logLines;
};

TEST_F(Mediation, NothingIsReadyOrRequestedUntilTheServiceHasStarted)
{
    Start(PageUnit);
    engine::World::Step(Dt); // the adapter starts the service
    engine::World::EndFrame();
    EXPECT_FALSE(adapter->AdsInited());
    adapter->RequestRvAds();
    EXPECT_FALSE(adapter->IsRvReady());
    EXPECT_FALSE(adapter->IsPageAdsReady());
    // The request made before the service was ready left no line, so it was dropped before
    // reaching the network call that logs.
    EXPECT_TRUE(logLines.empty());
    // One frame beyond the start time is enough for the first requests to go out, but not for them
    // to load.
    Frames(LocalAdMediation::InitSeconds + Dt);
    EXPECT_TRUE(adapter->AdsInited());
    EXPECT_TRUE(GameData::gameIsStart);
    EXPECT_EQ(adapter->RvState(), VukAdsStatus::InRequest);
    EXPECT_EQ(adapter->PageAdState(), VukAdsStatus::InRequest);
    Frames(LocalAdMediation::LoadSeconds + Dt);
    EXPECT_TRUE(adapter->IsRvReady());
    EXPECT_TRUE(adapter->IsPageAdsReady());
    // Loaded: the per-frame checks send nothing more.
    const size_t requests = logLines.size();
    Frames(10);
    EXPECT_EQ(logLines.size(), requests);
}

TEST_F(Mediation, FailedLoadsBackOffToSixtyFourSecondsAndASuccessResetsTheWait)
{
    // Set before Start(), so that the very first request fails too.
    LocalAdMediation::faults.failLoads = true;
    Start();
    std::vector<double> requests;
    // Takes the place of the fixture's log, so logLines stays empty in this test.
    MediationAdControl::OnScreenLog = [&requests](const std::string& line) {
        if (line.find("激励视频 调用请求") != std::string::npos)
            requests.push_back(engine::Time::Now());
    };
    // Six waits lie between seven requests and add up to 126 seconds, which 200 seconds of frames
    // cover with room for the wait at its cap.
    Frames(200);
    ASSERT_GE(requests.size(), 7u);
    const double gaps[] = {2, 4, 8, 16, 32, 64};
    // Requests go out only on a frame, so each gap may be off by two frames, 0.25 seconds.
    for (size_t i = 0; i < std::size(gaps); ++i)
        EXPECT_NEAR(requests[i + 1] - requests[i], gaps[i], 2 * Dt) << "after failure " << i + 1;
    EXPECT_EQ(adapter->RvRetryInterval(), MediationAdControl::LongestRetry);
    EXPECT_EQ(Event("game_rv_load_fail")["fail_code"], "NoFill");
    LocalAdMediation::faults.failLoads = false;
    // The wait under way can have up to the longest interval left; the extra second leaves time
    // for the load.
    Frames(MediationAdControl::LongestRetry + 1);
    EXPECT_TRUE(adapter->IsRvReady());
    EXPECT_EQ(adapter->RvRetryInterval(), MediationAdControl::FirstRetry);
}

TEST_F(Mediation, AWatchedVideoPaysAndAClosedOneForfeits)
{
    Start();
    // One second covers both the start of the service and the first load.
    Frames(1);
    ASSERT_TRUE(ads->IsRvReady());
    // Events logged while loading are left out by comparing only from this position.
    const size_t before = Names().size();

    ads->ShowRewardVideo({"ShopBox", 1});
    // Every notice of the service comes on a later frame.
    EXPECT_EQ(Names().size(), before);
    ASSERT_TRUE(mediation->Showing());
    // Nothing presses close here: the video runs through its countdown and then closes by itself.
    Frames(LocalAdvert::CountdownSeconds + LocalAdvert::CloseAfterReward + 1);
    EXPECT_EQ(results, (std::vector<bool>{true}));
    EXPECT_EQ(Names(before),
              (std::vector<std::string>{"game_rv_show", "ad_impression", "ad_revenue", "af_ad_revenue_custom",
                                        "game_rv_show_end", "RV_played_complete", "af_rv_success"}));
    // The dump also fixes the order of the keys. Position and type come from GameData, while the
    // completion event below carries "ShopBox".
    EXPECT_EQ(Event("game_rv_show_end").dump(),
              R"({"ad_type":"激励视频","ad_position":"Shop","ad_position_type":"内容","rit_id":"dunmere-rv",)"
              R"("ad_rev":"0.0125"})");
    EXPECT_EQ(Event("RV_played_complete")["Position"], "ShopBox");
    EXPECT_EQ(Event("af_rv_success")["ad_position"], "Shop");
    const auto custom = Event("af_ad_revenue_custom");
    EXPECT_EQ(custom["eventRevenue"], "0.0125");
    EXPECT_EQ(custom["af_revenue"], custom["eventRevenue"]);
    EXPECT_EQ(custom["af_currency"], "USD");

    Frames(1); // the next video loads at once after the close
    ASSERT_TRUE(ads->IsRvReady());
    const size_t second = Names().size();
    ads->ShowRewardVideo({"ShopBox", 1});
    Frames(1);
    mediation->Showing()->Close();
    // Waits past the grace time, so that the false result has had time to come.
    Frames(VukAdsManager::ResultGrace + 1);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    // A video closed early still reports its impression and revenue, but has no game_rv_show_end
    // and no completion event.
    EXPECT_EQ(Names(second), (std::vector<std::string>{"game_rv_show", "ad_impression", "ad_revenue",
                                                       "af_ad_revenue_custom", "RV_show_fail"}));
    EXPECT_EQ(Event("RV_show_fail")["Reason"], "SDKCallback");
}

TEST_F(Mediation, AVideoThatFailsToShowGivesNoResultAndLoadsAgain)
{
    Start();
    Frames(1);
    LocalAdMediation::faults.failShows = true;
    ads->ShowRewardVideo({"ShopBox", 1});
    // Even after the grace time has run out, a failed show must not turn into a false result.
    Frames(VukAdsManager::ResultGrace + 1);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(mediation->Showing());
    EXPECT_TRUE(adapter->IsRvReady()); // loaded again
}

TEST_F(Mediation, InterstitialsWithAKeyShowAnAdvertThatClosesAfterItsCountdown)
{
    Start(PageUnit);
    int closes = 0;
    VukEvents::pageAdsCloseEvent.Add(this, [&closes] { ++closes; });
    Frames(1);
    ASSERT_TRUE(ads->IsPageAdsReady());
    const size_t before = Names().size();
    ads->ShowPageAds();
    Frames(Dt);
    LocalAdvert* advert = mediation->Showing();
    ASSERT_TRUE(advert);
    EXPECT_FALSE(advert->CloseButton->ActiveSelf());
    // The button was hidden one frame in; it may appear only once the countdown is over.
    Frames(LocalAdvert::CountdownSeconds);
    EXPECT_TRUE(advert->CloseButton->ActiveSelf());
    advert->Close();
    Frames(Dt * 2);
    // The handler counts into a local variable, so it is removed within the test.
    VukEvents::pageAdsCloseEvent.RemoveAllOf(this);
    EXPECT_EQ(closes, 1);
    // The close brings the service's next request forward to the next frame.
    EXPECT_EQ(adapter->PageAdState(), VukAdsStatus::InRequest);
    EXPECT_EQ(Names(before), (std::vector<std::string>{"game_page_show", "FV_show_success", "ad_impression",
                                                       "ad_revenue", "af_ad_revenue_custom", "game_page_show_end"}));
    EXPECT_EQ(Event("FV_show_success")["Position"], "None");
    // For interstitials rit_id is the current page id, not the unit id that the rewarded event
    // carries.
    EXPECT_EQ(Event("game_page_show")["rit_id"], "GetTaskReward_3");
}

TEST_F(Mediation, EmptyKeysSwitchInterstitialsAndBannersOff)
{
    Start();
    int notInit = 0;
    VukEvents::BannerNotInitEvent.Add(this, [&notInit] { ++notInit; });
    Frames(30);
    EXPECT_FALSE(adapter->IsPageAdsReady());
    // After 30 seconds of frames the state has not moved to InRequest, so an empty key stops the
    // requests themselves.
    EXPECT_EQ(adapter->PageAdState(), VukAdsStatus::ShouldShow);
    adapter->ShowBanner();
    VukEvents::BannerNotInitEvent.RemoveAllOf(this);
    EXPECT_EQ(notInit, 1);
    EXPECT_EQ(adapter->BannerState(), VukAdsStatus::ShouldShow);
}

TEST_F(Mediation, ASecondAnalyticsToolRemovesItselfAndSendsNothing)
{
    Start();
    engine::Object::Create("Second").Add<GameAnalysicTool>();
    // Gives the second tool a frame to remove itself before the result is raised.
    Frames(Dt);
    const size_t before = Names().size();
    VukEvents::rewardVideoResultEvent.Raise({"ShopBox", 1}, true);
    // Each name stands once; a second tool still listening would add its events again.
    EXPECT_EQ(Names(before), (std::vector<std::string>{"RV_played_complete", "af_rv_success"}));
}

} // namespace
} // namespace VukFramework
