/*
 * Steps particle emitters by hand with fixed time slices and checks how many particles are alive,
 * when an emitter ends and where its particles lie. The fixture hands out a quiet one-shot
 * emitter, and a test turns on just the bursts, rate or shape it needs. Time moves through
 * Simulate, so the expected counts follow from adding up the slices.
 */
#include "engine/render/ParticleSystem.h"

#include "scene/WorldFixture.h"

#include <set>

using namespace engine;

class Particles : public engine::testing::WorldTest {
protected:
    ParticleSystem& Make()
    {
        // With no rate and no automatic start, particles come only from what a test asks for.
        auto& p = Object::Create("Fx").Add<ParticleSystem>();
        p.rate = 0;
        p.looping = false;
        p.duration = 1;
        p.lifetime = 0.5f;
        p.playOnStart = false;
        return p;
    }
};

TEST_F(Particles, BurstCountsStayWithinTheirInclusiveRange)
{
    std::set<size_t> seen;
    ParticleSystem& p = Make();
    p.bursts = {{0, 10, 13}};
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        // Without this, particles of the previous seed, 0.01 s old of their 0.5 s, would add to
        // the count.
        p.Clear();
        p.Seed(seed);
        p.Play();
        p.Simulate(0.01f);
        seen.insert(p.ParticleCount());
    }
    EXPECT_EQ(seen, (std::set<size_t>{10, 11, 12, 13}));
}

TEST_F(Particles, OneShotEndsWhenTheLastParticleDies)
{
    ParticleSystem& p = Make();
    p.duration = 0.5f;
    // Bursts die at 0.5 s and 0.8 s; the steps below stop at 0.1, 0.35, 0.75 and 1.25 s.
    p.bursts = {{0, 5, 5}, {0.3f, 5, 5}};
    p.Play();
    p.Simulate(0.1f);
    EXPECT_EQ(p.ParticleCount(), 5u);
    p.Simulate(0.25f);
    EXPECT_EQ(p.ParticleCount(), 10u) << "second burst at 0.3 s";
    p.Simulate(0.4f); // past the cycle: no longer playing, the late burst still in flight
    EXPECT_FALSE(p.IsPlaying());
    EXPECT_TRUE(p.IsAlive());
    p.Simulate(0.5f);
    EXPECT_FALSE(p.IsAlive());
}

TEST_F(Particles, RateGravityStopAndClear)
{
    ParticleSystem& p = Make();
    p.rate = 100;
    p.looping = true;
    p.lifetime = 10;
    p.shape = EmitShape::Point;
    p.startSpeed = 0;
    p.gravity = {0, -10, 0};
    p.Play();
    for (int i = 0; i < 10; ++i)
        p.Simulate(0.1f);
    // Ten steps of 0.1 s at 100 a second; the 10 s lifetime lets none die, and the tolerance
    // allows for a rounded fraction.
    EXPECT_NEAR(double(p.ParticleCount()), 100, 1);
    p.Stop();
    p.Simulate(0.1f);
    EXPECT_NEAR(double(p.ParticleCount()), 100, 1) << "stopped: no new ones, the old ones fly on";
    EXPECT_TRUE(p.IsAlive());
    p.Clear();
    EXPECT_FALSE(p.IsAlive());

    // Local simulation carries particles with the emitter; world simulation leaves them behind.
    for (bool world : {true, false}) {
        p.worldSpace = world;
        p.rate = 0;
        p.gravity = glm::vec3(0);
        p.Play();
        p.Emit(1);
        p.object().transform().SetPosition({5, 0, 0});
        p.DrawMesh();
        EXPECT_NEAR(p.WorldBounds().Center().x, world ? 0.0f : 5.0f, 1e-4f) << (world ? "world" : "local");
        // Back to the origin, or the second pass would emit at x = 5 and could not tell the two
        // modes apart.
        p.object().transform().SetPosition({0, 0, 0});
        p.Clear();
    }
}
