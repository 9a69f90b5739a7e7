// The views the town is built for hold every ray of the map's camera, so that a face the town leaves out because
// it turns its back on all of them is never turned towards the camera, at any zoom.

#include "content/map/MapRig.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

using namespace engine;

namespace {

class MapRigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World::Reset();
        Screen::Set(720, 1280, 1);
        Renderer::ResetViewport();
    }
    void TearDown() override
    {
        Renderer::ResetViewport();
        World::Reset();
    }
};

// Directions spread evenly over the sphere.
std::vector<glm::vec3> Directions(int count)
{
    std::vector<glm::vec3> out;
    for (int i = 0; i < count; ++i) {
        const float y = 1 - 2 * (float(i) + 0.5f) / float(count), ring = std::sqrt(1 - y * y);
        const float a = glm::pi<float>() * (3 - std::sqrt(5.0f)) * float(i);
        out.push_back({ring * std::cos(a), y, ring * std::sin(a)});
    }
    return out;
}

} // namespace

TEST_F(MapRigTest, AFaceTurnedFromEveryTownViewIsTurnedFromTheCamera)
{
    Object& map = Object::Create("Map");
    Camera& camera = content::map::BuildMapRig(map);
    const std::vector<glm::vec3> views = content::map::TownViews();
    std::vector<glm::vec3> rays;
    for (float zoom : {content::map::MinZoom, content::map::DefaultZoom, content::map::MaxZoom}) {
        camera.fieldOfView = zoom;
        for (float x : {0.0f, 1.0f})
            for (float y : {0.0f, 1.0f})
                rays.push_back(camera.ViewportToWorldPoint({x, y, 1}) - camera.transform().Position());
    }
    int leftOut = 0, seen = 0;
    for (glm::vec3 n : Directions(20000)) {
        // As MeshBuilder::LeaveOutBackFaces decides.
        const bool away = std::all_of(views.begin(), views.end(),
                                      [&](glm::vec3 v) { return glm::dot(n, glm::normalize(v)) >= 1e-3f; });
        if (!away)
            continue;
        ++leftOut;
        for (glm::vec3 ray : rays)
            seen += glm::dot(n, ray) <= 0;
    }
    EXPECT_GT(leftOut, 1000); // the underside and the back of things, at least
    EXPECT_EQ(seen, 0);
}
