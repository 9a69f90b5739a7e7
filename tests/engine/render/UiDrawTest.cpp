/*
 * Draws UI lists through the renderer's two hooks and reads the frame back to judge them by pixel
 * colour. AddQuad fills a list in canvas units, a hook hands it to DrawUi while Frame runs, and
 * CanvasPixel samples the result at the same canvas coordinates. The hooks capture the tests'
 * locals by reference, and commands hold raw texture and material pointers, so both must stay
 * alive until Frame has returned.
 */
#include "GlContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

// One quad over a canvas rectangle (1080 x 1920 units, y down), with its uv running 0..1.
void AddQuad(UiDrawList& list, glm::vec2 min, glm::vec2 max, glm::u8vec4 color, UiDrawCommand command)
{
    // Indices count from the start of the whole list, so they are shifted by the vertices already
    // there, counted before the new ones go in. For a second quad base is 4 and firstIndex 6, and
    // its triangles are 4, 5, 6 and 4, 6, 7.
    const uint32_t base = uint32_t(list.vertices.size());
    list.vertices.push_back({{min.x, min.y, 0}, {0, 0}, color});
    list.vertices.push_back({{max.x, min.y, 0}, {1, 0}, color});
    list.vertices.push_back({{max.x, max.y, 0}, {1, 1}, color});
    list.vertices.push_back({{min.x, max.y, 0}, {0, 1}, color});
    command.firstIndex = uint32_t(list.indices.size());
    command.indexCount = 6;
    list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    list.commands.push_back(command);
}

// Scales canvas units to the frame's own size: in a 540 x 960 frame, (300, 500) reads pixel (150,
// 250). x must stay below 1080 and y below 1920, since the far edge maps to one past the last
// pixel.
glm::u8vec4 CanvasPixel(const Image& frame, float x, float y)
{
    return frame.At(int(x / 1080 * frame.width), int(y / 1920 * frame.height));
}

} // namespace

class UiDraw : public engine::testing::GlTest {};

TEST_F(UiDraw, CoverageAtlasUpdatesAndGreyMaterial)
{
    Object::Create("Camera").Add<Camera>().clear = ClearMode::Color;
    // A glyph atlas: blank, then its left half filled in, as glyphs arrive.
    auto atlas = Texture::Create(8, 8, TextureFormat::R8, nullptr, TextureFilter::Nearest);
    const std::vector<uint8_t> ink(4 * 8, 255);
    atlas->Update(0, 0, 4, 8, ink.data());
    auto picture = Texture::Solid({240, 82, 79, 255});

    UiDrawList list;
    list.transform = glm::ortho(0.0f, 1080.0f, 1920.0f, 0.0f);
    UiDrawCommand glyphs;
    glyphs.texture = atlas.get();
    glyphs.alphaIsCoverage = true;
    AddQuad(list, {100, 100}, {500, 300}, {36, 50, 74, 255}, glyphs);
    UiDrawCommand grey;
    grey.texture = picture.get();
    grey.material = Renderer::GreyUiMaterial().get();
    AddQuad(list, {100, 400}, {500, 600}, {255, 255, 255, 255}, grey);
    UiDrawCommand plain;
    plain.texture = picture.get();
    AddQuad(list, {600, 400}, {1000, 600}, {255, 255, 255, 255}, plain);
    Renderer::uiOverlay = [&] { Renderer::DrawUi(list); };
    Renderer::lighting = {};
    Frame();
    const Image frame = Renderer::ReadPixels();

    // The quad spans x 100 to 500 with u from 0 to 1, so x 150 falls at u 0.125, texel column 1 of
    // 8, which was filled, and x 450 at u 0.875, column 7, which was not.
    const glm::u8vec4 inked = CanvasPixel(frame, 150, 200), blank = CanvasPixel(frame, 450, 200);
    EXPECT_LT(int(inked.r), 60) << "ink where coverage was written";
    EXPECT_GT(int(blank.b), 150) << "the background shows where coverage is zero";
    // Both quads draw the same picture under a white tint, so the material alone accounts for the
    // difference. In the source red leads green by 158, well over the 100 asked for below.
    const glm::u8vec4 g = CanvasPixel(frame, 300, 500), red = CanvasPixel(frame, 800, 500);
    EXPECT_NEAR(int(g.r), int(g.g), 2) << "grey has no hue";
    EXPECT_NEAR(int(g.g), int(g.b), 2);
    EXPECT_GT(int(red.r), int(red.g) + 100) << "the same picture without the material keeps its colour";
}

