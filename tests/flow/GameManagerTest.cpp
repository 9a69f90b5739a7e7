/*
 * Calls a GameManager's entry points directly (tick, pause, quit, ad and popup requests) and moves
 * the device clock by hand, so that hours away or a minute of play take no real time.
 * ManagerFixture builds the manager outside the world and turns its hooks into recorders, so a
 * test reads what was shown, opened or sent from plain lists. ManagerStartUp instead lets the
 * world start the manager, to check which copy becomes the instance and when it hands over to the
 * map. Hooks, the instance pointer and several counters are static, so both fixtures put hooks
 * back before the next test.
 */
#include "flow/GameManager.h"
#include "../framework/data/DataFixture.h"
#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "flow/GameManagerHooks.h"
#include "flow/OfflineTime.h"
#include "framework/VukEvents.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/keys/VukKeys.h"

#include <memory>
#include <string>
#include <vector>

using VukFramework::VukKeys;
using VukFramework::VukPlayerPrefs;

namespace {

// The tutorial step the tests run at. The offline popup is queued at 90000, while the case at step
// 80009 queues none even after 600 minutes.
constexpr int TutorialDone = 90000;

// A game manager on a fresh save, with the ad service and the popups replaced by recorders.
class ManagerFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        // Events sent through this service land in the inherited recorder, where the tests count
        // them by name.
        engine::Object::Create("Services").Add<VukFramework::VukAnalysisManager>().AnalysisBases = {&events};
        // Made after the clock is set: an interstitial may come at once.
        manager = std::make_unique<GameManager>();
        // The manager is made with make_unique and sits on no object of the world, so the instance
        // pointer is set by hand. ManagerStartUp covers the way it is set when the manager is
        // added to an object.
        GameManager::Instance = manager.get();
        GameManagerHooks::Reset();
        GameManagerHooks::PageAdsReady = [this] { return adReady; };
        // Stores the placement current at the moment of showing, so a test can tell which request
        // led to the ad and not only that there was one.
        GameManagerHooks::ShowPageAds = [this] { shown.push_back(GameData::CurPageId); };
        GameManagerHooks::HasPopup = [this] { return popupOpen; };
        // Answering true reports that a popup came up. The flag then stays set, as with a popup
        // left on screen, until a test clears it, and that is what holds back the next entry.
        GameManagerHooks::OpenQueuedPopup = [this](const PopupQueue::Entry& e) {
            opened.push_back(e->Prefab);
            popupOpen = true;
            return true;
        };
        GameData::CurFtueStep.Set(TutorialDone);
        manager->Listen(true);
    }
    void TearDown() override
    {
        // The hooks hold lambdas that capture this fixture, so they are dropped before its members
        // go away.
        GameManagerHooks::Reset();
        manager.reset();
        engine::World::Reset();
        DataFixture::TearDown();
    }
    // Moves the clock without running a frame. The cast drops fractions, so Pass(0.25) would move
    // nothing; Idle therefore collects its quarter seconds and passes whole ones.
    static void Pass(double seconds) { engine::Clock::Set(engine::Clock::Now().AddSeconds(int64_t(seconds))); }
    // Runs the main loop for `seconds` of idle frames of a quarter second, the device clock keeping pace.
    void Idle(float seconds, bool held = false)
    {
        // A quarter second is exact in binary, so the sum does not drift: Idle(2) is eight ticks
        // and two clock seconds.
        for (float t = 0; t < seconds; t += Step) {
            Pass(0);
            // The first input flag says that the screen is being touched, the second is the debug
            // key.
            manager->Tick(Step, {held, false});
            // The remainder lives in the fixture and carries over between calls: two calls of
            // Idle(0.5) move the clock by one second, at the end of the second call.
            clockRest += Step;
            if (clockRest >= 1) {
                Pass(1);
                clockRest -= 1;
            }
        }
    }
    bool OfflineQueued() { return manager->PopQue().Waiting(OfflineTime::OfflinePopup) != nullptr; }

    static constexpr float Step = 0.25f;
    std::unique_ptr<GameManager> manager;
    bool adReady = true, popupOpen = false;
    float clockRest = 0;
    std::vector<std::string> shown, opened;
};

