/*
 * Chooses the two numbers, Index and DecalIndex, that go with a car problem's Type, and converts
 * the problem to and from JSON. InitIndex looks the Type up in a fixed table and applies that
 * row's rules, Index first. Dents take DecalIndex from a second table keyed by car model, and for
 * side dents the choice also depends on the Index just set. Type must therefore be set before
 * InitIndex runs. Both numbers are saved and read back instead of drawn again, so a loaded problem
 * keeps the ones it had.
 */
#include "data/car/OpeData.h"

#include "data/records/JsonFields.h"
#include "engine/core/Random.h"

#include <vector>

namespace {

// How InitIndex sets one of the two numbers: left as it is, a fixed value, a uniform value of an inclusive range,
// or the dent shape of the body model.
struct Rule {
    enum Kind { Keep, Fixed, Range, Dent } kind = Keep;
    // Fixed reads lo alone and Range reads both; Keep and Dent ignore them.
    int lo = 0, hi = 0;
};
Rule Fix(int v)
{
    return {Rule::Fixed, v, v};
}
Rule Rand(int lo, int hi)
{
    return {Rule::Range, lo, hi};
}
// A bare Keep in the table rows is this object; the enumerator is written Rule::Keep.
const Rule Keep{};
const Rule DentShape{Rule::Dent};

// The codes of a row share its rules, not the drawn value: each problem draws its own number when
// it is initialised.
struct IndexRow {
    std::vector<OpeType> codes;
    Rule index, decal;
};

const std::vector<IndexRow>& IndexTable()
{
    // Built on the first call and then shared. The first row listing a code wins, so a code
    // repeated further down would have no effect. Example: Wheel_Scratch gets an Index from 4 to 7
    // and always DecalIndex 35, while Engine_Replace1 gets Index 0 and keeps the DecalIndex it
    // had.
    static const std::vector<IndexRow> rows = {
        {{OpeType::Head_LightNotWork, OpeType::Head_Decal1}, Rand(0, 1), Fix(1)},
        {{OpeType::Head_Decal2}, Fix(2), Fix(2)},
        {{OpeType::Head_SheetMetal}, Fix(2), DentShape},
        {{OpeType::Cover_Decal1}, Fix(1), Fix(3)},
        {{OpeType::Cover_Decal2}, Fix(2), Fix(4)},
        {{OpeType::Cover_SheetMetal1, OpeType::Back_SheetMetal}, Fix(0), DentShape},
        {{OpeType::Cover_Decal3}, Fix(3), Fix(5)},
        {{OpeType::Cover_Decal4}, Fix(4), Fix(6)},
        {{OpeType::Cover_Decal5}, Fix(5), Fix(7)},
        {{OpeType::Cover_Rust, OpeType::Back_Rust, OpeType::Left_Rust, OpeType::Right_Rust}, Fix(0), Rand(1, 3)},
        {{OpeType::Cover_Decal6}, Fix(5), Fix(39)},
        {{OpeType::Cover_Decal7}, Fix(5), Fix(46)},
        {{OpeType::Cover_Decal8}, Fix(1), Fix(59)},
        {{OpeType::Cover_Decal9}, Fix(4), Fix(60)},
        {{OpeType::Cover_Decal10}, Fix(1), Fix(61)},
        {{OpeType::Cover_Decal11}, Fix(4), Fix(62)},
        {{OpeType::Cover_Part1, OpeType::Back_Tail2, OpeType::Engine_Replace3, OpeType::Engine_Replace6,
          OpeType::Ground_Part1},
         Fix(2),
         Keep},
        {{OpeType::Cover_Part2, OpeType::Back_Tail3, OpeType::Engine_Replace4, OpeType::Ground_Part2}, Fix(3), Keep},
        {{OpeType::Cover_Part3, OpeType::Back_Tail4, OpeType::Engine_Replace5, OpeType::Ground_Part3}, Fix(4), Keep},
        {{OpeType::Cover_Part4, OpeType::Ground_Part4}, Fix(5), Keep},
        {{OpeType::Glass_Crack1, OpeType::RearGlass_Crack1}, Fix(0), Fix(8)},
        {{OpeType::Glass_Crack2, OpeType::RearGlass_Crack2}, Fix(1), Fix(9)},
        {{OpeType::Glass_Decal1}, Fix(3), Fix(45)},
        {{OpeType::Glass_Decal2}, Fix(3), Fix(11)},
        {{OpeType::Glass_Decal3}, Fix(4), Fix(12)},
        {{OpeType::Glass_Decal4}, Fix(5), Fix(13)},
        {{OpeType::Glass_Decal5}, Fix(6), Fix(14)},
        {{OpeType::Glass_Decal6}, Fix(3), Fix(47)},
        {{OpeType::RearGlass_Decal1}, Fix(2), Fix(15)},
        {{OpeType::RearGlass_Decal2}, Fix(3), Fix(13)},
        {{OpeType::RearGlass_Decal3}, Fix(4), Fix(16)},
        {{OpeType::RearGlass_Decal4}, Fix(5), Fix(17)},
        {{OpeType::RearGlass_Decal5}, Fix(6), Fix(18)},
        {{OpeType::RearGlass_Decal6}, Fix(6), Fix(42)},
        {{OpeType::RearGlass_Decal7}, Fix(0), Fix(43)},
        {{OpeType::RearGlass_Decal8}, Fix(0), Fix(47)},
        {{OpeType::RearGlass_Decal9}, Fix(5), Fix(53)},
        {{OpeType::RearGlass_Decal10}, Fix(6), Fix(57)},
        {{OpeType::Wheel_Decal1, OpeType::Wheel_SheetMetal1, OpeType::Wheel_Tilt}, Rand(0, 3), Fix(19)},
        {{OpeType::Wheel_Scratch}, Rand(4, 7), Fix(35)},
        {{OpeType::Wheel_Decal2, OpeType::Wheel_Replace}, Rand(8, 11), Fix(20)},
        {{OpeType::Wheel_Decal3}, Rand(0, 3), Fix(58)},
        {{OpeType::Back_Decal1}, Fix(2), Fix(3)},
        {{OpeType::Back_Decal2}, Fix(3), Fix(21)},
        {{OpeType::Back_Decal3}, Fix(4), Fix(22)},
        {{OpeType::Back_Scratch, OpeType::Left_Scratch, OpeType::Right_Scratch}, Fix(1), Rand(1, 2)},
        {{OpeType::Back_Decal4}, Fix(4), Fix(40)},
        {{OpeType::Back_Decal5}, Fix(5), Fix(41)},
        {{OpeType::Back_Decal6}, Fix(3), Fix(43)},
        {{OpeType::Back_Decal7}, Fix(4), Fix(45)},
        {{OpeType::Back_Decal8}, Fix(6), Fix(48)},
        {{OpeType::Back_Tail1, OpeType::Engine_Replace2, OpeType::Engine_Replace9, OpeType::Ground_Oil}, Fix(1), Keep},
        {{OpeType::Left_Decal1, OpeType::Right_Decal1}, Fix(2), Fix(23)},
        {{OpeType::Left_Decal2, OpeType::Right_Decal2}, Fix(3), Fix(24)},
        {{OpeType::Left_Decal3, OpeType::Right_Decal3}, Fix(4), Fix(25)},
        {{OpeType::Left_Decal4, OpeType::Right_Decal4}, Fix(5), Fix(26)},
        {{OpeType::Left_SheetMetal, OpeType::Right_SheetMetal}, Rand(1, 2), DentShape},
        {{OpeType::Left_Decal5, OpeType::Right_Decal5}, Fix(6), Fix(27)},
        {{OpeType::Left_Decal6, OpeType::Right_Decal6}, Fix(7), Fix(28)},
        {{OpeType::Left_Decal7, OpeType::Right_Decal7}, Fix(8), Fix(29)},
        {{OpeType::Left_Decal8}, Fix(9), Fix(30)},
        {{OpeType::Left_Decal9, OpeType::Right_Decal9}, Fix(10), Fix(32)},
        {{OpeType::Left_Decal10}, Fix(11), Fix(33)},
        {{OpeType::Left_Decal11, OpeType::Right_Decal11}, Fix(2), Fix(39)},
        {{OpeType::Left_Decal12, OpeType::Right_Decal12}, Fix(4), Fix(44)},
        {{OpeType::Left_Decal13, OpeType::Right_Decal13}, Fix(2), Fix(45)},
        {{OpeType::Left_Decal14, OpeType::Right_Decal14}, Fix(2), Fix(47)},
        {{OpeType::Left_Decal15, OpeType::Right_Decal15}, Fix(9), Fix(54)},
        {{OpeType::Left_Scratch2, OpeType::Right_Scratch2}, Fix(8), Fix(49)},
        {{OpeType::Left_Scratch3, OpeType::Right_Scratch3}, Fix(8), Fix(50)},
        {{OpeType::Left_Scratch4, OpeType::Right_Scratch4}, Fix(9), Fix(51)},
        {{OpeType::Left_Scratch5, OpeType::Right_Scratch5}, Fix(9), Fix(52)},
        {{OpeType::Left_Scratch6, OpeType::Right_Scratch6}, Fix(9), Fix(55)},
        {{OpeType::Left_Decal16, OpeType::Right_Decal16}, Fix(8), Fix(59)},
        {{OpeType::Left_Decal17, OpeType::Right_Decal17}, Fix(8), Fix(60)},
        {{OpeType::Left_Decal18, OpeType::Right_Decal18}, Fix(8), Fix(61)},
        {{OpeType::Left_Decal19, OpeType::Right_Decal19}, Fix(8), Fix(62)},
        {{OpeType::Right_Decal8}, Fix(9), Fix(31)},
        {{OpeType::Right_Decal10}, Fix(11), Fix(34)},
        {{OpeType::Engine_Decal1, OpeType::Engine_Smoke1, OpeType::Engine_Smoke2, OpeType::Engine_Replace7,
          OpeType::Engine_Replace8},
         Fix(0),
         Fix(36)},
        {{OpeType::Engine_Replace1, OpeType::Ground_Water}, Fix(0), Keep},
        {{OpeType::Engine_Decal2}, Fix(0), Fix(37)},
        {{OpeType::Engine_Decal3}, Fix(0), Fix(38)},
        {{OpeType::Certificate_Name, OpeType::Certificate_Year, OpeType::Certificate_Record, OpeType::Certificate_Km,
          OpeType::Certificate_Insurance, OpeType::Certificate_State, OpeType::Certificate_Name2},
         Rand(0, 1),
         Keep},
    };
    return rows;
}

// Dent shapes by body model: Head_SheetMetal, Cover_SheetMetal1, Back_SheetMetal, then the side dents left and right
// at Index 1, and left and right at Index 2.
struct DentRow {
    std::vector<const char*> models;
    // The rows fill these by position, so reordering the fields would silently shift every shape.
    // For 10601 the values read head 1, hood 0, back 4, left 2 and right 5 at Index 1, left 3 and
    // right 6 at Index 2.
    int head, hood, back, left1, right1, left2, right2;
};

const DentRow& DentShapes(const std::string& carId)
{
    static const std::vector<DentRow> rows = {
        {{"10601"}, 1, 0, 4, 2, 5, 3, 6},
        {{"10313", "10603"}, 5, 0, 2, 0, 3, 1, 4},
        {{"10605"}, 0, 5, 2, 0, 3, 1, 4},
        {{"10607"}, 0, 0, 3, 1, 4, 2, 5},
    };
    // Serves every model without a row of its own. 10605 differs from it only in the hood, and
    // 10313 and 10603 only in the head.
    static const DentRow other{{}, 0, 0, 2, 0, 3, 1, 4};
    // The id has to match in full; a longer id that merely starts with a listed model gets the
    // fallback row.
    for (const DentRow& row : rows)
        for (const char* model : row.models)
            if (carId == model)
                return row;
    return other;
}

} // namespace

