// Every car model, walked whole: its table row, its meshes (budgets, size, dents, paint layout) and its templates
// (the children the car's behaviour looks up). Failures name the model.

#include "content/cars/CarModels.h"
#include "content/cars/CarMeshes.h"
#include "content/cars/CarPaintLayout.h"
#include "content/cars/CarTemplates.h"
#include "content/cars/Cars.h"

#include "engine/core/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <set>

namespace content::cars {
namespace {

using engine::Mesh;
using engine::Object;

// Walks the car model table and holds the meshes and templates made from it to what the car code
// relies on. The tests take a CarModel, ask FullMeshes or MapMeshes for its geometry or
// instantiate its templates by path, and compare bounds, triangle counts, dents, texture layout
// and child names. The fixture registers the content once for the suite and resets the world
// around each test, so objects do not carry over. Most expectations go on to the next model after
// a failure; the asserts stand where later lines would read through a null or a missing shape.
std::string Name(const CarModel& m)
{
    return engine::Format("{0} {1} {2}", m.id, m.maker, m.name);
}

// Builds the slash path that Find follows from a parent to a nested child, such as "a/b" for a and
// b.
std::string Below(std::string_view a, std::string_view b)
{
    return engine::Format("{0}/{1}", a, b);
}

// Gives twice the triangle's area, positive when a, b, c turn counterclockwise with y up: (0,0),
// (1,0), (0,1) gives 1. The factor of two cancels where two results are divided, and the sign is
// what tells mirrored triangles apart.
float SignedArea(glm::vec2 a, glm::vec2 b, glm::vec2 c)
{
    const glm::vec2 e = b - a, f = c - a;
    return e.x * f.y - e.y * f.x;
}

class CarModelsTest : public ::testing::Test {
protected:
    // Registration must come before any template is instantiated, and once is enough for the whole
    // suite.
    static void SetUpTestSuite() { Register(); }
    void SetUp() override { engine::World::Reset(); }
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(CarModelsTest, TheTableHoldsEveryModelOnceWithItsStarAndEngine)
{
    // Adding or removing a model means changing this list too, since the ids are compared as whole
    // sets, and a rear-engined one must also be entered in the set below.
    const std::set<int> wanted{10101, 10102, 10104, 10107, 10110, 10111, 10202, 10207, 10210, 10211, 10212, 10213,
                               10310, 10311, 10312, 10313, 10401, 10402, 10405, 10407, 10501, 10502, 10504, 10506,
                               10508, 10601, 10603, 10604, 10605, 10606, 10607, 10608, 10701, 10702, 10703, 10704};
    const std::set<int> rear{10601, 10604, 10605, 10607, 10702, 10703};
    std::set<int> ids;
    std::set<std::string> names;
    for (const CarModel& m : CarModels()) {
        EXPECT_TRUE(ids.insert(m.id).second) << m.id << " twice";
        EXPECT_TRUE(names.insert(std::string(m.maker) + " " + std::string(m.name)).second) << Name(m);
        // The star is the hundreds digit of the id: 10310 / 100 = 103, and 103 % 10 = 3.
        EXPECT_EQ(m.star, m.id / 100 % 10) << Name(m);
        EXPECT_EQ(m.rearEngine, rear.count(m.id) == 1) << Name(m);
    }
    EXPECT_EQ(ids, wanted);
    for (int tutorial : {10101, 10202}) {
        // Asserted because the next line reads through the pointer, which is null for an id not in
        // the table.
        ASSERT_TRUE(FindCarModel(tutorial));
        EXPECT_TRUE(FindCarModel(tutorial)->HasEngineBay()) << tutorial << " opens on an engine";
    }
    EXPECT_FALSE(FindCarModel(10101)->rearEngine);
    EXPECT_EQ(FindCarModel(12345), nullptr);
}

TEST_F(CarModelsTest, MeshesKeepTheirBudgetsAndSize)
{
    for (const CarModel& m : CarModels()) {
        const FullCarMeshes& full = FullMeshes(m);
        const MapCarMeshes& map = MapMeshes(m);
        // Counts what one inspected car draws: the wheel and brake meshes exist once per model but
        // appear four times, so a triangle added to either costs four.
        const size_t inspected = full.body->TriangleCount() + full.trim->TriangleCount() + full.hood->TriangleCount() +
                                 full.windows->TriangleCount() + full.bumper->TriangleCount() +
                                 4 * (full.wheel->TriangleCount() + full.brake->TriangleCount());
        EXPECT_GT(inspected, 15000u) << Name(m);
        EXPECT_LT(inspected, 26000u) << Name(m);
        const size_t onMap = map.body->TriangleCount() + map.trim->TriangleCount() + map.windows->TriangleCount() +
                             4 * map.wheel->TriangleCount();
        EXPECT_LE(onMap, 2500u) << Name(m);
        // The shape that casts the map body's shadow holds the body and its glass, in far fewer triangles.
        EXPECT_LT(map.shadow->TriangleCount() * 2, map.body->TriangleCount() + map.windows->TriangleCount()) << Name(m);
        // The outline joins body and glass, because the body alone stops short of the roof that
        // the shadow shape must cover. Each of the six sides is then compared separately, so a
        // shadow of the right size in the wrong place still fails.
        engine::Bounds outline = map.body->GetBounds();
        outline.Encapsulate(map.windows->GetBounds());
        const engine::Bounds shadow = map.shadow->GetBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(shadow.min[axis], outline.min[axis], 0.05f) << Name(m) << " axis " << axis;
            EXPECT_NEAR(shadow.max[axis], outline.max[axis], 0.05f) << Name(m) << " axis " << axis;
        }

        const engine::Bounds body = full.body->GetBounds();
        const glm::vec3 size = body.max - body.min;
        // Length runs along z and must lie between 3.9 and 5.1.
        EXPECT_NEAR(size.z, 4.5f, 0.6f) << Name(m);
        EXPECT_LT(size.x, 2.2f) << Name(m);
        // The two ends must cancel out: -2.25 and 2.25 sum to 0, while a body shifted forward by
        // 0.1 sums to 0.2 and fails.
        EXPECT_NEAR(body.min.z + body.max.z, 0, 0.05f) << Name(m) << " is centred on its length";
        const engine::Bounds wheel = full.wheel->GetBounds();
        EXPECT_NEAR(wheel.max.y - wheel.min.y, 0.75f, 0.15f) << Name(m);
        // The wheel must reach at least about as far towards +x as towards -x: with min.x at
        // -0.10, max.x has to exceed 0.09.
        EXPECT_GT(wheel.max.x, -wheel.min.x - 0.01f) << Name(m) << ": the rim's face is on +x";
    }
}

TEST_F(CarModelsTest, EveryPaintedPieceHasItsDents)
{
    // A dent counts only if it has one delta per vertex and moves at least one vertex by more than
    // 0.02, so a shape that is present but flat is caught. An index past the last shape throws
    // from at().
    const auto moves = [](const Mesh& mesh, size_t shape) {
        const auto& d = mesh.blendShapes.at(shape).positionDeltas;
        return d.size() == mesh.VertexCount() &&
               std::any_of(d.begin(), d.end(), [](glm::vec3 v) { return glm::length(v) > 0.02f; });
    };
    for (const CarModel& m : CarModels()) {
        const FullCarMeshes& full = FullMeshes(m);
        ASSERT_EQ(full.body->blendShapes.size(), std::size(BodyDents)) << Name(m);
        for (size_t k = 0; k < std::size(BodyDents); ++k) {
            // Position in the mesh must equal position in BodyDents, because the direction checks
            // below pick shapes 0, 2 and 4 by number.
            EXPECT_EQ(full.body->BlendShapeIndex(BodyDents[k]), int(k)) << Name(m);
            EXPECT_TRUE(moves(*full.body, k)) << Name(m) << " " << BodyDents[k];
        }
        // Left dents push right, right dents push left, the back dent pushes forward.
        const auto push = [&](size_t k) {
            // Summing the deltas gives the net direction of the dent; single vertices may move
            // otherwise without failing the check.
            glm::vec3 sum(0);
            for (glm::vec3 d : full.body->blendShapes[k].positionDeltas)
                sum += d;
            return sum;
        };
        EXPECT_GT(push(0).x, 0) << Name(m);
        EXPECT_GT(push(2).z, 0) << Name(m);
        EXPECT_LT(push(4).x, 0) << Name(m);
        // These pieces, the map car's body among them, carry PanelDent as shape 0. That is
        // asserted first, as the next check reads shape 0.
        for (const Mesh* piece : {full.hood.get(), full.bumper.get(), full.wheel.get(), MapMeshes(m).body.get()}) {
            ASSERT_EQ(piece->BlendShapeIndex(PanelDent), 0) << Name(m) << " " << piece->name;
            EXPECT_TRUE(moves(*piece, 0)) << Name(m) << " " << piece->name;
        }
    }
}

// The body's paint: every triangle lies inside one face's rectangle, the rectangles do not meet, no triangle is
// laid out mirrored, and no two triangles share texels (checked on a grid of texel centres).
TEST_F(CarModelsTest, BodyPaintIsLaidOutWithoutOverlapOrMirroring)
{
    for (size_t a = 0; a < BodyPaintRects.size(); ++a)
        for (size_t b = a + 1; b < BodyPaintRects.size(); ++b) {
            const PaintRect &p = BodyPaintRects[a], &q = BodyPaintRects[b];
            // Two rectangles are apart when one ends before the other begins on at least one axis;
            // touching edges are allowed.
            EXPECT_TRUE(p.max.x <= q.min.x || q.max.x <= p.min.x || p.max.y <= q.min.y || q.max.y <= p.min.y);
        }
    constexpr int Texels = 384;
    for (const CarModel& m : CarModels())
        for (const Mesh* mesh : {FullMeshes(m).body.get(), MapMeshes(m).body.get()}) {
            // A new grid for each mesh, since the full and the map body are painted separately and
            // may use the same texels.
            std::vector<uint8_t> covered(Texels * Texels, 0);
            int overlaps = 0, mirrored = 0, straddling = 0, counted = 0;
            for (size_t t = 0; t + 2 < mesh->indices.size(); t += 3) {
                const glm::vec2 a = mesh->uv0[mesh->indices[t]], b = mesh->uv0[mesh->indices[t + 1]],
                                c = mesh->uv0[mesh->indices[t + 2]];
                const auto inside = [&](const PaintRect& r) { return r.Contains(a) && r.Contains(b) && r.Contains(c); };
                // Rectangles are convex, so one that holds all three corners holds the whole
                // triangle. This is counted before thin triangles are skipped, so their corners
                // are checked as well.
                straddling += std::none_of(BodyPaintRects.begin(), BodyPaintRects.end(), inside);
                const float area = SignedArea(a, b, c);
                // Skipping these also keeps the divisions by area below away from zero.
                if (std::abs(area) < 1e-8f) // two points on one spot
                    continue;
                ++counted;
                mirrored += area > 0;
                // Only the texels in the triangle's bounding box are visited. A coordinate of 1
                // would give column 384, so the upper end is clamped to 383.
                const glm::ivec2 lo = glm::max(glm::ivec2(glm::min(a, glm::min(b, c)) * float(Texels)), glm::ivec2(0));
                const glm::ivec2 hi =
                    glm::min(glm::ivec2(glm::max(a, glm::max(b, c)) * float(Texels)), glm::ivec2(Texels - 1));
                for (int y = lo.y; y <= hi.y; ++y)
                    for (int x = lo.x; x <= hi.x; ++x) {
                        const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(Texels);
                        // These are the weights of corners a and b, and the third is what remains
                        // up to 1. Dividing by the signed area makes them positive inside for
                        // either winding.
                        const float w0 = SignedArea(b, c, p) / area, w1 = SignedArea(c, a, p) / area;
                        // The small margin leaves out centres lying on an edge, so neighbours that
                        // share an edge do not count as overlapping. The counter rises only for
                        // centres inside, and the first triangle to cover a texel finds 0 and is
                        // no overlap.
                        if (w0 > 1e-3f && w1 > 1e-3f && 1 - w0 - w1 > 1e-3f && covered[size_t(y * Texels + x)]++ > 0)
                            ++overlaps;
                    }
            }
            EXPECT_EQ(straddling, 0) << Name(m) << " " << mesh->name;
            // Outward-wound triangles all turn the same way in the texture.
            EXPECT_EQ(mirrored, 0) << Name(m) << " " << mesh->name << " of " << counted;
            EXPECT_EQ(overlaps, 0) << Name(m) << " " << mesh->name;
        }
}

TEST_F(CarModelsTest, OtherPiecesPaintInsideTheirTexture)
{
    for (const CarModel& m : CarModels()) {
        const FullCarMeshes& full = FullMeshes(m);
        // Coordinates outside 0 to 1 would fall off the piece's own texture.
        for (const Mesh* mesh : {full.hood.get(), full.bumper.get(), full.windows.get(), full.wheel.get()})
            for (glm::vec2 uv : mesh->uv0)
                ASSERT_TRUE(uv.x >= 0 && uv.y >= 0 && uv.x <= 1 && uv.y <= 1) << Name(m) << " " << mesh->name;
        EXPECT_GT(full.windows->TriangleCount(), 20u) << Name(m) << " has glass";
    }
}

TEST_F(CarModelsTest, TemplatesHoldThePiecesTheCarLooksUp)
{
    for (const CarModel& m : CarModels()) {
        Object* car = engine::Resources::Instantiate(CarTemplatePath(m.id));
        ASSERT_TRUE(car) << Name(m);
        Object* model = car->Find(names::Model);
        ASSERT_TRUE(model) << Name(m);
        Object* tap = model->Find(names::TapCollider);
        ASSERT_TRUE(tap && tap->Get<engine::BoxCollider>()) << Name(m);
        EXPECT_NE(tap->Layer(), 0) << Name(m) << ": paint rays search the default layer";
        EXPECT_NEAR(tap->Get<engine::BoxCollider>()->Size().z, 4.5f, 0.7f) << Name(m);
        for (const char* piece : {names::ModBody, names::ModTrim, names::ModHood, names::ModWindow, names::ModBumper}) {
            Object* o = model->Find(Below(names::Body, piece));
            ASSERT_TRUE(o && o->Get<engine::MeshRenderer>()) << Name(m) << " " << piece;
            // A single material per piece: a second one would mean that the mesh had been split
            // into parts.
            EXPECT_EQ(o->Get<engine::MeshRenderer>()->materials.size(), 1u) << Name(m) << " " << piece;
        }
        Object* lights = model->Find(Below(names::Body, names::LightRoot));
        ASSERT_TRUE(lights) << Name(m);
        EXPECT_EQ(lights->Find(names::FrontLights)->ChildCount(), 2u);
        EXPECT_EQ(lights->Find(names::BackLights)->ChildCount(), 2u);
        // The bay is its own template, fitted under the body when the hood is to open on it.
        EXPECT_EQ(engine::Resources::HasTemplate(EngineTemplatePath(m.id)), m.HasEngineBay()) << Name(m);
        // The bay is instantiated only for models that have one; for the others the pointer stays
        // null and the block is skipped.
        if (Object* bay = m.HasEngineBay() ? engine::Resources::Instantiate(EngineTemplatePath(m.id)) : nullptr) {
            EXPECT_TRUE(bay->Find(Below(names::Compartment, names::EngineCreateRoot))) << Name(m);
            for (const char* point : {"GlassWaterPos", "AntiFreezePos", "Clip_001", "Clip_002"})
                EXPECT_TRUE(bay->Find(Below(names::OperateRoot, point))) << Name(m) << " " << point;
            bay->DestroyNow();
        }
        car->DestroyNow();
    }
}

// Wheel places 1..4 are front right, rear right, front left, rear left; each right axis points away from the car,
// and the fitted mesh is the first child of the first child of the hub.
TEST_F(CarModelsTest, WheelsStandAtFourPlacesFacingOutward)
{
    // The inspected and the map template are held to the same wheel layout, so code that finds
    // wheels by place works on both.
    for (const CarModel& m : CarModels())
        for (const std::string& path : {CarTemplatePath(m.id), MapCarTemplatePath(m.id)}) {
            Object* car = engine::Resources::Instantiate(path);
            ASSERT_TRUE(car) << path;
            Object* wheels = car->Find(Below(names::Model, names::Wheels));
            ASSERT_TRUE(wheels && wheels->ChildCount() == 4) << path;
            for (int place = 1; place <= 4; ++place) {
                Object& at = wheels->Child(size_t(place - 1));
                // Child order and name must agree: child 0 bears number 1, and so on up to child 3
                // with number 4.
                EXPECT_EQ(at.Name(), engine::Format("{0}{1}", names::WheelPlace, place)) << path;
                const glm::vec3 p = at.transform().LocalPosition();
                // Places 1 and 2 lie at positive x and odd places at positive z, so place 3 has x
                // not above 0 and z above 0: the front left.
                EXPECT_EQ(p.x > 0, place <= 2) << path << " wheel " << place;
                EXPECT_EQ(p.z > 0, place % 2 == 1) << path << " wheel " << place;
                // The sign of x turns the expected axis to the wheel's own side; 0.99 allows a
                // tilt of about 8 degrees.
                EXPECT_GT(glm::dot(at.transform().Right(), glm::vec3(glm::sign(p.x), 0, 0)), 0.99f) << path;
                // Depth is fixed here: the hub lies two levels below the place and the mesh two
                // levels below the hub. A further level in either chain breaks the lookup.
                Object& hub = at.Child(0).Child(0);
                EXPECT_TRUE(hub.Child(0).Child(0).Get<engine::MeshRenderer>()) << path;
                EXPECT_GE(hub.ChildCount(), 2u) << path;
            }
            Object* roles = car->Find(Below(names::Model, names::RolePoints));
            ASSERT_TRUE(roles) << path;
            for (const char* role : names::Roles)
                EXPECT_TRUE(roles->Find(role)) << path << " " << role;
            car->DestroyNow();
        }
}

TEST_F(CarModelsTest, TheHoodOpensUpwardOnItsHinge)
{
    for (const CarModel& m : CarModels()) {
        const FullCarMeshes& full = FullMeshes(m);
        const engine::Bounds b = full.hood->GetBounds();
        // The far edge, away from the hinge, rises when opened as the car will open it.
        const glm::vec3 far(0, 0, full.hoodAtRear ? b.min.z : b.max.z);
        // The signs differ because the hoods extend in opposite directions from their hinges. An
        // edge 1 unit out rises by about sin 65 = 0.91 at -65 degrees.
        const float angle = full.hoodAtRear ? 70.0f : -65.0f;
        const glm::vec3 opened = engine::math::FromEuler({angle, 0, 0}) * far;
        EXPECT_GT(opened.y, 0.3f) << Name(m);
        // One end must lie at z = 0, or the hood would swing about a point away from its edge.
        EXPECT_LT(std::min(std::abs(b.min.z), std::abs(b.max.z)), 0.01f) << Name(m) << ": pivot on an edge";
    }
}

TEST_F(CarModelsTest, MapCarsShareTheirMeshesAndAreCheapAfterTheFirst)
{
    const CarModel& m = *FindCarModel(10207);
    // Done ahead of the timing, so that the loop measures instantiation and not mesh building.
    MapMeshes(m); // the first build, paid once per model
    Object* first = engine::Resources::Instantiate(MapCarTemplatePath(m.id));
    double best = 1e9;
    for (int k = 0; k < 5; ++k) {
        const auto start = std::chrono::steady_clock::now();
        Object* again = engine::Resources::Instantiate(MapCarTemplatePath(m.id));
        // The fastest of five runs is kept, so a pause elsewhere on the machine does not fail the
        // test.
        best =
            std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Pointer equality: further cars must refer to the very same mesh, not to an equal copy.
        EXPECT_EQ(again->FindDeep(names::ModBody)->Get<engine::MeshRenderer>()->mesh,
                  first->FindDeep(names::ModBody)->Get<engine::MeshRenderer>()->mesh);
        again->DestroyNow();
    }
    EXPECT_LT(best, 4.0) << "a further map car of a model must not stall a frame";
    // Each car paints its own copy, so the material is not shared between cars.
    Object* second = engine::Resources::Instantiate(MapCarTemplatePath(m.id));
    EXPECT_NE(second->FindDeep(names::ModBody)->Get<engine::MeshRenderer>()->SharedMaterial(),
              first->FindDeep(names::ModBody)->Get<engine::MeshRenderer>()->SharedMaterial());
}

TEST_F(CarModelsTest, AMapCarItsSpotsAndItsOpenedBayLeaveTheInspectedCarUnbuilt)
{
    // The inspected car's meshes run to megabytes a model: were the map to build them, they would pile up model by
    // model over a long session. A model with a bay and one without.
    std::vector<const CarModel*> models;
    // Takes the first model with a bay and then the first without; the break leaves only the inner
    // loop.
    for (bool bay : {true, false})
        for (const CarModel& m : CarModels())
            if (m.HasEngineBay() == bay) {
                models.push_back(&m);
                break;
            }
    ASSERT_EQ(models.size(), 2u);
    for (const CarModel* m : models) {
        // These are the map car and its two spot templates; the bay joins them below for the model
        // that has one.
        std::vector<std::string> paths = {MapCarTemplatePath(m->id), engine::Format("_Car/Car_{0}_AnchorPaint", m->id),
                                          engine::Format("_Car/Car_{0}_AnchorBanJin", m->id)};
        if (m->HasEngineBay())
            paths.push_back(EngineTemplatePath(m->id));
        for (const std::string& path : paths) {
            Object* made = engine::Resources::Instantiate(path);
            ASSERT_NE(made, nullptr) << path;
            if (path == EngineTemplatePath(m->id)) {
                EXPECT_NE(made->FindDeep("GlassWaterCover"), nullptr) << Name(*m);
            }
            made->DestroyNow();
        }
        // Null shows that none of the templates made above caused the full meshes to be built.
        EXPECT_EQ(BuiltFullMeshes(*m), nullptr) << Name(*m);
    }
}

} // namespace
} // namespace content::cars
