// The map's pointing hand: it comes after five idle seconds on the bare map, only while a reward task waits
// unclaimed and none was ever claimed, leaves after five seconds, and goes at once when a popup opens.

#include "MapFixture.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "map/speedup/HandTipController.h"

namespace {

class HandTipTest : public MapFixture {
protected:
    void SetUp() override
    {
        MapFixture::SetUp();
        SceneController::CurSceneId = VukFramework::SceneId::Map;
        SceneController::EnableAutoPop = true;
        HandTipController::RewardTaskFinish = [this] { return taskWaits; };
        target = &engine::Object::Create("TaskButton");
        HandTipController::TaskShake = [this] { return target.Get(); };
        auto& o = engine::Object::Create("Hints");
        hand = &engine::Object::Create("Hand", &o);
        engine::Object::Create("Finger", hand);
        engine::Object::Create("Text", hand);
        auto& hints = o.Add<HandTipController>();
        hints.HandTip = hand;
        Frames(1);
    }
    void TearDown() override
    {
        HandTipController::RewardTaskFinish = [] { return false; };
        HandTipController::TaskShake = [] { return static_cast<engine::Object*>(nullptr); };
        engine::World::Reset();
        SceneController::ResetStatics();
        MapFixture::TearDown();
    }
    static void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }
    bool Shown() const { return hand->ActiveSelf(); }

    bool taskWaits = false;
    engine::Ref<engine::Object> target;
    engine::Object* hand = nullptr;
};

TEST_F(HandTipTest, TheHandPointsAtAWaitingTaskAfterFiveIdleSecondsAndOnlyBeforeTheFirstClaim)
{
    Seconds(5.5f);
    EXPECT_FALSE(Shown());

    // The check comes every five idle seconds: half a second has passed since the last.
    taskWaits = true;
    Seconds(4);
    EXPECT_FALSE(Shown());
    Seconds(1);
    EXPECT_TRUE(Shown());
    Seconds(5.2f);
    EXPECT_FALSE(Shown());

    HandTipController::ShowTaskHand.Set(1);
    Seconds(12);
    EXPECT_FALSE(Shown());
}

TEST_F(HandTipTest, APopupOpeningHidesTheHandAtOnce)
{
    taskWaits = true;
    Seconds(5.1f);
    ASSERT_TRUE(Shown());
    VukFramework::VukEvents::popupCreatedEvent.Raise("_Popup/Any");
    EXPECT_FALSE(Shown());
    EXPECT_EQ(HandTipController::Instance->IdleCount(), 0);
}

} // namespace
