// Every row of the item sheet, walked whole: its model template exists and carries the handler, a box can open, and
// the model, shut and opened, stays inside the new-prop stage's view from every side at the sheet's placement.
// Failures name the model.

#include "ShippedContent.h"

#include "progression/props/GamePropHandler.h"

#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"

#include "engine/anim/Animator.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using engine::Object;

// The stage as the new-prop popup sets it up.
const glm::vec3 CameraAt{0, 0.5f, -1}, CameraTilt{20, 0, 0};
constexpr float HalfView = 15; // degrees, either way, in a square picture
// Triangles a model may draw, so that the stage costs little beside the map behind it.
constexpr size_t TriangleBudget = 9000;

class PropModels : public ShippedContent {
protected:
    void SetUp() override
    {
        ShippedContent::SetUp();
        engine::World::Reset();
    }
    void TearDown() override
    {
        engine::World::Reset();
        ShippedContent::TearDown();
    }

    static void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 30) {
            engine::World::Step(1.0f / 30);
            engine::World::EndFrame();
        }
    }

    // The points of the model's meshes that the stage's camera, turned round it by `yaw`, does not see.
    static int OutOfView(Object& model, float yaw)
    {
        Object& mount = Object::Create("Mount");
        mount.transform().SetLocalEuler({0, yaw, 0});
        Object& eye = Object::Create("Eye", &mount);
        eye.transform().SetLocalPosition(CameraAt);
        eye.transform().SetLocalEuler(CameraTilt);
        const glm::mat4 view = glm::inverse(eye.transform().LocalToWorld());
        const float limit = std::tan(glm::radians(HalfView));
        int out = 0;
        for (auto* r : model.GetAllInChildren<engine::MeshRenderer>()) {
            if (!r->mesh)
                continue;
            const glm::mat4 m = view * r->transform().LocalToWorld();
            for (const glm::vec3& p : r->mesh->positions) {
                const glm::vec3 seen = glm::vec3(m * glm::vec4(p, 1));
                out += seen.z <= 0 || std::abs(seen.x / seen.z) > limit || std::abs(seen.y / seen.z) > limit;
            }
        }
        mount.DestroyNow();
        return out;
    }
};

TEST_F(PropModels, EveryItemHasAModelThatTheStageShowsWholeShutAndOpen)
{
    const auto& rows = GameData::Instance().AllPropConfigDic;
    ASSERT_EQ(rows.size(), 61u);
    for (const auto& [id, row] : rows) {
        SCOPED_TRACE(row->ModelName);
        Object* model = engine::Resources::Instantiate(row->GetModelPath());
        ASSERT_NE(model, nullptr);
        model->transform().SetLocalScale(glm::vec3(row->ScaleFactor));
        model->transform().SetLocalPosition({0, row->Height, 0});
        model->transform().SetLocalEuler({row->Angle, 0, 0});
        auto* handler = model->Get<GamePropHandler>();
        ASSERT_NE(handler, nullptr);
        handler->InitHandler(PropData::CreatePropData(id));
        EXPECT_EQ(handler->SelfConfig, row.get());

        size_t triangles = 0;
        for (auto* r : model->GetAllInChildren<engine::MeshRenderer>())
            triangles += r->mesh ? r->mesh->TriangleCount() : 0;
        EXPECT_GT(triangles, 100u);
        EXPECT_LE(triangles, TriangleBudget);

        const bool box = id <= PropData::LastBoxId;
        if (box) {
            const bool animated = id == 10002 || id == 10003;
            EXPECT_EQ(handler->SelfAnim && handler->SelfAnim->HasState(row->ModelName), animated);
            EXPECT_EQ(!handler->ChildAnimList.empty() && !handler->ChildRotateList.empty(), !animated);
        }
        for (int side = 0; side < 8; ++side)
            EXPECT_EQ(OutOfView(*model, float(side) * 45), 0) << "seen from " << side * 45 << " degrees, shut";
        if (box) {
            EXPECT_GT(handler->PlayOpenBoxAnim(), 0);
            Wait(3);
            for (int side = 0; side < 8; ++side)
                EXPECT_EQ(OutOfView(*model, float(side) * 45), 0) << "seen from " << side * 45 << " degrees, open";
        }
        model->DestroyNow();
    }
}

} // namespace
