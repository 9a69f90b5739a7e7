// What a player tells apart on the inspected car: every defect has a name of its own in each language, none told from
// another by a number alone, and the marks painted on one place of the car (a door, the bonnet, a window) each look
// different, as their names say.

#include "ShippedContent.h"

#include "content/cars/CarPaintAssets.h"
#include "data/car/OpeData.h"
#include "data/car/OpeType.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>

namespace {

using VukFramework::GameLanguage;
using VukFramework::GameLocalization;

std::vector<OpeType> AllDefects()
{
    std::vector<OpeType> out;
    for (int code = 1100; code < 2400; ++code)
        if (std::string(OpeTypeName(OpeType(code))) != "None")
            out.push_back(OpeType(code));
    return out;
}

// The defects drawn with a mark picture: stains, cracks and the numbered scratches.
bool PaintsAMark(const std::string& name)
{
    static const std::regex marked(R"(.*_(Decal\d+|Crack\d|Scratch\d)|Wheel_Scratch)");
    return std::regex_match(name, marked);
}

class DefectNamesTest : public ShippedContent {
protected:
    void TearDown() override
    {
        GameLocalization::ForceSetLanguage(GameLanguage::English, false);
        ShippedContent::TearDown();
    }
};

TEST_F(DefectNamesTest, EveryDefectHasANameOfItsOwnInEachLanguage)
{
    std::vector<std::string> faults;
    for (GameLanguage language : {GameLanguage::English, GameLanguage::ChineseSimplified}) {
        GameLocalization::ForceSetLanguage(language, false);
        std::map<std::string, std::string> named;
        for (OpeType code : AllDefects()) {
            OpeData ope;
            ope.Type = code;
            const std::string name = OpeTypeName(code), text = GameLocalization::Get(ope.GetNameKey());
            if (!GameLocalization::Has(ope.GetNameKey()))
                faults.push_back(name + " has no name");
            if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
                faults.push_back(name + " is told apart by a number: " + text);
            if (auto [it, added] = named.emplace(text, name); !added)
                faults.push_back(name + " and " + it->second + " are both called " + text);
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

TEST_F(DefectNamesTest, TheMarksOfOnePlaceEachLookTheirOwnWay)
{
    std::map<std::string, std::map<content::cars::DecalLook, std::string>> byPlace;
    std::vector<std::string> faults;
    int marks = 0;
    for (OpeType code : AllDefects()) {
        const std::string name = OpeTypeName(code);
        if (!PaintsAMark(name))
            continue;
        OpeData ope;
        ope.Type = code;
        ope.InitIndex("10101");
        if (ope.DecalIndex < 1 || ope.DecalIndex > content::cars::DecalCount)
            continue; // drawn by no mark of its own (a front stain no car is given)
        ++marks;
        const std::string place = name.substr(0, name.find('_'));
        auto [it, added] = byPlace[place].emplace(content::cars::DecalLookOf(ope.DecalIndex), name);
        if (!added)
            faults.push_back(name + " looks like " + it->second);
    }
    EXPECT_GT(marks, 90);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

} // namespace
