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
    // Drags the mouse from the centre by `steps`, one frame each, and lets go; the events go the whole way,
    // through the platform's input and the interface's event system.
    void Drag(std::vector<glm::vec2> steps)
    {
        glm::vec2 at = ScreenAt({0, 0});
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
