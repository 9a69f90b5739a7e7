#include "framework/ads/VukAdsManager.h"

#include "FakeAdAdapter.h"

#include "engine/scene/World.h"
#include "framework/VukEvents.h"
#include "framework/service/GlobalSettingData.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

// A step that adds up exactly, so that the frame counts below are exact.
constexpr float Dt = 0.125f;

struct Result {
    std::string id;
    bool rewarded;
};

class AdService : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::World::Reset();
        GlobalSettingData::Mutable() = {};
        engine::Object& root = engine::Object::Create("Services");
        if (withAdapter)
            adapter = &engine::Object::Create("Orvane_Prefab", &root).Add<FakeAdapter>();
        ads = &root.Add<VukAdsManager>();
        ads->InitService();
        VukEvents::rewardVideoResultEvent.Add(this, [this](AdsItemData item, bool ok) {
            results.push_back({item.rvItemId, ok});
        });
        VukEvents::refreshRvStatusEvent.Add(this, [this] { ++announcements; });
    }
    void TearDown() override
    {
        VukEvents::rewardVideoResultEvent.RemoveAllOf(this);
        VukEvents::refreshRvStatusEvent.RemoveAllOf(this);
        engine::World::Reset();
        GlobalSettingData::Mutable() = {};
    }
    void Frame(float dt = Dt)
    {
        engine::World::Step(dt);
        engine::World::EndFrame();
    }
    // Frames until a result arrives, at most `limit`; -1 when none came.
    int FramesToResult(int limit)
    {
        for (int n = 1; n <= limit; ++n) {
            Frame();
            if (!results.empty())
                return n;
        }
        return -1;
    }

    bool withAdapter = true;
    FakeAdapter* adapter = nullptr;
    VukAdsManager* ads = nullptr;
    std::vector<Result> results;
    int announcements = 0;
};

// The wait ends at the end of the frame in which the adapter has told the result, or after two seconds; two more
// frames pass before the result is raised.
TEST_F(AdService, TheRewardedResultFollowsTheAdaptersNotices)
{
    struct Case {
        const char* name;
        int rewardFrame; // frames after the close that the reward notice comes; -1 before it, 99 never
        bool straggler;  // a reward notice of the previous video arrives before this one is shown
        bool rewarded;
        int frames; // from the close to the result
    };
    const Case cases[] = {
        {"earned, then closed", -1, false, true, 3},
        {"closed, then earned 1.25 s later", 10, false, true, 13},
        {"closed without a reward", 99, false, false, 18},
        {"closed without a reward, after a late notice of the last one", 99, true, false, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        if (c.straggler)
            adapter->result.Raise(true);
        ads->ShowRewardVideo({"ShopBox", 1});
        ASSERT_EQ(adapter->rvShows, int(&c - cases) + 1);
        if (c.rewardFrame < 0)
            adapter->result.Raise(true);
        adapter->closed.Raise();
        int frames = 0;
        while (results.empty() && frames < 40) {
            if (frames == c.rewardFrame)
                adapter->result.Raise(true);
            Frame();
            ++frames;
        }
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].id, "ShopBox");
        EXPECT_EQ(results[0].rewarded, c.rewarded);
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(AdService, AVideoThatIsNotReadyGetsALoadRequestAndNoResult)
{
    adapter->rvReady = false;
    ads->ShowRewardVideo({"Map", 1});
    EXPECT_EQ(adapter->rvShows, 0);
    EXPECT_EQ(adapter->rvRequests, 1);
    EXPECT_EQ(FramesToResult(60), -1);
}

TEST_F(AdService, AnEmptyPackageGrantsAtOnceAndDebugModeReadsAsReady)
{
    adapter->rvReady = false;
    GlobalSettingData::Mutable().isDebugMode = true;
    EXPECT_TRUE(ads->IsRvReady());
    GlobalSettingData::Mutable() = {};
    GlobalSettingData::Mutable().IsEmptyPackage = true;
    ads->ShowRewardVideo({"Map", 1});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].rewarded);
    EXPECT_EQ(adapter->rvShows, 0);
}

TEST_F(AdService, ReadinessChangesAreAnnouncedWithinASecond)
{
    adapter->rvReady = false;
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(announcements, 0);
    adapter->rvReady = true;
    int frames = 0;
    while (announcements == 0 && frames < 30) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(announcements, 1);
    EXPECT_LE(frames * Dt, VukAdsManager::ReadinessPollInterval + Dt);
    EXPECT_TRUE(ads->RvAdsReady());
}

TEST_F(AdService, InterstitialsAreAskedForAfterASecondThenEveryFifteenAndAtOnceAfterAClose)
{
    std::vector<int> requestFrames;
    for (int frame = 1; frame <= 330; ++frame) {
        const int before = adapter->pageRequests;
        if (frame == 200)
            VukEvents::pageAdsCloseEvent.Raise();
        Frame();
        if (adapter->pageRequests != before)
            requestFrames.push_back(frame);
    }
    // After 1 s, then every 15 s; the close before frame 200 brings the next one forward, and the rhythm goes on
    // from there.
    EXPECT_EQ(requestFrames, (std::vector<int>{9, 130, 200, 321}));
    EXPECT_FALSE(ads->IsPageAdsReady());
    adapter->pageReady = true;
    EXPECT_TRUE(ads->IsPageAdsReady());
    VukEvents::PageAdsEnable = false;
    EXPECT_FALSE(ads->IsPageAdsReady());
    VukEvents::PageAdsEnable = true;
}

class AdServiceWithoutAdapter : public AdService {
protected:
    void SetUp() override
    {
        withAdapter = false;
        AdService::SetUp();
    }
};

TEST_F(AdServiceWithoutAdapter, ARequestFailsAtOnce)
{
    EXPECT_FALSE(ads->IsRvReady());
    ads->ShowRewardVideo({"Map", 1});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].rewarded);
    EXPECT_FALSE(ads->IsPageAdsReady());
}

} // namespace
} // namespace VukFramework
