/*
 * Generates cars from tables built in memory and checks the results against the rules of the
 * problem draw, the pricing and the part set-up. The fixture fills the GameData singleton,
 * CarData::CreateCarData reads it, and the tests look at the finished car. Because the tables are
 * shared through that singleton, a row has to be in place before the call that reads it. The
 * OpeData table test stands apart: it works on bare OpeData objects and seeds the random numbers
 * itself.
 */
#include "DataFixture.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/CarStarConfig.h"
#include "data/car/ProblemDraw.h"
#include "data/rental/CarRentalData.h"

#include <map>
#include <set>

namespace {

// A small world of models, condition stars, parts and a problem row for every code of the groups, with every mix
// of capabilities.
class CarGeneration : public DataFixture {
protected:
    void SetUp() override
    {
        // Must run first: the base resets GameData, so rows added before it would be lost.
        DataFixture::SetUp();
        GameData& data = GameData::Instance();
        AddModel("F", 0, true);
        AddModel("E", 1, false);
        AddModel("10503", 0, true);
        // The weights add up to 100, so a weight reads directly as the percentage that the large
        // draw expects.
        AddStar(1, 60, {3, 8}, {20000, 90000});
        AddStar(2, 30, {1, 4}, {5000, 30000});
        AddStar(3, 10, {0, 1}, {50, 900});
        const InfoType handlers[] = {InfoType::SheetMetal, InfoType::Paint, InfoType::Replace,
                                     InfoType::Glass,      InfoType::Wheel, InfoType::Water};
        // Counts on across the groups instead of restarting in each, so a group with few codes
        // doesn't keep getting the first mix. The same counter picks the handler: n = 7 gives mix
        // 3 (all three effects) and handler 1 (Paint).
        int n = 0;
        for (auto& [group, codes] : GameData::OpeGroupDic())
            for (OpeType code : codes) {
                auto row = std::make_shared<CarProblemConfig>();
                row->Id = OpeTypeName(code);
                row->Type = code;
                // Cycle through rise only, fall only, keep only, and all three.
                const int mix = n % 4;
                // A ratio of 0 is what makes CanRise, CanFall or CanParity refuse an effect. For
                // mix 3 the three ratios add up to 1.
                row->RiseRatio = mix == 0 || mix == 3 ? 0.3f : 0;
                row->FallRatio = mix == 1 || mix == 3 ? 0.4f : 0;
                row->ParityRatio = mix == 2 || mix == 3 ? 0.3f : 0;
                row->HandlerType = handlers[n % 6];
                data.AllCarProblemConfigDic[row->Id] = row;
                ++n;
            }
        for (auto [id, type, group] : {std::tuple{"30001", PartType::Color, 3},
                                       {"50000", PartType::Decal, 4},
                                       {"90000", PartType::Turbine, 8},
                                       {"70001", PartType::Engine, 7},
                                       {"60001", PartType::WheelHub, 6}}) {
            auto part = std::make_shared<PartData>();
            part->Id = id;
            part->Type = type;
            part->Group = group;
            // Order 5 and score 9 are chosen to differ from the -1 and 0 that a default part gets,
            // so that a copy which was not reset shows up.
            part->Order = 5;
            part->AllScoreDic["AccScore"] = 9;
            data.PartDataAllDic[id] = part;
        }
    }
    // Type 0 is a fuel car and 1 an electric one. Both kinds name the same default engine and
    // wheel, so an engine missing from an electric car comes from the generation and not from a
    // gap in its row.
    void AddModel(const char* id, int type, bool rearGlass)
    {
        auto car = std::make_shared<CarConfig>();
        car->Id = id;
        car->CarType = type;
        car->CanRearGlass = rearGlass;
        car->Price = 10000;
        car->Profit = 0.1f;
        car->DefaultEngine = "70001";
        car->DefaultWheel = "60001";
        GameData::Instance().AllCarConfigDic[id] = car;
    }
    void AddStar(int star, int weight, std::vector<int> years, std::vector<int> km)
    {
        auto row = std::make_shared<CarStarConfig>();
        row->Star = star;
        row->Weight = weight;
        row->YearsRange = years;
        row->KmRange = km;
        // A percentage of the model's price: star 2 gives 120, so a price of 10000 becomes 12000.
        row->Profit = 100 + star * 10;
        GameData::Instance().AllCarStarConfigDic[star] = row;
    }
    // Returns the first group that lists the code, or -1 when none does. These are problem groups;
    // they are numbered separately from the part groups that key CurPartDic.
    static int GroupOf(OpeType code)
    {
        for (auto& [group, codes] : GameData::OpeGroupDic())
            if (std::find(codes.begin(), codes.end(), code) != codes.end())
                return group;
        return -1;
    }
};

TEST_F(CarGeneration, TenThousandCarsKeepTheRulesOfTheDraw)
{
    std::map<int, int> stars;
    size_t total = 0;
    for (int i = 0; i < 10000; ++i) {
        const char* model = i % 3 == 0 ? "E" : "F";
        // Has to be set before the car is created, and stay unchanged until the check further down
        // reads it back. The steps of 3 and 5 have no common factor, so both models meet both list
        // types; car 15, for example, is an "E" with type 1.
        GameData::CarRandomListType.Set(i % 5 == 0 ? 1 : 0);
        auto car = CarData::CreateCarData(model);
        ++stars[car->CarStar.Star];
        const auto& problems = car->AllOpeList;
        ASSERT_LE(problems.size(), 8u);
        total += problems.size();
        // Indexed by IdentifyType: 0 keeps the price, 1 raises it, 2 lowers it. The limits checked
        // below are 2, 4 and 5, which add up to 11, so the cap of 8 problems is a rule of its own
        // and doesn't follow from them.
        int effects[3] = {};
        std::set<OpeType> codes;
        for (auto& ope : problems) {
            codes.insert(ope->Type);
            const int group = GroupOf(ope->Type);
            ++effects[ope->IdentifyType];
            const CarProblemConfig& row = *GameData::Instance().AllCarProblemConfigDic.at(OpeTypeName(ope->Type));
            // The order must match the numbering of IdentifyType, because the effect is used as
            // the index.
            const bool allowed[] = {row.CanParity(), row.CanRise(), row.CanFall()};
            ASSERT_TRUE(allowed[ope->IdentifyType]) << OpeTypeName(ope->Type);
            if (std::string(model) == "E") {
                // An electric car without rear glass loses the whole groups 3 and 8, and also
                // single codes from groups that stay in its draw.
                ASSERT_NE(group, 8);
                ASSERT_NE(group, 3);
                ASSERT_TRUE(ope->Type != OpeType::Left_Decal2 && ope->Type != OpeType::Right_Decal2 &&
                            ope->Type != OpeType::Ground_Oil);
            }
            if (GameData::CarRandomListType.Get() == 1)
                ASSERT_TRUE(ope->Type != OpeType::Certificate_Name && ope->Type != OpeType::Certificate_Name2);
        }
        ASSERT_EQ(codes.size(), problems.size()); // no code twice
        ASSERT_LE(effects[0], 2);
        ASSERT_LE(effects[1], 4);
        ASSERT_LE(effects[2], 5);
        // Two codes of one exclusion list only ever come from a single group's fallback, never from two groups.
        for (auto& list : GameData::RepelOpeGroups()) {
            std::set<int> groups;
            for (OpeType code : list)
                if (codes.count(code))
                    groups.insert(GroupOf(code));
            ASSERT_LE(groups.size(), 1u);
        }
        ASSERT_LE(car->Repairs.size(), 3u);
        ASSERT_EQ(std::set<InfoType>(car->Repairs.begin(), car->Repairs.end()).size(), car->Repairs.size());
        ASSERT_EQ(car->Cleans,
                  (std::vector<InfoType>{InfoType::Bubble, InfoType::Water, InfoType::Wipe, InfoType::Seat}));
        // The keys are part groups written as text: 8 is the turbine and 7 the engine, which only
        // the fuel car carries.
        ASSERT_EQ(car->CurPartDic.count("8"), std::string(model) == "F" ? 1u : 0u);
        ASSERT_EQ(car->CurPartDic.count("7"), std::string(model) == "F" ? 1u : 0u);
    }
    // An average above 6 out of at most 8. A draw that gave up early would still pass the upper
    // limits, but not this.
    EXPECT_GT(total, 10000u * 6); // the counters are mostly spent
    // The condition stars follow their weights 60 : 30 : 10.
    EXPECT_NEAR(stars[1] / 10000.0, 0.6, 0.02);
    EXPECT_NEAR(stars[2] / 10000.0, 0.3, 0.02);
    EXPECT_NEAR(stars[3] / 10000.0, 0.1, 0.015);
}

TEST_F(CarGeneration, TheGroupsFollowTheModel)
{
    EXPECT_EQ(ProblemDraw::GroupsFor({}).size(), 11u);
    // Groups 3 and 8 are the ones left out of 0 to 10.
    EXPECT_EQ(ProblemDraw::GroupsFor({.hasRearGlass = false, .electric = true}),
              (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 9, 10}));
    // The papers always stay in the draw (the engine group too, for a fuel car).
    int withPapers = 0;
    for (int i = 0; i < 300; ++i) {
        auto car = CarData::CreateCarData("F");
        for (auto& ope : car->AllOpeList)
            withPapers += GroupOf(ope->Type) == 9;
    }
    EXPECT_GT(withPapers, 250);
}

