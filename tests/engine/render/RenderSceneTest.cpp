#include "GlContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowMap.h"
#include "engine/scene/Object.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

namespace {

glm::vec4 Hex(uint32_t rgb, float a = 1)
{
    return {float((rgb >> 16) & 255) / 255.0f, float((rgb >> 8) & 255) / 255.0f, float(rgb & 255) / 255.0f, a};
}

float Brightness(glm::u8vec4 c)
{
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

MeshRenderer& Place(const char* name, const MeshBuilder& shape, glm::vec3 at, glm::vec4 color,
                    std::shared_ptr<Material> material = nullptr, bool onGround = true)
{
    Object& o = Object::Create(name);
    o.transform().SetPosition(at);
    MeshBuilder b;
    b.Append(shape, glm::mat4(1), color);
    // Darken where it meets the ground, measured in the world.
    if (onGround) {
        b.Transform(glm::translate(glm::mat4(1), at));
        b.DarkenNearGround(0.5f, 0.3f);
        b.Transform(glm::translate(glm::mat4(1), -at));
    }
    auto& r = o.Add<MeshRenderer>();
    r.mesh = b.Build(name);
    r.SetMaterial(material ? material : Material::Create());
    return r;
}

// A small yard: grass and a road, cream walls, a glossy car-like block, a lathed bollard, a glass pane, sparks and
// a screen showing what a second camera sees.
struct Yard {
    Camera* camera = nullptr;
    Light* sun = nullptr;
    MeshRenderer* tower = nullptr;
    MeshRenderer* glass = nullptr;
    MeshRenderer* car = nullptr;
    ParticleSystem* sparks = nullptr;
    std::shared_ptr<RenderTexture> portrait;

    Yard()
    {
        Object& cam = Object::Create("Camera");
        cam.transform().SetPosition({0, 17, -15});
        cam.transform().LookAt({0, 0, 1.5f});
        camera = &cam.Add<Camera>();
        camera->fieldOfView = 38;
        camera->cullingMask = Camera::AllLayers & ~(1u << PortraitLayer);

        Object& light = Object::Create("Sun");
        light.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.8f, 0.4f)));
        sun = &light.Add<Light>();

        auto& ground = Place("Grass", meshkit::Plane({40, 50}, {8, 10}), {0, 0, 0}, Hex(0x8CCB5E), nullptr, false);
        ground.castShadows = false;
        ground.isStatic = true;
        auto& road = Place("Road", meshkit::Plane({5, 50}, {1, 10}), {-5, 0.01f, 0}, Hex(0x596273), nullptr, false);
        road.castShadows = false;
        road.isStatic = true;
        for (float z : {-6.0f, -2.0f, 2.0f, 6.0f, 10.0f}) {
            auto& line = Place("Lane", meshkit::BevelBox({0.25f, 0.04f, 1.6f}, 0.02f), {-5, 0.03f, z}, Hex(0xFAF6E9),
                               nullptr, false);
            line.castShadows = false;
            line.isStatic = true;
        }

        tower = &Place("Tower", meshkit::BevelBox({2.5f, 4, 2.5f}, 0.25f, 4), {3, 2, 4}, Hex(0xF6EBD5));
        Place("Kerb", meshkit::BevelBox({6, 0.3f, 0.6f}, 0.1f, 2), {3, 0.15f, -1}, Hex(0xDDD6C6)).isStatic = true;
        Place("Bollard",
              meshkit::Lathe({{0, 0}, {0.45f, 0}, {0.5f, 0.2f}, {0.3f, 0.5f}, {0.3f, 1.1f}, {0.4f, 1.3f}, {0, 1.45f}},
                             24),
              {-1.5f, 0, 4.5f}, Hex(0xFFB627));
        Place("Tree", meshkit::Sphere(1.3f, 10, 16), {-2, 2.6f, 9}, Hex(0x4FA35A));
        Place("Trunk", meshkit::RoundedCylinder(0.25f, 1.6f, 0.05f, 12), {-2, 0.8f, 9}, Hex(0x8A5A3C));

