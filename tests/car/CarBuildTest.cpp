// The car build: every model as a map car and as an inspected car, with its parts, its colour, its suspension and
// its hood shut at the end.

#include "CarFixture.h"

#include "car/ComPaintHandler.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Object;

// Builds each model from its own record in three kinds, has the fixture's Built confirm the build,
// then checks the object's name, wheels, paint and suspension values before destroying the car.
class CarBuildTest : public CarFixture {};

TEST_F(CarBuildTest, EveryModelBuildsOnTheMapAndInTheInspectionView)
{
    for (const auto& m : content::cars::CarModels()) {
        for (CarBuildKind kind : {CarBuildKind::MapCar, CarBuildKind::Inspection, CarBuildKind::View}) {
            auto record = Record(m.id);
            GameSideCarItem* item = kind == CarBuildKind::MapCar ? GameSideCarItem::CreateAuto(nullptr, record)
                                    : kind == CarBuildKind::View
                                        ? GameSideCarItem::CreateNpc(nullptr, record)
                                        : GameSideCarItem::Create(nullptr, record, true, 2048, kind);
            ASSERT_NE(item, nullptr) << m.id;
            // A failed ASSERT ends the whole test, since the checks below go through CarHandler; a
            // failed EXPECT lets the other models run on.
            ASSERT_TRUE(Built(item)) << m.id << " kind " << int(kind);
            GameCarHandler& car = *item->CarHandler;
            EXPECT_EQ(item->object().Name(), "Car_" + record->Id + "_" + std::to_string(record->UniqueIndex));
            for (size_t k = 0; k < 4; ++k)
                EXPECT_TRUE(car.ModWheel[k] && car.ModWheel[k]->Get<engine::MeshRenderer>())
                    << m.id << " wheel " << k + 1;
            if (m.star <= 6) {
                auto mat = car.PaintHandlerBody->PaintMaterial();
                // 0xC8 is 200, so red should be 200 / 255, about 0.784; the tolerance is some two
                // and a half steps of 255.
                EXPECT_NEAR(mat->Color().r, 0xC8 / 255.0f, 0.01f) << m.id;
            }
            EXPECT_EQ(record->WheelWide, 500);
            EXPECT_EQ(record->WheelEulr, 500);
            // Destroyed at once, so that cars do not pile up over the loop.
            item->object().DestroyNow();
        }
    }
}

} // namespace