TEST_F(CarGeneration, ConditionPricesAndPartsOfANewCar)
{
    auto car = CarData::CreateCarData("F", "30001");
    const int star = car->CarStar.Star;
    // Model price times the star's percentage: 11000, 12000 or 13000 for stars 1 to 3. The star is
    // drawn, so the expected value is worked out from the one this car got.
    EXPECT_FLOAT_EQ(car->BasePrice, 10000 * float(100 + star * 10) / 100);
    EXPECT_FLOAT_EQ(car->BaseProfit, 0.1f);
    ASSERT_TRUE(car->CurPartDic.count("3"));
    // Default parts are copies with zeroed scores, and the same copy serves both maps.
    EXPECT_EQ(car->CurPartDic.at("3"), car->DefaultPartDic.at("3"));
    // Shared pointers compare by address, so this proves a separate object. Without the copy,
    // zeroing the scores would wipe the table for later cars, which the last check on the table's
    // 9 guards.
    EXPECT_NE(car->CurPartDic.at("3"), GameData::Instance().PartDataAllDic.at("30001"));
    EXPECT_EQ(car->CurPartDic.at("3")->AllScoreDic.at("AccScore"), 0);
    EXPECT_EQ(car->CurPartDic.at("3")->Order, -1);
    EXPECT_EQ(car->CurPartDic.at("6")->Order, 5); // wheel hubs and engines keep theirs
    EXPECT_EQ(GameData::Instance().PartDataAllDic.at("30001")->AllScoreDic.at("AccScore"), 9);

    struct Km {
        int drawn, stored;
    };
    for (Km k : {Km{87, 80}, {456, 400}, {15678, 15000}, {9, 0}}) {
        // Equal ends of a range pin the draw to one value, and each pass overwrites row 4. The
        // stored distance is rounded down, in coarser steps as it grows: 87 to tens, 456 to
        // hundreds, 15678 to thousands, while 9 drops to 0.
        AddStar(4, 0, {0, 0}, {k.drawn, k.drawn});
        // The star is given, and -1 leaves the distance and the years to be drawn from its row.
        const ::CarStar condition = CarData::GetRandomCarStar(4, -1, -1);
        EXPECT_EQ(condition.Km, k.stored) << k.drawn;
        EXPECT_EQ(condition.YearKm, condition.Km); // 0 years
    }
    const ::CarStar given = CarData::GetRandomCarStar(2, 30000, 3);
    // The distance per year: 30000 over 3 years. The zero years above take the distance itself, so
    // there is no division by 0.
    EXPECT_EQ(given.YearKm, 10000);
}