TEST_F(UiDraw, WorldHookRunsOncePerCameraWithItsMatrix)
{
    Object& a = Object::Create("Main");
    a.transform().SetPosition({0, 5, -5});
    a.transform().LookAt({0, 0, 0});
    Camera& main = a.Add<Camera>();
    Object& b = Object::Create("Overlay");
    Camera& second = b.Add<Camera>();
    second.depth = 3;
    // Clearing depth alone keeps the first camera's picture, so its world hook still runs; with a
    // full-screen colour clear here just one call would come.
    second.clear = ClearMode::DepthOnly;
    std::vector<std::pair<const Camera*, glm::mat4>> calls;
    Renderer::uiWorld = [&](const Camera& c, const glm::mat4& vp) { calls.push_back({&c, vp}); };
    int overlays = 0;
    Renderer::uiOverlay = [&] { ++overlays; };
    Frame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, &main);
    EXPECT_EQ(calls[1].first, &second);
    EXPECT_EQ(calls[0].second, main.ViewProjection());
    EXPECT_EQ(overlays, 1);
}

// A camera's world-space labels go with its picture: a later camera that clears the whole screen hides both (as a
// title picture over the map), while one that clears only depth, or only part of the screen, hides neither.
TEST_F(UiDraw, WorldLabelsOfACoveredCameraStayHidden)
{
    Object& a = Object::Create("Map");
    a.transform().SetPosition({0, 5, -5});
    a.transform().LookAt({0, 0, 0});
    Camera& map = a.Add<Camera>();
    map.clear = ClearMode::Color;
    Camera& inset = Object::Create("Inset").Add<Camera>();
    inset.depth = 1;
    inset.clear = ClearMode::Color;
    // The label ends at canvas x 500 and this corner starts at 540, so the inset cannot paint over
    // the pixel sampled below.
    inset.rect = {0.5f, 0.5f, 0.5f, 0.5f};
    Camera& title = Object::Create("Title").Add<Camera>();
    title.depth = 2;
    title.clear = ClearMode::Sky;
    title.background = {0.2f, 0.6f, 0.3f, 1};

    UiDrawList label;
    label.transform = glm::ortho(0.0f, 1080.0f, 1920.0f, 0.0f);
    AddQuad(label, {100, 1500}, {500, 1800}, {255, 0, 255, 255}, {});
    std::vector<const Camera*> labelled;
    Renderer::uiWorld = [&](const Camera& c, const glm::mat4&) {
        labelled.push_back(&c);
        if (&c == &map)
            Renderer::DrawUi(label);
    };
    Frame();
    EXPECT_EQ(labelled, std::vector<const Camera*>{&title}) << "only the title's own labels";
    const glm::u8vec4 under = CanvasPixel(Renderer::ReadPixels(), 300, 1650);
    EXPECT_FALSE(under.r > 200 && under.g < 60 && under.b > 200) << "no map label over the title";

    title.SetEnabled(false);
    labelled.clear();
    Frame();
    EXPECT_EQ(labelled, (std::vector<const Camera*>{&map, &inset})) << "a corner picture hides no labels";
    const glm::u8vec4 shown = CanvasPixel(Renderer::ReadPixels(), 300, 1650);
    EXPECT_TRUE(shown.r > 200 && shown.g < 60 && shown.b > 200) << "the map's label shows without the title";
}
