/*
 * Drives popups through their life of showing, shown and closing by stepping the world at 60
 * frames a second. Popups are opened through a VukDialogManager, which gives them their sort order
 * and tracks which are open, and closing is observed through closeSteps and popupClosedEvent.
 * Timing matters throughout: a popup is still animating in after 0.1 seconds and is shown after
 * 0.3, so tests that close one wait that long first.
 */
#include "framework/popup/VukConfirmPopup.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/VukEvents.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

using engine::Object;
using engine::World;

constexpr const char* CountingPath = "_Popup/TestCountingPopup";

// Counts how often its own close steps run.
class CountingPopup : public VukPopupBase {
public:
    int closeSteps = 0;

protected:
    void ProcessClose() override
    {
        VukPopupBase::ProcessClose();
        ++closeSteps;
    }
};

// Builds the least a popup is given here: a canvas on the root, whose order decides the stacking,
// and a child panel with its own CanvasGroup, separate from the root.
template <class P>
void BuildPopup(Object& root)
{
    root.Add<engine::ui::RectTransform>();
    auto& popup = root.Add<P>();
    popup.SelfCanvas = &root.Add<engine::ui::Canvas>();
    auto& panel = engine::ui::RectTransform::Create("Panel", root);
    popup.scaleParent = &panel.object().Add<engine::ui::CanvasGroup>();
}

class Popups : public ::testing::Test {
protected:
    void SetUp() override
    {
        World::Reset();
        engine::Resources::RegisterTemplate(CountingPath, BuildPopup<CountingPopup>);
        engine::Resources::RegisterTemplate(VukConfirmPopup::TemplatePath, BuildPopup<VukConfirmPopup>);
        Object& ui = Object::Create("Ui");
        ui.Add<engine::ui::RectTransform>();
        manager = &Object::Create("Services").Add<VukDialogManager>();
        manager->uiParent = &ui;
        // The event is static, so listeners left from elsewhere are dropped before counting.
        // TearDown clears it again because the listener added here captures this fixture.
        VukEvents::popupClosedEvent.Clear();
        VukEvents::popupClosedEvent.Add(this, [this](std::string) { ++closedEvents; });
        Wait(0);
    }
    void TearDown() override
    {
        VukEvents::popupClosedEvent.Clear();
        World::Reset();
    }
    static void Wait(float seconds)
    {
        // The comparison includes the end, so Wait(0) still runs one full frame, enough for a
        // pending Destroy to take effect.
        for (float t = 0; t <= seconds; t += 1.0f / 60) {
            World::Step(1.0f / 60);
            World::EndFrame();
        }
    }
    CountingPopup& Open()
    {
        auto* popup = manager->CreatePopup<CountingPopup>(CountingPath);
        EXPECT_NE(popup, nullptr);
        return *popup;
    }
    VukDialogManager* manager = nullptr;
    int closedEvents = 0;
};

TEST_F(Popups, StackedPopupsSortAboveTheHighestOpenOne)
{
    CountingPopup& first = Open();
    CountingPopup& second = Open();
    Wait(0.3f);
    // Orders go up in steps of 20: 120 with nothing open, then 140 above it.
    EXPECT_EQ(first.SortOrder, 120);
    EXPECT_EQ(second.SortOrder, 140);

    second.ClosePopup();
    // Opened without a wait after the close, so the order must be free as soon as closing begins,
    // not when the fade ends.
    CountingPopup& third = Open();
    EXPECT_EQ(third.SortOrder, 140) << "a closed popup frees its order";

    Wait(0.3f);
    first.ClosePopup();
    // Only the third popup is open now, at 140, so the next gets 160. Counting open popups instead
    // would give 140 again and put two on the same order.
    EXPECT_EQ(Open().SortOrder, 160) << "the order follows the highest popup still open";
}

// Only the topmost popup is in sight: a popup under a newer one loses its panel (not its dimmer) and its taps, and
// gets them back only once the one above is gone, not while it fades out over it.
TEST_F(Popups, OnlyTheTopmostPopupShows)
{
    CountingPopup& lower = Open();
    Wait(0.3f);
    EXPECT_FALSE(lower.Covered());
    CountingPopup& upper = Open();
    CountingPopup& top = Open();
    Wait(0.3f);
    EXPECT_TRUE(lower.Covered());
    EXPECT_TRUE(upper.Covered());
    EXPECT_FALSE(top.Covered());

    top.ClosePopup();
    Wait(0.1f);
    EXPECT_TRUE(upper.Covered()) << "still covered while the top one fades out";
    Wait(0.2f);
    EXPECT_FALSE(upper.Covered());
    EXPECT_TRUE(lower.Covered());

    // Destroying the object skips ClosePopup altogether, so the manager has to notice the loss by
    // itself.
    upper.object().Destroy();
    Wait(0);
    EXPECT_FALSE(lower.Covered()) << "a popup gone with its scene uncovers the one beneath too";
}