TEST_F(CarGeneration, SomeCarsGetNoProblemsAndAGivenListIsUsedAsItIs)
{
    for (auto car :
         {CarData::CreateCarData("10503"), CarData::CreateCarData("F", "", std::nullopt, std::nullopt, false)}) {
        // Model "10503" stays without problems although the table offers a row for each code; the
        // second car gets there through the last argument. The four cleaning steps remain in both
        // cases.
        EXPECT_TRUE(car->AllOpeList.empty());
        EXPECT_TRUE(car->Repairs.empty());
        EXPECT_EQ(car->Cleans.size(), 4u);
        EXPECT_TRUE(car->IsClear());
    }
    // Given without effects: fall when the row can, else rise, else keep; an electric car takes oil when given.
    const std::vector<OpeType> given = {OpeType::Ground_Oil, OpeType::Head_LightNotWork, OpeType::Head_Decal1};
    auto car = CarData::CreateCarData("E", "", given);
    ASSERT_EQ(car->AllOpeList.size(), 3u);
    for (size_t i = 0; i < given.size(); ++i) {
        const CarProblemConfig& row = *GameData::Instance().AllCarProblemConfigDic.at(OpeTypeName(given[i]));
        EXPECT_EQ(car->AllOpeList[i]->Type, given[i]);
        EXPECT_EQ(car->AllOpeList[i]->IdentifyType, row.CanFall() ? 2 : row.CanRise() ? 1 : 0);
    }
    // Effects pair with codes by position, so the second code takes effect 2.
    auto withEffects = CarData::CreateCarData("F", "", given, std::vector<int>{0, 2, 1});
    EXPECT_EQ(withEffects->AllOpeList[1]->IdentifyType, 2);
}