// A Type found in no row leaves both numbers untouched. Calling this again redraws the ranged
// ones, so a problem already in use could change its look.
void OpeData::InitIndex(const std::string& carId)
{
    for (const IndexRow& row : IndexTable()) {
        bool listed = false;
        for (OpeType code : row.codes)
            listed = listed || code == Type;
        if (!listed)
            continue;
        // The rule decides how the field is written, and the same code serves both numbers. The
        // Dent case reads this problem's Type and Index, not just the rule.
        auto apply = [this, &carId](const Rule& rule, int& field) {
            switch (rule.kind) {
            case Rule::Keep: break;
            case Rule::Fixed: field = rule.lo; break;
            case Rule::Range: field = engine::Random::Int(rule.lo, rule.hi); break;
            case Rule::Dent: field = GetSheetMetalIndex(carId); break;
            }
        };
        // Index has to come before DecalIndex, because a side dent's shape is looked up by it.
        // Left_SheetMetal on 10601 that draws Index 2 gets DecalIndex 3; looked up before the
        // draw, it would use the old Index.
        apply(row.index, Index);
        apply(row.decal, DecalIndex);
        return;
    }
}

// Head, hood and back dents have one shape per model and ignore Index; only the side dents read
// it.
int OpeData::GetSheetMetalIndex(const std::string& carId) const
{
    const DentRow& shape = DentShapes(carId);
    switch (Type) {
    case OpeType::Head_SheetMetal: return shape.head;
    case OpeType::Cover_SheetMetal1: return shape.hood;
    case OpeType::Back_SheetMetal: return shape.back;
    // Only 1 selects the first column, so any other Index, 0 included, reads the second. The table
    // draws 1 or 2 for side dents.
    case OpeType::Left_SheetMetal: return Index == 1 ? shape.left1 : shape.left2;
    default: return Index == 1 ? shape.right1 : shape.right2; // the right side, and any other code
    }
}