        auto& paving = Place("Paving", meshkit::Plane({8, 9}, {4, 4}), {2, 0.005f, -4}, Hex(0xDDD6C6), nullptr, false);
        paving.castShadows = false;
        paving.isStatic = true;
        for (float x : {-0.9f, 1.95f, 4.8f}) {
            auto& bay =
                Place("Bay", meshkit::BevelBox({0.12f, 0.02f, 4.4f}), {x, 0.02f, -4}, Hex(0xFAF6E9), nullptr, false);
            bay.castShadows = false;
            bay.isStatic = true;
        }
        car = &MakeCar("Car", {0.5f, 0, -4}, Hex(0xF0524F));
        MakeCar("Car 2", {3.4f, 0, -4.3f}, Hex(0x2F8FE8), true);

        glass = &Place("Glass", meshkit::BevelBox({2.4f, 1.6f, 0.15f}, 0.05f, 2), {0.5f, 1, -6.2f}, glm::vec4(1),
                       Material::CreateTransparent(Hex(0x7FC4E0, 0.45f)));
        glass->MaterialInstance()->SetGlossiness(0.9f);
        glass->castShadows = false;

        Object& fx = Object::Create("Sparks");
        fx.transform().SetPosition({-3, 0.5f, 0});
        sparks = &fx.Add<ParticleSystem>();
        sparks->rate = 0;
        sparks->bursts = {{0, 60, 60}};
        sparks->looping = false;
        sparks->startSpeed = {3, 6};
        sparks->startSize = {0.15f, 0.3f};
        sparks->startColor = {Hex(0xFFB627), Hex(0xFFF2A0)};
        sparks->lifetime = {1.5f, 2};
        sparks->additive = true;
        sparks->Seed(7);

        BuildPortrait();
    }

    static constexpr int PortraitLayer = 8;

    // A body lofted from cross-sections along its length: low at the bonnet and boot, narrower at the ends.
    static MeshBuilder LoftedBody()
    {
        std::vector<std::vector<glm::vec3>> rings;
        constexpr int Sections = 14, Around = 20;
        for (int i = 0; i <= Sections; ++i) {
            const float t = float(i) / Sections, z = (t - 0.5f) * 3.6f;
            const float ends = std::sqrt(std::max(0.0f, 1.0f - std::pow(2 * t - 1, 8.0f)));
            const float halfWidth = 0.9f * (0.82f + 0.18f * ends), top = 0.2f + 0.7f * (0.55f + 0.45f * ends);
            std::vector<glm::vec3> ring;
            for (int k = 0; k < Around; ++k) {
                // A squarish section: a superellipse between the sill (y = 0.2) and the top line.
                const float a = glm::two_pi<float>() * float(k) / Around;
                const float c = std::cos(a), sn = std::sin(a);
                const float x = std::copysign(std::pow(std::abs(c), 0.4f), c) * halfWidth;
                const float y = std::copysign(std::pow(std::abs(sn), 0.4f), sn);
                ring.push_back({x, 0.2f + (y * 0.5f + 0.5f) * (top - 0.2f), z});
            }
            rings.push_back(ring);
        }
        return meshkit::Loft(rings);
    }

    // A toy car in one mesh of three parts: glossy paint, matte tyres and tinted glass.
    static MeshRenderer& MakeCar(const char* name, glm::vec3 at, glm::vec4 paintColor, bool lofted = false)
    {
        MeshBuilder b;
        if (lofted)
            b.Append(LoftedBody());
        else
            b.Append(meshkit::BevelBox({1.8f, 0.7f, 3.6f}, 0.3f, 4), glm::translate(glm::mat4(1), {0, 0.55f, 0}));
        b.Append(meshkit::BevelBox({1.5f, 0.6f, 1.9f}, 0.25f, 4), glm::translate(glm::mat4(1), {0, 1.1f, -0.2f}));
        b.Recolor(paintColor);
        b.BeginSubMesh();
        for (float x : {-0.82f, 0.82f})
            for (float z : {-1.15f, 1.15f}) {
                const glm::mat4 wheel =
                    glm::rotate(glm::translate(glm::mat4(1), {x, 0.36f, z}), glm::half_pi<float>(), {0, 0, 1});
                b.Append(meshkit::RoundedCylinder(0.36f, 0.3f, 0.08f, 16), wheel, Hex(0x24324A));
            }
        b.BeginSubMesh();
        b.Append(meshkit::BevelBox({1.56f, 0.42f, 1.7f}, 0.12f, 2), glm::translate(glm::mat4(1), {0, 1.12f, -0.2f}),
                 glm::vec4(1));
        b.DarkenNearGround(0.4f, 0.3f);
        Object& o = Object::Create(name);
        o.transform().SetPosition(at);
        auto& r = o.Add<MeshRenderer>();
        r.mesh = b.Build(name);
        auto paint = Material::Create(nullptr, "Paint");
        paint->SetGlossiness(0.85f);
        auto rubber = Material::Create(nullptr, "Rubber");
        auto glass = Material::CreateTransparent(Hex(0x7FC4E0, 0.7f));
        glass->SetGlossiness(0.9f);
        r.materials = {paint, rubber, glass};
        return r;
    }

    // A second camera renders a car-coloured sphere on its own layer into a texture, shown on a board in the yard.
    void BuildPortrait()
    {
        portrait = RenderTexture::Create(256, 256, 4);
        Object& stage = Object::Create("Stage");
        stage.transform().SetPosition({100, 0, 0});
        stage.SetLayer(PortraitLayer);
        auto& ball = stage.Add<MeshRenderer>();
        MeshBuilder b;
        b.Append(meshkit::Sphere(1, 12, 24), glm::mat4(1), Hex(0xB569F0));
        ball.mesh = b.Build("ball");
        ball.SetMaterial(Material::Create());
        ball.MaterialInstance()->SetGlossiness(0.7f);

        Object& cam = Object::Create("PortraitCamera");
        cam.transform().SetPosition({100, 1, -3.5f});
        cam.transform().LookAt({100, 0, 0});
        auto& c = cam.Add<Camera>();
        c.target = portrait;
        c.clear = ClearMode::Color;
        c.background = Hex(0xFFF8EA);
        c.cullingMask = 1u << PortraitLayer;
        c.depth = -1;

        auto& board =
            Place("Board", meshkit::BevelBox({2.2f, 2.2f, 0.1f}, 0.04f, 2), {-1.6f, 1.3f, -1.2f}, glm::vec4(1));
        board.MaterialInstance()->SetTexture("_MainTex", portrait->Color());
    }

    glm::ivec2 PixelOf(glm::vec3 world) const
    {
        return glm::ivec2(glm::round(glm::vec2(camera->WorldToScreenPoint(world))));
    }
};

