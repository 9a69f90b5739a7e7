// Labels on world canvases, drawn by the camera that looks at them: what it cannot see costs no draw call, and what
// it sees in part is drawn; a canvas that asks for it grows with distance so that its texts keep their size on screen.

#include "render/GlContext.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ProbeReport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Text.h"

namespace engine::testing {
namespace {

const glm::vec4 Magenta{1, 0, 1, 1};

class WorldLabelTest : public GlTest {
protected:
    void SetUp() override
    {
        GlTest::SetUp();
        ui::Interface::Install();
        // At the origin, looking along +z: at 10 units the view is about 2.3 units to either side.
        eye = &Object::Create("Eye").Add<Camera>();
        eye->fieldOfView = 45;
        eye->clear = ClearMode::Color;
    }

    // A world canvas of 2 x 2 units standing at `at`, facing the camera, with a plain plate over it.
    static Object& Label(std::string name, glm::vec3 at)
    {
        Object& o = Object::Create(std::move(name));
        o.transform().SetPosition(at);
        auto& canvas = o.Add<ui::Canvas>();
        canvas.mode = ui::CanvasMode::World;
        canvas.rect().SetSize({2, 2});
        auto& plate = ui::RectTransform::Create("Plate", canvas.rect());
        plate.SetSize({2, 2});
        plate.object().Add<ui::Graphic>().SetColor(Magenta);
        return o;
    }

    bool MagentaAt(glm::vec3 world) const
    {
        const glm::vec3 p = eye->WorldToScreenPoint(world);
        const glm::u8vec4 c = Renderer::ReadPixels().At(int(p.x), int(p.y));
        return c.r > 200 && c.g < 60 && c.b > 200;
    }

    Camera* eye = nullptr;
};

TEST_F(WorldLabelTest, OnlyTheLabelsInViewAreDrawn)
{
    Label("Ahead", {0, 0, 10});
    Label("AtTheEdge", {-2.3f, 0, 10}); // its right half in view
    Object& behind = Label("Behind", {0, 0, -10});
    Label("Aside", {30, 0, 10});
    Frame();
    EXPECT_EQ(Renderer::Stats().uiDrawCalls, 2u);
    EXPECT_TRUE(MagentaAt({0, 0, 10}));
    EXPECT_TRUE(MagentaAt({-1.8f, 0, 10})) << "the part of the label in view";

    // Its list stands as it was made; only the canvas moved.
    behind.transform().SetPosition({1.5f, 1.5f, 10});
    Frame();
    EXPECT_EQ(Renderer::Stats().uiDrawCalls, 3u);
    EXPECT_TRUE(MagentaAt({1.5f, 1.5f, 10})) << "a label brought into view";
}

// 2 x 1 world units that grow up to three times, with a text 0.4 units tall.
ui::Canvas& Sign()
{
    Object& o = Object::Create("Sign");
    auto& canvas = o.Add<ui::Canvas>();
    canvas.mode = ui::CanvasMode::World;
    canvas.readableText = 30;
    canvas.readableGrowth = 3;
    o.transform().SetLocalScale(0.01f);
    canvas.rect().SetSize({200, 100});
    auto& label = ui::RectTransform::Create("Label", canvas.rect());
    label.SetSize({200, 100});
    auto& text = label.object().Add<ui::Text>();
    text.SetText("Sold");
    text.SetFontSize(40);
    return canvas;
}

TEST_F(WorldLabelTest, AFarLabelGrowsToKeepItsSizeOnScreenWithinItsBound)
{
    ui::Canvas& canvas = Sign();
    Object& o = canvas.object();
    const auto shownAt = [&](float distance) {
        o.transform().SetPosition({0, 0, distance});
        Frame();
        Frame(); // the texts lay out at the grown scale
        const std::vector<ProbeLabel> labels = ui::ProbeReport::Labels();
        return labels.empty() ? 0.0f : labels.front().size;
    };

    struct Case {
        float distance;
        float growth; // 0: grown, to hold the text at 30
    };
    for (const Case c : {Case{10, 1}, Case{60, 0}, Case{15, 1}, Case{2000, 3}, Case{60, 0}}) {
        const float shown = shownAt(c.distance);
        if (c.growth > 0)
            EXPECT_FLOAT_EQ(canvas.ReadableScale(), c.growth) << "at " << c.distance;
        else
            EXPECT_NEAR(shown, 30, 0.5f) << "at " << c.distance;
        EXPECT_NEAR(o.transform().LocalScale().x, 0.01f * canvas.ReadableScale(), 1e-6f);
    }
    EXPECT_GT(shownAt(10), 30) << "near, it keeps its own size";
}

TEST_F(WorldLabelTest, ALabelThatAppearsBetweenDrawnFramesGrowsAtOnce)
{
    // A speech label shows for a moment; the frames before it may not have been drawn at all.
    ui::Canvas& canvas = Sign();
    canvas.object().transform().SetPosition({0, 0, 60});
    Object& label = canvas.object().Child(0);
    label.SetActive(false);
    Frame();
    label.SetActive(true);
    World::Step(1.0f / 60);
    World::EndFrame();
    EXPECT_GT(canvas.ReadableScale(), 1.5f);
}

} // namespace
} // namespace engine::testing
