// The task sheet: the chain of reward tasks that leads to the top level, the achievements and the loop tasks.

#include "SheetMaker.h"

#include <cmath>

namespace sheets {

namespace {

// A task carries neither id nor sort order: WriteTasks derives both from its position in the
// chain.
struct Task {
    const char* condition; // the sheet text of the condition
    // Empty where the condition needs no argument. Otherwise it goes into the sheet unchanged, and
    // Describe also tries it as the id of a name.
    std::string parameter;
    double target;
    int level; // the dealer level it is meant for, which sets its rewards
};

// Texts of a condition; {0} is the target, {1} the name of what the parameter names.
struct Wording {
    const char* condition;
    const char* en;
    const char* zh;
};

// Describe finds a wording by its exact condition text. A condition that is absent here still gets
// its row in the sheet, but no name or description.
const Wording Wordings[] = {
    {"积极收车", "Try to stop {0} cars", "尝试拦车{0}次"},
    {"指定收车", "Buy {0} cars", "收购{0}辆车"},
    {"鉴车超人", "Buy {0} cars after a good inspection", "鉴定后收购{0}辆车"},
    {"基建狂魔", "Bring {1} to level {0}", "把{1}升到{0}级"},
    {"高质量建筑", "Make {0} upgrades in the {1}", "在{1}完成{0}次升级"},
    {"必要环节", "Bring {1} to level {0}", "把{1}升到{0}级"},
    {"维修工序", "Repair {0} cars", "维修{0}辆车"},
    {"清理工序", "Wash {0} cars", "清洗{0}辆车"},
    {"销售达人", "Sell {0} cars", "卖出{0}辆车"},
    {"尊享服务", "Put plates on {0} cars", "给{0}辆车上牌"},
    {"声名远播", "Reach dealer level {0}", "车行达到{0}级"},
    {"经营团队", "Hire {0} staff", "招募{0}名员工"},
    {"人事专家", "Draw {0} staff cards", "抽取员工卡{0}次"},
    {"财富经营者", "Earn {0} cash", "赚取{0}现金"},
    {"亮闪闪", "Earn {0} gems", "获得{0}钻石"},
    {"挥金如土", "Spend {0} cash", "花费{0}现金"},
    {"基础材料", "Collect {0} steel", "收集{0}钢材"},
    {"广告达人", "Watch {0} videos", "观看{0}次视频"},
    {"爱车收集者", "Own {0} hire cars", "拥有{0}辆租车"},
    {"横扫拍卖", "Win {0} auctions", "赢得{0}次拍卖"},
    {"竞拍贵宾", "Take part in {0} auctions", "参加{0}次拍卖"},
    {"勇夺第一", "Claim {0} ranking rewards", "领取{0}次排行奖励"},
    {"躺着赚钱", "Collect side-business takings {0} times", "收取副业收益{0}次"},
    {"建筑升级", "Make {0} upgrades", "完成{0}次升级"},
    {"坚持不懈", "Sign in on {0} days", "签到{0}天"},
    {"图鉴收集者", "Bring {0} cars to handbook level {1}", "{0}辆车图鉴达到{1}级"},
    {"收集达人", "Collect {0} finds", "收集{0}件物品"},
    {"星星收集者", "Earn {0} dealer stars", "获得{0}颗车行星"},
};

// The chain, in order; a task is written for the level at which the player meets it.
std::vector<Task> Chain()
{
    std::vector<Task> chain = {
        {"必要环节", "30002", 3, 1},    {"清理工序", "", 5, 1},      {"必要环节", "40003", 2, 1},
        {"销售达人", "", 8, 1},         {"维修工序", "", 5, 1},      {"必要环节", "20002", 3, 1},
        {"声名远播", "", 2, 1},         {"积极收车", "", 3, 2},      {"必要环节", "10003", 2, 2},
        {"高质量建筑", "20000", 30, 2}, {"销售达人", "", 20, 2},     {"声名远播", "", 3, 2},
        {"基础材料", "", 30, 3},        {"必要环节", "80002", 2, 3}, {"经营团队", "", 1, 3},
        {"高质量建筑", "21000", 12, 3}, {"声名远播", "", 4, 3},      {"基建狂魔", "104000", 2, 4},
        {"鉴车超人", "1", 3, 4},        {"必要环节", "60002", 2, 4}, {"声名远播", "", 5, 4},
        {"爱车收集者", "", 1, 5},       {"竞拍贵宾", "", 1, 5},      {"基建狂魔", "100000", 2, 5},
        {"声名远播", "", 6, 5},
    };
    // Later levels: sell, grow a room, grow a business, then the level itself.
    static const char* const rooms[] = {"30000", "20000", "31000", "40000", "21000", "32000", "60000", "10000"};
    // Indexed, like rooms, by level - 6: eight entries cover levels 6 to 13, so MaxLevel can be 14
    // at most unless both tables grow.
    static const char* const businesses[] = {"101000", "102000", "103000", "105000",
                                             "106000", "104000", "100000", "101000"};
    // Stops one short of MaxLevel because each round ends by asking for level + 1, so the chain
    // closes on MaxLevel itself. Level 6 gives 120 sales, 68 upgrades in 30000, business 101000 at
    // level 4, then dealer level 7.
    for (int level = 6; level < MaxLevel; ++level) {
        chain.push_back({"销售达人", "", 30.0 + 15 * level, level});
        chain.push_back({"高质量建筑", rooms[level - 6], 20.0 + 8 * level, level});
        // The wanted business level trails the dealer level by two and is held at 10: dealer level
        // 12 asks for 10, and so does 13.
        chain.push_back({"基建狂魔", businesses[level - 6], double(std::min(10, level - 2)), level});
        chain.push_back({"声名远播", "", double(level + 1), level});
    }
    return chain;
}

struct Tier {
    const char* condition;
    std::string parameter;
    // Four targets at most, because the step number indexes the four prizes in WriteTasks.
    std::vector<double> targets;
};

const std::vector<Tier>& Achievements()
{
    static const std::vector<Tier> tiers = {
        {"销售达人", "", {50, 200, 1000, 5000}},
        {"维修工序", "", {50, 200, 1000, 5000}},
        {"清理工序", "", {50, 200, 1000, 5000}},
        {"积极收车", "", {10, 50, 200, 1000}},
        {"财富经营者", "", {1e5, 1e7, 1e9}},
        {"亮闪闪", "", {100, 1000, 10000}},
        {"广告达人", "", {5, 20, 100}},
        {"坚持不懈", "", {3, 7, 30}},
        {"图鉴收集者", "2", {3, 10, 25}},
        {"爱车收集者", "", {1, 5, 15}},
        {"横扫拍卖", "", {1, 5, 20}},
        {"人事专家", "", {5, 20, 50}},
        {"收集达人", "", {5, 20, 50}},
        {"建筑升级", "", {50, 200, 1000}},
    };
    return tiers;
}

std::string Format(std::string text, const std::string& first, const std::string& second)
{
    // Replaces the first occurrence of each mark and passes over a mark the text lacks. The marks
    // may stand in either order: with 3 and Office, "Bring {1} to level {0}" becomes "Bring Office
    // to level 3".
    for (auto [mark, value] : {std::pair{"{0}", first}, std::pair{"{1}", second}})
        if (auto at = text.find(mark); at != std::string::npos)
            text.replace(at, 3, value);
    return text;
}

void Describe(Texts& texts, int id, const char* condition, const std::string& parameter, double target)
{
    // Without a matching entry the parameter itself serves as the name in both languages, which
    // suits a plain number such as a handbook level. Building and business names must be in texts
    // before this runs, or their ids would show instead.
    std::pair<std::string, std::string> name = {parameter, parameter};
    for (const char* family : {"txt_BdInfo_name_", "txt_BdArea_name_", "txt_Bywork_name_"})
        if (auto it = texts.entries.find(family + parameter); it != texts.entries.end())
            name = it->second;
    for (auto& w : Wordings)
        if (std::string(w.condition) == condition) {
            texts.Add("txt_task_describe_" + std::to_string(id), Format(w.en, Num(target), name.first),
                      Format(w.zh, Num(target), name.second));
            texts.Add("txt_task_name_" + std::to_string(id), Format(w.en, Num(target), name.first),
                      Format(w.zh, Num(target), name.second));
        }
}

} // namespace

// Ids come from three ranges, starting at 1001 for the chain, 5001 for achievements and 9001 for
// loop tasks; the sort order is the id less the range's base. The texts are only collected here,
// and main hands them to WriteTexts afterwards.
void WriteTasks(const std::filesystem::path& resources, Texts& texts)
{
    Csv sheet({"任务id", "任务排序", "任务标题", "任务描述", "任务类型", "任务条件", "是否为累计任务", "完成条件",
               "完成数量", "任务等级", "奖励类型1", "奖励数量1", "奖励类型2", "奖励数量2", "奖励类型3", "奖励数量3"});
    int id = 1001;
    for (auto& task : Chain()) {
        // Half a minute's income at the task's level, put through Nice, so the reward moves with
        // the income figures.
        const double cash = Nice(OnlineIncomePerMinute(task.level) * 0.5);
        sheet.Row({Num(id), Num(id - 1000), "", "", "奖励任务", task.condition, "", task.parameter, Num(task.target),
                   Num(task.level), "Cash", Num(cash), "Gem", Num(5 + task.level), "Exp", "1"});
        // The id advances only here, after the row has used it, so a row and its texts share one
        // number. The 25 tasks set by hand take 1001 to 1025, and level 6 starts at 1026.
        Describe(texts, id++, task.condition, task.parameter, task.target);
    }
    id = 5001;
    // The numbering runs on from tier to tier, so a target added in the middle shifts the ids of
    // those after it.
    for (auto& tier : Achievements()) {
        // Restarts for each tier and drives both rewards: the fourth sales target, 5000, gets 80
        // gems and 4 RecruitCard.
        int step = 0;
        static const char* const prizes[] = {"RecruitCard", "IdentifyCard", "BuyCarCard", "RecruitCard"};
        for (double target : tier.targets) {
            // The handbook counts cars at a level: the target is the number of cars.
            sheet.Row({Num(id), Num(id - 5000), "", "", "成就", tier.condition, "是", tier.parameter, Num(target), "0",
                       "Gem", Num(20 * (step + 1)), prizes[step], Num(step + 1)});
            Describe(texts, id++, tier.condition, tier.parameter, target);
            ++step;
        }
    }
    // Loop tasks come last in the chain and count events, so that none is claimable for ever.
    id = 9001;
    for (auto [condition, target] :
         {std::pair{"销售达人", 20.0}, std::pair{"维修工序", 15.0}, std::pair{"清理工序", 15.0}}) {
        sheet.Row({Num(id), Num(id - 9000), "", "", "循环", condition, "是", "", Num(target), "0", "Gem", "5", "Steel",
                   "10"});
        Describe(texts, id++, condition, "", target);
    }
    sheet.Save(SheetFile(resources, "任务配置"));
}

} // namespace sheets
