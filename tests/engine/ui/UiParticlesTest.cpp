#include "ui/UiFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/graphics/UiMesh.h"
#include "engine/ui/graphics/UiParticles.h"

namespace engine::testing {
namespace {

class UiParticlesTest : public UiTest {
protected:
    // Three sparks at once from the object's centre, straight up at 100 units a second, for half a second.
    ui::UiParticles& Sparks()
    {
        ui::Canvas& canvas = MakeCanvas();
        auto& sparks = Box(canvas.object(), "Sparks", {100, -40}, {50, 50}).object().Add<ui::UiParticles>();
        ParticleSystem& p = sparks.System();
        p.rate = 0;
        p.bursts = {{0, 3, 3}};
        p.looping = false;
        p.duration = 0.05f;
        p.lifetime = 0.5f;
        p.startSpeed = 100;
        p.startSize = 10;
        p.startColor = glm::vec4(1, 0.5f, 0, 1);
        p.gravity = glm::vec3(0);
        p.shape = EmitShape::Point;
        return sparks;
    }
    static ui::UiMesh Mesh(ui::UiParticles& sparks)
    {
        ui::UiMesh mesh;
        sparks.FillMesh(mesh, sparks.rect().GetRect());
        return mesh;
    }
};

// Each live particle is one quad of its radius around where the simulation has it, in the object's own units, in
// its colour; the system stays out of the scene; once the last one dies the drawing is asked for once more, empty.
TEST_F(UiParticlesTest, DrawsEachLiveParticleWhereTheSimulationHasItAndClearsWhenTheyDie)
{
    ui::UiParticles& sparks = Sparks();
    ParticleSystem& system = sparks.System();
    EXPECT_FALSE(system.drawnInScene);
    EXPECT_FALSE(system.worldSpace);
    Frame(0.1f);
    EXPECT_TRUE(Mesh(sparks).Empty());
    system.Play();
    Frame(0.1f); // born at the centre
    Frame(0.1f); // and moved 10 units up
    ASSERT_EQ(system.ParticleCount(), 3u);
    const ui::UiMesh mesh = Mesh(sparks);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.indices.size(), 18u);
    for (size_t quad = 0; quad < 3; ++quad) {
        glm::vec2 low(1e9f), high(-1e9f);
        for (size_t v = quad * 4; v < quad * 4 + 4; ++v) {
            low = glm::min(low, glm::vec2(mesh.vertices[v].position));
            high = glm::max(high, glm::vec2(mesh.vertices[v].position));
            EXPECT_EQ(mesh.vertices[v].color, glm::u8vec4(255, 128, 0, 255));
        }
        EXPECT_NEAR(low.x, -10, 1e-3f);
        EXPECT_NEAR(high.x, 10, 1e-3f);
        EXPECT_NEAR(low.y, 0, 1e-3f);
        EXPECT_NEAR(high.y, 20, 1e-3f);
    }

    Frames(5, 0.1f);
    ASSERT_EQ(system.ParticleCount(), 0u);
    const unsigned cleared = sparks.Version();
    EXPECT_TRUE(Mesh(sparks).Empty());
    Frame(0.1f);
    EXPECT_EQ(sparks.Version(), cleared);
}

} // namespace
} // namespace engine::testing