std::string OpeData::GetNameKey() const
{
    // The name behind this key also forms the icon path, so a changed name needs both its text and
    // its icons renamed.
    return std::string("txt_name_ope_type_") + OpeTypeName(Type);
}

std::string OpeData::GetIcon(bool big) const
{
    // The suffixes differ in case, a capital L for the big icon and a small s for the other.
    return std::string("_RepairIcon/ico_") + OpeTypeName(Type) + (big ? "_L" : "_s");
}

nlohmann::ordered_json OpeData::ToJson() const
{
    // Type is stored as its number, so renumbering the enum would turn saved problems into other
    // kinds.
    return {{"Type", int(Type)},
            {"IdentifyType", IdentifyType},
            {"IdentifyState", IdentifyState},
            {"Index", Index},
            {"DecalIndex", DecalIndex},
            {"IsFinished", IsFinished},
            {"DownPrice", JsonFields::Number(DownPrice)}};
}

// Gives null for anything that is not an object or whose code has the name "None", so callers have
// to check the result before using it.
std::shared_ptr<OpeData> OpeData::FromJson(const nlohmann::ordered_json& json)
{
    if (!json.is_object())
        return nullptr;
    int code = 0;
    JsonFields::Read(json, "Type", code);
    // The code is tested by its name rather than its number, and before an object is made, so a
    // rejected entry never yields a half-filled problem.
    if (std::string(OpeTypeName(OpeType(code))) == "None")
        return nullptr;
    auto ope = std::make_shared<OpeData>();
    ope->Type = OpeType(code);
    JsonFields::Read(json, "IdentifyType", ope->IdentifyType);
    JsonFields::Read(json, "IdentifyState", ope->IdentifyState);
    // Taken from the record rather than from InitIndex, which would draw afresh: a wheel saved
    // with Index 2 could otherwise come back with 0.
    JsonFields::Read(json, "Index", ope->Index);
    JsonFields::Read(json, "DecalIndex", ope->DecalIndex);
    JsonFields::Read(json, "IsFinished", ope->IsFinished);
    JsonFields::Read(json, "DownPrice", ope->DownPrice);
    return ope;
}
