#include "GlContext.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowMap.h"
#include "engine/scene/Object.h"

#include <GLES3/gl3.h>
#include <chrono>
#include <fmt/format.h>
#include <iostream>

using namespace engine;

namespace {

// About 60,000 triangles in view: a 10 x 20 yard of bevelled blocks (300 triangles each) on a ground plane.
struct Crowd {
    std::vector<MeshRenderer*> blocks;

    explicit Crowd(bool isStatic)
    {
        engine::testing::LookDownOnTheOriginFrom({0, 40, -36});

        auto material = Material::Create();
        auto block = meshkit::BevelBox({1.2f, 1.2f, 1.2f}, 0.2f, 4).Build("block");
        MeshBuilder groundShape = meshkit::Plane({60, 60});
        groundShape.Recolor({0.55f, 0.8f, 0.37f, 1});
        Object& ground = Object::Create("Ground");
        auto& g = ground.Add<MeshRenderer>();
        g.mesh = groundShape.Build("ground");
        g.SetMaterial(material);
        g.castShadows = false;
        for (int x = 0; x < 10; ++x)
            for (int z = 0; z < 20; ++z) {
                MeshRenderer& r = Block(block, material, isStatic);
                r.transform().SetPosition({(x - 4.5f) * 2.0f, 0.6f, (z - 9.5f) * 2.0f});
                blocks.push_back(&r);
            }
    }