// A camera looking down on the origin from the south, and the sun.
void LookDownOnTheOrigin()
{
    engine::testing::LookDownOnTheOriginFrom({0, 14, -12});
}

// A cream panel with a mask over its left half; a green bar drawn inside the mask shows only there.
UiDrawList MaskedPanel()
{
    UiDrawList list;
    list.transform = glm::ortho(0.0f, 1080.0f, 1920.0f, 0.0f);
    const auto rect = [&](glm::vec2 min, glm::vec2 max, glm::u8vec4 color) {
        const uint32_t base = uint32_t(list.vertices.size());
        list.vertices.push_back({{min.x, min.y, 0}, {0, 0}, color});
        list.vertices.push_back({{max.x, min.y, 0}, {1, 0}, color});
        list.vertices.push_back({{max.x, max.y, 0}, {1, 1}, color});
        list.vertices.push_back({{min.x, max.y, 0}, {0, 1}, color});
        const uint32_t first = uint32_t(list.indices.size());
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        return first;
    };
    const uint32_t panel = rect({60, 60}, {1020, 300}, {255, 248, 234, 235});
    const uint32_t mask = rect({60, 60}, {540, 300}, {255, 255, 255, 255});
    const uint32_t bar = rect({100, 140}, {980, 220}, {76, 194, 74, 255});
    list.commands.push_back({nullptr, nullptr, panel, 6});
    list.commands.push_back({nullptr, nullptr, mask, 6, UiStencil::Push, 1});
    list.commands.push_back({nullptr, nullptr, bar, 6, UiStencil::Draw, 1});
    list.commands.push_back({nullptr, nullptr, mask, 6, UiStencil::Pop, 1});
    return list;
}

} // namespace

class RenderScene : public engine::testing::GlTest {};