TEST_F(ManagerFixture, TimeAwayQueuesTheOfflinePopupPastItsThreshold)
{
    struct Case {
        int leaveType, minutes, tutorialStep;
        bool queued;
    };
    // The pairs straddle the thresholds: in the background 4 minutes are too few and 5 are enough,
    // and after leaving the map 2 are enough and 0 are not. The last case is long enough by far
    // and is held back by the tutorial step alone.
    const Case cases[] = {
        {OfflineTime::Background, 4, TutorialDone, false}, {OfflineTime::Background, 5, TutorialDone, true},
        {OfflineTime::Quit, 5, TutorialDone, true},        {OfflineTime::MapClosed, 2, TutorialDone, true},
        {OfflineTime::MapClosed, 0, TutorialDone, false},  {OfflineTime::Background, 600, 80009, false},
    };
    for (auto& c : cases) {
        // A fresh queue for each case, or an entry from an earlier one would be taken for this
        // one's.
        manager->PopQue() = {};
        GameData::CurFtueStep.Set(c.tutorialStep);
        // Stamps the leave type together with the present moment; the time away is then measured
        // from here when the manager resumes.
        OfflineTime::Set(c.leaveType);
        Pass(c.minutes * 60);
        manager->OnPause(false);
        EXPECT_EQ(OfflineQueued(), c.queued) << "type " << c.leaveType << ", " << c.minutes << " min";
        if (c.queued) {
            EXPECT_EQ(manager->PopQue().Entries()[0]->Order, OfflineTime::OfflinePopupOrder);
        }
    }
}

TEST_F(ManagerFixture, AnOfflineStampThatIsNoDateIsNoTimeAway)
{
    // One stamp has the shape of a date with numbers out of range, one has no numbers, and one has
    // negative numbers.
    for (const char* stamp : {"13/45/2026 25:61:61", "yesterday", "-1/-1/-1 -1:-1:-1"}) {
        manager->PopQue() = {};
        OfflineTime::Set(OfflineTime::Quit);
        // Overwrites only the moment just stored. The type stays at Quit, so a usable date would
        // count as time away.
        VukPlayerPrefs::SetString("GameOfflineTime", stamp);
        manager->OnPause(false);
        EXPECT_FALSE(OfflineQueued()) << stamp;
    }
}

TEST_F(ManagerFixture, PauseAndResumeWriteTheOfflineTimeToDisk)
{
    manager->OnPause(true);
    // The clock has not moved since the pause, so this is the moment the pause recorded.
    const auto left = GameData::NowTime();
    EXPECT_FALSE(OfflineQueued());
    Pass(5 * 60);
    manager->OnPause(false);
    ASSERT_TRUE(OfflineQueued());
    // Leaving again while the popup still waits keeps the moment it will pay for.
    Pass(60);
    manager->OnPause(true);
    // Drops the values held in memory, so the checks below read what reached the disk. No flush
    // comes first: the pause itself must have finished the write.
    VukPlayerPrefs::Unload();
    // By now the clock is 360 seconds past the first pause, 300 away and 60 back in the game. A
    // stamp renewed by the second pause would differ by that much.
    EXPECT_EQ(VukKeys::GetOfflineTime().Seconds(), left.Seconds());
    EXPECT_EQ(VukKeys::OfflineType(), OfflineTime::Background);
}

TEST_F(ManagerFixture, QuitSendsTheEndEventAndLeavesTypeOneOnDiskAndNothingAfter)
{
    GameData::TotalTime.Set(0);
    manager->OnQuit();
    EXPECT_EQ(events.Named(GameManager::EndEvent).size(), 1u);
    // What scenes change while they come down is not written any more.
    OfflineTime::Set(OfflineTime::MapClosed);
    // Neither a frame nor a pause after the quit may write again; either would replace type Quit
    // with a later one.
    manager->Tick(Step, {});
    manager->OnPause(true);
    VukPlayerPrefs::Unload();
    EXPECT_EQ(VukKeys::OfflineType(), OfflineTime::Quit);
    // The clock stood still throughout, so the moment of quitting is still the present one.
    EXPECT_EQ(VukKeys::GetOfflineTime().Seconds(), GameData::NowTime().Seconds());
}

TEST_F(ManagerFixture, TheMainLoopSavesADirtyStoreOnItsCadenceAndCountsPlayTime)
{
    VukKeys::SetCurrency(VukKeys::AssetKey_Gem, 7);
    ASSERT_TRUE(VukPlayerPrefs::IsSave);
    manager->Tick(Step, {});
    EXPECT_TRUE(VukPlayerPrefs::IsSave) << "an earning waits for the interval";
    // Together with the tick above this makes exactly one interval, the point at which a waiting
    // change must have been written.
    Idle(VukFramework::SaveCadence::Interval - Step);
    EXPECT_FALSE(VukPlayerPrefs::IsSave);
    // Saves made from the main loop are flushed before the store is unloaded and read back, unlike
    // those of pause and quit.
    engine::Files::Flush();
    VukPlayerPrefs::Unload();
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Gem), 7);

    const int total = GameData::TotalTime.Get(), played = GameData::PlayedTime;
    // Play time is summed from the lengths given to Tick, without the clock being moved. Eighteen
    // seconds in three ticks raise both counters by 10 and not by 18.
    manager->Tick(6, {});
    manager->Tick(6, {}); // 12 s: ten count, the excess is dropped
    manager->Tick(6, {});
    EXPECT_EQ(GameData::TotalTime.Get(), total + 10);
    EXPECT_EQ(GameData::PlayedTime, played + 10);

    // The debug key opens the debug popup's second page.
    int page = -1;
    // Records the page and reports success. The start value of -1 is no page, so it would remain
    // if the key did not reach the hook.
    GameManagerHooks::OpenDebugPopup = [&page](int p) { return (page = p), true; };
    manager->Tick(Step, {false, true});
    EXPECT_EQ(page, 1);
}

