// Every model, every problem that can be drawn for it, at every place it can be drawn: the spot's ray meets the
// piece of the car the problem is about, and the problem has its tap box. Failures name model, code and index.

#include "CarFixture.h"

#include "car/GameCarBrokenBase.h"

#include "content/cars/CarShape.h"

#include "engine/core/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

#include <map>
#include <set>

namespace {

using engine::Object;

// Checks the spots where problems are drawn on car models with a star of six or less, once as a
// map car and once as an inspected car. DrawnProblems lists code and index pairs for a model, the
// test puts one OpeData per pair on a single record, and the car built from that record turns them
// into the visuals in BrokenList. Visuals coded up to 2100 then have a ray cast from their spot,
// and Intended gives the piece that ray should reach. Faults are collected as text and reported
// together, so one bad spot does not hide the rest.
struct Drawn {
    OpeType code;
    int index;
};

bool IsMark(int c)
{
    // Codes listed here or in the two ranges below may meet any piece, except 1104, 1203 and 1502,
    // which the test itself adds back. So 1101 passes on any hit, while a code such as 1102 must
    // hit what Intended returns.
    static const std::set<int> notMarks{1101, 1104, 1105, 1203, 1502, 1505, 1506, 1602, 1706, 1806};
    return c < 2100 && !notMarks.count(c) && !(c >= 1214 && c <= 1217) && !(c >= 1612 && c <= 1615);
}

// Every problem code and every place the game may draw for it on this model.
std::vector<Drawn> DrawnProblems(const content::cars::CarModel& m, bool map)
{
    const content::cars::CarShape shape(m);
    std::vector<Drawn> out;
    for (int c = 1100; c < 2400; ++c) {
        const OpeType t = OpeType(c);
        const std::string name = OpeTypeName(t);
        if (name == "None" || (c > 2200 && c < 2300) || c == 1105)
            continue;
        if (c > 2100 && c < 2200 && (map || !m.HasEngineBay()))
            continue;
        if (c > 2300 && map)
            continue;
        if (map && (c == 1501 || c == 1505 || c == 1507))
            continue;
        if (name.rfind("RearGlass", 0) == 0 && shape.RearGlass().to - shape.RearGlass().from < 0.05f)
            continue;
        std::set<int> indexes;
        // One call yields a single index, so forty new objects are asked; the set folds repeats,
        // and a code that keeps giving the same index is listed once.
        for (int k = 0; k < 40; ++k) {
            OpeData ope;
            ope.Type = t;
            ope.InitIndex(std::to_string(m.id));
            indexes.insert(ope.Index);
        }
        for (int i : indexes)
            if (i >= 0) // a code without a place of its own is shown nowhere (and logged)
                out.push_back({t, i});
    }
    return out;
}

Object* Intended(GameCarHandler& car, int c, int index, bool rear)
{
    // The order of these checks matters: wheels and glass are settled before the map check,
    // because a map car keeps those pieces apart while its other problems belong to ModBody. A
    // wheel index of 6 gives wheel 2.
    const std::string name = OpeTypeName(OpeType(c));
    if (name.rfind("Wheel", 0) == 0)
        return car.ModWheel[size_t(index % 4)].Get();
    if (name.find("Glass") != std::string::npos)
        return car.ModWindow.Get();
    if (car.IsMapCar())
        return car.ModBody.Get();
    if (c == 1103 || c == 1104)
        return car.ModBumper.Get();
    // With the engine at the rear, Cover problems belong to the body and not to ModHood.
    if (name.rfind("Cover", 0) == 0)
        return rear ? car.ModBody.Get() : car.ModHood.Get();
    if (name.find("Glass") != std::string::npos)
        return car.ModWindow.Get();
    return car.ModBody.Get();
}

class ProblemPlacesTest : public CarFixture {};

TEST_F(ProblemPlacesTest, EverySpotMeetsItsPieceAndEveryProblemCanBeTapped)
{
    std::vector<std::string> faults;
    size_t checked = 0;
    for (const auto& m : content::cars::CarModels()) {
        if (m.star > 6)
            continue; // legendary models show no problems
        for (bool map : {false, true}) {
            const std::vector<Drawn> drawn = DrawnProblems(m, map);
            auto record = Record(m.id);
            for (const Drawn& d : drawn) {
                auto ope = std::make_shared<OpeData>();
                ope->Type = d.code;
                ope->InitIndex(record->Id);
                // Set after InitIndex, so that the listed index replaces whichever one that call
                // chose.
                ope->Index = d.index;
                record->AllOpeList.push_back(ope);
            }
            GameSideCarItem* item = map ? GameSideCarItem::CreateAuto(nullptr, record)
                                        : GameSideCarItem::Create(nullptr, record, true, 256, CarBuildKind::Inspection);
            ASSERT_TRUE(Built(item)) << m.id;
            GameCarHandler& car = *item->CarHandler;
            const bool rear = m.rearEngine;
            EXPECT_EQ(car.BrokenList.size(), drawn.size()) << m.id;
            for (auto& visual : car.BrokenList) {
                const int c = int(visual->SelfOpe->Type), i = visual->SelfOpe->Index;
                const std::string where = engine::Format("{0} {1} {2} index {3}", m.id, map ? "map" : "inspected",
                                                         OpeTypeName(OpeType(c)), i);
                ++checked;
                auto* box = visual->object().Get<engine::BoxCollider>();
                const bool tappable = box && box->isTrigger;
                if (c > 2100) {
                    if (!tappable)
                        faults.push_back(where + ": no tap box");
                    continue; // engine-bay pieces and things on the ground are placed, not aimed
                }
                // A tilted wheel is tapped at its hub; its check mark uses the wheel's dent spot.
                Object* anchor = (c == 1505 || c == 1506)
                                     ? car.Anchor_Banjin->Find("Wheel")->Child(size_t(i)).ref().Get()
                                     : visual->PaintHolder.Get();
                if (!anchor) {
                    faults.push_back(where + ": no spot");
                    continue;
                }
                // The ray runs from the spot along its right axis, limited to RayLength, to this
                // car and to layer 0.
                auto hit = engine::Physics::RaycastWithin(car.object(), anchor->transform().Position(),
                                                          anchor->transform().Right(), GameCarBrokenBase::RayLength,
                                                          engine::Physics::Layer(0));
                Object* wanted = Intended(car, c, i, rear);
                if (!hit)
                    faults.push_back(where + ": the ray meets nothing");
                else if (hit->object != wanted && (IsMark(c) || c == 1104 || c == 1203 || c == 1502))
                    faults.push_back(where + ": the ray meets " + hit->object->Name() + ", not " +
                                     (wanted ? wanted->Name() : "(missing)"));
                else if (!tappable)
                    faults.push_back(where + ": no tap box");
            }
            item->object().DestroyNow();
        }
    }
    // Empty problem lists would also leave no faults, so this count proves that the loops really
    // ran.
    EXPECT_GT(checked, 5000u);
    std::string report;
    for (size_t k = 0; k < faults.size() && k < 60; ++k)
        report += faults[k] + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:\n" << report;
}

} // namespace