TEST_F(RenderScene, DrawsTheYardWithShadowGlassParticlesAndAScreen)
{
    Yard yard;
    const UiDrawList panel = MaskedPanel();
    Renderer::uiOverlay = [&] { Renderer::DrawUi(panel); };
    for (int i = 0; i < 20; ++i)
        Frame();
    const RenderStats first = Renderer::Stats();
    Image frame = Renderer::ReadPixels();
    ASSERT_EQ(frame.width, Width);
    ASSERT_EQ(frame.height, Height);
    frame.SavePng((OutputFolder() / "render-test.png").string());

    // The ground just beside the tower, away from the sun, is in its shadow; open grass is not.
    const glm::vec3 away = glm::normalize(glm::vec3(-0.45f, 0, 0.4f));
    const glm::ivec2 shaded = yard.PixelOf(glm::vec3(3, 0, 4) + away * 2.2f);
    const glm::ivec2 open = yard.PixelOf({5, 0, 10});
    EXPECT_LT(Brightness(frame.At(shaded.x, shaded.y)), 0.8f * Brightness(frame.At(open.x, open.y)));

    // The portrait camera drew its sphere over the cream background.
    const Image portrait = yard.portrait->ReadPixels();
    const glm::u8vec4 middle = portrait.At(128, 128), corner = portrait.At(4, 4);
    EXPECT_GT(int(corner.r), 240);
    EXPECT_GT(int(middle.b), int(middle.g) + 40) << "purple sphere in the middle";

    // The overlay's green bar shows inside the mask and not beyond it.
    const auto canvas = [&](float x, float y) { return frame.At(int(x / 1080 * Width), int(y / 1920 * Height)); };
    EXPECT_GT(int(canvas(300, 180).g), int(canvas(300, 180).r) + 60);
    EXPECT_GT(int(canvas(800, 180).r), 240) << "cream panel, no bar";

    // Sparks are in flight, one draw for the whole system.
    EXPECT_GT(yard.sparks->ParticleCount(), 0u);
    EXPECT_GT(first.drawCalls, 5u);
    EXPECT_GT(first.triangles, 2000u);

    // Nothing moved: the cached shadow map serves. Moving a caster redraws it.
    Frame();
    EXPECT_EQ(Renderer::Stats().shadowRedraws, 0u);
    yard.tower->transform().SetPosition({3, 2, 4.5f});
    Frame();
    EXPECT_EQ(Renderer::Stats().shadowRedraws, 1u);
}

TEST_F(RenderScene, GlassBlendsOverWhatIsBehindIt)
{
    Yard yard;
    yard.sparks->object().SetActive(false);
    // The front of the car, seen through the pane.
    const glm::ivec2 p = yard.PixelOf({0.5f, 0.8f, -5.7f});
    yard.glass->SetEnabled(false);
    Frame();
    const glm::u8vec4 bare = Renderer::ReadPixels().At(p.x, p.y);
    yard.glass->SetEnabled(true);
    Frame();
    const glm::u8vec4 glazed = Renderer::ReadPixels().At(p.x, p.y);
    // Red paint seen through a blue-green pane: bluer and less red, but still showing the red.
    EXPECT_GT(int(glazed.b), int(bare.b) + 10);
    EXPECT_LT(int(glazed.r), int(bare.r) - 10);
    EXPECT_GT(int(glazed.r), int(glazed.g) - 60);
}

TEST_F(RenderScene, LetterboxKeepsDrawingInsideTheViewport)
{
    Yard yard;
    Renderer::SetViewport(100, 0, 520, Height);
    Renderer::barColor = {0, 0, 0, 1};
    Frame();
    Renderer::ResetViewport();
    const Image full = [] {
        Image i = Renderer::ReadPixels();
        return i;
    }();
    EXPECT_EQ(full.At(50, 640), glm::u8vec4(0, 0, 0, 255)) << "the bar stays dark";
    EXPECT_GT(Brightness(full.At(360, 640)), 40) << "the yard is drawn inside";
}

// Twelve small things of one material on the ground, turned, mirrored and stretched in turn.
std::vector<MeshRenderer*> SmallThings(const std::shared_ptr<Material>& material)
{
    Place("Ground", meshkit::Plane({30, 30}), {0, 0, 0}, Hex(0x8ccf5e), nullptr, false).castShadows = false;
    const MeshBuilder shape = meshkit::BevelBox({1, 1.4f, 0.6f}, 0.15f, 2);
    std::vector<MeshRenderer*> things;
    for (int i = 0; i < 12; ++i) {
        MeshRenderer& r = Place("Thing", shape, {float(i % 4) * 2.5f - 4, 0.7f, float(i / 4) * 2.5f - 2.5f},
                                Hex(i % 2 ? 0xf0524f : 0x3d8bd9), material);
        r.transform().SetLocalEuler({0, float(i) * 25, i % 3 ? 0.0f : 12.0f});
        if (i % 4 == 1)
            r.transform().SetLocalScale({-1, 1, 1}); // mirrored: the winding must be turned back
        if (i % 4 == 2)
            r.transform().SetLocalScale({1.6f, 0.7f, 1});
        things.push_back(&r);
    }
    return things;
}