TEST_F(Popups, PopupsGoneWithTheirSceneAreForgotten)
{
    CountingPopup& popup = Open();
    Wait(0.3f);
    EXPECT_EQ(popup.SelfCanvas->sortingOrder, 120);
    popup.object().Destroy();
    Wait(0);
    EXPECT_FALSE(manager->hasPopup());
    // Back at 120: the destroyed popup no longer counts towards the highest order.
    EXPECT_EQ(Open().SortOrder, 120);
}

TEST_F(Popups, CloseRequestsCountOnlyOnceTheShowHasEnded)
{
    CountingPopup& popup = Open();
    Wait(0.1f);
    popup.ClosePopup();
    popup.ForceClosePopup();
    EXPECT_TRUE(popup.ProcessBackKeyEvent()) << "the back key is consumed even when it closes nothing";
    EXPECT_EQ(popup.State(), PopupState::Showing);
    EXPECT_EQ(popup.closeSteps, 0);

    // The early requests were dropped, not queued: once the show ends the popup stays open.
    Wait(0.2f);
    EXPECT_EQ(popup.State(), PopupState::Shown);
    EXPECT_TRUE(popup.handleBackEvent);
    EXPECT_TRUE(manager->hasPopup());
}

// A derived popup's own close steps run once, however many requests come while it closes, and also when it has
// cleared handleBackEvent to keep the back key away.
TEST_F(Popups, DerivedCloseStepsRunOnce)
{
    CountingPopup& popup = Open();
    Wait(0.3f);
    popup.handleBackEvent = false;
    popup.ClosePopup();
    popup.ClosePopup();
    VukEvents::popupForceCloseAc.Raise();
    EXPECT_EQ(popup.closeSteps, 1);
    EXPECT_EQ(closedEvents, 1);
    // The manager stops counting the popup when it starts to close. The check after the wait makes
    // sure the end of the fade does not change that.
    EXPECT_FALSE(manager->hasPopup());
    Wait(0.3f);
    EXPECT_FALSE(manager->hasPopup());
}

TEST_F(Popups, ForceCloseClosesEveryShownPopupOnce)
{
    CountingPopup& first = Open();
    CountingPopup& second = Open();
    Wait(0.3f);
    // Opened later than the other two and given only 0.05 seconds, so it is still in its Showing
    // state when the event is raised.
    CountingPopup& late = Open();
    Wait(0.05f);
    VukEvents::popupForceCloseAc.Raise();
    EXPECT_EQ(first.closeSteps + second.closeSteps, 2);
    EXPECT_EQ(closedEvents, 2);
    EXPECT_EQ(late.State(), PopupState::Showing) << "a popup still animating in stays open";
}

TEST_F(Popups, MissingTemplatesGiveUnregisteredStandIns)
{
    EXPECT_EQ(manager->CreateNewDialog("").Name(), "path is null");
    EXPECT_EQ(manager->CreateNewDialog("_Popup/NoSuchPopup").Name(), "prefab is null");
    EXPECT_EQ(manager->CreatePopup<CountingPopup>("_Popup/NoSuchPopup"), nullptr);
    EXPECT_FALSE(manager->hasPopup());
    engine::Resources::ClearMissing();
}

TEST_F(Popups, ConfirmPopupReportsTheButtonPressedBeforeClosing)
{
    struct Case {
        const char* button;
        bool confirmed;
        int result;
    };
    // The row without a button stands for closing the popup unanswered, which reports false and 0,
    // distinct from the -1 of a pressed No.
    for (const Case& c : {Case{"YesBtn", true, 1}, Case{"NoBtn", false, -1}, Case{"", false, 0}}) {
        VukConfirmPopup* popup = VukConfirmPopup::ShowPop(VukConfirmPopup::TemplatePath, false);
        ASSERT_NE(popup, nullptr);
        // Both start at values the case does not expect, so a callback that is not called fails
        // the test.
        bool confirmed = !c.confirmed;
        int result = 99;
        popup->resAc = [&](bool yes) { confirmed = yes; };
        popup->ClickBtnAc = [&](int r) { result = r; };
        Wait(0.3f);
        popup->ClickChildBtn(c.button);
        popup->ClosePopup();
        // Lets the close finish within this round, while the locals captured by reference still
        // exist.
        Wait(0.3f);
        EXPECT_EQ(confirmed, c.confirmed) << c.button;
        EXPECT_EQ(result, c.result) << c.button;
    }
}

} // namespace
} // namespace VukFramework
