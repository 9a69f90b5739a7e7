#include "data/car/OpeData.h"

#include "data/records/JsonFields.h"
#include "engine/core/Random.h"

#include <vector>

namespace {

// How InitIndex sets one of the two numbers: left as it is, a fixed value, a uniform value of an inclusive range,
// or the dent shape of the body model.
struct Rule {
    enum Kind { Keep, Fixed, Range, Dent } kind = Keep;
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
const Rule Keep{};
const Rule DentShape{Rule::Dent};

struct IndexRow {
    std::vector<int> codes;
    Rule index, decal;
};

const std::vector<IndexRow>& IndexTable()
{
    static const std::vector<IndexRow> rows = {
        {{1101, 1102}, Rand(0, 1), Fix(1)},
        {{1103}, Fix(2), Fix(2)},
        {{1104}, Fix(2), DentShape},
        {{1201}, Fix(1), Fix(3)},
        {{1202}, Fix(2), Fix(4)},
        {{1203, 1602}, Fix(0), DentShape},
        {{1204}, Fix(3), Fix(5)},
        {{1205}, Fix(4), Fix(6)},
        {{1206}, Fix(5), Fix(7)},
        {{1207, 1605, 1713, 1813}, Fix(0), Rand(1, 3)},
        {{1208}, Fix(5), Fix(39)},
        {{1209}, Fix(5), Fix(46)},
        {{1210}, Fix(1), Fix(59)},
        {{1211}, Fix(4), Fix(60)},
        {{1212}, Fix(1), Fix(61)},
        {{1213}, Fix(4), Fix(62)},
        {{1214, 1613, 2104, 2107, 2303}, Fix(2), Keep},
        {{1215, 1614, 2105, 2304}, Fix(3), Keep},
        {{1216, 1615, 2106, 2305}, Fix(4), Keep},
        {{1217, 2306}, Fix(5), Keep},
        {{1301, 1401}, Fix(0), Fix(8)},
        {{1302, 1402}, Fix(1), Fix(9)},
        {{1303}, Fix(3), Fix(45)},
        {{1304}, Fix(3), Fix(11)},
        {{1305}, Fix(4), Fix(12)},
        {{1306}, Fix(5), Fix(13)},
        {{1307}, Fix(6), Fix(14)},
        {{1308}, Fix(3), Fix(47)},
        {{1403}, Fix(2), Fix(15)},
        {{1404}, Fix(3), Fix(13)},
        {{1405}, Fix(4), Fix(16)},
        {{1406}, Fix(5), Fix(17)},
        {{1407}, Fix(6), Fix(18)},
        {{1408}, Fix(6), Fix(42)},
        {{1409}, Fix(0), Fix(43)},
        {{1410}, Fix(0), Fix(47)},
        {{1411}, Fix(5), Fix(53)},
        {{1412}, Fix(6), Fix(57)},
        {{1501, 1502, 1505}, Rand(0, 3), Fix(19)},
        {{1503}, Rand(4, 7), Fix(35)},
        {{1504, 1506}, Rand(8, 11), Fix(20)},
        {{1507}, Rand(0, 3), Fix(58)},
        {{1601}, Fix(2), Fix(3)},
        {{1603}, Fix(3), Fix(21)},
        {{1604}, Fix(4), Fix(22)},
        {{1606, 1702, 1802}, Fix(1), Rand(1, 2)},
        {{1607}, Fix(4), Fix(40)},
        {{1608}, Fix(5), Fix(41)},
        {{1609}, Fix(3), Fix(43)},
        {{1610}, Fix(4), Fix(45)},
        {{1611}, Fix(6), Fix(48)},
        {{1612, 2103, 2114, 2302}, Fix(1), Keep},
        {{1701, 1801}, Fix(2), Fix(23)},
        {{1703, 1803}, Fix(3), Fix(24)},
        {{1704, 1804}, Fix(4), Fix(25)},
        {{1705, 1805}, Fix(5), Fix(26)},
        {{1706, 1806}, Rand(1, 2), DentShape},
        {{1707, 1807}, Fix(6), Fix(27)},
        {{1708, 1808}, Fix(7), Fix(28)},
        {{1709, 1809}, Fix(8), Fix(29)},
        {{1710}, Fix(9), Fix(30)},
        {{1711, 1811}, Fix(10), Fix(32)},
        {{1712}, Fix(11), Fix(33)},
        {{1714, 1814}, Fix(2), Fix(39)},
        {{1715, 1815}, Fix(4), Fix(44)},
        {{1716, 1816}, Fix(2), Fix(45)},
        {{1717, 1817}, Fix(2), Fix(47)},
        {{1718, 1818}, Fix(9), Fix(54)},
        {{1719, 1819}, Fix(8), Fix(49)},
        {{1720, 1820}, Fix(8), Fix(50)},
        {{1721, 1821}, Fix(9), Fix(51)},
        {{1722, 1822}, Fix(9), Fix(52)},
        {{1723, 1823}, Fix(9), Fix(55)},
        {{1724, 1824}, Fix(8), Fix(59)},
        {{1725, 1825}, Fix(8), Fix(60)},
        {{1726, 1826}, Fix(8), Fix(61)},
        {{1727, 1827}, Fix(8), Fix(62)},
        {{1810}, Fix(9), Fix(31)},
        {{1812}, Fix(11), Fix(34)},
        {{2101, 2110, 2111, 2112, 2113}, Fix(0), Fix(36)},
        {{2102, 2301}, Fix(0), Keep},
        {{2108}, Fix(0), Fix(37)},
        {{2109}, Fix(0), Fix(38)},
        {{2201, 2202, 2203, 2204, 2205, 2206, 2207}, Rand(0, 1), Keep},
    };
    return rows;
}

// Dent shapes by body model: head 1104, hood 1203, back 1602, then the side dents left and right at Index 1, and
// left and right at Index 2.
struct DentRow {
    std::vector<const char*> models;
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
    static const DentRow other{{}, 0, 0, 2, 0, 3, 1, 4};
    for (const DentRow& row : rows)
        for (const char* model : row.models)
            if (carId == model)
                return row;
    return other;
}

} // namespace

void OpeData::InitIndex(const std::string& carId)
{
    for (const IndexRow& row : IndexTable()) {
        bool listed = false;
        for (int code : row.codes)
            listed = listed || code == int(Type);
        if (!listed)
            continue;
        auto apply = [this, &carId](const Rule& rule, int& field) {
            switch (rule.kind) {
            case Rule::Keep: break;
            case Rule::Fixed: field = rule.lo; break;
            case Rule::Range: field = engine::Random::Int(rule.lo, rule.hi); break;
            case Rule::Dent: field = GetSheetMetalIndex(carId); break;
            }
        };
        apply(row.index, Index);
        apply(row.decal, DecalIndex);
        return;
    }
}

int OpeData::GetSheetMetalIndex(const std::string& carId) const
{
    const DentRow& shape = DentShapes(carId);
    switch (Type) {
    case OpeType::Head_SheetMetal: return shape.head;
    case OpeType::Cover_SheetMetal1: return shape.hood;
    case OpeType::Back_SheetMetal: return shape.back;
    case OpeType::Left_SheetMetal: return Index == 1 ? shape.left1 : shape.left2;
    default: return Index == 1 ? shape.right1 : shape.right2; // the right side, and any other code
    }
}

std::string OpeData::GetNameKey() const
{
    return std::string("txt_name_ope_type_") + OpeTypeName(Type);
}

std::string OpeData::GetIcon(bool big) const
{
    return std::string("_RepairIcon/ico_") + OpeTypeName(Type) + (big ? "_L" : "_s");
}

nlohmann::ordered_json OpeData::ToJson() const
{
    return {{"Type", int(Type)},
            {"IdentifyType", IdentifyType},
            {"IdentifyState", IdentifyState},
            {"Index", Index},
            {"DecalIndex", DecalIndex},
            {"IsFinished", IsFinished},
            {"DownPrice", JsonFields::Number(DownPrice)}};
}

std::shared_ptr<OpeData> OpeData::FromJson(const nlohmann::ordered_json& json)
{
    if (!json.is_object())
        return nullptr;
    int code = 0;
    JsonFields::Read(json, "Type", code);
    if (std::string(OpeTypeName(OpeType(code))) == "None")
        return nullptr;
    auto ope = std::make_shared<OpeData>();
    ope->Type = OpeType(code);
    JsonFields::Read(json, "IdentifyType", ope->IdentifyType);
    JsonFields::Read(json, "IdentifyState", ope->IdentifyState);
    JsonFields::Read(json, "Index", ope->Index);
    JsonFields::Read(json, "DecalIndex", ope->DecalIndex);
    JsonFields::Read(json, "IsFinished", ope->IsFinished);
    JsonFields::Read(json, "DownPrice", ope->DownPrice);
    return ope;
}
