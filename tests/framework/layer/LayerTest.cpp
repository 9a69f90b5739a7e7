#include "framework/layer/UiRegion.h"
#include "framework/layer/VukCanvasGroup.h"
#include "framework/layer/VukUiLayer.h"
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

constexpr int TopBarOrder = 5;

class Layers : public ::testing::Test {
protected:
    void SetUp() override
    {
        World::Reset();
        manager = &Object::Create("Services").Add<VukDialogManager>();
        manager->CurSortOrder = 140;
        topBar = &Layer(UiRegion::TopBar, "TopBars");
        topLeft = &Layer(UiRegion::TopLeft, "");
        Step();
    }
    void TearDown() override { World::Reset(); }
    // Built as a template, so that the layer registers with the ids it was given.
    static VukUiLayer& Layer(std::string group, std::string id)
    {
        const std::string path = "Test/Layer" + group;
        engine::Resources::RegisterTemplate(path, [group, id](Object& o) {
            o.Add<engine::ui::Canvas>().sortingOrder = TopBarOrder;
            auto& layer = o.Add<VukUiLayer>();
            layer.GroupId = group;
            layer.UnqueId = id;
        });
        return *engine::Resources::Instantiate(path)->Get<VukUiLayer>();
    }
    static void Step()
    {
        World::Step(1.0f / 60);
        World::EndFrame();
    }
    static int Order(VukUiLayer* layer) { return layer->SelfCanvas()->sortingOrder; }
    VukDialogManager* manager = nullptr;
    VukUiLayer* topBar = nullptr;
    VukUiLayer* topLeft = nullptr;
};

// The group's count decides: its layers return to their first-frame order exactly when it falls to 0.
TEST_F(Layers, GroupLowersRestoreTheFirstFrameOrderWhenTheCountReachesZero)
{
    struct Move {
        bool raise;
        int orderAfter;
    };
    const Move nested[] = {{true, 150},
                           {true, 150},
                           {false, 150},
                           {false, TopBarOrder},
                           // Lowered without a raise: the count stays at 0, so two raises still take two lowers.
                           {false, TopBarOrder},
                           {true, 150},
                           {true, 150},
                           {false, 150},
                           {false, TopBarOrder}};
    for (const Move& m : nested) {
        if (m.raise)
            VukUiLayer::SetAsTopLayerByGroup(UiRegion::TopBar, 150);
        else
            VukUiLayer::SetAsLowLayerByGroup(UiRegion::TopBar);
        EXPECT_EQ(Order(topBar), m.orderAfter);
    }
}

TEST_F(Layers, ANegativeLayerMeansJustAboveTheNewestPopup)
{
    VukUiLayer::SetAsTopLayerById("TopBars", -1);
    EXPECT_EQ(Order(topBar), 141);
    VukUiLayer::SetAsLowLayerById("TopBars");
    EXPECT_EQ(Order(topBar), TopBarOrder);
    VukUiLayer::SetAsTopLayerById("NoSuchLayer", 10);
    VukUiLayer::SetAsLowLayerByGroup("NoSuchGroup");
}

TEST_F(Layers, PopupsHideTheDisplayAndLiftTheTopBarsAboveThemselves)
{
    Object& region = Object::Create("Task");
    auto& group = region.Add<engine::ui::CanvasGroup>();
    region.Add<VukCanvasGroup>().SelfName = UiRegion::Task;
    Object& other = Object::Create("Elsewhere");
    auto& untouched = other.Add<engine::ui::CanvasGroup>();
    other.Add<VukCanvasGroup>().SelfName = "Elsewhere";
    Step();

    auto& popup = Object::Create("Popup").Add<VukPopupBase>();
    popup.ChangeCanvas(false, false, 1, -1);
    Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.blocksRaycasts) << "a hidden region stops taking taps at once";
    EXPECT_FLOAT_EQ(untouched.Alpha(), 1);
    EXPECT_EQ(Order(topBar), 150);
    EXPECT_EQ(Order(topLeft), 150);
    EXPECT_TRUE(VukPopupBase::HudCovered());

    popup.ChangeCanvas(true, false, 1, -1);
    Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_EQ(Order(topBar), TopBarOrder);
    EXPECT_EQ(Order(topLeft), TopBarOrder);
    EXPECT_FALSE(VukPopupBase::HudCovered());
}