    static MeshRenderer& Block(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, bool isStatic)
    {
        auto& r = Object::Create("Block").Add<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.SetMaterial(std::move(material));
        r.isStatic = isStatic;
        return r;
    }
};

// Milliseconds per frame, the GPU finished, over `frames` frames after a warm-up.
template <class F>
double TimeFrames(int frames, F&& eachFrame)
{
    const auto frame = [&] {
        eachFrame();
        World::Step(1.0f / 60);
        World::Draw();
        World::EndFrame();
        glFinish();
    };
    for (int i = 0; i < 3; ++i)
        frame();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

} // namespace

class RenderCost : public engine::testing::GlTest {};

// Reports what a frame costs on this machine; asserts only what does not depend on its speed.
TEST_F(RenderCost, SixtyThousandTrianglesWithShadows)
{
    const double empty = TimeFrames(10, [] {});
    double moving = 0, still = 0, merged = 0;
    RenderStats firstStats, movingStats, mergedStats;
    {
        Crowd crowd(false);
        float t = 0;
        int frames = 0;
        const auto move = [&] {
            if (++frames == 2)
                firstStats = Renderer::Stats(); // the first frame's: every caster drawn into the shadow map
            crowd.blocks[0]->transform().SetPosition({-9, 0.6f + (t += 0.01f), -19});
        };
        TimeFrames(int(ShadowMap::SettleFrames), move); // until the others have settled
        moving = TimeFrames(10, move);
        movingStats = Renderer::Stats();
        still = TimeFrames(10, [] {});
        EXPECT_EQ(Renderer::Stats().shadowRedraws, 0u);
    }
    World::Reset();
    double mergedMoving = 0;
    {
        Crowd crowd(true);
        merged = TimeFrames(10, [] {});
        mergedStats = Renderer::Stats();
        // One block left free to move, as a car among buildings: only it is redrawn into the shadow map.
        crowd.blocks[0]->isStatic = false;
        float t = 0;
        mergedMoving = TimeFrames(10, [&] {
            crowd.blocks[0]->transform().SetPosition({-9, 0.6f + (t += 0.01f), -19});
        });
        EXPECT_EQ(Renderer::Stats().shadowRedraws, 1u);
        EXPECT_LT(Renderer::Stats().shadowTriangles, 1000u);
    }
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    std::cout << fmt::format(
        "720x1280, {} samples per pixel: empty {:.1f} ms; {} triangles in view (+{} in the shadow map) in {} draws: "
        "{:.1f} ms with the shadow redrawn, {:.1f} ms with it cached; merged into {} draws: "
        "{:.1f} ms, {:.1f} ms with one block moving\n",
        samples, empty, movingStats.triangles, movingStats.shadowTriangles, movingStats.drawCalls, moving, still,
        mergedStats.drawCalls, merged, mergedMoving);
    RecordProperty("empty_ms", std::to_string(empty));
    RecordProperty("shadowed_ms", std::to_string(moving));
    RecordProperty("cached_ms", std::to_string(still));
    RecordProperty("merged_ms", std::to_string(merged));
    EXPECT_GT(movingStats.triangles, 55000u);
    // The blocks whose shadows can fall in view; those beyond the view's edge are left out of the map.
    EXPECT_GT(firstStats.shadowTriangles, 20000u);
    EXPECT_LT(firstStats.shadowTriangles, 60000u);
    // Once the others have stood still for a few frames, they are kept and only the moving block is redrawn.
    EXPECT_EQ(movingStats.shadowRedraws, 1u);
    EXPECT_LT(movingStats.shadowTriangles, 1000u);
    EXPECT_LT(mergedStats.drawCalls, 20u) << "static blocks merge per cell";
}

// A moving thing out of view, though inside the shadow map's cover, redraws the map only while its shadow can fall
// in view: a block leaves the map alone, a tall pole as far off throws its shadow in and redraws it.
TEST_F(RenderCost, AMovingCasterRedrawsTheShadowMapOnlyWhileItsShadowCanReachTheView)
{
    Crowd crowd(true);
    struct Case {
        const char* name;
        glm::vec3 size, at;
        unsigned redraws;
    };
    const Case cases[] = {
        {"a block below the view's lower edge", {1.2f, 1.2f, 1.2f}, {0, 0.6f, -27}, 0},
        {"a block beyond its side", {1.2f, 1.2f, 1.2f}, {14, 0.6f, -15}, 0},
        {"a pole beyond its side whose shadow falls in view", {1, 20, 1}, {14, 10, -22}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& o = Object::Create("Mover");
        auto& r = o.Add<MeshRenderer>();
        r.mesh = meshkit::BevelBox(c.size).Build("mover");
        r.SetMaterial(crowd.blocks[0]->SharedMaterial());
        float t = 0;
        TimeFrames(5, [&] { o.transform().SetPosition(c.at + glm::vec3(0, 0, t += 0.01f)); });
        EXPECT_EQ(Renderer::Stats().shadowRedraws, c.redraws);
        o.DestroyNow();
        TimeFrames(1, [] {});
    }
}

// A thing that stops or sets off among static ones redraws, of the shadow map, only what is not static: the town's
// own casters stay in the layer kept beneath, and are not drawn again while things come and go over it.
TEST_F(RenderCost, AThingThatStopsOrSetsOffLeavesTheStaticCastersUndrawn)
{
    Crowd crowd(true);
    MeshRenderer& mover = *crowd.blocks[0];
    mover.isStatic = false;
    crowd.blocks[1]->isStatic = false; // stands still throughout, with what is not static
    TimeFrames(int(ShadowMap::SettleFrames), [] {});
    uint32_t mostTriangles = 0;
    const auto watch = [&] { mostTriangles = std::max(mostTriangles, Renderer::Stats().shadowTriangles); };
    for (int round = 0; round < 2; ++round) {
        float t = 0;
        TimeFrames(6, [&] {
            watch();
            mover.transform().SetPosition({-9, 0.6f + (t += 0.01f), -19});
        });
        TimeFrames(int(ShadowMap::SettleFrames), watch); // it settles into the layer of those standing still
    }
    watch();
    EXPECT_EQ(Renderer::Stats().shadowRedraws, 0u) << "all still again: the map serves as it is";
    EXPECT_GT(mostTriangles, 0u);
    EXPECT_LT(mostTriangles, 1000u) << "only the two blocks that are not static";
}

// A caster parked far above the town for a moment, as a new car is before it is put on the road, leaves the map's
// frame as it was: the town is not drawn into it again, and its shadows keep their texels.
TEST_F(RenderCost, ACasterFarAboveTheTownLeavesTheShadowMapAlone)
{
    Crowd crowd(true);
    TimeFrames(1, [] {});
    Object& parked = Object::Create("Parked");
    parked.transform().SetPosition({0, 880, 0});
    auto& r = parked.Add<MeshRenderer>();
    r.mesh = meshkit::BevelBox({4, 1.4f, 1.8f}).Build("parked");
    r.SetMaterial(crowd.blocks[0]->SharedMaterial());
    uint32_t redraws = 0;
    TimeFrames(2, [&] { redraws += Renderer::Stats().shadowRedraws; });
    EXPECT_EQ(redraws, 0u);
}

// A static cell reaching past the view's edge draws little more than what of it is in view, and the picture is the
// one its blocks draw on their own.
TEST_F(RenderCost, AStaticCellAtTheViewsEdgeDrawsLittleMoreThanWhatIsInView)
{
    const auto draw = [](bool isStatic) {
        World::Reset();
        // From nearly straight above, the view's edge runs through the middle of the one cell of blocks.
        engine::testing::LookDownOnTheOriginFrom({0, 30, -3});
        auto material = Material::Create();
        auto block = meshkit::BevelBox({1.2f, 1.2f, 1.2f}, 0.2f, 4).Build("block");
        for (int x = 0; x < 8; ++x)
            for (int z = 0; z < 8; ++z)
                Crowd::Block(block, material, isStatic).transform().SetPosition({x * 2.0f + 1, 0.6f, z * 2.0f + 1});
        TimeFrames(1, [] {});
        return std::pair(Renderer::Stats().triangles - Renderer::Stats().shadowTriangles, Renderer::ReadPixels());
    };
    const auto [alone, alonePicture] = draw(false);
    const auto [merged, mergedPicture] = draw(true);
    EXPECT_LT(merged, alone * 3 / 2) << "drawn on their own, " << alone << " triangles are in view";
    ASSERT_EQ(mergedPicture.rgba.size(), alonePicture.rgba.size());
    EXPECT_LT(engine::testing::DifferingPixels(mergedPicture, alonePicture, 8), 50)
        << "pixels unlike those of the blocks on their own";
}

// The layers of the shadow map under what moves and under what stands still are mended only where something was
// drawn before: a thing that walks, stands still a while among others standing and walks on leaves no shadow
// behind, and the picture is the one of it standing where it ends.
TEST_F(RenderCost, AMovingCasterLeavesNoShadowWhereItWas)
{
    const auto draw = [](bool walk) {
        World::Reset();
        Crowd crowd(true);
        const auto pole = [&](glm::vec3 at) -> Object& {
            Object& o = Object::Create("Pole");
            o.transform().SetPosition(at);
            auto& r = o.Add<MeshRenderer>();
            r.mesh = meshkit::BevelBox({1, 6, 1}).Build("pole");
            r.SetMaterial(crowd.blocks[0]->SharedMaterial());
            return o;
        };
        pole({-1.5f, 3, -3}); // stands throughout, its shadow beside the walker's while it stands
        Object& walker = pole({-8, 3, -12});
        const glm::vec3 from{-8, 3, -12}, pause{-2, 3, -4}, to{8, 3, 8};
        if (walk) {
            for (int i = 0; i <= 4; ++i)
                TimeFrames(1, [&] { walker.transform().SetPosition(glm::mix(from, pause, float(i) / 4)); });
            TimeFrames(int(ShadowMap::SettleFrames) + 2, [] {});
            for (int i = 0; i <= 4; ++i)
                TimeFrames(1, [&] { walker.transform().SetPosition(glm::mix(pause, to, float(i) / 4)); });
        } else {
            walker.transform().SetPosition(to);
            TimeFrames(1, [] {});
        }
        return Renderer::ReadPixels();
    };
    const Image walked = draw(true), standing = draw(false);
    ASSERT_EQ(walked.rgba.size(), standing.rgba.size());
    EXPECT_LT(engine::testing::DifferingPixels(walked, standing, 8), 50) << "pixels shadowed where the walker has been";
}
