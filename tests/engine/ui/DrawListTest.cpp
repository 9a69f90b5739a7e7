#include "ui/UiFixture.h"

#include "engine/ui/CanvasContent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/IVertexModifier.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/UiMesh.h"

namespace engine::testing {
namespace {

// A custom graphic: a triangle, drawn from a texture named by a number (never read while building lists).
class Swatch : public ui::Graphic {
public:
    uintptr_t textureId = 0;
    const Texture* MainTexture() const override { return reinterpret_cast<const Texture*>(textureId); }

protected:
    void BuildMesh(ui::UiMesh& mesh, const ui::Rect& r) override
    {
        const glm::u8vec4 c = ui::ToBytes(Color());
        mesh.AddTriangle(mesh.AddVertex(r.min, {0, 0}, c), mesh.AddVertex({r.Max().x, r.min.y}, {1, 0}, c),
                         mesh.AddVertex(r.Max(), {1, 1}, c));
    }
};

// Paints the left half of a graphic's vertices red.
class LeftRed : public Component, public ui::IVertexModifier {
public:
    void ModifyMesh(ui::UiMesh& mesh) override
    {
        for (UiVertex& v : mesh.vertices)
            if (v.position.x < 0)
                v.color = {255, 0, 0, v.color.a};
    }
};

class DrawListTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = &MakeCanvas();
    }
    const UiDrawList& List()
    {
        canvas->Content().Gather(*canvas);
        return canvas->Content().DrawList(glm::mat4(1));
    }
    // As a drawn frame gathers, in a layout pass of its own.
    const UiDrawList& Drawn()
    {
        Object::BeginLayoutPass();
        canvas->Content().Refresh(*canvas);
        return canvas->Content().DrawList(glm::mat4(1));
    }
    Swatch& AddSwatch(std::string name, uintptr_t texture, glm::vec2 centre = {0, 0})
    {
        auto& s = Box(canvas->object(), std::move(name), centre, {100, 100}).object().Add<Swatch>();
        s.textureId = texture;
        return s;
    }
    ui::Canvas* canvas = nullptr;
};

TEST_F(DrawListTest, ConsecutiveGraphicsOfOneTextureShareADrawCall)
{
    AddSwatch("A", 1);
    AddSwatch("B", 1);
    AddSwatch("C", 2);
    AddSwatch("D", 1);
    AddSwatch("E", 1).object().SetActive(false);
    const UiDrawList& list = List();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].indexCount, 6u);
    EXPECT_EQ(list.commands[1].indexCount, 3u);
    EXPECT_EQ(list.commands[2].firstIndex, 9u);
}

// Plates and their labels alternate in drawing order; where they stand apart, each texture is drawn in one call, and
// what overlaps a graphic of another texture still comes after it.
TEST_F(DrawListTest, GraphicsStandingApartShareADrawCallAcrossOtherTextures)
{
    for (int i = 0; i < 3; ++i) {
        AddSwatch("Plate", 1, {float(i) * 300, 0});
        AddSwatch("Label", 2, {float(i) * 300, 0});
    }
    {
        const UiDrawList& list = List();
        ASSERT_EQ(list.commands.size(), 2u);
        EXPECT_EQ(list.commands[0].texture, reinterpret_cast<const Texture*>(1));
        EXPECT_EQ(list.commands[0].indexCount, 9u);
        EXPECT_EQ(list.commands[1].indexCount, 9u);
    }
    AddSwatch("Badge", 1, {300, 0}); // over the second label
    const UiDrawList& list = List();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[2].texture, reinterpret_cast<const Texture*>(1)) << "the badge comes after the labels";
    EXPECT_EQ(list.commands[2].indexCount, 3u);
}

// Each panel's icon sits on its plate left of its label and is drawn after it, so that it is the next panel's
// plate's neighbour in drawing order; the two lie apart, and joined they would make one box over the label between:
// the panels still draw in a call for the plates and icons and one for the labels.
TEST_F(DrawListTest, AnIconAfterItsLabelDoesNotTieTheNextPlateOverThatLabel)
{
    const auto add = [&](const char* name, uintptr_t texture, glm::vec2 centre, glm::vec2 size) {
        Box(canvas->object(), name, centre, size).object().Add<Swatch>().textureId = texture;
    };
    for (int i = 0; i < 3; ++i) {
        add("Plate", 1, {float(i) * 300, 0}, {240, 100});
        add("Label", 2, {float(i) * 300 + 20, 0}, {140, 60});
        add("Icon", 1, {float(i) * 300 - 90, 0}, {40, 40});
    }
    const UiDrawList& list = List();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture, reinterpret_cast<const Texture*>(1));
    EXPECT_EQ(list.commands[0].indexCount, 18u);
    EXPECT_EQ(list.commands[1].indexCount, 9u);
}

