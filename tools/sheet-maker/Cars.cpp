// The car sheets: models, problems in three languages, dealer levels, handbook levels and hire cars.

#include "SheetMaker.h"
#include "data/car/OpeType.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace sheets {

namespace {

// Builds the rows of seven car sheets from tables held in code and saves them as CSV, adding the
// English and Simplified Chinese texts that go with them to a shared Texts. The model list drives
// the car, handbook and hire sheets, while the problem sheets come from walking a range of
// operation codes and the dealer sheet from the levels 1 to MaxLevel. A model's star is read from
// its id and sets its price, timings, unlock level and hire income. WriteCars at the end runs the
// writers, which pass nothing to each other but that Texts. Several tables must still agree by
// hand, such as the level gifts with the ace sources, and the star odds with the unlock levels.
struct Model {
    // Key of the model in the sheets and text keys. The third character must be the star, 1 to 7,
    // because StarOf reads it there.
    const char* id;
    // Chooses the vehicle type in the car sheet and leaves the engine cell empty.
    bool electric;
    const char* en;
    const char* zh;
};

// The order of the list matters. A model's place among those of its star sets its price, and its
// place in the whole list sets its default paint, so a model inserted in the middle changes both
// for models after it.
const std::vector<Model>& Models()
{
    // The names and engines of the car models' own table (content/cars/CarModels.cpp), one model each.
    static const std::vector<Model> models = {
        {"10101", false, "Pellam Pip", "佩勒姆 小籽"},       {"10102", false, "Pellam Button", "佩勒姆 纽扣"},
        {"10104", false, "Tolliver Courier", "托利佛 信使"}, {"10107", false, "Pellam Dot", "佩勒姆 圆点"},
        {"10110", false, "Corvane Ember", "科尔万 余烬"},    {"10111", false, "Tolliver Parcel", "托利佛 包裹"},
        {"10202", false, "Corvane Linden", "科尔万 椴树"},   {"10207", false, "Corvane Rambler", "科尔万 漫游者"},
        {"10210", true, "Auren Spark", "奥伦 火花"},         {"10211", false, "Tolliver Furrow", "托利佛 犁沟"},
        {"10212", false, "Pellam Skipper", "佩勒姆 船长"},   {"10213", false, "Tolliver Shuttle", "托利佛 穿梭"},
        {"10310", false, "Corvane Regent", "科尔万 摄政"},   {"10311", false, "Marren Voyager", "马伦 旅者"},
        {"10312", true, "Auren Glow", "奥伦 微光"},          {"10313", false, "Marren Aldgate", "马伦 古门"},
        {"10401", false, "Vantor Swift", "凡托 雨燕"},       {"10402", false, "Skelby Ridge", "斯凯比 山脊"},
        {"10405", false, "Marren Tourer", "马伦 旅行家"},    {"10407", true, "Auren Meridian", "奥伦 子午"},
        {"10501", false, "Quillon Ambassador", "奎隆 大使"}, {"10502", false, "Skelby Summit", "斯凯比 峰顶"},
        {"10504", false, "Vantor Arrow", "凡托 飞箭"},       {"10506", false, "Vantor Breeze", "凡托 微风"},
        {"10508", false, "Skelby Foreman", "斯凯比 工头"},   {"10601", false, "Vantor Talon", "凡托 利爪"},
        {"10603", false, "Quillon Zephyr", "奎隆 西风"},     {"10605", false, "Marren Nocturne", "马伦 夜曲"},
        {"10606", false, "Quillon Sovereign", "奎隆 君主"},  {"10607", false, "Vantor Fury", "凡托 狂怒"},
        {"10608", false, "Skelby Monarch", "斯凯比 帝王"},   {"10701", false, "Quillon Comet", "奎隆 彗星"},
        {"10702", false, "Vantor Apex", "凡托 巅峰"},        {"10703", false, "Vantor Solstice", "凡托 至日"},
        {"10704", false, "Quillon Imperial", "奎隆 皇冠"},
    };
    return models;
}

// The star is the third digit of the id, so "10210" gives 2. Nothing checks the range, and callers
// use the result to index tables of seven entries.
int StarOf(const Model& m)
{
    return m.id[2] - '0';
}

// Clamps the star before the lookup, so 0 reads as one star and 9 as seven.
const char* StarWord(int star)
{
    static const char* const words[] = {"一星", "二星", "三星", "四星", "五星", "六星", "七星"};
    return words[std::clamp(star, 1, 7) - 1];
}

// The dealer level at which each car star comes on the road.
int UnlockLevel(int star)
{
    // Indexed by star - 1 without a clamp, so star must be 1 to 7. Stars 1 to 6 match the first
    // level with a non-zero chance in the odds of WriteDealerLevels, for example star 5 at level
    // 8, and the two must change together. Star 7 has no column there and takes level 5, out of
    // the rising order.
    static const int levels[] = {1, 2, 4, 6, 8, 10, 5};
    return levels[star - 1];
}

// Cycled through by DefaultPaint, so adding, removing or moving an entry repaints the models that
// have no fixed paint.
const char* const Paints[] = {"30005", "30012", "30000", "30002", "30004", "30006",
                              "30010", "30013", "30025", "30038", "30051", "30001"};

// Gives three models a fixed paint and the others one by position. With twelve paints, index 12
// (model 10310) wraps round to the first, "30005".
std::string DefaultPaint(const Model& m, int index)
{
    const std::string id = m.id;
    if (id == "10101")
        return "30005";
    if (id == "10202")
        return "30001";
    if (id == "10102")
        return "30012";
    return Paints[size_t(index) % std::size(Paints)];
}

// Each star multiplies the price by 2.6 and each earlier model of the same star adds 8% of the
// star's base. The second one-star model gives 8000 * 1.08 = 8640, which Nice rounds to 8600; the
// first two-star model gives 20800, rounded to 21000.
double BasePrice(int star, int within)
{
    return Nice(8000 * std::pow(2.6, star - 1) * (1 + 0.08 * within));
}

void WriteModels(const std::filesystem::path& resources, Texts& texts)
{
    // Cells are matched to these headers by position alone. Csv::Row pads a short row and cuts a
    // long one without a message, so a column added here needs its cell at the same place in the
    // row below.
    Csv sheet({"车辆id",         "车辆类型",     "车辆星级",         "磨砂贴图名",       "轮胎编号",
               "发动机",         "默认颜色",     "单局收车消耗",     "有无后挡风玻璃",   "经验奖励",
               "单局经验奖励",   "额外经验奖励", "钻石奖励",         "基础利润",         "鉴定时间",
               "维修时间",       "清洗时间",     "销售时间",         "上牌时间",         "图鉴奖励最小值",
               "图鉴奖励最大值", "额外图纸奖励", "车辆基础价格",     "基础利润比例",     "行情波动/涨",
               "行情波动/跌",    "车辆解锁章节", "多余图鉴钻石转化", "车辆解锁钻石奖励", "解锁等级",
               "解锁条件"});
    // Models seen so far per star; a star not met yet starts at 0.
    std::map<int, int> within;
    int index = 0;
    for (auto& m : Models()) {
        // The count is taken before it is raised, so the first model of a star gets 0 and pays the
        // plain base price.
        const int star = StarOf(m), n = within[star]++;
        const double price = BasePrice(star, n);
        // Star 7 shares the metal texture, tyre and engine numbers of star 6, as the numbered
        // parts stop there.
        const int part = std::min(star, 6);
        const std::string engine = m.electric ? "" : "7000" + std::to_string(part);
        // Chapters follow the buy levels that first show the star; star 7 is never bought on the road.
        const int chapter = star == 7 ? 99 : std::array{1, 2, 3, 5, 6, 8}[size_t(star - 1)];
        // The base profit cell is price * 0.25 and the profit ratio cell further on says "25%", so
        // the two must change together. A one-star car at 8000 gets a profit of 2000 and an
        // appraisal time of 3.5. The index moves on for every model, including those with a fixed
        // paint, which keeps the paint cycle tied to list position.
        sheet.Row({m.id,
                   m.electric ? "新能源" : "燃油车",
                   StarWord(star),
                   "CarMetal_00" + std::to_string(part),
                   "6000" + std::to_string(part),
                   engine,
                   DefaultPaint(m, index++),
                   Num(2 + std::min(star, 6)),
                   "有",
                   "1",
                   "1",
                   "1",
                   Num(star),
                   Num(price * 0.25),
                   Num(3 + star * 0.5),
                   Num(5 + star),
                   Num(3 + star * 0.5),
                   Num(4 + star * 0.5),
                   Num(5 + star),
                   "2",
                   "4",
                   "1",
                   Num(price),
                   "25%",
                   "0.1",
                   "0.1",
                   Num(chapter),
                   Num(5 * star),
                   Num(10 * star),
                   Num(UnlockLevel(star)),
                   ""});
        texts.Add(std::string("txt_name_CarConfig_id_") + m.id, m.en, m.zh);
        // The {0} is stored as it stands, not filled in here. Both languages hold three remarks in
        // the same order, parted by a bar.
        texts.Add(std::string("txt_des_CarConfig_dialogue_") + m.id,
                  "That's a fine {0} you've got there!|Your {0} looks well cared for.|Would you sell me your {0}?",
                  "您这辆{0}真不错！|您这辆{0}保养得真好。|您这辆{0}，愿意卖给我吗？");
    }
    // One description per star.
    for (auto& m : Models()) {
        static const char* const en[] = {"A cheap runabout.",    "A sound family car.",  "A solid saloon.",
                                         "A quick coupé.",       "A fine grand tourer.", "A rare sports car.",
                                         "A legend of the road."};
        static const char* const zh[] = {"便宜的代步车。",   "靠谱的家用车。", "扎实的轿车。", "灵巧的轿跑。",
                                         "出色的旅行跑车。", "稀有的跑车。",   "公路传奇。"};
        // The wording is shared by star, but every model still gets its own key. Model 10210 has
        // star 2 and so reads "A sound family car."
        texts.Add(std::string("txt_des_CarConfig_id_") + m.id, en[StarOf(m) - 1], zh[StarOf(m) - 1]);
    }
    sheet.Save(SheetFile(resources, "车辆配置表"));
}

// Problems are answered by kind, so that like problems share their lines.
struct Kind {
    const char* handler;
    // Percentages, written out through Pct. Rise, fall and parity are the chances of the three
    // replies and add up to 100 in each row, such as 15 + 75 + 10. The down and up pairs are the
    // lower and upper size of the price change.
    double rise, fall, parity, down1, down2, up1, up2;
    // Tap remark, rise, fall and keep replies in Simplified Chinese, Traditional Chinese and English.
    const char* text[3][4];
};

// The values index the table in KindOf, so a new kind needs its row at the same position there.
// KindCount must stay last, as it gives the table its size.
enum KindId { Dirt, Paint, Dent, Glass, Wheel, Part, Engine, Papers, Ground, KindCount };

// Returns a reference into a static table, valid for the whole run. KindCount itself is not a
// valid argument. A row too many would not compile, but a missing one would leave null texts at
// the end.
const Kind& KindOf(KindId id)
{
    static const Kind kinds[KindCount] = {
        {"水洗",
         15,
         75,
         10,
         2,
         5,
         1,
         3,
         {{"这里脏了。", "这是原厂的旧漆色，懂车的都加价。", "行吧，洗洗就好，便宜点。", "洗一洗的事，价不变。"},
          {"這裡髒了。", "這是原廠的舊漆色，懂車的都加價。", "行吧，洗洗就好，便宜點。", "洗一洗的事，價不變。"},
          {"It's filthy here.", "That's factory patina. Collectors pay extra.", "Fine, it washes off. A bit less.",
           "A wash fixes that. Same price."}}},
        {"补漆",
         15,
         75,
         10,
         3,
         8,
         2,
         5,
         {{"漆面划了。", "这是限量涂装，值钱着呢。", "确实得补漆，给你便宜点。", "一点小划痕，不影响。"},
          {"漆面劃了。", "這是限量塗裝，值錢著呢。", "確實得補漆，給你便宜點。", "一點小劃痕，不影響。"},
          {"The paint's scratched.", "Limited-run paint. Worth more.", "It needs paint. I'll come down.",
           "A tiny mark. No change."}}},
        {"钣金",
         15,
         75,
         10,
         5,
         12,
         2,
         6,
         {{"这里凹进去了。", "这是改装车身，加钱。", "撞过，我认，降价。", "小凹痕，不算事。"},
          {"這裡凹進去了。", "這是改裝車身，加錢。", "撞過，我認，降價。", "小凹痕，不算事。"},
          {"There's a dent.", "Custom bodywork. Costs more.", "Yes, it took a knock. Lower price.",
           "A small dent. Doesn't matter."}}},
        {"玻璃",
         15,
         75,
         10,
         4,
         10,
         2,
         5,
         {{"玻璃裂了。", "这是防爆膜纹路，高级货。", "裂了得换，便宜点。", "小裂纹，不碍事。"},
          {"玻璃裂了。", "這是防爆膜紋路，高級貨。", "裂了得換，便宜點。", "小裂紋，不礙事。"},
          {"The glass is cracked.", "That's a safety film pattern. Premium.", "Cracked glass. I'll drop it.",
           "A hairline. Never mind."}}},
        {"轮胎",
         15,
         75,
         10,
         3,
         8,
         2,
         5,
         {{"轮胎不行了。", "赛道胎，加价。", "轮胎得换，算你便宜。", "还能跑，价不变。"},
          {"輪胎不行了。", "賽道胎，加價。", "輪胎得換，算你便宜。", "還能跑，價不變。"},
          {"The tyres are shot.", "Track tyres. That's extra.", "They need changing. Cheaper, then.",
           "Still road-worthy. Same price."}}},
        {"换件",
         15,
         75,
         10,
         4,
         10,
         2,
         6,
         {{"这个零件坏了。", "这是稀有原厂件，加钱。", "得换件，降点价。", "小零件，不影响价钱。"},
          {"這個零件壞了。", "這是稀有原廠件，加錢。", "得換件，降點價。", "小零件，不影響價錢。"},
          {"This part is broken.", "A rare original part. Costs more.", "It needs a new part. I'll drop it.",
           "A small part. Same price."}}},
        {"换件",
         15,
         75,
         10,
         5,
         15,
         3,
         8,
         {{"发动机有问题。", "这是调校过的发动机，加价。", "发动机得修，降价。", "小毛病，不影响。"},
          {"發動機有問題。", "這是調校過的發動機，加價。", "發動機得修，降價。", "小毛病，不影響。"},
          {"The engine's not right.", "A tuned engine. Worth more.", "The engine needs work. Lower price.",
           "A small fault. Same price."}}},
        {"",
         20,
         40,
         40,
         3,
         10,
         2,
         6,
         {{"证件有点问题。|手续不太对。", "手续齐全，还是一手车，加价。|原车主是名人，加价。",
           "手续有问题，我降价。|证件不全，便宜卖你。", "手续没问题，价不变。|证件是真的，不改价。"},
          {"證件有點問題。|手續不太對。", "手續齊全，還是一手車，加價。|原車主是名人，加價。",
           "手續有問題，我降價。|證件不全，便宜賣你。", "手續沒問題，價不變。|證件是真的，不改價。"},
          {"Something's off with the papers.|The papers look odd.",
           "One owner, full papers. Price goes up.|A famous first owner. Price goes up.",
           "The papers are wrong. I'll drop it.|Papers missing. Cheaper, then.",
           "The papers are fine. Same price.|They're genuine. No change."}}},
        {"水洗",
         15,
         75,
         10,
         2,
         6,
         1,
         3,
         {{"车底下漏东西了。", "这是新保养的痕迹，加价。", "漏油得修，便宜点。", "一点水而已，价不变。"},
          {"車底下漏東西了。", "這是新保養的痕跡，加價。", "漏油得修，便宜點。", "一點水而已，價不變。"},
          {"Something's leaking.", "Fresh service marks. Worth more.", "A leak. I'll come down.",
           "Just water. Same price."}}},
    };
    return kinds[id];
}

// The handler is kept apart from the kind because dirt has one set of replies but four ways of
// cleaning.
struct Problem {
    KindId kind;
    std::string handler;
};

// Sorts a problem by parts of its name, and the first match wins, so the order of the tests is
// part of the result. The narrow fault names come first and whatever is left falls through to
// dirt.
Problem Classify(const std::string& name, int code)
{
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    // Papers have no handler, so their cell in the sheet stays empty.
    if (has("Certificate"))
        return {Papers, ""};
    if (has("SheetMetal"))
        return {Dent, "钣金"};
    if (has("Crack"))
        return {Glass, "玻璃"};
    // Scratch counts as paint only at the very end of the name. With a number after it, the name
    // goes on to the later tests.
    if (has("Rust") || name.ends_with("_Scratch"))
        return {Paint, "补漆"};
    if (has("Ground_Water") || has("Ground_Oil"))
        return {Ground, "水洗"};
    if (has("Engine_Replace") || has("Engine_Smoke"))
        return {Engine, "换件"};
    // Stains on a wheel are left out here so that they can be cleaned as dirt instead of having
    // the tyre changed.
    if (has("Wheel_") && !has("Decal"))
        return {Wheel, "轮胎"};
    if (has("Part") || has("Tail") || has("Plate") || has("LightNotWork"))
        return {Part, "换件"};
    // Dirt and scuffs: washed, wiped, foamed or vacuumed, so that every clean job has its cars.
    if (OpeType(code) == OpeType::Head_Decal3 || OpeType(code) == OpeType::Cover_Decal11)
        return {Dirt, "内饰"};
    if (name.starts_with("Back_"))
        return {Dirt, "擦拭"};
    // The last two digits of the code split the side stains between two jobs: a code ending in 12
    // is foamed, one ending in 07 falls through to plain washing.
    if ((name.starts_with("Left_Decal") || name.starts_with("Right_Decal")) && code % 100 >= 10)
        return {Dirt, "泡沫"};
    // Also catches any name that no test above knows, so a new problem type becomes washable dirt
    // unless it gets its own test.
    return {Dirt, "水洗"};
}

// A problem's name, unique per code: the part and what is wrong with it.
std::pair<std::string, std::string> ProblemName(const std::string& name)
{
    // Compared with the whole part before the underscore, so Glass does not match RearGlass and
    // the order of the entries is free.
    static const std::pair<const char*, std::pair<const char*, const char*>> parts[] = {
        {"Head", {"Front", "车头"}},         {"Cover", {"Bonnet", "引擎盖"}},   {"RearGlass", {"Rear window", "后窗"}},
        {"Glass", {"Windscreen", "前挡"}},   {"Wheel", {"Wheel", "车轮"}},      {"Back", {"Rear", "车尾"}},
        {"Left", {"Left side", "左侧"}},     {"Right", {"Right side", "右侧"}}, {"Engine", {"Engine", "发动机"}},
        {"Certificate", {"Papers", "证件"}}, {"Ground", {"Underneath", "车底"}}};
    // Compared with the start of the fault only, so that a trailing number does not matter. The
    // first match ends the search, so a key that begins with another key would have to stand
    // before it.
    static const std::pair<const char*, std::pair<const char*, const char*>> faults[] = {
        {"LightNotWork", {"light out", "灯不亮"}},
        {"SheetMetal", {"dent", "凹陷"}},
        {"Decal", {"stain", "污渍"}},
        {"Plate", {"plate", "车牌"}},
        {"Rust", {"rust", "锈迹"}},
        {"Part", {"broken part", "零件损坏"}},
        {"Crack", {"crack", "裂纹"}},
        {"Scratch", {"scratch", "划痕"}},
        {"Tilt", {"bent wheel", "轮子歪了"}},
        {"Replace", {"worn part", "零件老化"}},
        {"Tail", {"tail light", "尾灯"}},
        {"Smoke", {"smoke", "冒烟"}},
        {"Name", {"owner's name", "车主姓名"}},
        {"Year", {"year", "年份"}},
        {"Record", {"service record", "保养记录"}},
        {"Km", {"mileage", "里程"}},
        {"Insurance", {"insurance", "保险"}},
        {"State", {"state", "车况"}},
        {"Water", {"water", "积水"}},
        {"Oil", {"oil", "漏油"}}};
    // Splits at the first underscore: Cover_Decal11 gives Cover and Decal11, and in the end
    // "Bonnet stain 11" and "引擎盖污渍11". Without an underscore, npos + 1 wraps to 0 and both halves
    // are the whole name.
    const auto underscore = name.find('_');
    const std::string part = name.substr(0, underscore), fault = name.substr(underscore + 1);
    std::string en, zh;
    for (auto& [key, text] : parts)
        if (part == key)
            en = text.first, zh = text.second;
    // Collects the digits of the fault so that numbered problems of one part keep different names.
    // The cast below is needed because isdigit is undefined for negative char values.
    std::string number;
    for (char c : fault)
        if (std::isdigit(static_cast<unsigned char>(c)))
            number += c;
    for (auto& [key, text] : faults)
        if (fault.starts_with(key)) {
            en += std::string(" ") + text.first;
            zh += text.second;
            break;
        }
    // English sets the number off with a space, Chinese joins it on directly.
    if (!number.empty())
        en += " " + number, zh += number;
    return {en, zh};
}

void WriteProblems(const std::filesystem::path& resources, Texts& texts)
{
    // In the order of the first index of Kind::text: Simplified Chinese, Traditional Chinese,
    // English. The loop uses one counter for both.
    static const char* const variants[] = {"车辆问题表", "车辆问题表_TW", "车辆问题表_EN"};
    for (int language = 0; language < 3; ++language) {
        Csv sheet({"id(枚举)", "点击反馈", "涨价文本", "跌价文本", "平价文本", "涨价概率", "跌价概率", "平价概率",
                   "跌价幅度1", "跌价幅度2", "涨价幅度1", "涨价幅度2", "处理方式"});
        // Walks the codes 1100 to 2399; a problem with a code outside that range would get no row.
        for (int code = 1100; code < 2400; ++code) {
            const std::string name = OpeTypeName(static_cast<OpeType>(code));
            // Gaps in the numbering come back as "None" and are passed over.
            if (name == "None")
                continue;
            const Problem problem = Classify(name, code);
            const Kind& kind = KindOf(problem.kind);
            auto& t = kind.text[language];
            // The chances go rise, fall, keep, but the amounts go fall first and then rise, as in
            // the headers. The replies come from the kind, the handler from the single problem.
            sheet.Row({name, t[0], t[1], t[2], t[3], Pct(kind.rise), Pct(kind.fall), Pct(kind.parity), Pct(kind.down1),
                       Pct(kind.down2), Pct(kind.up1), Pct(kind.up2), problem.handler});
            // The names carry both languages at once and do not depend on the sheet's language, so
            // one pass adds them all.
            if (language == 0) {
                auto [en, zh] = ProblemName(name);
                texts.Add("txt_name_ope_type_" + name, en, zh);
            }
        }
        sheet.Save(SheetFile(resources, variants[language]));
    }
}

// Ace skins: every model has one, given by a level, a challenge, the sign-in or the auction.
const std::map<std::string, std::string>& AceSources()
{
    // Filled once, on the first call. An id in two lists would keep the later source, and a model
    // in none of them is given to the auction by WriteRentals.
    static const std::map<std::string, std::string> sources = [] {
        std::map<std::string, std::string> s;
        // The same fourteen ids as the gifts in WriteDealerLevels. A gift changed there must be
        // changed here too, or the hire sheet names the wrong source.
        for (const char* id : {"10104", "10107", "10110", "10207", "10210", "10211", "10310", "10311", "10401", "10402",
                               "10501", "10502", "10601", "10603"})
            s[id] = "Level";
        for (const char* id : {"10212", "10313", "10405", "10504", "10605", "10606"})
            s[id] = "Challenge";
        for (const char* id : {"10111", "10213"})
            s[id] = "SignIn";
        return s;
    }();
    return sources;
}

void WriteRentals(const std::filesystem::path& resources, Texts& texts)
{
    Csv sheet({"车辆id", "王牌车id", "美术文件名", "环境球", "材质球", "解锁类型", "尾翼ID", "前唇ID", "进风口ID",
               "车轮ID", "收益/s", "车辆星级", "图标id"});
    for (auto& m : Models()) {
        const int star = StarOf(m);
        // Income per second grows 2.2 times per star and is rounded by Nice: star 1 earns 2, star
        // 2 earns 4 (from 4.4), star 7 earns 230 (from 226.76).
        const double earns = Nice(2 * std::pow(2.2, star - 1));
        // Every model first gets its plain version, number 0, with no skin; the ace rows follow
        // with numbers from 1.
        sheet.Row({m.id, "0", "", "", "", "CarRental", "", "", "", "", Num(earns), StarWord(star),
                   std::string("ico_") + m.id});
        texts.Add(std::string("car_rental_name_") + m.id + "_0", m.en, m.zh);
        texts.Add(std::string("car_rental_explain_") + m.id + "_0", "Earns while on hire.", "租出去就能赚钱。");
        // Adds the row and texts of one skin, with n as the suffix of the skin, icon and text
        // keys. Number 1 is named Ace and any other Gala. The doubled income starts from the
        // rounded value, so a two-star ace earns 4 * 2 = 8, not 9.
        auto ace = [&](int n, const std::string& unlock) {
            const std::string skin = std::string("Trump_") + m.id + "_" + std::to_string(n);
            sheet.Row({m.id, std::to_string(n), skin, star >= 5 ? "Reflection Probe_glod" : "Reflection Probe", skin,
                       unlock, "", "", "", "60005", Num(earns * 2), StarWord(star),
                       std::string("ico_") + m.id + "_" + std::to_string(n)});
            const std::string id = std::string(m.id) + "_" + std::to_string(n);
            texts.Add("car_rental_name_" + id, std::string(m.en) + (n == 1 ? " Ace" : " Gala"),
                      std::string(n == 1 ? "王牌" : "典藏") + m.zh);
            texts.Add("car_rental_explain_" + id, "A one-off ace skin.", "独一无二的王牌涂装。");
        };
        // Comparing with end() from a second call works because AceSources returns the same static
        // map each time.
        auto source = AceSources().find(m.id);
        ace(1, source == AceSources().end() ? "Auction" : source->second);
        // The auction tutorial's car, which nothing else grants.
        if (std::string(m.id) == "10104")
            ace(2, "Auction");
    }
    sheet.Save(SheetFile(resources, "租车车辆信息"));
}

void WriteHandbook(const std::filesystem::path& resources)
{
    Csv sheet({"车辆ID", "图鉴等级", "升级消耗", "属性", "解锁车辆"});
    // Cost of leaving each handbook level, before the star factor. The last is 0 because nothing
    // lies above it, and the length of the list sets the number of levels.
    constexpr int Costs[] = {2, 4, 8, 12, 20, 0};
    for (auto& m : Models()) {
        const int star = StarOf(m);
        // Seven-star models have no handbook rows.
        if (star > 6)
            continue;
        for (int level = 0; level < int(std::size(Costs)); ++level) {
            const bool top = level + 1 == int(std::size(Costs));
            // Each star above the first adds half the base cost: star 2 at level 0 pays 2 * 1.5 =
            // 3, star 4 at level 4 pays 20 * 2.5 = 50. The bonus climbs from 0 to 0.25. Only the
            // top level names a car to unlock, with the _0 that WriteRentals uses for the plain
            // version.
            sheet.Row({m.id, Num(level), Num(std::round(Costs[level] * (1 + (star - 1) * 0.5))), Num(0.05 * level),
                       top ? std::string(m.id) + "_0" : ""});
        }
    }
    sheet.Save(SheetFile(resources, "图鉴升级数据"));
}

void WriteDealerLevels(const std::filesystem::path& resources, Texts& texts)
{
    // Chance in percent of each star, one to six, with one row per dealer level. Each row adds up
    // to 100, so raising one star means lowering another.
    static const int odds[MaxLevel][6] = {{100, 0, 0, 0, 0, 0},     {80, 20, 0, 0, 0, 0},    {65, 35, 0, 0, 0, 0},
                                          {50, 35, 15, 0, 0, 0},    {40, 35, 25, 0, 0, 0},   {30, 30, 25, 15, 0, 0},
                                          {25, 30, 25, 20, 0, 0},   {20, 25, 25, 20, 10, 0}, {15, 20, 25, 25, 15, 0},
                                          {10, 15, 20, 25, 20, 10}, {8, 12, 20, 25, 22, 13}, {5, 10, 18, 25, 25, 17},
                                          {5, 8, 15, 22, 28, 22},   {4, 6, 12, 20, 30, 28}};
    // The model whose ace skin each level gives, so the ids must be those marked "Level" in
    // AceSources.
    static const char* const gifts[MaxLevel] = {"10104", "10107", "10110", "10207", "10210", "10211", "10310",
                                                "10311", "10401", "10402", "10501", "10502", "10601", "10603"};
    static const char* const tipEn[MaxLevel] = {"Wash, fix and sell your first cars.",
                                                "The yard opens: stop cars on the road.",
                                                "The scrap plant opens.",
                                                "The coffee bar and the staff office open.",
                                                "Car hire and the auction house open.",
                                                "Challenges open.",
                                                "The ranking opens.",
                                                "The tuning garage opens.",
                                                "Five-star cars appear.",
                                                "Six-star cars appear.",
                                                "Bigger buyers come to town.",
                                                "Your name is known far away.",
                                                "Collectors ask for you by name.",
                                                "The finest dealer in Dunmere."};
    static const char* const tipZh[MaxLevel] = {"清洗、维修、卖出你的第一批车。",
                                                "收车场开放：在路上拦车。",
                                                "回收厂开放。",
                                                "咖啡店和经理室开放。",
                                                "租车行和拍卖行开放。",
                                                "挑战开放。",
                                                "排行榜开放。",
                                                "改装店开放。",
                                                "五星车出现了。",
                                                "六星车出现了。",
                                                "大买家来到小镇。",
                                                "你的名声传得很远。",
                                                "收藏家点名找你。",
                                                "邓米尔最好的车行。"};
    Csv sheet({"车行等级",
               "王牌id",
               "车辆id",
               "当前星数",
               "升级所需星数",
               "升级奖励现金",
               "升级奖励钻石",
               "一星",
               "二星",
               "三星",
               "四星",
               "五星",
               "六星",
               "事件收益最小系数",
               "事件收益最大系数",
               "车辆生成间隔",
               "顾客生成间隔",
               "副业基础收益",
               "离线利润/min",
               "解锁的最大章节"});
    // Stars needed in total to arrive at the level being written: 0 for level 1, 10 for level 2,
    // 24 for level 3.
    int reached = 0;
    for (int level = 1; level <= MaxLevel; ++level) {
        const double income = OnlineIncomePerMinute(level);
        // Cash is three minutes of the level's income, so level 1 with 15000 a minute gives 45000.
        // Diamonds run from 15 at level 1 to 80 at level 14.
        std::vector<std::string> row = {
            Num(level),         "1", gifts[level - 1], Num(reached), Num(NextExp(level)), Num(Nice(income * 3)),
            Num(10 + 5 * level)};
        // Adds six cells, between the seven above and the seven below, to fill the twenty columns.
        for (int s = 0; s < 6; ++s)
            row.push_back(Pct(odds[level - 1][s]));
        // The first customer must come at once: the tutorial's sale waits only a few seconds.
        row.insert(row.end(), {"0.8", "1.2", Num(std::max(4.0, 8 - level * 0.3)), Num(level == 1 ? 2 : 4),
                               Num(Nice(income * 0.05)), Num(Nice(income / 6)), Num(std::min(8, 1 + level / 2))});
        // The car interval shrinks by 0.3 per level and stops at 4, which is reached only at level
        // 14, where the formula alone gives 3.8. The chapter uses whole division, so levels 2 and
        // 3 both give 2 and level 14 gives 8.
        sheet.Row(row);
        // Raised only after the row is stored, since the row shows the total before this level's
        // own stars.
        reached += NextExp(level);
        texts.Add("txt_level_tip_" + std::to_string(level), tipEn[level - 1], tipZh[level - 1]);
    }
    sheet.Save(SheetFile(resources, "车行等级"));
}

} // namespace

// The order of the calls is free: each writer saves its own sheets, and their text keys start
// differently, so none replaces another's entry. The texts are only gathered here, and saving them
// is left to the caller.
void WriteCars(const std::filesystem::path& resources, Texts& texts)
{
    WriteModels(resources, texts);
    WriteProblems(resources, texts);
    WriteDealerLevels(resources, texts);
    WriteHandbook(resources);
    WriteRentals(resources, texts);
}

} // namespace sheets