TEST(OpeData, IndexesFollowTheTable)
{
    struct Case {
        OpeType code;
        const char* model;
        int index, decal; // -2: drawn, checked against the range below
        // One range serves both fields, so a row can leave only one of them to the draw unless
        // both share it. Cover_Rust expects Index 0 exactly and a DecalIndex from 1 to 3. Unlike
        // -2, a -1 is an ordinary expected value.
        int lo = 0, hi = 0;
    };
    const Case cases[] = {
        {OpeType::Head_Decal2, "x", 2, 2},           {OpeType::Head_SheetMetal, "10313", 2, 5},
        {OpeType::Head_SheetMetal, "10601", 2, 1},   {OpeType::Cover_SheetMetal1, "10605", 0, 5},
        {OpeType::Back_SheetMetal, "10601", 0, 4},   {OpeType::Back_SheetMetal, "10607", 0, 3},
        {OpeType::Back_SheetMetal, "x", 0, 2},       {OpeType::Head_Plate, "x", -1, -1},
        {OpeType::Cover_Part1, "x", 2, -1},          {OpeType::Engine_Replace1, "x", 0, -1},
        {OpeType::Cover_Rust, "x", 0, -2, 1, 3},     {OpeType::Wheel_Scratch, "x", -2, 35, 4, 7},
        {OpeType::Wheel_Decal2, "x", -2, 20, 8, 11}, {OpeType::Back_Scratch, "x", 1, -2, 1, 2},
        {OpeType::Right_Decal8, "x", 9, 31},         {OpeType::Certificate_State, "x", -2, -1, 0, 1},
        {OpeType::RearGlass_Decal10, "x", 6, 57},
    };
    // This test has no fixture to seed the generator, so it does so here to repeat the same draws
    // on each run.
    engine::Random::Seed(7);
    for (const Case& c : cases)
        for (int i = 0; i < 20; ++i) {
            OpeData ope;
            ope.Type = c.code;
            ope.InitIndex(c.model);
            if (c.index == -2)
                EXPECT_TRUE(ope.Index >= c.lo && ope.Index <= c.hi) << OpeTypeName(c.code);
            else
                EXPECT_EQ(ope.Index, c.index) << OpeTypeName(c.code);
            if (c.decal == -2)
                EXPECT_TRUE(ope.DecalIndex >= c.lo && ope.DecalIndex <= c.hi) << OpeTypeName(c.code);
            else
                EXPECT_EQ(ope.DecalIndex, c.decal) << OpeTypeName(c.code);
        }
    // The side dents follow their drawn Index.
    struct Dent {
        const char* model;
        // The digit is the Index, so right2 is the right side at Index 2. In these rows Index 2
        // lies one above Index 1, and the right side three above the left: 2, 3 and 5, 6 for
        // "10601".
        int left1, right1, left2, right2;
    };
    for (Dent d : {Dent{"10601", 2, 5, 3, 6}, {"10603", 0, 3, 1, 4}, {"10607", 1, 4, 2, 5}, {"other", 0, 3, 1, 4}})
        for (int index : {1, 2}) {
            OpeData left, right;
            left.Type = OpeType::Left_SheetMetal;
            right.Type = OpeType::Right_SheetMetal;
            // Set by hand instead of through InitIndex, to reach both values without a draw.
            left.Index = right.Index = index;
            EXPECT_EQ(left.GetSheetMetalIndex(d.model), index == 1 ? d.left1 : d.left2) << d.model;
            EXPECT_EQ(right.GetSheetMetalIndex(d.model), index == 1 ? d.right1 : d.right2) << d.model;
        }
}