// Pixels of two pictures more than a shade apart. Edges may round a shade apart; a face drawn inside out, or a
// thing left where it was, differs over thousands.
int Differing(const Image& a, const Image& b)
{
    return engine::testing::DifferingPixels(a, b, 6);
}

// Small things of one material are merged into one draw in the world; turned, mirrored or stretched, they must
// look just as when each is drawn on its own (its own values keep it apart), and a mirrored one shows its outside
// either way.
TEST_F(RenderScene, MergedSmallThingsLookAsDrawnApart)
{
    LookDownOnTheOrigin();
    const std::vector<MeshRenderer*> things = SmallThings(Material::Create());
    Frame();
    const RenderStats merged = Renderer::Stats();
    const Image together = Renderer::ReadPixels();
    for (MeshRenderer* r : things)
        r->Overrides().SetColor("_Color", glm::vec4(1));
    Frame();
    const RenderStats apart = Renderer::Stats();
    const Image alone = Renderer::ReadPixels();

    EXPECT_LE(merged.drawCalls + 10, apart.drawCalls) << "twelve things, one draw";
    EXPECT_EQ(merged.triangles, apart.triangles);
    EXPECT_EQ(merged.shadowDrawCalls, 1u) << "every caster goes into the shadow map at once";
    EXPECT_LT(Differing(together, alone), 2000) << "merged and apart look alike";
}

// Renderers holding their own copies of one material merge as sharers of it do, until a copy is changed: that one
// then draws apart, in its own colour.
TEST_F(RenderScene, CopiesOfOneMaterialMergeUntilOneDiffers)
{
    LookDownOnTheOrigin();
    const std::vector<MeshRenderer*> things = SmallThings(Material::Create());
    // Past the frames a thing must stand still before it is kept, so that every count below is of kept meshes.
    const auto settle = [] {
        for (int i = 0; i < 6; ++i)
            Frame();
    };
    settle();
    const RenderStats shared = Renderer::Stats();
    for (MeshRenderer* r : things)
        r->MaterialInstance();
    settle();
    EXPECT_EQ(Renderer::Stats().drawCalls, shared.drawCalls) << "equal copies draw as the one material";
    const Image before = Renderer::ReadPixels();

    things[0]->MaterialInstance()->SetColor(glm::vec4(0.1f, 0.1f, 0.1f, 1));
    settle();
    EXPECT_EQ(Renderer::Stats().drawCalls, shared.drawCalls + 1) << "the changed copy draws on its own";
    EXPECT_GT(Differing(before, Renderer::ReadPixels()), 500) << "in its own colour";
}

// Things that stand still stay in a merged mesh that is kept from frame to frame, in view and in the shadow map,
// while the one that moves is placed anew each frame; the picture is still that of every thing drawn apart.
TEST_F(RenderScene, StillThingsStayMergedWhileOneOfThemMoves)
{
    LookDownOnTheOrigin();
    const std::vector<MeshRenderer*> things = SmallThings(Material::Create());
    for (uint64_t i = 0; i < ShadowMap::SettleFrames + 2; ++i)
        Frame();
    EXPECT_EQ(Renderer::Stats().placedVertices, 0u) << "nothing moved: last frame's merged meshes serve";
    EXPECT_EQ(Renderer::Stats().shadowRedraws, 0u);

    MeshRenderer& mover = *things[0];
    for (int i = 1; i <= 3; ++i) {
        mover.transform().SetPosition({float(i) * 0.4f - 4, 0.7f, -2.5f});
        Frame();
    }
    const RenderStats moving = Renderer::Stats();
    const Image together = Renderer::ReadPixels();
    EXPECT_EQ(moving.shadowRedraws, 1u);
    EXPECT_GT(moving.placedVertices, 0u);
    EXPECT_LE(moving.placedVertices, 2 * mover.mesh->VertexCount()) << "only the moving thing is placed anew";

    for (MeshRenderer* r : things)
        r->Overrides().SetColor("_Color", glm::vec4(1));
    Frame();
    EXPECT_LT(Differing(together, Renderer::ReadPixels()), 2000) << "merged and apart look alike";
}