TEST_F(ManagerFixture, AStoreChangedOnEveryFrameIsWrittenOnceAnIntervalAndAtOnceOnFocusLoss)
{
    int writes = 0;
    const auto count = [&writes](const std::string& file, const std::string&, const std::shared_ptr<void>&) {
        // The event names the file being saved, and only the player store counts here. The
        // comparison adds one or zero, so saves of other files leave the count alone.
        writes += file == VukPlayerPrefs::DatasSaveFile;
    };
    VukFramework::VukEvents::SaveDataAc.Add(this, count);
    constexpr int Seconds = 60, Rate = 60;
    // 3600 frames, each making the store dirty again. A save per change would give thousands of
    // writes, and a timer restarted by each change would give none.
    for (int frame = 0; frame < Seconds * Rate; ++frame) {
        VukKeys::SetCurrency(VukKeys::AssetKey_Cash, float(frame));
        manager->Tick(1.0f / Rate, {});
    }
    const int rounds = int(Seconds / VukFramework::SaveCadence::Interval);
    // One write either way is allowed, because the interval need not begin with the first frame
    // and 1/60 is not exact as a float.
    EXPECT_GE(writes, rounds - 1);
    EXPECT_LE(writes, rounds + 1);

    // Another window in front: written at once.
    VukKeys::SetCurrency(VukKeys::AssetKey_Gem, 9);
    // No tick runs between the change and the check, so the write can only come from the focus
    // event.
    engine::Application::focusLost.Raise();
    EXPECT_FALSE(VukPlayerPrefs::IsSave);
    // The listener holds a reference to a local counter and must be gone before the test returns.
    VukFramework::VukEvents::SaveDataAc.RemoveAllOf(this);

    // A purchase, and a record changed with it, are written with the frame that made them.
    GameData::Instance().InitSlotRecord();
    manager->Tick(Step, {});
    // Spending does not wait for the interval as the earning set with SetCurrency does; the next
    // tick has to write it.
    VukKeys::AddAsset(VukKeys::AssetKey_Gem, -2, "test");
    GameData::Instance().SaveSlotRecord();
    ASSERT_TRUE(GameData::Instance().RecordsDirty());
    // A single quarter-second tick must clear both the store and the records, so that the purchase
    // and what it changed are not saved apart.
    manager->Tick(Step, {});
    EXPECT_FALSE(VukPlayerPrefs::IsSave);
    EXPECT_FALSE(GameData::Instance().RecordsDirty());
    engine::Files::Flush();
    VukPlayerPrefs::Unload();
    EXPECT_FLOAT_EQ(VukKeys::GetCurrency(VukKeys::AssetKey_Gem), 7); // 9 less 2
}

TEST_F(ManagerFixture, QueuedPopupsOpenOnlyOnTheMapOnePerFrame)
{
    // Both entries have order 0, so they come up in the order they were queued.
    for (const char* prefab : {"_Popup/A", "_Popup/B"})
        manager->AddPop(std::make_shared<VukFramework::VukPopQue>(prefab, 0), false);
    // The hook that allows automatic popups is still at its reset state, which refuses; the
    // entries have to keep waiting and not be lost.
    manager->Tick(Step, {});
    EXPECT_TRUE(opened.empty());
    GameManagerHooks::AutoPopAllowed = [] { return true; };
    manager->Tick(Step, {});
    // The first popup is still open, so this frame opens nothing. B follows only after the flag is
    // cleared.
    manager->Tick(Step, {});
    EXPECT_EQ(opened, std::vector<std::string>{"_Popup/A"});
    popupOpen = false;
    manager->Tick(Step, {});
    EXPECT_EQ(opened, (std::vector<std::string>{"_Popup/A", "_Popup/B"}));
}

