#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Frustum.h"
#include "engine/render/Renderer.h"
#include "scene/WorldFixture.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace engine;

class CameraSpaces : public engine::testing::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Screen::Set(720, 1280, 1);
        Renderer::ResetViewport();
    }
    void TearDown() override
    {
        Renderer::ResetViewport();
        WorldTest::TearDown();
    }

    Camera& Make(glm::vec3 at, glm::vec3 lookAt, bool orthographic)
    {
        Object& o = Object::Create("Camera");
        o.transform().SetPosition(at);
        o.transform().LookAt(lookAt);
        auto& c = o.Add<Camera>();
        c.orthographic = orthographic;
        c.orthographicSize = 5;
        c.fieldOfView = 60;
        return c;
    }
};

TEST_F(CameraSpaces, WorldToScreenMatchesKnownPoints)
{
    // An orthographic camera looking along +z from z = -10: half height 5, half width 5 * 720 / 1280.
    Camera& ortho = Make({0, 0, -10}, {0, 0, 0}, true);
    const float halfWidth = 5.0f * 720 / 1280;
    struct Case {
        glm::vec3 world;
        glm::vec3 screen; // pixels from the top left, distance ahead
    } cases[] = {
        {{0, 0, 0}, {360, 640, 10}},
        {{halfWidth, 5, 0}, {720, 0, 10}},    // top right corner: +x is right, +y is up
        {{-halfWidth, -5, 5}, {0, 1280, 15}}, // bottom left, further away
        {{halfWidth / 2, 0, -9}, {540, 640, 1}},
    };
    for (const auto& c : cases) {
        const glm::vec3 s = ortho.WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
        const glm::vec3 back = ortho.ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::distance(back, c.world), 0, 1e-3f);
    }
}

TEST_F(CameraSpaces, RoundTripsThroughScreenViewportAndRays)
{
    Camera& cam = Make({0, 17, -15}, {0, 0, 1.5f}, false);
    // A letterboxed area in a wider window, and a camera using the upper half of it.
    Screen::Set(1000, 1280, 1);
    Renderer::SetViewport(140, 0, 720, 1280);
    for (glm::vec4 rect : {glm::vec4(0, 0, 1, 1), glm::vec4(0, 0.5f, 1, 0.5f)}) {
        cam.rect = rect;
        for (glm::vec3 screen : {glm::vec3(500, 640, 5), glm::vec3(140, 0, 20), glm::vec3(859, 300, 12)}) {
            const glm::vec3 world = cam.ScreenToWorldPoint(screen);
            const glm::vec3 again = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(glm::distance(again, screen), 0, 1e-2f) << "rect " << rect.y;
            // The ray through the point passes through the world point, from in front of the camera.
            const Ray ray = cam.ScreenPointToRay(screen);
            const glm::vec3 toPoint = world - ray.origin;
            EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(toPoint))), 0, 1e-4f);
            EXPECT_GT(glm::dot(ray.direction, toPoint), 0);
        }
    }
    // The letterbox's centre looks straight down the middle of a full-rect camera.
    cam.rect = {0, 0, 1, 1};
    const Ray centre = cam.ScreenPointToRay({500, 640});
    EXPECT_NEAR(glm::dot(centre.direction, cam.transform().Forward()), 1, 1e-5f);
    const glm::vec3 v = cam.WorldToViewportPoint({0, 0, 1.5f});
    EXPECT_NEAR(v.x, 0.5f, 1e-4f);
    EXPECT_NEAR(v.y, 0.5f, 1e-4f);
}

TEST(Frustum, KeepsWhatTheCameraCanSee)
{
    // Looking along +z from the origin, 90 degrees, square.
    const glm::mat4 vp = glm::perspective(glm::radians(90.0f), 1.0f, 0.5f, 100.0f);
    const Frustum f(vp);
    struct Case {
        const char* name;
        Bounds box;
        bool seen;
    } cases[] = {
        {"ahead", Bounds::FromCenterSize({0, 0, 10}, glm::vec3(1)), true},
        {"behind", Bounds::FromCenterSize({0, 0, -10}, glm::vec3(1)), false},
        {"far left", Bounds::FromCenterSize({-30, 0, 10}, glm::vec3(1)), false},
        {"straddling the right edge", Bounds::FromCenterSize({10, 0, 10}, glm::vec3(2)), true},
        {"beyond the far plane", Bounds::FromCenterSize({0, 0, 150}, glm::vec3(1)), false},
        {"around the eye", Bounds::FromCenterSize({0, 0, 0}, glm::vec3(4)), true},
        {"empty", Bounds{}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(f.Intersects(c.box), c.seen) << c.name;
}
