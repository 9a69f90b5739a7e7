// On the picture: each kind of defect changes what the camera sees of the car, its repair gives back the clean car,
// and another car of the same model beside it never changes (paint, dents and materials are the car's own).

#include "CarFixture.h"

#include "car/GameCarBrokenBase.h"

#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"

#include <algorithm>

namespace {

using engine::Image;
using engine::Object;

constexpr int CarModel = 10101;

struct Defect {
    const char* what;
    OpeType code;
    int index;             // -1: as the game draws it
    float distance = 2.2f; // of the camera from the spot
};

const Defect Defects[] = {
    {"sticker", OpeType::Left_Decal1, -1},
    {"mud on a wheel", OpeType::Wheel_Decal2, 8},
    {"crack", OpeType::Glass_Crack1, -1},
    {"rust", OpeType::Back_Rust, -1},
    {"scratch", OpeType::Right_Scratch, -1},
    {"side dent", OpeType::Left_SheetMetal, 1},
    {"bumper dent", OpeType::Head_SheetMetal, -1},
    {"hood dent", OpeType::Cover_SheetMetal1, -1},
    {"dead headlight", OpeType::Head_LightNotWork, 0, 4.5f},
    {"tilted wheel", OpeType::Wheel_Tilt, 0},
    {"steered wheel with mud", OpeType::Wheel_Decal1, 2},
    {"puddle", OpeType::Ground_Water, -1},
    {"odd spoiler", OpeType::Back_Tail3, -1, 3.0f},
    {"odd hood scoop", OpeType::Cover_Part1, -1, 3.0f},
};

// Pixels that differ by more than a little in any channel.
int Differing(const Image& a, const Image& b)
{
    return engine::testing::DifferingPixels(a, b, 12);
}

class DefectPicturesTest : public CarFixture {
protected:
    void SetUp() override
    {
        CarFixture::SetUp();
        Object& eye = Object::Create("Camera");
        camera = &eye.Add<engine::Camera>();
        camera->fieldOfView = 30;
        Object& sun = Object::Create("Sun");
        sun.transform().SetForward(glm::normalize(glm::vec3(0.4f, -0.8f, 0.3f)));
        sun.Add<engine::Light>();
    }

    // Looks at a spot of the car from outside, along the spot's ray.
    void LookAt(glm::vec3 spot, glm::vec3 inward, float distance)
    {
        camera->transform().SetPosition(spot - glm::normalize(inward) * distance + glm::vec3(0, 0.4f, 0));
        camera->transform().LookAt(spot);
    }

    static Image Shot()
    {
        Frame();
        return engine::Renderer::ReadPixels();
    }

    // Keeps the pictures of a failed case beside the test, to look at.
    static void Keep(const char* what, const char* stage, const Image& image)
    {
        std::string name = engine::Format("defect-{0}-{1}.png", what, stage);
        std::replace(name.begin(), name.end(), ' ', '-');
        image.SavePng((OutputFolder() / name).string());
    }

    engine::Camera* camera = nullptr;
};

TEST_F(DefectPicturesTest, EachDefectShowsAndItsRepairGivesBackTheCleanCar)
{
    for (const Defect& d : Defects) {
        SCOPED_TRACE(d.what);
        auto clean = GameSideCarItem::Create(nullptr, Record(CarModel), false, 512, CarBuildKind::Inspection);
        auto record = Record(CarModel, {d.code});
        if (d.index >= 0)
            record->AllOpeList.front()->Index = d.index;
        auto broken = GameSideCarItem::Create(nullptr, record, false, 512, CarBuildKind::Inspection);
        ASSERT_TRUE(Built(clean) && Built(broken));
        ASSERT_EQ(broken->CarHandler->BrokenList.size(), 1u);
        GameCarBrokenBase& visual = *broken->CarHandler->BrokenList.front();
        Object* spot = visual.PaintHolder.Get();
        ASSERT_TRUE(spot);
        glm::vec3 at = spot->transform().Position() + spot->transform().Right() * 0.6f;
        glm::vec3 inward = spot->transform().Right();
        if (d.code == OpeType::Head_LightNotWork)
            at.x = 0; // both lamps in view: one lit, one dead
        if (d.code == OpeType::Ground_Water) {
            at = spot->transform().Position(); // seen from above
            inward = glm::normalize(glm::vec3(-0.3f, -1, 0.2f));
        }
        LookAt(at, inward, d.distance);

        // The clean car alone, then the broken one in its place.
        broken->object().SetActive(false);
        const Image before = Shot();
        broken->object().SetActive(true);
        clean->object().SetActive(false);
        const Image shown = Shot();
        if (Differing(before, shown) <= 80) {
            Keep(d.what, "before", before);
            Keep(d.what, "shown", shown);
        }
        EXPECT_GT(Differing(before, shown), 80) << "the defect does not show";

        // While the defect shows, the other car is as it was.
        broken->object().SetActive(false);
        clean->object().SetActive(true);
        EXPECT_LT(Differing(before, Shot()), 10) << "the other car changed";

        visual.SelfOpe->IsFinished = true;
        visual.ProcessFinish();
        clean->object().SetActive(false);
        broken->object().SetActive(true);
        const Image mended = Shot();
        if (Differing(before, mended) >= 40)
            Keep(d.what, "mended", mended);
        EXPECT_LT(Differing(before, mended), 40) << "the repair leaves a trace";
        clean->object().DestroyNow();
        broken->object().DestroyNow();
    }
}

} // namespace