// Each popup lowers only what it lifted: a show from a popup that hid nothing, or a second show, leaves the bars
// above the popups still open, and a popup destroyed while it lifts them lowers them then.
TEST_F(Layers, APopupLowersOnlyWhatItLifted)
{
    auto& lower = Object::Create("Lower").Add<VukPopupBase>();
    auto& upper = Object::Create("Upper").Add<VukPopupBase>();
    auto& bystander = Object::Create("Bystander").Add<VukPopupBase>();
    struct Move {
        VukPopupBase* popup;
        bool shown;
        int orderAfter;
    };
    const Move moves[] = {{&lower, false, 150},
                          {&bystander, true, 150},
                          {&upper, false, 150},
                          {&upper, true, 150},
                          {&upper, true, 150},
                          {&lower, true, TopBarOrder},
                          {&bystander, true, TopBarOrder},
                          {&lower, false, 150}};
    for (const Move& m : moves) {
        m.popup->ChangeCanvas(m.shown, false, 1, -1);
        EXPECT_EQ(Order(topBar), m.orderAfter) << m.popup->object().Name() << (m.shown ? " shows" : " hides");
    }
    lower.object().DestroyNow();
    Step();
    EXPECT_EQ(Order(topBar), TopBarOrder);
    EXPECT_FALSE(VukPopupBase::HudCovered());
}

// A popup that opens while the map's bars slide in fades them without stopping the slide: once it closes they are
// back where they belong, not stranded off screen. A slide leaves a fade under way to finish as well.
TEST_F(Layers, AFadeAndASlideOfTheSameRegionBothFinish)
{
    Object& region = Object::Create("Region");
    auto& group = region.Add<engine::ui::CanvasGroup>();
    auto& canvasGroup = region.Add<VukCanvasGroup>();
    canvasGroup.SelfName = "Region";
    canvasGroup.HidePos = {0, 300, 0};
    Step();
    VukEvents::MoveCanvasAc.Raise("Region", false, 0.2f);
    Step();
    VukEvents::SetCanvasAlphaAc.Raise(UiRegion::AllCanvas, false, 0.0f, 0.1f);
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FLOAT_EQ(region.transform().LocalPosition().y, 300) << "the slide was cancelled by the fade";
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    VukEvents::SetCanvasAlphaAc.Raise("Region", true, 1.0f, 0.2f);
    Step();
    VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, true, 0.1f);
    for (int i = 0; i < 30; ++i)
        Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 1) << "the fade was cancelled by the slide";
    EXPECT_FLOAT_EQ(region.transform().LocalPosition().y, 0);
    EXPECT_TRUE(group.blocksRaycasts);
}

// Interface regions are placed by their anchored position, which the layout writes over any plain move.
TEST_F(Layers, AnInterfaceRegionSlidesByItsAnchoredPosition)
{
    Object& canvas = Object::Create("Hud");
    canvas.Add<engine::ui::Canvas>();
    auto& rect = engine::ui::RectTransform::Create("Region", *canvas.Get<engine::ui::RectTransform>());
    rect.SetAnchoredPosition({40, -100});
    rect.object().Add<engine::ui::CanvasGroup>();
    auto& region = rect.object().Add<VukCanvasGroup>();
    region.SelfName = "Region";
    region.ShowPos = {40, -100, 0};
    region.HidePos = {40, 400, 0};
    Step();
    VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, false, 0.2f);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(40, 400));
    VukEvents::MoveCanvasAc.Raise("Region", true, 0.2f);
    for (int i = 0; i < 20; ++i)
        Step();
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(40, -100));
}

} // namespace
} // namespace VukFramework