// The scene's edges come out smoothed, with tones between the two sides, while the world-space interface drawn
// over it keeps hard edges: its text must not be blurred.
TEST_F(RenderScene, SceneEdgesAreSmoothedAndTheWorldInterfaceIsNot)
{
    LookDownOnTheOrigin();
    Place("Ground", meshkit::Plane({40, 40}), {0, 0, 0}, Hex(0x24324A), nullptr, false).castShadows = false;
    MeshRenderer& card = Place("Card", meshkit::Plane({5, 5}), {0, 0.5f, 0}, Hex(0xFAF6E9), nullptr, false);
    card.castShadows = false;
    card.transform().SetLocalEuler({0, 30, 0});

    // A magenta triangle with a slanted side, laid out on the canvas over the ground.
    UiDrawList sign;
    sign.transform = glm::ortho(0.0f, 1080.0f, 1920.0f, 0.0f);
    const glm::u8vec4 magenta{255, 0, 255, 255};
    sign.vertices = {
        {{100, 1500, 0}, {0, 0}, magenta}, {{500, 1500, 0}, {1, 0}, magenta}, {{100, 1800, 0}, {0, 1}, magenta}};
    sign.indices = {0, 1, 2};
    sign.commands.push_back({nullptr, nullptr, 0, 3});
    Renderer::uiWorld = [&](const Camera&, const glm::mat4&) { Renderer::DrawUi(sign); };
    Frame();
    const Image frame = Renderer::ReadPixels();

    const float ground = Brightness(frame.At(Width / 2, 40)), top = Brightness(frame.At(Width / 2, Height / 2));
    ASSERT_GT(top, ground + 100) << "the card stands out from the ground";
    int between = 0, blurredSign = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const glm::u8vec4 c = frame.At(x, y);
            const float b = Brightness(c);
            between += b > ground + 20 && b < top - 20 && std::abs(int(c.r) - int(c.g)) < 40;
            blurredSign += c.r > 80 && c.r < 245 && c.g < 60 && c.b > 80;
        }
    // The card's outline runs to about 1,300 pixels; unsmoothed, none of them would lie between.
    EXPECT_GT(between, 400) << "the card's edges are smoothed";
    EXPECT_EQ(blurredSign, 0) << "the triangle's edges stay hard";
}

TEST_F(RenderScene, AStageLightLightsTheCameraBesideItAndNothingElse)
{
    Yard yard;
    yard.sparks->object().SetActive(false);
    // A stage camera on a mount looks at the portrait's sphere from its far side, where the sun does not reach.
    Object& mount = Object::Create("Mount");
    mount.transform().SetPosition({100, 0, 3.5f});
    Object& eye = Object::Create("StageCamera", &mount);
    eye.transform().LookAt({100, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.target = RenderTexture::Create(64, 64, 1);
    camera.clear = ClearMode::Color;
    camera.cullingMask = 1u << Yard::PortraitLayer;
    camera.depth = -2;
    Object& lamp = Object::Create("StageLight", &mount);
    lamp.transform().SetForward({0, 0, -1});
    auto& light = lamp.Add<Light>();
    light.stage = true;
    light.SetEnabled(false);

    const glm::ivec2 grass = yard.PixelOf({5, 0, 10});
    Frame();
    const float darkSide = Brightness(camera.target->ReadPixels().At(32, 32));
    const glm::u8vec4 yardBefore = Renderer::ReadPixels().At(grass.x, grass.y);
    light.SetEnabled(true);
    EXPECT_EQ(Light::Sun(), yard.sun);
    EXPECT_EQ(Light::StageLightOf(camera), &light);
    EXPECT_EQ(Light::StageLightOf(*yard.camera), nullptr);
    Frame();
    EXPECT_GT(Brightness(camera.target->ReadPixels().At(32, 32)), darkSide + 30);
    EXPECT_EQ(Renderer::ReadPixels().At(grass.x, grass.y), yardBefore);
}
