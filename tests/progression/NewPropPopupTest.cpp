// The new-prop popup over another popup that hides the display: opened with nothing waiting it closes at once, and
// once it is gone the top bars still stand above the popup beneath, which alone lowers them.

#include "progression/props/GameNewPropPopup.h"

#include "../framework/data/DataFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "framework/layer/UiRegion.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/popup/VukDialogManager.h"

namespace {

using engine::Object;
using engine::World;
using VukFramework::VukPopupBase;
using VukFramework::VukUiLayer;

constexpr int BarOrder = 5;

class NewPropPopupLayers : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        World::Reset();
        Object::Create("Services").Add<VukFramework::VukDialogManager>().CurSortOrder = 140;
        engine::Resources::RegisterTemplate("Test/PropTopBar", [](Object& o) {
            o.Add<engine::ui::Canvas>().sortingOrder = BarOrder;
            auto& layer = o.Add<VukUiLayer>();
            layer.GroupId = VukFramework::UiRegion::TopBar;
            layer.UnqueId = "TopBars";
        });
        topBar = engine::Resources::Instantiate("Test/PropTopBar")->Get<VukUiLayer>();
        Step(1);
    }
    void TearDown() override
    {
        World::Reset();
        DataFixture::TearDown();
    }
    static void Step(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            World::Step(1.0f / 60);
            World::EndFrame();
        }
    }
    int Order() const { return topBar->SelfCanvas()->sortingOrder; }
    VukUiLayer* topBar = nullptr;
};

TEST_F(NewPropPopupLayers, LowersOnlyTheTopBarsItLifted)
{
    auto& beneath = Object::Create("Beneath").Add<VukPopupBase>();
    beneath.ChangeCanvas(false, false, 1, -1);
    ASSERT_GT(Order(), BarOrder);

    Object& popup = Object::Create("GameNewPropPopup");
    popup.Add<GameNewPropPopup>();
    const engine::Ref<Object> shown(&popup);
    // Nothing waits: it shows, closes and is destroyed.
    Step(120);
    EXPECT_FALSE(shown) << "with nothing waiting the popup closes itself";
    EXPECT_GT(Order(), BarOrder) << "the popup beneath still holds the bars up";
    EXPECT_TRUE(VukPopupBase::HudCovered());

    beneath.ChangeCanvas(true, false, 1, -1);
    EXPECT_EQ(Order(), BarOrder);
    EXPECT_FALSE(VukPopupBase::HudCovered());
}

} // namespace
