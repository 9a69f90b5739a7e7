#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShadowMap.h"
#include "scene/WorldFixture.h"

#include <algorithm>

using namespace engine;

// What the sun's map must cover: the part of the view where things stand, not the air above the town.
class ShadowSpan : public engine::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Screen::Set(720, 1280, 1);
        Renderer::ResetViewport();
        Object& eye = Object::Create("Camera");
        eye.transform().SetPosition({0, 100, -84});
        eye.transform().LookAt({0, 0, 0});
        camera = &eye.Add<Camera>();
        camera->fieldOfView = 22.5f;
        camera->nearClip = 20;
        camera->farClip = 400;
        Object& sun = Object::Create("Sun");
        sun.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.8f, 0.4f)));
        light = &sun.Add<Light>();
        light->shadowDistance = 200;
    }
    void TearDown() override
    {
        Renderer::ResetViewport();
        WorldTest::TearDown();
    }

    static float Spread(const std::vector<glm::vec3>& points)
    {
        float most = 0;
        for (glm::vec3 a : points)
            for (glm::vec3 b : points)
                most = std::max(most, glm::distance(a, b));
        return most;
    }

    Camera* camera = nullptr;
    Light* light = nullptr;
};

TEST_F(ShadowSpan, CoversTheGroundInViewAndLittleElse)
{
    const std::vector<glm::vec3> span = ShadowMap::ViewedSpan(*camera, *light, {0, 10});
    const std::vector<glm::vec3> whole = ShadowMap::ViewedSpan(*camera, *light, {-1e9f, 1e9f});
    ASSERT_FALSE(span.empty());
    for (glm::vec3 p : span) {
        EXPECT_GE(p.y, -1e-3f);
        EXPECT_LE(p.y, 10 + 1e-3f);
    }
    // The four corners of the screen, on the ground, lie inside the span's box.
    glm::vec3 low(1e9f), high(-1e9f);
    for (glm::vec3 p : span) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    for (glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(720, 0), glm::vec2(0, 1280), glm::vec2(720, 1280)}) {
        const glm::vec3 near = camera->ScreenToWorldPoint({corner, camera->nearClip});
        const glm::vec3 far = camera->ScreenToWorldPoint({corner, camera->farClip});
        const glm::vec3 ground = glm::mix(near, far, near.y / (near.y - far.y));
        EXPECT_GE(ground.x, low.x - 1e-2f);
        EXPECT_LE(ground.x, high.x + 1e-2f);
        EXPECT_GE(ground.z, low.z - 1e-2f);
        EXPECT_LE(ground.z, high.z + 1e-2f);
    }
    // A camera looking down from afar sees far more air than ground.
    EXPECT_LT(Spread(span), 0.6f * Spread(whole));
}

TEST_F(ShadowSpan, FallsBackToTheWholeViewWhenNothingStandsInIt)
{
    // No caster at all (the heights are the empty range), or all of them far below the view.
    for (glm::vec2 heights : {glm::vec2(1e9f, -1e9f), glm::vec2(-500, -400)})
        EXPECT_EQ(ShadowMap::ViewedSpan(*camera, *light, heights).size(), 8u);
}
