// The figures' coarser shadow shapes: every part that casts a shadow has one, far lighter than what is drawn, and
// it stands where the drawn part stands, so that the shadow on the ground keeps the figure's outline.

#include "content/people/Figures.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace content::people {
namespace {

using engine::Object;

// How far a shadow shape may stand off the drawn part's box, and how much of that box it must reach, on each axis.
constexpr float OutlineSlack = 0.02f;
constexpr float CoveredShare = 0.8f;
// The most of the drawn vertices the shadow shapes may take, over the whole figure.
constexpr float CastShare = 0.6f;

class FiguresTest : public ::testing::Test {
protected:
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(FiguresTest, EachPartCastsItsShadowFromALighterShapeOfItsOutline)
{
    struct Case {
        const char* name;
        Look look;
    };
    const Case cases[] = {
        {"short hair", {.hairStyle = Hair::Short}},
        {"long hair, skirt", {.girth = 1.3f, .hairStyle = Hair::Long, .skirt = true}},
        {"bun", {.hairStyle = Hair::Bun}},
        {"ponytail", {.girth = 0.8f, .hairStyle = Hair::Ponytail}},
        {"cap, overalls", {.hairStyle = Hair::Cap, .overalls = true}},
        {"bald", {.hairStyle = Hair::Bald}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& root = Object::Create("Root");
        BuildFigure(root, c.look, "Body");
        size_t drawn = 0, cast = 0;
        for (const engine::MeshRenderer* r : root.GetAllInChildren<engine::MeshRenderer>(true)) {
            SCOPED_TRACE(r->object().Name());
            ASSERT_TRUE(r->castShadows && r->shadowMesh);
            drawn += r->mesh->VertexCount();
            cast += r->shadowMesh->VertexCount();
            const engine::Bounds full = r->mesh->GetBounds(), shadow = r->shadowMesh->GetBounds();
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_GE(shadow.min[axis], full.min[axis] - OutlineSlack) << "axis " << axis;
                EXPECT_LE(shadow.max[axis], full.max[axis] + OutlineSlack) << "axis " << axis;
                EXPECT_GE(shadow.max[axis] - shadow.min[axis], CoveredShare * (full.max[axis] - full.min[axis]))
                    << "axis " << axis;
            }
        }
        EXPECT_LT(float(cast), CastShare * float(drawn));
        root.DestroyNow();
    }
}

} // namespace
} // namespace content::people
