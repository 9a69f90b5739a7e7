#include "GlContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

// A camera in front of the origin looking along +z, clearing to black.
Camera& FacingCamera()
{
    Object& o = Object::Create("Camera");
    o.transform().SetPosition({0, 0, -5});
    auto& c = o.Add<Camera>();
    c.clear = ClearMode::Color;
    c.background = {0, 0, 0, 1};
    return c;
}

MeshRenderer& Quad(glm::vec3 at, std::shared_ptr<Material> material)
{
    Object& o = Object::Create("Quad");
    o.transform().SetPosition(at);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = meshkit::BevelBox({1, 1, 0.1f}).Build("quad");
    r.SetMaterial(std::move(material));
    return r;
}

} // namespace

class Materials : public engine::testing::GlTest {};

TEST_F(Materials, InstancesAndOverridesStayWithTheirRenderer)
{
    Camera& cam = FacingCamera();
    auto shared = Material::Create();
    shared->SetColor({1, 0, 0, 1});
    MeshRenderer& left = Quad({-1, 0, 0}, shared);
    MeshRenderer& right = Quad({1, 0, 0}, shared);
    MeshRenderer& overridden = Quad({0, 1.2f, 0}, shared);

    // The instance is made once and kept; the shared material and its other users are untouched.
    auto own = left.MaterialInstance();
    EXPECT_EQ(left.MaterialInstance(), own);
    own->SetColor({0, 0, 1, 1});
    EXPECT_EQ(shared->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(right.SharedMaterial(), shared);
    overridden.Overrides().SetColor("_Color", {0, 1, 0, 1});

    Frame();
    const Image frame = Renderer::ReadPixels();
    const auto at = [&](glm::vec3 p) {
        const glm::vec3 s = cam.WorldToScreenPoint(p);
        return frame.At(int(s.x), int(s.y));
    };
    const glm::u8vec4 l = at({-1, 0, -0.05f}), r = at({1, 0, -0.05f}), o = at({0, 1.2f, -0.05f});
    EXPECT_GT(int(l.b), int(l.r) + 50) << "instance drawn blue";
    EXPECT_GT(int(r.r), int(r.b) + 50) << "shared stays red";
    EXPECT_GT(int(o.g), int(o.r) + 50) << "override drawn green";
}

TEST_F(Materials, BlendShapesBendOnlyTheirRenderer)
{
    auto mesh = meshkit::BevelBox({1, 1, 1}).Build("box");
    BlendShape grow{"Grow", std::vector<glm::vec3>(mesh->VertexCount(), glm::vec3(0, 1, 0)), {}};
    mesh->blendShapes.push_back(grow);
    auto material = Material::Create();
    Object& a = Object::Create("A");
    Object& b = Object::Create("B");
    auto& ra = a.Add<MeshRenderer>();
    auto& rb = b.Add<MeshRenderer>();
    ra.mesh = rb.mesh = mesh;
    ra.SetMaterial(material);
    rb.SetMaterial(material);

    ra.SetBlendShapeWeight("Grow", 50);
    EXPECT_NEAR(ra.WorldBounds().max.y, 1.0f, 1e-5f);
    EXPECT_NEAR(rb.WorldBounds().max.y, 0.5f, 1e-5f);
    EXPECT_NEAR(mesh->GetBounds().max.y, 0.5f, 1e-5f) << "the shared mesh is never bent";
    ra.SetBlendShapeWeight(0, 250);
    EXPECT_EQ(ra.BlendShapeWeight(0), 100) << "weights stop at 100";
    EXPECT_NEAR(ra.WorldBounds().max.y, 1.5f, 1e-5f);
    ra.SetBlendShapeWeight("NoSuchShape", 10); // ignored
    EXPECT_EQ(ra.DrawnMesh()->VertexCount(), mesh->VertexCount());
}

TEST_F(Materials, CamerasStackByDepthAndClearMode)
{
    // Lower depth first: the back camera clears to red; the front one clears depth only and draws a white quad on
    // the left, so the right keeps the red.
    Camera& back = FacingCamera();
    back.background = {1, 0, 0, 1};
    back.depth = 0;
    back.cullingMask = 0;
    Camera& front = FacingCamera();
    front.clear = ClearMode::DepthOnly;
    front.depth = 1;
    front.cullingMask = 1u << 5;
    auto white = Material::Create();
    white->SetColor({1, 1, 1, 1});
    white->SetFloat("_Glossiness", 0);
    MeshRenderer& quad = Quad({-0.55f, 0, 0}, white);
    quad.object().SetLayer(5);
    Quad({0.55f, 0, 0}, white); // layer 0: seen by neither camera

    Frame();
    const Image frame = Renderer::ReadPixels();
    const glm::vec3 l = front.WorldToScreenPoint({-0.55f, 0, 0}), r = front.WorldToScreenPoint({0.55f, 0, 0});
    EXPECT_GT(int(frame.At(int(l.x), int(l.y)).g), 80) << "the front camera's quad, lit by the sky alone";
    EXPECT_EQ(frame.At(int(r.x), int(r.y)), glm::u8vec4(255, 0, 0, 255)) << "layer 0 is culled, red shows through";

    // A sky clear is blue above the horizon and earthy below it.
    back.clear = ClearMode::Sky;
    Frame();
    const Image sky = Renderer::ReadPixels();
    EXPECT_GT(int(sky.At(600, 20).b), int(sky.At(600, 20).r)) << "sky above";
    EXPECT_GT(int(sky.At(600, 1260).r), int(sky.At(600, 1260).b)) << "ground below";
}

namespace {

// A 2 x 2 board lying flat with a 64-pixel paint texture.
Paintable& PaintBoard()
{
    Object& board = Object::Create("Board");
    auto& r = board.Add<MeshRenderer>();
    r.mesh = meshkit::Plane({2, 2}).Build("board");
    r.SetMaterial(Material::Create());
    auto& paintable = board.Add<Paintable>();
    paintable.AddPaintTexture(0, "_PaintTex", {64, 64});
    return paintable;
}

// A square brush of `radius` whose 4-pixel picture holds one value in every channel.
PaintStroke Brush(uint8_t value, float radius)
{
    auto image = std::make_shared<Image>();
    image->width = image->height = 4;
    image->rgba.assign(4 * 4 * 4, value);
    PaintStroke stroke;
    stroke.texture = Texture::CreateReadable(image);
    stroke.radius = radius;
    return stroke;
}

// Painting straight down onto the board.
const glm::quat Down = math::LookRotation({0, -1, 0}, {0, 0, 1});

} // namespace

// Paint left alone for a while lives on the GPU only; asked for, or painted again, it comes back whole.
TEST_F(Materials, IdlePaintLeavesMemoryAndComesBackWhole)
{
    Paintable& paintable = PaintBoard();
    PaintTexture& paint = *paintable.PaintTextures().front();
    const PaintStroke stroke = Brush(200, 0.5f);
    ASSERT_TRUE(paintable.Paint(paint, stroke, {-0.4f, 0, 0}, Down, false));
    const std::vector<uint8_t> first = paint.Pixels().rgba;

    for (int i = 0; i < 200; ++i)
        Frame();
    EXPECT_EQ(paintable.Bytes(), 0u) << "idle pixels are let go";
    EXPECT_EQ(paint.Pixels().rgba, first) << "and read back as they were";
    for (int i = 0; i < 200; ++i)
        Frame();
    ASSERT_TRUE(paintable.Paint(paint, stroke, {0.4f, 0, 0}, Down, false));
    const std::vector<uint8_t> both = paint.Pixels().rgba;
    EXPECT_EQ(paint.GpuTexture()->Read().rgba, both) << "the GPU shows what memory holds";
    size_t kept = 0;
    for (size_t i = 0; i < first.size(); ++i)
        kept += first[i] != 0 && both[i] == first[i];
    EXPECT_GT(kept, first.size() / 8) << "the first mark stays under the second";
}

// A brush that replaces lays its own pixels over its square, clear ones too: a clear one wipes the paint there and
// leaves the paint beside it.
TEST_F(Materials, AReplacingClearBrushWipesOnlyUnderItsSquare)
{
    Paintable& paintable = PaintBoard();
    PaintTexture& paint = *paintable.PaintTextures().front();
    PaintStroke stroke = Brush(200, 1);
    ASSERT_TRUE(paintable.Paint(paint, stroke, {0, 0, 0}, Down, false));
    const auto alphaAt = [&](int x, int y) { return int(paint.Pixels().rgba[(size_t(y) * 64 + size_t(x)) * 4 + 3]); };
    ASSERT_GT(alphaAt(8, 32), 0);
    ASSERT_GT(alphaAt(56, 32), 0);

    PaintStroke wipe = Brush(0, 0.4f);
    wipe.replace = true;
    EXPECT_TRUE(paintable.Paint(paint, wipe, {-0.6f, 0, 0}, Down, false));
    EXPECT_EQ(alphaAt(13, 32), 0) << "wiped under the brush";
    EXPECT_GT(alphaAt(56, 32), 0) << "kept beside it";

    paintable.Paint(paint, Brush(0, 0.2f), {0.6f, 0, 0}, Down, false);
    EXPECT_GT(alphaAt(51, 32), 0) << "a clear brush that blends leaves the paint as it was";
}

// A material whose textures are all the defaults is drawn by a program without texture reads; it must give the
// picture the full program gives with the same textures named, and a real texture must still be read.
TEST_F(Materials, DefaultTexturesDrawAsNamedOnesAndRealOnesStillShow)
{
    Camera& cam = FacingCamera();
    auto material = Material::Create();
    material->SetColor({0.8f, 0.5f, 0.3f, 1});
    material->SetGlossiness(0.7f);
    material->SetFloat("_Metallic", 0.3f);
    Quad({0, 0, 0}, material);
    const auto centre = [&] {
        Frame();
        const Image frame = Renderer::ReadPixels();
        const glm::vec3 s = cam.WorldToScreenPoint({0.2f, 0.1f, -0.05f});
        return glm::ivec4(frame.At(int(s.x), int(s.y)));
    };
    const glm::ivec4 plain = centre();
    material->SetTexture("_MainTex", Texture::Solid({255, 255, 255, 255}));
    material->SetTexture("_MetallicGlossMap", Texture::Solid({255, 255, 255, 255}));
    const glm::ivec4 named = centre();
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(plain[c], named[c], 1) << "channel " << c;
    material->SetTexture("_MainTex", Texture::Solid({0, 0, 255, 255}));
    const glm::ivec4 blue = centre();
    EXPECT_GT(blue.b, blue.r + 30) << "the picture is read";
}