// A drawn frame walks the tree again only once a change marked it, and makes the list again only when the walk found
// something else: each change below must be drawn.
TEST_F(DrawListTest, TheListIsRebuiltOnlyWhenSomethingChanged)
{
    Swatch& frame = AddSwatch("Frame", 1);
    ui::Mask& mask = frame.object().Add<ui::Mask>();
    Object& row = Box(frame.object(), "Row", {0, 0}, {300, 300}).object();
    Swatch& s = AddSwatch("A", 1);
    s.object().SetParent(&row, false);
    auto& inset = Box(canvas->object(), "Inset", {200, 0}, {100, 100}).object().Add<ui::Canvas>();
    Box(inset.object(), "Badge", {0, 0}, {50, 50}).object().Add<Swatch>();
    auto& group = canvas->object().Add<ui::CanvasGroup>();
    Drawn();
    const unsigned builds = canvas->Content().BuildCount(), gathers = canvas->Content().GatherCount();
    Drawn();
    ui::LayoutPass::Run();
    Drawn();
    EXPECT_EQ(canvas->Content().GatherCount(), gathers) << "nothing changed, so nothing was walked";
    // The list is in the canvas's units: the canvas itself may move.
    canvas->transform().SetLocalPosition({100, 200, 0});
    canvas->transform().SetLocalScale(2);
    EXPECT_EQ(Drawn().transform[3], glm::vec4(100, 200, 0, 1));
    EXPECT_EQ(canvas->Content().BuildCount(), builds);

    const std::function<void()> changes[] = {
        [&] {
            s.SetColor({1, 0, 0, 1});
        },
        [&] { s.SetDirty(); },
        [&] {
            s.rect().SetAnchoredPosition({5, 0});
        },
        [&] {
            s.rect().SetSizeDelta({50, 50});
        },
        [&] {
            row.transform().SetLocalEuler({0, 0, 30});
        },
        [&] { Screen::Set(720, 1280, 1); }, // texts are rasterised at the new scale
        [&] { group.SetAlpha(0.5f); },
        [&] { mask.SetShowGraphic(false); },
        [&] { inset.SetOverrideSorting(true); },
        [&] { AddSwatch("B", 1); },
        [&] { frame.object().SetAsLastSibling(); },
        [&] { s.object().SetActive(false); },
        [&] { frame.SetEnabled(false); },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        changes[i]();
        Drawn();
        EXPECT_EQ(canvas->Content().BuildCount(), builds + i + 1) << "change " << i;
    }
}

TEST_F(DrawListTest, GroupAlphaMultipliesDownAndHooksRewriteVertices)
{
    auto& outer = Box(canvas->object(), "Outer", {0, 0}, {200, 200});
    outer.object().Add<ui::CanvasGroup>().SetAlpha(0.5f);
    auto& inner = Box(outer.object(), "Inner", {0, 0}, {200, 200});
    inner.object().Add<ui::CanvasGroup>().SetAlpha(0.5f);
    ui::Image& image = inner.object().Add<ui::Image>();
    image.SetAlpha(0.8f);
    image.object().Add<LeftRed>();
    image.SetVertexHook([](ui::UiMesh& mesh) { mesh.vertices.front().uv = {0.25f, 0.25f}; });

    const UiDrawList& list = List();
    ASSERT_EQ(list.vertices.size(), 4u);
    for (const UiVertex& v : list.vertices) {
        EXPECT_EQ(v.color.a, 51); // 204 * 0.25
        EXPECT_EQ(v.color.r, 255);
        EXPECT_EQ(v.color.g, v.position.x < 0 ? 0 : 255);
    }
    EXPECT_EQ(list.vertices.front().uv, glm::vec2(0.25f));
}

TEST_F(DrawListTest, RectMaskCutsTrianglesWithTheirTextureCoordinates)
{
    auto& viewport = Box(canvas->object(), "Viewport", {0, 0}, {200, 200});
    viewport.object().Add<ui::RectMask>();
    Picture(viewport.object(), "Wide", {100, 0}, {400, 100}); // spans -100..300, half of it outside
    Picture(viewport.object(), "Gone", {0, 400}, {100, 100});

    const UiDrawList& list = List();
    float maxX = 0, maxU = 0;
    for (uint32_t i : list.indices) {
        maxX = std::max(maxX, list.vertices[i].position.x);
        maxU = std::max(maxU, list.vertices[i].uv.x);
    }
    EXPECT_FLOAT_EQ(maxX, 100); // lists are in canvas units from the canvas centre
    EXPECT_FLOAT_EQ(maxU, 0.5f);
    EXPECT_EQ(list.commands.size(), 1u);
}

TEST_F(DrawListTest, MaskWritesTheStencilAroundItsChildren)
{
    auto& frame = Picture(canvas->object(), "Frame", {0, 0}, {200, 200});
    frame.object().Add<ui::Mask>();
    Picture(frame.object(), "Portrait", {0, 0}, {300, 300});
    Picture(canvas->object(), "After", {0, 0}, {50, 50});

    const UiDrawList& list = List();
    std::vector<std::pair<UiStencil, int>> steps;
    for (const UiDrawCommand& c : list.commands)
        steps.emplace_back(c.stencil, c.stencilDepth);
    const std::vector<std::pair<UiStencil, int>> expected{
        {UiStencil::Push, 1}, {UiStencil::Draw, 1}, {UiStencil::Pop, 1}, {UiStencil::Draw, 0}};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(list.commands[1].indexCount, 12u); // the frame itself and the portrait, batched
}

} // namespace
} // namespace engine::testing
