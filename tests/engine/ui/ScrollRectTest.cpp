#include "ui/UiFixture.h"

#include <SDL2/SDL.h>

#include "engine/ui/Interface.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/EmptyGraphic.h"

namespace engine::testing {
namespace {

// A 400 x 400 viewport at the screen's centre over a column of content 1000 tall, top-aligned.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ui::Canvas& canvas = MakeCanvas();
        auto& view = Box(canvas.object(), "View", {0, 0}, {400, 400});
        view.object().Add<ui::EmptyGraphic>();
        content = &ui::RectTransform::Create("Content", view);
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll = &view.object().Add<ui::ScrollRect>();
        scroll->content = content;
        Input::Clear();
        Input::SetWindowMapping(glm::vec2(Screen::Size()), 1, {0, 0}); // window points are pixels
        ui::Interface::Install();
        Frame();
    }
    // Drags the mouse from `from` (the centre unless given) by `steps`, one frame each, and lets go; the events go
    // the whole way, through the platform's input and the interface's event system.
    void Drag(std::vector<glm::vec2> steps, glm::vec2 from = {0, 0})
    {
        glm::vec2 at = ScreenAt(from);
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        for (glm::vec2 step : steps)
            Mouse(SDL_MOUSEMOTION, at += step);
        Mouse(SDL_MOUSEBUTTONUP, at);
        // The interface may read the fingers before the platform refreshes them, a frame late.
        Frame();
    }
    static void Mouse(Uint32 type, glm::vec2 at)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(at.x);
            e.motion.y = int(at.y);
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
        }
        Input::Inject(e);
        Frame();
    }
    static void Wheel(float notches, glm::vec2 at)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = int(notches);
        e.wheel.mouseX = int(at.x);
        e.wheel.mouseY = int(at.y);
        Input::Inject(e);
        Frame();
    }
    float Y() const { return content->AnchoredPosition().y; }

    ui::RectTransform* content = nullptr;
    ui::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithTheFinger)
{
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->inertia = false; // so that it stops where the finger let go
    // Screen y grows downwards: moving the finger up scrolls the content up.
    Drag({{0, -20}, {0, -100}, {0, -140}});
    EXPECT_FLOAT_EQ(Y(), 240);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 240.0f / 600, 1e-5f);
    EXPECT_EQ(content->AnchoredPosition().x, 0); // not a horizontal scroll view
}

TEST_F(ScrollRectTest, AFlickCarriesOnAndComesToRest)
{
    Drag({{0, -20}, {0, -30}, {0, -30}, {0, -30}});
    const float released = Y();
    Frame();
    const float afterOne = Y();
    EXPECT_GT(afterOne, released);
    Frames(30);
    const float slowerStep = Y() - afterOne;
    EXPECT_GT(slowerStep, 0);
    Frames(600);
    EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    EXPECT_LE(Y(), 600.01f); // never past the far end
}

TEST_F(ScrollRectTest, PullingPastTheEdgeStretchesAndSpringsBack)
{
    Drag({{0, 20}, {0, 100}, {0, 100}});
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -200); // less than the finger went
    Frames(60);
    EXPECT_NEAR(Y(), 0, 0.1f); // a tenth of a unit cannot be seen
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSet)
{
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Y(), 600);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 300);
    glm::vec2 reported{-1};
    scroll->onValueChanged.Add(this, [&](glm::vec2 p) { reported = p; });
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(reported.y, 0.25f);
}

// A row at the top of the content that counts what the pointer does to it.
class Row : public Component,
            public ui::IPointerDownHandler,
            public ui::IPointerUpHandler,
            public ui::IPointerClickHandler {
public:
    int downs = 0, ups = 0, clicks = 0;
    void OnPointerDown(const ui::PointerEvent&) override { ++downs; }
    void OnPointerUp(const ui::PointerEvent&) override { ++ups; }
    void OnPointerClick(const ui::PointerEvent&) override { ++clicks; }
};

// The rules of a scroll view as a phone has them: a press that moves past a few pixels is a scroll and lets go of
// the row under it without a click; a release with speed flings on and slows; the ends hold; the wheel scrolls the
// view under the pointer. The threshold is 15 pixels on this 1080-wide screen.
TEST_F(ScrollRectTest, GesturesFollowThePhonesRules)
{
    auto& row = Box(content->object(), "Row", {0, 0}, {400, 100});
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetPivot({0.5f, 1});
    row.object().Add<ui::Image>();
    Row& counts = row.object().Add<Row>();
    const glm::vec2 onRow{0, 150}, middle{0, 0}, beside{0, 400};
    const std::vector<glm::vec2> none;
    struct Case {
        const char* name;
        glm::vec2 from;
        std::vector<glm::vec2> steps;
        float notches; // the wheel, in place of a drag
        int clicks;
        float low, high; // where the content comes to rest
    };
    const std::vector<glm::vec2> slow(40, glm::vec2(0, -3));
    const Case cases[] = {
        {"a tap clicks the row", onRow, none, 0, 1, 0, 0},
        {"a wobble within the threshold still clicks", onRow, {{0, -6}, {0, -6}}, 0, 1, 0, 0},
        {"past the threshold it scrolls and flings on", onRow, {{0, -20}, {0, -60}, {0, -60}}, 0, 0, 121, 600},
        {"a slow drag scrolls about as far as the finger went", onRow, slow, 0, 0, 100, 220},
        {"a fling stops at the far end", middle, {{0, -150}, {0, -150}, {0, -150}, {0, -150}}, 0, 0, 600, 600},
        {"a pull past the near end springs back", middle, {{0, 20}, {0, 100}, {0, 100}}, 0, 0, 0, 0},
        {"the wheel towards the user scrolls down", middle, none, -2, 0, 240, 240},
        {"the wheel stops at the far end", middle, none, -10, 0, 600, 600},
        {"the wheel forward at the top stays there", middle, none, 2, 0, 0, 0},
        {"the wheel beside the view moves nothing", beside, none, -2, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        content->SetAnchoredPosition({0, 0});
        scroll->StopMovement();
        Frames(2);
        counts.downs = counts.ups = counts.clicks = 0;
        if (c.notches != 0)
            Wheel(c.notches, ScreenAt(c.from));
        else
            Drag(c.steps, c.from);
        Frames(300);
        EXPECT_EQ(counts.clicks, c.clicks);
        EXPECT_EQ(counts.ups, counts.downs) << "a press that was taken is let go";
        EXPECT_GE(Y(), c.low - 0.1f);
        EXPECT_LE(Y(), c.high + 0.1f);
        EXPECT_EQ(scroll->Velocity(), glm::vec2(0));
    }
}

// A popup's panel grows from nothing as it shows; while the view has no size on screen its bounds cannot be read,
// and the content must stay where it is rather than take a NaN that it keeps for good.
TEST_F(ScrollRectTest, AViewScaledToNothingLeavesTheContentWhereItIs)
{
    scroll->SetVerticalNormalizedPosition(0.5f);
    content->object().Parent()->transform().SetLocalScale(0);
    scroll->SetVerticalNormalizedPosition(1);
    Frames(3);
    EXPECT_FLOAT_EQ(Y(), 300);
    content->object().Parent()->transform().SetLocalScale(1);
    Frames(3);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(Y(), 0);
}

} // namespace
} // namespace engine::testing
