// The car's rules where they are easy to get wrong: the map car's hub, the map car's wheel dent, the hood's angles,
// the foam and water film, repeated ends of a step, and what a built car costs (triangles, milliseconds a frame).

#include "CarFixture.h"

#include "car/CarRustCreater.h"
#include "car/ComPaintHandler.h"
#include "car/GameCarBrokenBase.h"

#include "data/car/CarProblemConfig.h"
#include "data/rental/CarRentalData.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Paintable.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

#include <chrono>
#include <ctime>
#include <regex>

namespace {

using engine::Object;

// Each test builds cars from a Record through GameSideCarItem, waits for Built, then drives the
// car's handler or one of its problems directly and reads the result back from part ids, blend
// shape weights, overlay alpha or paint pixels. The wait matters because a car's problems appear
// over several frames, so BrokenList and the piece references are read only afterwards. CreateAuto
// makes the map car and Create with CarBuildKind::Inspection the detailed one, and several tests
// run the same record through both to pin down where they differ. Rows a test adds to GameData
// last only for that test, since the fixture resets the tables around it.
class CarRulesTest : public CarFixture {
protected:
    // Ties a problem code to the work step that handles it. The fixture fills car and part rows
    // but no problem rows, so a test that ends a step by its InfoType has to add the rows for its
    // codes first.
    static void ProblemRow(OpeType code, InfoType kind)
    {
        auto row = std::make_shared<CarProblemConfig>();
        row->HandlerType = kind;
        GameData::Instance().AllCarProblemConfigDic[OpeTypeName(code)] = row;
    }

