/*
 * Checks when StaticBatch keeps its merged groups and when it builds them again. Four static boxes
 * start with one mesh and one material, and after each change an Update must report the expected
 * number of batches and rebuilds. A second Update with nothing changed must report no rebuild, so
 * the count covers the latest Update alone.
 */
#include "GlContext.h"

#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/scene/Object.h"

#include <functional>

using namespace engine;

class StaticBatchGroups : public engine::testing::GlTest {};

// The groups stand while nothing static changes, and each change that decides a renderer's group or its place in a
// merged mesh rebuilds what it touches.
TEST_F(StaticBatchGroups, StandUntilSomethingThatDecidesThemChanges)
{
    auto material = Material::Create();
    auto box = meshkit::BevelBox({1, 1, 1}).Build("box");
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 4; ++i) {
        Object& o = Object::Create("Box");
        o.transform().SetPosition({float(i) * 2, 0.5f, 0});
        auto& r = o.Add<MeshRenderer>();
        r.mesh = box;
        r.SetMaterial(material);
        r.isStatic = true;
        boxes.push_back(&r);
    }
    StaticBatch batches;
    batches.Update();
    ASSERT_EQ(batches.Batches().size(), 1u);
    batches.Update();
    EXPECT_EQ(batches.Rebuilt(), 0) << "nothing changed";

    struct Case {
        const char* name;
        std::function<void()> change;
        size_t batches;
        int rebuilt; // a batch that only loses its one member goes without a rebuild
    };
    // The cases run in order on the same boxes, so each starts from what the one before it left.
    // The second splits {0, 1, 2, 3} into {0, 2, 3} and {1}: two batches, both built. Taking out
    // box 2 and then box 3 leaves four batches of one, so dropping box 3 removes a batch and
    // rebuilds none, and a new mesh for box 0 rebuilds just its own.
    const Case cases[] = {
        {"one moves within its cell",
         [&] {
             boxes[0]->transform().SetPosition({0, 1.5f, 0});
         },
         1, 1},
        {"one takes another material", [&] { boxes[1]->SetMaterial(Material::Create()); }, 2, 2},
        {"one moves to another layer", [&] { boxes[2]->object().SetLayer(3); }, 3, 2},
        {"one stops casting shadows", [&] { boxes[3]->castShadows = false; }, 4, 2},
        {"one is no longer static", [&] { boxes[3]->isStatic = false; }, 3, 0},
        {"one takes a new mesh",
         [&] {
             boxes[0]->mesh = meshkit::BevelBox({2, 1, 1}).Build("wide");
         },
         3, 1},
    };
    for (const Case& c : cases) {
        c.change();
        batches.Update();
        EXPECT_EQ(batches.Rebuilt(), c.rebuilt) << c.name;
        EXPECT_EQ(batches.Batches().size(), c.batches) << c.name;
        EXPECT_EQ(batches.Contains(boxes[3]), boxes[3]->isStatic) << c.name;
        batches.Update();
        EXPECT_EQ(batches.Rebuilt(), 0) << c.name << ", then nothing more";
    }
}