TEST_F(CarGeneration, ProfitsGrowWhenReadPastTheEndAndAcesTakeTheirParts)
{
    GameData::Instance().InitCarRecord();
    auto car = CarData::CreateCarData("F");
    // Reading slot 7 returns 0 and also lengthens the list to 8 entries, so this getter changes
    // the car.
    EXPECT_EQ(car->GetProfit(7), 0);
    EXPECT_EQ(car->Profits.size(), 8u);
    car->InitPipData(100, 50, 0.5f, 0.2f, 1);
    car->InitPipData(0, 0, 0.5f, 0.2f, 0);
    EXPECT_EQ(car->SourceIndex, 1); // kept once set
    car->SetProfit(3, 1.0f);
    // The 1.0 stored in slot 3 counts on top of the initial profit, which makes the factor 1 + 1.0
    // = 2.
    EXPECT_FLOAT_EQ(car->GetSellPrice(), 0 + car->GetInitProfit() * 2);

    auto rental = std::make_shared<CarRentalData>();
    rental->CarId = "F";
    rental->TypeId = 0;
    rental->CarRentalId = "F_0";
    rental->RefitPartDic["6"] = "60001";
    // Names a part that the table lacks. The call still succeeds for group 6, and the second call
    // returns false, so this entry doesn't count as a change still to be made.
    rental->RefitPartDic["9"] = "missing";
    GameData::Instance().AllCarRentalDataDic["F_0"] = rental;
    // Selects the rental row "F_0", whose key joins the car id and the index.
    car->TrumpIndex = 0;
    EXPECT_TRUE(car->CorrectTrumpPartData());
    // Unlike a default part this is no copy, so a change made through the car would reach the
    // table too.
    EXPECT_EQ(car->CurPartDic.at("6"), GameData::Instance().PartDataAllDic.at("60001")); // the table's own part
    EXPECT_FALSE(car->CorrectTrumpPartData());
}

} // namespace