TEST_F(ManagerFixture, TheIdleInterstitialNeedsExpAndSpacing)
{
    // Too little experience: two minutes idle show nothing.
    VukKeys::SetCurrency(VukKeys::AssetKey_Exp, 4);
    // Longer than the two-minute countdown, so only the experience, 4 where 5 are needed, can be
    // what stops the ad.
    Idle(125);
    EXPECT_TRUE(shown.empty());

    VukKeys::SetCurrency(VukKeys::AssetKey_Exp, 5);
    // The touch sets the countdown back to its start, so the 119 idle seconds that follow stay one
    // short of the 120 needed.
    Idle(1, true);
    Idle(119);
    EXPECT_TRUE(shown.empty());
    Idle(1, true); // a touch restarts the countdown
    Idle(119);
    EXPECT_TRUE(shown.empty());
    // 119 and 2 make 121 idle seconds since the last touch, just past the countdown.
    Idle(2);
    EXPECT_EQ(shown, std::vector<std::string>{GameManager::IdlePlacement});

    // A closed interstitial holds the next one for 180 s.
    VukFramework::VukEvents::pageAdsCloseEvent();
    // Only the clock moves, so the idle countdown gains nothing and the spacing is tested alone:
    // 100 seconds are within the 180.
    Pass(100);
    manager->PlayPageAds("UnlockArea", 0);
    EXPECT_EQ(shown.size(), 1u);
    // 100 and 81 make 181 seconds since the ad closed, the first whole second past the spacing.
    Pass(81);
    manager->PlayPageAds("UnlockArea", 0);
    EXPECT_EQ(shown.back(), "UnlockArea");
}

TEST_F(ManagerFixture, ADelayedInterstitialWaitsASecondAndChecksAgain)
{
    VukKeys::SetCurrency(VukKeys::AssetKey_Exp, 5);
    // The second argument is the wait in seconds, and the placement is already set while the
    // request waits. The request below arrives during that wait, and the two together lead to one
    // ad.
    manager->PlayPageAds("GetTaskReward_3", 1);
    EXPECT_EQ(GameData::CurPageId, "GetTaskReward_3");
    manager->PlayPageAds("GetPropReward_2", 1);
    EXPECT_TRUE(shown.empty());
    Idle(1);
    EXPECT_EQ(shown.size(), 1u);

    // A rewarded video during the wait pushes the interstitial off.
    Pass(GameManager::m_PageAdCd + 1);
    // The clock has just passed the spacing, so it cannot be the reason that no second ad appears;
    // only the rewarded video is left.
    manager->PlayPageAds("GetBuildReward_1", 1);
    VukFramework::VukEvents::rewardVideoResultEvent({"None", 1}, true);
    Idle(1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST(GameManagerView, TallScreensWidenTheView)
{
    EXPECT_FLOAT_EQ(GameManager::ViewFactorFor(1080, 1920), 1.0f);
    // Slightly below the plain height ratio 2400 / 1920 = 1.25. The tolerance is tight enough to
    // tell the two apart.
    EXPECT_NEAR(GameManager::ViewFactorFor(1080, 2400), 1.24939f, 1e-5);
    // 2048 / 1536 is about 1.33, squatter than the 1.78 of 1080 by 1920. The factor stays at 1 and
    // does not shrink the view.
    EXPECT_FLOAT_EQ(GameManager::ViewFactorFor(1536, 2048), 1.0f);
}

} // namespace

namespace {

// The manager as the init scene makes it: started by the world, handing over to the map a moment later.
class ManagerStartUp : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        engine::World::Reset();
        GameManagerHooks::Reset();
        GameManagerHooks::EnterMap = [this] { ++mapEntered; };
    }
    void TearDown() override
    {
        // The manager goes with the world first, so none is left running when the hooks and the
        // level limit are put back.
        engine::World::Reset();
        GameManagerHooks::Reset();
        // Static, and filled in by the first copy as it starts, so it would otherwise carry over
        // into later tests.
        GameManager::GameMaxLv = 0;
        SheetFixture::TearDown();
    }
    // Each frame is a twentieth of a second and includes the end-of-frame work, as in the real
    // loop.
    static void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            engine::World::Step(0.05f);
            engine::World::EndFrame();
        }
    }
    int mapEntered = 0;
};

TEST_F(ManagerStartUp, TheFirstCopyStartsTheGameAndHandsOverOnce)
{
    auto& first = engine::Object::Create("GameManager").Add<GameManager>();
    // A second copy must neither take over the instance nor hand over to the map a second time;
    // the count of 1 below covers both copies.
    engine::Object::Create("Copy").Add<GameManager>();
    EXPECT_EQ(GameManager::Instance, &first);
    EXPECT_EQ(GameManager::GameMaxLv, GameManager::MaxDealerLevel);
    Frames(1);
    EXPECT_EQ(mapEntered, 0); // the hand-over waits a moment first
    // Five frames in all, a quarter second, which is enough for the short wait to run out.
    Frames(4);
    EXPECT_EQ(mapEntered, 1);
    EXPECT_EQ(GameManager::Instance, &first);
    // The application's pause now reaches it.
    engine::Application::paused(true);
    EXPECT_EQ(VukKeys::OfflineType(), OfflineTime::Background);
}

} // namespace