    // Dereferences both the object and its renderer unchecked, so pass only a piece that exists
    // and carries a MeshRenderer.
    static engine::MeshRenderer& Renderer(const engine::Ref<Object>& o) { return *o->Get<engine::MeshRenderer>(); }
};

TEST_F(CarRulesTest, AMapCarTakesTheMapHubOfItsHubsOrderWithoutChangingTheSharedPart)
{
    // The orders sit on both sides of each band's edge: 14 is the last to give 60054, 15 and 29
    // are the two ends of 60055, and 30 is the first to give 60056.
    const std::pair<int, const char*> bands[] = {{14, "60054"}, {15, "60055"}, {29, "60055"}, {30, "60056"}};
    for (auto [order, hub] : bands) {
        // An ace car's parts are the part table's own objects.
        auto shared = Part(PartType::WheelHub, "60004", order);
        // The table and the record hold the same pointer, so writing the map hub's id into the
        // part in place would show up in the table. The build has to put another part into the
        // record's slot instead.
        GameData::Instance().PartDataAllDic["60004"] = shared;
        auto record = Record(10202);
        record->CurPartDic["6"] = shared;
        auto* car = GameSideCarItem::CreateAuto(nullptr, record);
        ASSERT_TRUE(Built(car));
        EXPECT_EQ(record->CurPartDic["6"]->Id, hub) << order;
        EXPECT_EQ(shared->Id, "60004") << "the part table's hub was rewritten";
        EXPECT_EQ(car->CarHandler->WheelTrans[0]->Name(), std::string("Refit_") + hub);
        car->object().DestroyNow();
    }
}

// A map car shows a wheel dent on its body, through blend shape 0, while an inspected car dents
// the wheel itself. The repair must clear the same shape that the build set, so both kinds go from
// 100 back to 0.
TEST_F(CarRulesTest, AWheelDentOnAMapCarDentsTheBodyAndItsRepairMendsTheBody)
{
    auto record = Record(10101, {OpeType::Wheel_SheetMetal1});
    auto* car = GameSideCarItem::CreateAuto(nullptr, record);
    ASSERT_TRUE(Built(car));
    engine::MeshRenderer& body = Renderer(car->CarHandler->ModBody);
    EXPECT_EQ(body.BlendShapeWeight(0), 100);
    car->CarHandler->BrokenList.front()->ProcessFinish();
    EXPECT_EQ(body.BlendShapeWeight(0), 0);
    // Inspected, the wheel itself is dented and mended.
    auto inspected = GameSideCarItem::Create(nullptr, Record(10101, {OpeType::Wheel_SheetMetal1}), true, 256,
                                             CarBuildKind::Inspection);
    ASSERT_TRUE(Built(inspected));
    GameCarHandler& h = *inspected->CarHandler;
    // The problem's place is drawn at random, and its remainder by four picks the wheel: an Index
    // of 6 means ModWheel[2]. Reading it from SelfOpe keeps the test independent of the draw.
    engine::MeshRenderer& wheel = Renderer(h.ModWheel[size_t(h.BrokenList.front()->SelfOpe->Index % 4)]);
    EXPECT_EQ(wheel.BlendShapeWeight(0), 100);
    h.BrokenList.front()->ProcessFinish();
    EXPECT_EQ(wheel.BlendShapeWeight(0), 0);
}

TEST_F(CarRulesTest, AnOddWheelIsFittedForInspectionOnlyAndItsRepairFitsTheCarsOwnAgain)
{
    for (bool map : {false, true}) {
        auto record = Record(10310, {OpeType::Wheel_Replace});
        // Set by hand so that the wheel is known: 10 % 4 = 2, which is WheelTrans[2] below. It
        // must be set before the car is built, because the build reads it.
        record->AllOpeList.front()->Index = 10; // wheel 3
        auto* car = map ? GameSideCarItem::CreateAuto(nullptr, record)
                        : GameSideCarItem::Create(nullptr, record, true, 256, CarBuildKind::Inspection);
        ASSERT_TRUE(Built(car));
        GameCarHandler& h = *car->CarHandler;
        // The record's hub is 60003 with order 3, which falls in the lowest map band, so a map car
        // wears 60054 on both wheels checked and the problem changes nothing there. On the
        // inspected car only the wheel with the problem gets the odd hub 60000.
        EXPECT_EQ(h.WheelTrans[2]->Name(), map ? "Refit_60054" : "Refit_60000");
        EXPECT_EQ(h.WheelTrans[0]->Name(), map ? "Refit_60054" : "Refit_60003");
        h.BrokenList.front()->ProcessFinish();
        EXPECT_EQ(h.WheelTrans[2]->Name(), map ? "Refit_60054" : "Refit_60003");
        EXPECT_TRUE(h.PaintHandlerWheel[2]) << "the refitted wheel takes paint again";
    }
}

TEST_F(CarRulesTest, AnAceCarWearsItsSkinAndItsColourStaysOnIt)
{
    auto rental = std::make_shared<CarRentalData>();
    rental->CarId = "10402";
    rental->TypeId = 1;
    rental->FileName = rental->Material = "Trump_10402_1";
    rental->Ebv = "Reflection Probe";
    // The row is found by car id and type together, so TypeId 1 here has to agree with the
    // TrumpIndex of 1 given to the record below.
    GameData::Instance().AllCarRentalDataDic[GameData::Instance().GetCarRentalId("10402", 1)] = rental;
    auto ace = Record(10402);
    ace->TrumpIndex = 1;
    auto* aceCar = GameSideCarItem::Create(nullptr, ace, true, 256, CarBuildKind::Inspection);
    // The same model without a TrumpIndex is the control: if its pieces had the skin's colour too,
    // the equal colours on the ace would prove nothing.
    auto* plain = GameSideCarItem::Create(nullptr, Record(10402), true, 256, CarBuildKind::Inspection);
    ASSERT_TRUE(Built(aceCar) && Built(plain));
    auto skin = engine::Library<engine::Material>::Get("_Trump/Trump_10402_1/Materials/Trump_10402_1");
    ASSERT_TRUE(skin);
    for (auto piece : {&GameCarHandler::ModBody, &GameCarHandler::ModHood, &GameCarHandler::ModBumper}) {
        EXPECT_EQ(Renderer(aceCar->CarHandler.Get()->*piece).SharedMaterial()->Color(), skin->Color());
        EXPECT_NE(Renderer(plain->CarHandler.Get()->*piece).SharedMaterial()->Color(), skin->Color());
    }
    // Marks on the ace stay on it: the skin is copied before it is painted.
    EXPECT_NE(Renderer(aceCar->CarHandler->ModBody).SharedMaterial(), skin);
}

TEST_F(CarRulesTest, TheCheckMarkShowsForOneFrameWhileAskedAndStaysDimOnceAnswered)
{
    auto* car =
        GameSideCarItem::Create(nullptr, Record(10101, {OpeType::Left_Decal1}), true, 256, CarBuildKind::Inspection);
    ASSERT_TRUE(Built(car));
    engine::PaintTexture& paint = *car->CarHandler->PaintHandlerBody->MainPaintTex;
    // Copied by value, since the mark is drawn into this same pixel buffer and a reference would
    // compare it with itself.
    const std::vector<uint8_t> marked = paint.Pixels().rgba;
    GameCarBrokenBase& visual = *car->CarHandler->BrokenList.front();
    // The mark lands in the pixels at once, before a frame has run. It is not kept: without
    // another call the following frames restore the earlier pixels exactly.
    visual.SetCheckCircleState(true);
    EXPECT_NE(paint.Pixels().rgba, marked) << "the mark shows while asked";
    Frame();
    Frame();
    EXPECT_EQ(paint.Pixels().rgba, marked) << "and is gone a frame later";
    visual.SetCheckCircleState(false);
    Frame();
    Frame();
    EXPECT_NE(paint.Pixels().rgba, marked) << "once answered it stays, dimmed";
}

TEST_F(CarRulesTest, ACarMadeUnderAHiddenParentStillFinishesItsBuild)
{
    Object& hidden = Object::Create("HiddenMap");
    // Hidden before the car is made, so the car is inactive in the scene from its first frame. The
    // build is spread over frames and must still advance, or m_Inited would never be set.
    hidden.SetActive(false);
    auto* car = GameSideCarItem::CreateAuto(&hidden, Record(10212, {OpeType::Right_Rust}));
    ASSERT_TRUE(Built(car));
    EXPECT_EQ(car->CarHandler->BrokenList.size(), 1u);
}

TEST_F(CarRulesTest, ATestSceneMarksACarFromEverySpotOfASet)
{
    auto* car = GameSideCarItem::Create(nullptr, Record(10101), true, 256, CarBuildKind::Inspection);
    ASSERT_TRUE(Built(car));
    Object& marker = Object::Create("Marker");
    auto& creator = marker.Add<CarTempRustCreator>();
    creator.OnlyForTest = true;
    // The groups are moved from the loaded set to the marker itself, because the creator looks for
    // them among its direct children. Each move takes a child away from the set, so the loop keeps
    // taking Child(0) until none is left.
    Object* set = engine::Resources::Instantiate("_Car/Car_10101_AnchorPaint", &marker);
    ASSERT_TRUE(set);
    // The groups are the creator's children, their spots its grandchildren.
    while (set->ChildCount() > 0)
        set->Child(0).SetParent(&marker, true);
    auto rust = engine::Library<engine::Material>::Get("_Car/_Paint/PaintMat_Rust_001")->GetTexture("_MainTex");
    for (auto* decal : marker.GetAllInChildren<engine::PaintDecal>(true))
        decal->stroke.texture = rust;
    Frame();
    // Collects the names of the models that were hit, only to make a failed count readable.
    std::string met;
    for (auto& o : creator.PaintModels)
        met += o->Name() + " ";
    EXPECT_GE(creator.PaintModels.size(), 4u) << met; // body, glass, hood, bumper and wheels
    EXPECT_TRUE(car->CarHandler->PaintHandlerBody->MainPaintTex->Allocated()) << met;
}

TEST_F(CarRulesTest, EveryMetalMapTheCarSheetNamesExistsGlossyAndMatte)
{
    const auto sheet = engine::Resources::ReadText("_GLD/Dunmere_used_car_GLD_TW - 车辆配置表.csv");
    ASSERT_TRUE(sheet);
    const std::regex metal("CarMetal_[0-9]+");
    int named = 0;
    // Counts every mention, repeats included, not distinct maps. The pattern stops after the
    // digits, so a cell reading CarMetal_5 leads to two lookups, CarMetal_5 and CarMetal_5_1.
    for (auto it = std::sregex_iterator(sheet->begin(), sheet->end(), metal); it != std::sregex_iterator();
         ++it, ++named)
        for (const char* finish : {"", "_1"})
            EXPECT_TRUE(engine::Library<engine::Texture>::Get("_CarTex/" + it->str() + finish)) << it->str() << finish;
    // Without this a sheet with no matching names would pass, as the loop would have nothing to
    // check.
    EXPECT_GT(named, 30);
}

TEST_F(CarRulesTest, TheHoodOpensToItsModelsAngleAndShutsAgain)
{
    const std::pair<int, float> models[] = {{10101, -65}, {10104, -75}, {10601, 70}, {10702, 70}};
    for (auto [id, angle] : models) {
        auto* car = GameSideCarItem::Create(nullptr, Record(id), true, 256, CarBuildKind::Inspection);
        ASSERT_TRUE(Built(car));
        GameCarHandler& h = *car->CarHandler;
        if (!h.ModHood)
            continue; // star-7 models keep their hood in the template too, but test what they have
        // The callback writes to this local by reference, so it has to fire within the frames
        // stepped below, while the variable still exists.
        bool opened = false;
        h.SetCoverOpen(true, [&] { opened = true; });
        for (int k = 0; k < 40; ++k)
            Frame();
        EXPECT_TRUE(opened) << id;
        // The Euler angle may come back as 295 where the model's angle is -65. DeltaAngle from 0
        // folds it into the signed half turn, so both directions of opening compare directly.
        EXPECT_NEAR(engine::math::DeltaAngle(0, h.ModHood->transform().LocalEuler().x), angle, 0.5f) << id;
        h.SetCoverOpen(false);
        for (int k = 0; k < 40; ++k)
            Frame();
        EXPECT_NEAR(engine::math::DeltaAngle(0, h.ModHood->transform().LocalEuler().x), 0, 0.01f) << id;
        car->object().DestroyNow();
    }
}

TEST_F(CarRulesTest, FoamBuildsUpAndStaysThenWaterRunsItOff)
{
    auto* car = GameSideCarItem::CreateAuto(nullptr, Record(10310));
    ASSERT_TRUE(Built(car));
    GameCarHandler& h = *car->CarHandler;
    // Reads the first filmed renderer, so it may be called only once a step has started and filled
    // m_RendererList2; front() on the empty list is undefined.
    auto alpha = [&h] { return h.m_RendererList2.front()->overlay->Color().a; };
    h.OnWorkStartStep(InfoType::Bubble);
    ASSERT_FALSE(h.m_RendererList2.empty());
    EXPECT_FLOAT_EQ(alpha(), 0);
    // The number passed is the share of the step still to do. Foam grows as it falls, so 0.25 left
    // gives 1 - 0.25 = 0.75, while water takes the share itself as alpha, so 0.4 left gives 0.4.
    h.OnProcessStep(InfoType::Bubble, 0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.75f);
    h.OnWorkEndStep(InfoType::Bubble);
    EXPECT_FLOAT_EQ(alpha(), 1);
    // Starting the water must take over the foam as it stands: resetting alpha to 0, as the foam's
    // own start does, would make the foam vanish before it is rinsed.
    h.OnWorkStartStep(InfoType::Water);
    EXPECT_FLOAT_EQ(alpha(), 1);
    h.OnProcessStep(InfoType::Water, 0.4f);
    EXPECT_FLOAT_EQ(alpha(), 0.4f);
    // A copy, because ending the water step empties both lists and the renderers must still be
    // checked for leftover film.
    std::vector<engine::Ref<engine::MeshRenderer>> filmed = h.m_RendererList2;
    h.OnWorkEndStep(InfoType::Water);
    EXPECT_TRUE(h.m_RendererList1.empty() && h.m_RendererList2.empty());
    for (auto& r : filmed)
        EXPECT_TRUE(!r->overlay && r->materials.size() == 1) << r->object().Name();
}

TEST_F(CarRulesTest, EndingAStepFinishesItsProblemsOnceAndSparesTheOthers)
{
    // The two problems belong to different steps, which lets the test see that ending Paint leaves
    // the SheetMetal one alone.
    ProblemRow(OpeType::Left_Decal1, InfoType::Paint);
    ProblemRow(OpeType::Left_SheetMetal, InfoType::SheetMetal);
    auto record = Record(10101, {OpeType::Left_Decal1, OpeType::Left_SheetMetal});
    auto* car = GameSideCarItem::Create(nullptr, record, true, 256, CarBuildKind::Inspection);
    ASSERT_TRUE(Built(car));
    GameCarHandler& h = *car->CarHandler;
    engine::MeshRenderer& body = Renderer(h.ModBody);
    // For a dent, DecalIndex is the number of the body's blend shape that shows it.
    const int dent = record->AllOpeList[1]->DecalIndex;
    ASSERT_EQ(body.BlendShapeWeight(dent), 100);
    ASSERT_TRUE(h.PaintHandlerBody->MainPaintTex->Allocated());
    // The second pass ends a step whose problem is already finished and whose paint memory is
    // already released. It must change nothing, neither the finished mark nor the dent.
    for (int twice = 0; twice < 2; ++twice) {
        h.OnWorkEndStep(InfoType::Paint);
        EXPECT_TRUE(record->AllOpeList[0]->IsFinished);
        EXPECT_FALSE(record->AllOpeList[1]->IsFinished);
        // Clearing the marks hands their memory back.
        EXPECT_FALSE(h.PaintHandlerBody->MainPaintTex->Allocated());
        EXPECT_EQ(body.BlendShapeWeight(dent), 100);
    }
}

// This model's record carries a sticker, yet the build makes no visual for it and no mesh
// collider. It still has to reach m_Inited, since everything that waits for a car waits for that
// flag.
TEST_F(CarRulesTest, ALegendaryCarKeepsItsTemplateLookAndStillFinishesShut)
{
    auto* car =
        GameSideCarItem::Create(nullptr, Record(10704, {OpeType::Left_Decal1}), false, 256, CarBuildKind::Inspection);
    ASSERT_TRUE(Built(car));
    EXPECT_TRUE(car->CarHandler->BrokenList.empty());
    EXPECT_EQ(car->object().GetInChildren<engine::MeshCollider>(true), nullptr);
}

// Budgets: what a built car draws, and how long building a map car holds up a frame.
// Milliseconds of processor time this thread has used.
double ThreadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    // Seconds and nanoseconds both become milliseconds: 2 s and 500000 ns give 2000.5. Only the
    // difference between two calls on the same thread means anything.
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

TEST_F(CarRulesTest, CarsKeepTheirTriangleBudgetsAndAMapCarNeverStallsAFrame)
{
    double worst = 0;
    int worstModel = 0;
    for (const auto& m : content::cars::CarModels()) {
        // Adds up the triangles of the renderers found with inactive objects left out, so what the
        // car has switched off costs nothing. A renderer without a mesh counts as zero.
        auto count = [](GameSideCarItem* car) {
            size_t n = 0;
            for (auto* r : car->object().GetAllInChildren<engine::MeshRenderer>(false))
                n += r->mesh ? r->mesh->TriangleCount() : 0;
            return n;
        };
        // The first car of a model builds the model's meshes, once; the budget is for every later car.
        auto* first = GameSideCarItem::CreateAuto(nullptr, Record(m.id, {OpeType::Left_Decal1, OpeType::Back_Rust}));
        ASSERT_TRUE(Built(first));
        first->object().DestroyNow();
        // The best of three builds, timed on this thread's own processor clock: the cost of the build, not of
        // whatever else the machine is doing.
        double best = 1e9;
        for (int k = 0; k < 3; ++k) {
            double t0 = ThreadMs();
            auto* car = GameSideCarItem::CreateAuto(nullptr, Record(m.id, {OpeType::Left_Decal1, OpeType::Back_Rust}));
            // Starts as the cost of the creating call and is then raised to the longest single
            // frame, not summed. A creation of 1.8 ms followed by frames of 0.5 and 2.4 ms gives
            // 2.4, the longest hold-up a player could meet.
            double ms = ThreadMs() - t0;
            while (!car->CarHandler->m_Inited) {
                t0 = ThreadMs();
                engine::World::Step(1.0f / 60);
                engine::World::EndFrame();
                ms = std::max(ms, ThreadMs() - t0);
            }
            // Three builds whose longest steps are 3.1, 2.6 and 2.9 ms count as 2.6. The worst of
            // these figures over all models is what the limit at the end applies to.
            best = std::min(best, ms);
            EXPECT_LE(count(car), 2500u) << m.id;
            car->object().DestroyNow();
        }
        if (best > worst)
            worst = best, worstModel = m.id;
        auto* inspected = GameSideCarItem::Create(nullptr, Record(m.id), false, 256, CarBuildKind::Inspection);
        ASSERT_TRUE(Built(inspected));
        for (int k = 0; k < 30; ++k)
            Frame(); // the hood shuts, and the engine bay goes dark
        // The lower bound catches an inspected car that was built with the light map model, whose
        // own limit is 2500. The upper one is the inspected car's budget.
        EXPECT_GT(count(inspected), 15000u) << m.id;
        EXPECT_LT(count(inspected), 30000u) << m.id;
        inspected->object().DestroyNow();
    }
    std::printf("longest map-car build step: %.2f ms (model %d)\n", worst, worstModel);
#if !defined(__SANITIZE_ADDRESS__)
    // The sanitizers slow everything several times over; the budget is for the game as shipped.
    EXPECT_LE(worst, 4.0) << worstModel;
#endif
}

} // namespace
