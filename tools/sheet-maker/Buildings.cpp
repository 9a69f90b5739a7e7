// The building sheets: areas and their upgrade items, the area level tables, the six item level tables, the
// special employees and the side businesses.

#include "SheetMaker.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>

namespace sheets {

namespace {

// What an item's levels improve, and how.
enum class Effect { Stops, Income, WorkTime, Slots, Staff, Stamina, YieldCap, SteelYield, Special };

// Filled by position in brace lists, so slots and first must be written out, even as 0 and 1,
// before the texts can follow. A new field in the middle would shift every list below.
struct Item {
    const char* id;
    const char* kind; // the sheet text of its type
    Effect effect;
    // Read for Slots items in ValuesAt, and also written to the area sheet for every item, where 0
    // stands for an item without bays.
    int slots = 0; // the final bay count of a slot item
    int first = 1; // bays, staff or amount at level 0
    const char* en;
    const char* zh;
    // Serves as both the description and the unit text of the item; {0} stays in the text as the
    // place for the number.
    const char* unitEn = "";
    const char* unitZh = "";
};

// The id must be a plain number, since an area without items derives a placeholder item id from
// it. An empty items list is allowed and makes WriteAreas take a short path with no steps.
struct Area {
    const char* id;
    const char* type;
    int unlock;
    double unlockCost; // cash; negative for no cost at all
    const char* employee;
    // Counted from 1 to 6 and used minus one as an index without a check. Several areas may name
    // the same sheet; their rows then follow one another in the order of Areas().
    int table; // which of the six item level sheets
    std::vector<Item> items;
    const char* en;
    const char* zh;
    const char* desEn;
    const char* desZh;
};

Item Work(const char* id, const char* kind, const char* en, const char* zh)
{
    // The 0 and 1 fill slots and first, which an Income item never reads in ValuesAt.
    return {id, kind, Effect::Income, 0, 1, en, zh, "Income per job +{0}", "每道工序收益+{0}"};
}
Item Speed(const char* id)
{
    return {id, "工作用时", Effect::WorkTime, 0, 1, "Quicker hands", "手脚麻利", "Work time -{0}", "工作用时-{0}"};
}

// Item ids made from an area's prefix, kept for the life of the program since items hold them as plain texts.
const char* KeptId(const std::string& prefix, int n)
{
    // A deque keeps its elements in place when it grows at the end. In a vector, growth would move
    // the strings, and the pointers already handed out to items could dangle.
    static std::deque<std::string> ids;
    return ids.emplace_back(prefix + std::to_string(n)).c_str();
}

// The prefix is the area id without its last digit, so "2100" gives 21001 to 21006. The list order
// matters: it is the order in which the items are bought within a round.
std::vector<Item> RepairItems(const std::string& prefix)
{
    auto id = [&](int n) { return KeptId(prefix, n); };
    return {Speed(id(1)),
            Work(id(2), "钣金", "Dent puller", "钣金工具"),
            Work(id(3), "补漆", "Paint gun", "补漆喷枪"),
            Work(id(4), "换件", "Parts rack", "配件货架"),
            Work(id(5), "玻璃", "Glass bench", "玻璃工作台"),
            Work(id(6), "轮胎", "Tyre machine", "轮胎机")};
}

std::vector<Item> CleanItems(const std::string& prefix)
{
    auto id = [&](int n) { return KeptId(prefix, n); };
    return {Speed(id(1)), Work(id(2), "水洗", "Pressure washer", "高压水枪"),
            Work(id(3), "擦拭", "Soft cloths", "擦车布"), Work(id(4), "泡沫", "Foam cannon", "泡沫机"),
            Work(id(5), "内饰", "Seat vacuum", "内饰吸尘器")};
}

const std::vector<Area>& Areas()
{
    // Built once on the first call and never changed, so references to areas and pointers to their
    // items stay valid. WriteAreas relies on this when it finds an item by its address.
    static const std::vector<Area> areas = {
        {"90000",
         "9000",
         1,
         -1,
         "10021",
         1,
         {{"90001", "拦车成功率", Effect::Stops, 0, 1, "Charm", "口才", "Stop chance +{0}", "拦车成功率+{0}"},
          {"90002", "体力上限", Effect::Stamina, 0, 30, "Stamina", "体力", "Stamina cap {0}", "体力上限{0}"}},
         "Boss",
         "老板",
         "You: every stopped car starts with your charm.",
         "你自己：每辆拦下的车都靠你的口才。"},
        {"30000", "3000", 1, 1500, "10000", 3, CleanItems("3000"), "Wash Bay", "洗车间",
         "Washes, wipes and foams every car before it is sold.", "出售前给每辆车水洗、擦拭、打泡沫。"},
        {"40000",
         "4000",
         1,
         1500,
         "10002",
         4,
         {Speed("40001"),
          {"40002", "员工数量", Effect::Staff, 0, 1, "Salespeople", "销售员", "Salespeople {0}", "销售员{0}人"},
          {"40003", "槽位数量", Effect::Slots, 12, 1, "Show bays", "展车位", "Bays {0}", "车位{0}个"},
          {"40004", "售价提高", Effect::Income, 0, 1, "Price tags", "价签", "Sale price +{0}", "售价+{0}"}},
         "Showroom",
         "展厅",
         "Customers come here to buy the finished cars.",
         "顾客在这里买走整备好的车。"},
        {"20000", "2000", 1, 2000, "10001", 2, RepairItems("2000"), "Workshop", "维修间",
         "Dents, paint, parts, glass and tyres are put right here.", "钣金、补漆、换件、玻璃和轮胎都在这里修好。"},
        {"10000",
         "1000",
         2,
         0,
         "10003",
         1,
         {{"10001", "收车价格", Effect::Income, 0, 1, "Haggling", "砍价", "Buying margin +{0}", "收车利润+{0}"},
          Speed("10002"),
          {"10003", "槽位数量", Effect::Slots, 8, 2, "Yard bays", "停车位", "Bays {0}", "车位{0}个"}},
         "Yard",
         "收车场",
         "Cars stopped on the road wait here.",
         "路上拦下的车在这里等候。"},
        {"50000",
         "5000",
         3,
         -2,
         "10009",
         1,
         {{"50001", "槽位数量", Effect::Slots, 6, 2, "Racks", "货架", "Spaces {0}", "位置{0}个"},
          {"50002", "售价提高", Effect::Income, 0, 1, "Dry storage", "防潮仓储", "Value kept +{0}", "保值+{0}"},
          {"50003", "特殊属性", Effect::Special, 0, 1, "Lucky finds", "意外收获", "Find chance {0}",
           "发现物品概率{0}"}},
         "Storeroom",
         "仓库",
         "Holds cars and turns up forgotten things.",
         "存放车辆，偶尔翻出遗落的宝贝。"},
        {"80000",
         "8000",
         3,
         0,
         "10022",
         5,
         {{"80001", "收益上限", Effect::YieldCap, 0, 50, "Steel bins", "钢材箱", "Holds {0} steel", "可存{0}钢材"},
          {"80002", "单车产量", Effect::SteelYield, 0, 1, "Crusher", "压碎机", "{0} steel per car", "每车{0}钢材"},
          {"80003", "特殊属性", Effect::Special, 0, 1, "Sorting line", "分拣线", "Gem chance {0}", "钻石概率{0}"}},
         "Scrap Plant",
         "回收厂",
         "Turns wrecks into steel.",
         "把报废车变成钢材。"},
        {"21000", "2000", 3, -2, "10004", 2, RepairItems("2100"), "Workshop Two", "二号维修间",
         "A second workshop for a longer queue.", "第二间维修间，排队不再长。"},
        {"60000",
         "6000",
         4,
         -2,
         "10007",
         4,
         {Speed("60001"),
          {"60002", "槽位数量", Effect::Slots, 3, 1, "Counters", "窗口", "Counters {0}", "窗口{0}个"},
          {"60003", "售价提高", Effect::Income, 0, 1, "Premium plates", "靓号", "Plate fee +{0}", "上牌费+{0}"}},
         "Plate Office",
         "上牌处",
         "Sold cars get their plates here, for a fee.",
         "售出的车在这里上牌，收一笔服务费。"},
        {"31000", "3000", 4, -2, "10005", 3, CleanItems("3100"), "Wash Bay Two", "二号洗车间", "A second wash bay.",
         "第二间洗车间。"},
        {"70000",
         "7000",
         5,
         0,
         "10008",
         6,
         {},
         "Car Hire",
         "租车行",
         "Your finest cars earn as hire cars.",
         "把最好的车租出去赚钱。"},
        {"140000", "14000", 5, -1, "10016", 6, {}, "Auction House", "拍卖行", "Bid for rare cars.", "竞拍稀有好车。"},
        {"120000",
         "12000",
         3,
         -1,
         "10010",
         6,
         {},
         "Manager's Office",
         "经理室",
         "Your hired staff meet here.",
         "你招来的员工在这里办公。"},
        {"110000",
         "11000",
         6,
         -2,
         "10006",
         6,
         {{"110001", "展出收益", Effect::Income, 0, 1, "Spotlights", "射灯", "Show income +{0}", "展出收益+{0}"}},
         "Gallery",
         "展馆",
         "Visitors pay to see your best cars.",
         "参观者付费欣赏你的名车。"},
        {"32000", "3000", 6, -2, "10006", 3, CleanItems("3200"), "Wash Bay Three", "三号洗车间", "A third wash bay.",
         "第三间洗车间。"},
        {"130000",
         "13000",
         8,
         -2,
         "10014",
         6,
         {},
         "Tuning Garage",
         "改装店",
         "Parts and paint for your own cars.",
         "给自己的车换配件、换颜色。"},
    };
    return areas;
}

// Unlock prices: -1 none at all, -2 two stars' worth at the unlock level.
double UnlockCash(const Area& area)
{
    // Only -2 is turned into a price. Zero passes through and is written as a Cash price of 0,
    // while -1 passes through and leaves the cost cells blank.
    return area.unlockCost == -2 ? Nice(StarPrice(area.unlock) * 2) : area.unlockCost;
}

// The tutorial pays for the first rounds of the wash bay and the workshop and the first step of the boss.
constexpr double TutorialStarPrice = 2500;
// The count is used twice: Gates makes room for these rows at level 1, and WriteAreas prices them
// with TutorialStarPrice instead of the level's own price.
int TutorialRows(const Area& area)
{
    const std::string id = area.id;
    return id == "30000" ? 4 : id == "20000" ? 2 : id == "90000" ? 1 : 0;
}

// Areas with steps open at a level share that level's stars; the boss has ten rows of its own.
std::vector<int> Gates(const Area& area)
{
    // Returns one entry per row, the level that opens it, in rising order. Here the first two rows
    // open at level 1 and the tenth at level 12.
    if (std::string(area.id) == "90000")
        return {1, 1, 2, 3, 4, 5, 6, 8, 10, 12};
    std::vector<int> gates;
    for (int g = area.unlock; g <= MaxLevel; ++g) {
        // Counts the area itself as well, because g starts at its own unlock level and the caller
        // has already turned away areas without items. The division below therefore never meets
        // zero. At level 1 three areas share, at level 2 four, and at level 3 seven.
        int sharing = 0;
        for (auto& other : Areas())
            sharing += !other.items.empty() && other.unlock <= g && std::string(other.id) != "90000";
        // Each row is worth 1 experience in the level sheet, so the sharing areas together offer
        // at least 1.25 times NextExp(g). If NextExp(2) were 24, the four areas open at level 2
        // would get 30 / 4 = 7.5, rounded up to 8 rows each.
        const int rows = int(std::ceil(NextExp(g) * 1.25 / sharing));
        // No open level is left without a row. At level 1 there is at least one row beyond the
        // tutorial ones, so the wash bay gets five or more.
        gates.insert(gates.end(), size_t(std::max(rows, g == 1 ? TutorialRows(area) + 1 : 1)), g);
    }
    return gates;
}

// Spreads rows 1 to rows over six stars by whole-number division; rows must not be 0. With 10
// rows, rows 1 and 2 give star 1, row 5 gives 1 + 24 / 10 = 3 and row 10 gives 1 + 54 / 10 = 6.
// The result never falls as row rises, which the searches in WriteAreas need. With fewer than six
// rows some stars are skipped.
int StarOf(int row, int rows)
{
    return 1 + (row - 1) * 6 / rows;
}

const char* StarText(int star)
{
    static const char* const texts[] = {"一星", "二星", "三星", "四星", "五星", "六星"};
    return texts[std::clamp(star, 1, 6) - 1];
}

// One level's figures for the item sheets. Those an effect does not touch stay 0. The entries of
// stops, workTime and income are percentages, while count is a plain amount.
struct Values {
    double stops[6] = {};
    double base = 0, workTime = 0, income = 0, count = 0;
};

// Level runs from 0 to levels - 1, so t goes from 0 to 1 over the whole range. Only Slots items
// use fullAt, the level at which their last bay arrives.
Values ValuesAt(const Item& item, int level, int levels, int fullAt)
{
    Values v;
    const double t = levels > 1 ? double(level) / (levels - 1) : 0;
    switch (item.effect) {
    // One-star cars start at 60 and each further star at 10 less, down to 10 for six stars. All
    // gain up to 35, so the last level gives 95 for one star and 45 for six.
    case Effect::Stops:
        for (int s = 0; s < 6; ++s)
            v.stops[s] = std::min(95.0, (60 - 10 * s) + t * 35);
        break;
    case Effect::Income: v.income = 10 + level * 4; break;
    case Effect::WorkTime: v.workTime = t * 40; break;
    case Effect::Slots:
        // Rounding up hands out a bay early: going from 2 to 8 bays with fullAt 10, level 1 gives
        // 2 + ceil(0.6) = 3 and level 10 gives 8. The cast to double keeps level / fullAt from
        // becoming a whole-number division, and the inner minimum holds the count at its top from
        // fullAt on.
        v.count = std::min<double>(
            item.slots, item.first + std::ceil((item.slots - item.first) * std::min(1.0, double(level) / fullAt)));
        break;
    // Whole-number division adds one person every fourth level, so starting from 1 the cap of 6 is
    // reached at level 20.
    case Effect::Staff: v.count = std::min(6, item.first + level / 4); break;
    case Effect::Stamina: v.count = item.first + 5 * level; break;
    case Effect::YieldCap: v.count = item.first + 25 * level; break;
    case Effect::SteelYield: v.count = item.first + level / 3; break;
    // Special items have six levels, 0 to 5, which gives 5 to 30 percent.
    case Effect::Special: v.income = 5 + 5 * level; break;
    }
    // Replaces the figure set in the switch, so it must come after it: at level 3 these items get
    // 130 rather than 22. The choice hangs on the sheet text of the kind, so rewording that text
    // in Areas() would silently change the numbers.
    if (item.effect == Effect::Income && std::string(item.kind) == "售价提高")
        v.income = 100 + level * 10;
    if (item.effect != Effect::Stops && item.effect != Effect::Special)
        v.base = 5;
    return v;
}

// Fills the 19 columns of an item level sheet in header order: eight cells here, six stop chances,
// then five figures. A cost of 0 leaves both the cost type and the amount blank.
void ItemRow(Csv& sheet, const Item& item, int level, int star, double cost, int order, const Values& v)
{
    std::vector<std::string> row = {
        item.id, StarText(star), Num(level), cost > 0 ? "Cash" : "", cost > 0 ? Num(cost) : "", "", "", Num(order)};
    // The six cells are added for every effect, blank when it is not Stops; without them the
    // figures that follow would slide into the wrong columns.
    for (double stop : v.stops)
        row.push_back(item.effect == Effect::Stops ? Pct(stop) : "");
    row.insert(row.end(), {Num(v.base), Pct(v.workTime), "0%", Pct(v.income), Num(v.count)});
    sheet.Row(row);
}

void AddAreaTexts(const Area& area, Texts& texts)
{
    texts.Add(std::string("txt_BdArea_name_") + area.id, area.en, area.zh);
    texts.Add(std::string("txt_BdArea_des_") + area.id, area.desEn, area.desZh);
    texts.Add(std::string("txt_BdArea_detail_des_") + area.id, area.desEn, area.desZh);
    // The icon path goes in as both the English and the Chinese text, so the picture is the same
    // in either language.
    texts.Add(std::string("image_icon_area_") + area.id, std::string("_AreaIcons/icon_area_") + area.id,
              std::string("_AreaIcons/icon_area_") + area.id);
    for (auto& item : area.items) {
        texts.Add(std::string("txt_BdInfo_name_") + item.id, item.en, item.zh);
        texts.Add(std::string("txt_BdInfo_des_") + item.id, item.unitEn, item.unitZh);
        texts.Add(std::string("txt_BdInfo_unit_") + item.id, item.unitEn, item.unitZh);
    }
}

// Walks the areas once and fills three kinds of sheet together with steps, which the caller gets
// in area order, then round by round, then item by item. A round, or row, raises each priced item
// of the area by one level.
void WriteAreas(const std::filesystem::path& resources, Texts& texts, std::vector<Step>& steps)
{
    Csv areas({"区域ID", "区域类型", "升级项ID", "升级项类型", "解锁等级", "解锁消耗类型1", "解锁消耗数值1",
               "解锁消耗类型2", "解锁消耗数值2", "升级项数量", "槽位数量", "关联员工ID"});
    Csv levels({"区域ID", "星级", "等级", "升星等级限制", "升星所需员工等级", "升级所需等级", "完成进度", "奖励类型1",
                "奖励数值1", "奖励类型2", "奖励数值2", "经验奖励数值", "升星消耗类型1", "升星消耗数值1",
                "升星消耗类型2", "升星消耗数值2"});
    // Six tables with the same header stay open through the whole loop, because areas that share a
    // table are not next to each other in the list.
    std::vector<Csv> tables(
        6, Csv({"升级项ID", "星级", "等级", "升级花费类型", "升级花费数值", "升级花费类型2", "升级花费数值2",
                "升级顺序", "一星拦停成功率", "二星拦停成功率", "三星拦停成功率", "四星拦停成功率", "五星拦停成功率",
                "六星拦停成功率", "基础工作时间", "工作用时减少", "消耗降低", "收益提高(百分比)", "个数"}));
    for (auto& area : Areas()) {
        AddAreaTexts(area, texts);
        const double unlockCash = UnlockCash(area);
        auto areaRow = [&](const std::string& item, const std::string& kind, int count, int slots) {
            areas.Row({area.id, area.type, item, kind, Num(area.unlock), unlockCash >= 0 ? "Cash" : "",
                       unlockCash >= 0 ? Num(unlockCash) : "", "", "", Num(count), Num(slots), area.employee});
        };
        // An area without items still gets one row in the area sheet and one finished level. Its
        // item id is the area id plus one, for example 70001 for 70000, with a count of 0. It adds
        // no steps and no item levels, and skipping the rest also avoids dividing by a k of 0.
        if (area.items.empty()) {
            areaRow(std::to_string(std::stoi(area.id) + 1), "", 0, 0);
            levels.Row({area.id, StarText(1), "1", Num(area.unlock), "0", "0", "100%", "", "", "", "", "1"});
            continue;
        }
        // Special items have no price and are left out here, so k counts only the items that are
        // bought. In the storeroom k is 2 although it has three items.
        std::vector<const Item*> stepItems;
        for (auto& item : area.items) {
            areaRow(item.id, item.kind, 1, item.slots);
            if (item.effect != Effect::Special)
                stepItems.push_back(&item);
        }
        const std::vector<int> gates = Gates(area);
        const int rows = int(gates.size()), k = int(stepItems.size());
        // Step prices: each row's stars at its gate's price, rising through the rows of one gate.
        std::vector<double> stepCost(size_t(rows * k) + 1);
        for (int row = 1; row <= rows; ++row) {
            const int gate = gates[size_t(row - 1)];
            // Works because equal gates stand side by side: the first match and the count together
            // describe the whole block of rows opened by one level.
            const auto first = std::find(gates.begin(), gates.end(), gate) - gates.begin();
            const auto count = std::count(gates.begin(), gates.end(), gate);
            // Runs evenly from 0.7 to 1.3 within a gate, for four rows 0.7, 0.9, 1.1 and 1.3. The
            // average is 1, so before rounding the block costs as much as it would at a flat
            // StarPrice. A single row takes 1.0, which also avoids dividing by zero.
            const double ramp = count > 1 ? 0.7 + 0.6 * double(row - 1 - first) / double(count - 1) : 1.0;
            // Tutorial rows ignore both the gate price and the ramp. In the wash bay, with five
            // items, each step of the first four rows goes into Nice as 2500 / 5 = 500.
            const double price = row <= TutorialRows(area) ? TutorialStarPrice : StarPrice(gate) * ramp;
            for (int i = 0; i < k; ++i) {
                // Numbers the steps of the area from 1 without gaps, leaving stepCost[0] unused.
                // With k = 5, the second item of row 3 is step 2 * 5 + 1 + 1 = 12.
                const int order = (row - 1) * k + i + 1;
                stepCost[size_t(order)] = Nice(price / k);
                // The last value is 1 on the final step of a round and 0 on the others, so a round
                // counts once however many items it has. A negative unlock cost is passed on as 0.
                steps.push_back({area.id, area.unlock, std::max(0.0, unlockCash), gate, stepCost[size_t(order)],
                                 i == k - 1 ? 1 : 0});
            }
            const int star = StarOf(row, rows);
            // The test for the final row comes first, so StarOf is not asked about a row past the
            // end.
            const bool lastOfStar = row == rows || StarOf(row + 1, rows) != star;
            // Steps back while the star stays the same; this finds the true start because stars
            // never fall from row to row.
            const int firstOfStar = [&] {
                int r = row;
                while (r > 1 && StarOf(r - 1, rows) == star)
                    --r;
                return r;
            }();
            int starRows = 0;
            for (int r = 1; r <= rows; ++r)
                starRows += StarOf(r, rows) == star;
            // Progress is counted within the star: in a star of two rows they show 50% and 100%.
            // Only the last row of a star pays gems, five per star number, so 5 for the first and
            // 30 for the sixth. The steps needed are row * k, the order of the row's last step.
            levels.Row({area.id, StarText(star), Num(row), Num(gate), "0", Num(row * k),
                        Pct(100.0 * (row - firstOfStar + 1) / starRows), lastOfStar ? "Gem" : "",
                        lastOfStar ? Num(star * 5) : "", "", "", "1"});
        }
        // Item levels: level L is left by the step of round L + 1; the last level has no step.
        int fullAt = rows;
        // Only the showroom has this type. Its bays must be full by the last row of star 4 or
        // lower: with 10 rows, rows 8 to 10 are dropped and fullAt becomes 7, so level 6 has all
        // 12 bays.
        if (std::string(area.type) == "4000")
            while (fullAt > 1 && StarOf(fullAt, rows) > 4)
                --fullAt;
        for (auto& item : area.items) {
            Csv& table = tables[size_t(area.table - 1)];
            // Six fixed levels, one for each star, with cost and order 0, so they show no price
            // and belong to no step.
            if (item.effect == Effect::Special) {
                for (int level = 0; level < 6; ++level)
                    ItemRow(table, item, level, level + 1, 0, 0, ValuesAt(item, level, 6, 6));
                continue;
            }
            // The search compares addresses, so item must be a reference into area.items; a copy
            // would not be found.
            const int i = int(std::find(stepItems.begin(), stepItems.end(), &item) - stepItems.begin());
            for (int level = 0; level <= rows; ++level) {
                // The same numbering as in the step loop, with level standing for row - 1, so each
                // level shows the price of leaving it. The last level gets order 0, which no real
                // step has, and so a blank price.
                const int order = level < rows ? level * k + i + 1 : 0;
                // There are rows + 1 levels, counting level 0, so t reaches 1 exactly at the last
                // one. The star is held at that of the final row, since the last level has no row
                // of its own.
                ItemRow(table, item, level, StarOf(std::min(level + 1, rows), rows),
                        order ? stepCost[size_t(order)] : 0, order, ValuesAt(item, level, rows + 1, fullAt - 1));
            }
        }
    }
    areas.Save(SheetFile(resources, "区域配置表"));
    levels.Save(SheetFile(resources, "区域奖励表"));
    for (int t = 0; t < 6; ++t)
        tables[size_t(t)].Save(SheetFile(resources, "流水线配置" + std::to_string(t + 1)));
    texts.Add("image_icon_info_60001", "_AreaIcons/icon_info_60001", "_AreaIcons/icon_info_60001");
}

// The rarity text is also read as a number for prices and bonuses, so it must match the spellings
// tested in WriteEmployees.
struct Employee {
    const char* id;
    const char* rarity;
    const char* area;
    // Becomes part of the text id as well as the text itself. Employees with the same groupEn
    // share one id and so need the same groupZh, and rewording it changes the id in the sheet too.
    const char* groupEn;
    const char* groupZh;
    const char* en;
    const char* zh;
    const char* titleEn;
    const char* titleZh;
};

// The position in this list picks the model: the first entry gets role_employee_01 and the last
// role_employee_22. An entry put in the middle shifts the models of all that follow.
const std::vector<Employee>& Employees()
{
    static const std::vector<Employee> staff = {
        {"10000", "稀有", "30000", "Wash bay", "洗车间", "Tilly Marsh", "马小蒂", "Wash bay lead", "洗车组长"},
        {"10001", "稀有", "20000", "Workshop", "维修间", "Bram Okoro", "欧布朗", "Head mechanic", "维修主管"},
        {"10002", "稀有", "40000", "Showroom", "展厅", "Nina Vale", "韦妮娜", "Sales lead", "销售主管"},
        {"10003", "稀有", "10000", "Yard", "收车场", "Otto Fenn", "冯奥托", "Yard boss", "场地主管"},
        {"10004", "史诗", "21000", "Workshop", "维修间", "Rosa Quill", "柯罗莎", "Body expert", "钣金能手"},
        {"10005", "史诗", "31000", "Wash bay", "洗车间", "Dev Patel", "帕德夫", "Detailer", "精洗师"},
        {"10006", "史诗", "32000", "Wash bay", "洗车间", "June Harrow", "韩小君", "Polisher", "抛光师"},
        {"10007", "史诗", "60000", "Plate office", "上牌处", "Cal Bright", "白卡尔", "Clerk", "办事员"},
        {"10008", "稀有", "70000", "Car hire", "租车行", "Milo Stride", "史麦洛", "Hire desk", "租车专员"},
        {"10009", "稀有", "50000", "Storeroom", "仓库", "Edie Lark", "林伊迪", "Storekeeper", "仓管员"},
        {"10010", "稀有", "120000", "Office", "经理室", "Hugh Benton", "本休", "Planner", "规划师"},
        {"10011", "稀有", "100000", "Side business", "副业经理", "Pia Frost", "傅琵娅", "Snack stand", "小吃摊主"},
        {"10012", "稀有", "101000", "Side business", "副业经理", "Sol Ames", "艾索尔", "Tyre stall", "轮胎摊主"},
        {"10013", "稀有", "102000", "Side business", "副业经理", "Lena Brook", "布莉娜", "Flower kiosk", "花店店主"},
        {"10014", "史诗", "103000", "Side business", "副业经理", "Ike Moss", "莫艾克", "Parts shop", "配件店主"},
        {"10015", "史诗", "104000", "Side business", "副业经理", "Wren Hale", "何小雯", "Coffee bar", "咖啡店主"},
        {"10016", "史诗", "105000", "Side business", "副业经理", "Abe Cortez", "柯亚伯", "Car wash kiosk", "自助洗车"},
        {"10017", "传奇", "106000", "Side business", "副业经理", "Greta Lund", "伦格蕾", "Diner", "餐馆老板"},
        {"10018", "史诗", "120000", "Office", "经理室", "Theo Grant", "葛西奥", "Accountant", "会计"},
        {"10019", "传奇", "120000", "Office", "经理室", "Ada Sterling", "施艾达", "Partner", "合伙人"},
        {"10021", "史诗", "90000", "Office", "经理室", "Max Rooney", "鲁麦斯", "Night guard", "夜班保安"},
        {"10022", "传奇", "80000", "Scrap plant", "回收厂", "Vera Stone", "石薇拉", "Plant chief", "厂长"},
    };
    return staff;
}

// An employee's id decides what the levels improve. The same id ranges appear twice, once for the
// figures and once for the description, and must be changed together or the text will describe a
// bonus the row does not hold.
void WriteEmployees(const std::filesystem::path& resources, Texts& texts)
{
    Csv sheet({"员工ID", "员工区域ID", "区域类型", "区域类型多语言id", "稀有度", "等级", "卡牌ID", "升级消耗卡牌",
               "升级消耗类型", "升级消耗数值", "工作用时减少", "利润提高", "缺少卡片单张价格/钻石", "消耗降低",
               "离线收益时长增加/h", "收益上限", "概率事件概率", "车辆利润提高", "员工模型"});
    // Indexed by level, so it needs one entry for each of the levels 0 to 6.
    constexpr int Cards[7] = {1, 2, 4, 8, 12, 20, 30};
    int model = 1;
    for (auto& e : Employees()) {
        const int id = std::stoi(e.id);
        // Gives 1, 2 or 3; a text that matches neither of the first two counts as the highest.
        const int rarity = std::string(e.rarity) == "稀有" ? 1 : std::string(e.rarity) == "史诗" ? 2 : 3;
        const std::string group = std::string("txt_employee_group_") + e.groupEn;
        for (int level = 0; level <= 6; ++level) {
            const bool multiplier = id <= 10007;
            // A multiplier in percent, with 100 meaning no change. At level 6 a rarity of 1 gives
            // 100 + 6 * 10 = 160 and a rarity of 2 gives 190.
            const double carIncome = multiplier ? 100 + level * 5.0 * (rarity + 1) : 100;
            const double workTime = id == 10008 ? 5.0 * level : 0;
            const double chance = (id == 10009 || (id >= 10011 && id <= 10017)) ? 2.0 * level : 0;
            const double consume = (id == 10010 || id == 10018 || id == 10019) ? 3.0 * level : 0;
            const double offline = id == 10021 ? 0.5 * level : 0;
            // Seconds between gems, so smaller is better: 600 at level 0 down to 240 at level 6.
            // More than nine levels would bring it to zero.
            const double yield = id == 10022 ? 600 - 60 * level : 0;
            // Doubles with each level and grows with rarity. At rarity 1 it goes from a quarter of
            // StarPrice(3) at level 0 to eight times it at level 5, before rounding. The top level
            // has nothing to buy and its cost cells stay blank.
            const double cost = level < 6 ? Nice(StarPrice(3) * 0.25 * std::pow(2, level) * rarity) : 0;
            sheet.Row({e.id, e.area, e.groupZh, group, e.rarity, Num(level), e.id, Num(Cards[level]),
                       cost > 0 ? "Cash" : "", cost > 0 ? Num(cost) : "", Pct(workTime), "0%",
                       Num(5 * rarity * (level + 1)), Pct(consume), Num(offline), Num(yield), Pct(chance),
                       Pct(carIncome), "role_employee_" + std::string(model < 10 ? "0" : "") + std::to_string(model)});
        }
        // Raised after the level loop, so all seven rows of an employee carry the same model.
        ++model;
        texts.Add(std::string("txt_SpecialEmployee_name_") + e.id, e.en, e.zh);
        texts.Add(std::string("txt_SpecialEmployee_title_") + e.id, e.titleEn, e.titleZh);
        texts.Add(group, e.groupEn, e.groupZh);
        const char* des = nullptr;
        const char* desZh = nullptr;
        if (id <= 10007)
            des = "Income of the area x{0}", desZh = "区域收益x{0}";
        else if (id == 10008)
            des = "Hire cars come back {0} sooner", desZh = "租车冷却缩短{0}";
        else if (id == 10009 || (id >= 10011 && id <= 10017))
            des = "Chance of a bonus {0}", desZh = "额外奖励概率{0}";
        else if (id == 10010 || id == 10018 || id == 10019)
            des = "Upgrade costs -{0}", desZh = "升级花费-{0}";
        else if (id == 10021)
            des = "Offline earnings +{0} h", desZh = "离线收益时长+{0}小时";
        else if (id == 10022)
            des = "One gem every {0} s", desZh = "每{0}秒产出一颗钻石";
        // An id outside the ranges above would get no description entry, though its name and title
        // are still added.
        if (des)
            texts.Add(std::string("txt_SpecialEmployee_des_") + e.id + "_D", des, desZh);
    }
    sheet.Save(SheetFile(resources, "特殊员工表"));
}

struct Business {
    const char* id;
    int unlock;
    const char* role;
    const char* en;
    const char* zh;
    const char* desEn;
    const char* desZh;
};

// Writes eleven rows for each stand, levels 0 to 10, and its texts. Unlike the area steps, these
// prices are in gems and are not added to the steps list.
void WriteBusinesses(const std::filesystem::path& resources, Texts& texts)
{
    static const Business businesses[] = {
        {"100000", 5, "10011", "Snack Stand", "小吃摊", "Hungry customers buy a bite.", "顾客饿了买点小吃。"},
        {"101000", 6, "10012", "Tyre Stall", "轮胎摊", "Sells tyres to passing drivers.", "给过路司机卖轮胎。"},
        {"102000", 7, "10013", "Flower Kiosk", "花店", "Flowers for the new car.", "买辆新车，配束鲜花。"},
        {"103000", 8, "10014", "Parts Shop", "配件店", "Spare parts for every make.", "各种车型的配件。"},
        {"104000", 4, "10015", "Coffee Bar", "咖啡店", "Coffee while the car is washed.", "洗车时来杯咖啡。"},
        {"105000", 9, "10016", "Wash Kiosk", "自助洗车", "Drivers wash their own cars.", "车主自己动手洗车。"},
        {"106000", 10, "10017", "Diner", "餐馆", "Hot meals all day.", "全天供应热饭。"},
    };
    Csv sheet({"副业ID", "副业项目", "特殊员工Id", "副业等级", "解锁条件类型", "解锁条件数值1", "解锁条件数值2",
               "经验奖励数值", "消耗类型", "副业消耗", "收益值", "收益周期", "收益上限", "油车销售用时减少",
               "电车销售用时减少", "解锁特殊功能", "预设名"});
    constexpr int TopLevel = 10;
    constexpr double Cycle = 60;
    // List position affects the balance: each place adds 5 gems to every price. The flower kiosk,
    // at index 2, asks 5 + 15 + 10 = 30 at level 3. Reordering the stands therefore changes their
    // prices.
    int index = 0;
    for (auto& b : businesses) {
        for (int level = 0; level <= TopLevel; ++level) {
            // Row 0 is the locked stand with its unlock rule and price; every row prices leaving it.
            const double gems = level == TopLevel                               ? 0
                                : (std::string(b.id) == "104000" && level == 0) ? 0
                                                                                : 5 + 5 * level + 5 * index;
            // Only the first two stands speed up sales, by up to 0.2 at level 10. This is written
            // as a plain fraction, not through Pct as in the other sheets.
            const double sellFaster = index < 2 ? 0.02 * level : 0;
            // The unlock rule is filled in on row 0 alone, which also takes the locked model name.
            // When there is nothing to pay, the cost type is blank but the amount is still written
            // as 0. Income rises from 0.5 to 1.5, and its cap stays at 30 cycles, or 1800, on
            // every level.
            sheet.Row({b.id, b.zh, b.role, Num(level), level == 0 ? "车行等级" : "", level == 0 ? Num(b.unlock) : "",
                       "0", "1", gems > 0 ? "Gem" : "", Num(gems), Num(0.5 + 0.1 * level), Num(Cycle), Num(Cycle * 30),
                       Num(sellFaster), Num(sellFaster), "",
                       std::string("Bywork_") + b.id + (level == 0 ? "_Lock" : "_001")});
        }
        ++index;
        texts.Add(std::string("txt_Bywork_name_") + b.id, b.en, b.zh);
        texts.Add(std::string("txt_Bywork_des_") + b.id, b.desEn, b.desZh);
        texts.Add(std::string("txt_Bywork_detail_des_") + b.id, b.desEn, b.desZh);
        texts.Add(std::string("image_icon_area_") + b.id, std::string("_AreaIcons/icon_area_") + b.id,
                  std::string("_AreaIcons/icon_area_") + b.id);
    }
    sheet.Save(SheetFile(resources, "副业"));
}

} // namespace

// All three writers add to the same texts, but only the areas add to steps. Nothing is cleared
// first, so entries the caller already holds stay in front.
void WriteBuildings(const std::filesystem::path& resources, Texts& texts, std::vector<Step>& steps)
{
    WriteAreas(resources, texts, steps);
    WriteEmployees(resources, texts);
    WriteBusinesses(resources, texts);
}

} // namespace sheets
