// The general, dialog and task sheet loaders of GameData.

#include "data/GameData.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/meta/DialogListData.h"
#include "data/meta/GachaData.h"
#include "data/meta/LoginBonusData.h"
#include "data/meta/RankingData.h"
#include "data/sheets/Sheet.h"
#include "data/tasks/TaskConfigGld.h"

namespace {

using Col = Sheet::Column;

// The sign-in sheet holds the new-player week under the headers of row 0 and the repeating week under those of
// row 9.
constexpr int NewPlayerHeaderRow = 0, NewPlayerLastRow = 8;
// Both last rows are inclusive, so the repeating week covers rows 10 to 16, which is seven rows.
// Inserting a row into the sheet shifts these numbers and they must follow.
constexpr int LoopHeaderRow = 9, LoopLastRow = 16;

} // namespace

// Refills the general tables. Each loader empties its own table, except LoadLoginBonus, which is
// run twice with different targets.
void GameData::InitGeneralConfigData()
{
    LoadGacha();
    // The two sign-in tables are emptied here because LoadLoginBonus only adds to the table it is
    // given. Without this, a second load would meet the days of the first.
    AllUewUserLoginBonusData.clear();
    AllLoginBonusData.clear();
    LoadLoginBonus("天数(七日)", NewPlayerHeaderRow, NewPlayerHeaderRow + 1, NewPlayerLastRow,
                   AllUewUserLoginBonusData);
    // The day column has a different header in each block, but the reward headers are the same, so
    // the header row decides which block they are found in.
    LoadLoginBonus("天数(循环)", LoopHeaderRow, LoopHeaderRow + 1, LoopLastRow, AllLoginBonusData);
    LoadBuyLevels();
    LoadRanking();
    LoadChallenges();
    LoadRvKeys();
}

// Loads the gacha boxes by box id. Costs, counts and the guaranteed-draw limits use StrictWhole,
// while the three odds and the cash factor go through Percent.
void GameData::LoadGacha()
{
    AllGachaData.clear();
    const Sheet sheet("抽卡信息");
    const Col id = sheet.Col("箱子Id");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto strict = [&](const char* header) { return sheet.StrictWhole(row, sheet.Col(header)); };
        auto percent = [&](const char* header) { return sheet.Percent(row, sheet.Col(header)); };
        auto box = std::make_shared<GachaData>();
        box->id = sheet.Text(row, id);
        box->consume = strict("箱子消耗(钻石)");
        box->count = strict("每日次数");
        box->size = strict("单次卡牌数量");
        box->rareOdds = percent("稀有概率");
        box->epicOdds = percent("史诗概率");
        box->taleOdds = percent("传奇概率");
        box->epicMinimum = strict("史诗保底(次)");
        box->taleMinimum = strict("传奇保底(次)");
        box->CashReward = percent("现金奖励配置系数");
        sheet.AddNew(row, id, AllGachaData, box->id, box);
    }
}

// Reads one block of the sign-in sheet into the given table. Columns are searched in headerRow,
// and rows firstRow to lastRow are read, both included. A row without a day is skipped.
void GameData::LoadLoginBonus(const std::string& dayHeader, int headerRow, int firstRow, int lastRow,
                              Table<int, LoginBonusData>& days)
{
    const Sheet sheet("每日登录");
    const Col day = sheet.Col(dayHeader, headerRow);
    // The three reward groups differ only in the digit at the end of their headers, so index 0
    // stands for "奖励类型1" and index 2 for "奖励类型3".
    Col kinds[3], values[3], levels[3];
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        kinds[i] = sheet.Col("奖励类型" + n, headerRow);
        values[i] = sheet.Col("奖励数值" + n, headerRow);
        levels[i] = sheet.Col("奖励等级" + n, headerRow);
    }
    // The second test guards a sheet shorter than the block: reading then stops at its end instead
    // of running on to lastRow.
    for (int row = firstRow; row <= lastRow && row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, day))
            continue;
        auto bonus = std::make_shared<LoginBonusData>();
        bonus->DayID = sheet.StrictWhole(row, day);
        // The record has separate numbered fields, and these pointer arrays give them the same
        // index as the columns. The bonus must outlive them, which it does within this pass.
        std::string* kind[] = {&bonus->awardType1, &bonus->awardType2, &bonus->awardType3};
        std::string* value[] = {&bonus->awardValue1, &bonus->awardValue2, &bonus->awardValue3};
        int* level[] = {&bonus->awardLv1, &bonus->awardLv2, &bonus->awardLv3};
        for (int i = 0; i < 3; ++i) {
            // The first reward is always read; the others only when their kind is written.
            if (i > 0 && sheet.Empty(row, kinds[i]))
                continue;
            *kind[i] = sheet.Text(row, kinds[i]);
            *value[i] = sheet.Text(row, values[i]);
            // An empty level cell leaves the default of the record untouched; StrictWhole is asked
            // only when something is written.
            if (!sheet.Empty(row, levels[i]))
                *level[i] = sheet.StrictWhole(row, levels[i]);
        }
        sheet.AddNew(row, day, days, bonus->DayID, bonus);
    }
}

// Loads the buying levels by level id, with their cost, car counts, star odds and the cars they
// introduce.
void GameData::LoadBuyLevels()
{
    AllBuyCarLevelData.clear();
    const Sheet sheet("收车关卡数据");
    const Col id = sheet.Col("关卡ID");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto text = [&](const char* header) { return sheet.Text(row, sheet.Col(header)); };
        auto decimal = [&](const char* header) { return sheet.Decimal(row, sheet.Col(header)); };
        auto whole = [&](const char* header) { return sheet.Whole(row, sheet.Col(header)); };
        auto level = std::make_shared<BuyCarLevelData>();
        level->LevelId = sheet.Text(row, id);
        level->LevelSerialNumber = whole("关卡序号");
        level->LevelSerialName = text("关卡名称");
        level->LevelSerialDescribe = text("关卡描述");
        level->ShowStar = whole("关卡显示星级");
        level->LockLv = whole("解锁等级");
        level->ExpendValue = decimal("入场花费");
        // The sheet holds a scene text, which GetScaneId turns into the id that is stored.
        // LoadChallenges converts its scene in the same way.
        level->sceneId = GetScaneId(text("收车场景"));
        level->FreeRecruitCarNum = whole("流水线来车数量");
        level->RvRecruitCarNum = whole("广告来车数量");
        // The star odds are read as plain decimals here, unlike the gacha odds, which go through
        // Percent. Keep that in mind when comparing or copying values between the two sheets.
        level->OneStarCarObb = decimal("一星车出现概率");
        level->TwoStarCarObb = decimal("二星车出现概率");
        level->ThreeStarCarObb = decimal("三星车出现概率");
        level->FourStarCarObb = decimal("四星车出现概率");
        level->FiveStarCarObb = decimal("五星车出现概率");
        level->SixStarCarObb = decimal("六星车出现概率");
        level->ShowCar1Id = text("关卡新增车辆ID1");
        level->ShowCar2Id = text("关卡新增车辆ID2");
        level->ShowCar3Id = text("关卡新增车辆ID3");
        sheet.AddNew(row, id, AllBuyCarLevelData, level->LevelId, level);
    }
}

// Loads the ranking levels. SetRankingData finds a row here by the current ranking level and uses
// its maxValue as a multiplier of the player's cash, so that column holds a ratio and not an
// amount of money.
void GameData::LoadRanking()
{
    AllRankingData.clear();
    const Sheet sheet("排行榜数据");
    const Col id = sheet.Col("排行榜id"), most = sheet.Col("排行榜最高值"), least = sheet.Col("排行榜最低值"),
              kind = sheet.Col("排行榜奖励类型"), amount = sheet.Col("排行榜奖励");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto ranking = std::make_shared<RankingData>();
        ranking->DayID = sheet.Whole(row, id);
        ranking->maxValue = sheet.Decimal(row, most);
        ranking->minValue = sheet.Decimal(row, least);
        ranking->awardType = sheet.Text(row, kind);
        ranking->awardValue = sheet.Whole(row, amount);
        sheet.AddNew(row, id, AllRankingData, ranking->DayID, ranking);
    }
}

// Loads the challenge levels by level id. The unlock condition is split in two: lockType keeps the
// text that says what is tested, and lockValue the number that belongs to it.
void GameData::LoadChallenges()
{
    AllChallengeLevelData.clear();
    const Sheet sheet("挑战关卡");
    const Col id = sheet.Col("关卡Id");
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto text = [&](const char* header) { return sheet.Text(row, sheet.Col(header)); };
        auto level = std::make_shared<ChallengeLevelData>();
        level->levelId = sheet.Text(row, id);
        level->levelCarId = text("关卡车辆Id");
        level->levelCarColorId = text("车辆颜色");
        level->DialogId = text("对话Id");
        level->levelAwardCarID = text("关卡奖励车辆Id");
        level->DialogRoleSprId = text("对话人物");
        level->levelAwardCarSpecialID = text("关卡奖励王牌Id");
        level->lockType = text("解锁条件");
        level->sceneId = GetScaneId(text("收车场景"));
        level->lockValue = sheet.Whole(row, sheet.Col("解锁数据"));
        level->endCondition = text("通过条件");
        sheet.AddNew(row, id, AllChallengeLevelData, level->levelId, level);
    }
}

// Maps each RV_Key text to its DN_Key text without a record in between. Only the RV_Key cell
// decides whether a row is used, so a row with an empty DN_Key is still entered.
void GameData::LoadRvKeys()
{
    All_DN_RvKeyData.clear();
    const Sheet sheet("DN_RVKey字典");
    const Col key = sheet.Col("RV_Key"), id = sheet.Col("DN_Key");
    for (int row = 1; row < sheet.RowCount(); ++row)
        if (!sheet.Empty(row, key))
            sheet.AddNew(row, key, All_DN_RvKeyData, sheet.Text(row, key), sheet.Text(row, id));
}

// Reads titles and lines from one sheet in a single pass. A title row creates a list in
// AllChallengeDialog, and a line row is added to one of those lists. A title must therefore stand
// above the lines that name it.
void GameData::InitDialogConfigData()
{
    AllChallengeDialog.clear();
    AllStoryDialog.clear();
    AllCirculationDialog.clear();
    AllDialog.clear();
    const Sheet sheet(LanguageSheet("挑战关卡对话"));
    const Col id = sheet.Col("对话id"), group = sheet.Col("对话组"), type = sheet.Col("对话类型"),
              role = sheet.Col("角色"), icon = sheet.Col("角色icon名"), content = sheet.Col("对话内容"),
              option1 = sheet.Col("选项1"), jump1 = sheet.Col("选项1跳转id"), option2 = sheet.Col("选项2"),
              jump2 = sheet.Col("选项2跳转id");
    // Carries the chosen list from row to row, so that a block of lines needs to name its group
    // only once.
    std::shared_ptr<DialogListData> current;
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        // In a title row the content column holds the name of the list, not a spoken line.
        if (sheet.Text(row, type) == "标题") {
            auto list = std::make_shared<DialogListData>();
            list->id = sheet.Text(row, id);
            list->name = sheet.Text(row, content);
            sheet.AddNew(row, id, AllChallengeDialog, list->id, list);
            // The title does not become the current list by itself. Its first line must name the
            // group; with that cell left empty, the line would join the list used before the
            // title.
            continue;
        }
        // A line joins the list its group names, or else the list of the line before it.
        if (auto named = AllChallengeDialog.find(sheet.Text(row, group)); named != AllChallengeDialog.end())
            current = named->second;
        // The lines below use current without another test, so they rely on Fault not returning.
        // An unknown group reaches this fault only while no earlier line has chosen a list.
        if (!current)
            sheet.Fault(row, group, "a dialog line before any title row");
        // The type text must be one of the entries of tTypeDic. The title word is not among them,
        // which is why title rows are handled before this lookup.
        auto kind = tTypeDic().find(sheet.Text(row, type));
        if (kind == tTypeDic().end())
            sheet.Fault(row, type, "\"" + sheet.Text(row, type) + "\" is no dialog line type");
        auto line = std::make_shared<DialogData>();
        line->id = sheet.Text(row, id);
        line->type = kind->second;
        line->roleName = sheet.Text(row, role);
        line->roleIconName = sheet.Text(row, icon);
        line->dialogContent = sheet.Text(row, content);
        // The group is stored as written, so a line that inherited its list from the line before
        // keeps an empty group.
        line->dialogGroup = sheet.Text(row, group);
        // An option without text is left out along with its jump id. If only the second option is
        // filled, it becomes the first entry of dialogOptions.
        for (auto [option, jump] : {std::pair{option1, jump1}, std::pair{option2, jump2}})
            if (!sheet.Empty(row, option))
                line->dialogOptions.push_back({sheet.Text(row, option), sheet.Text(row, jump)});
        // Lines are keyed inside their own list, not across the whole sheet.
        sheet.AddNew(row, id, current->dialogDatas, line->id, line);
    }
}

// Loads the tasks by id; a repeated id replaces the earlier task. Type and condition texts are
// turned into their enums by the two FromSheet functions.
void GameData::InitTaskConfigGld()
{
    AllTaskDic.clear();
    const Sheet sheet("任务配置");
    const Col id = sheet.Col("任务id"), order = sheet.Col("任务排序"), title = sheet.Col("任务标题"),
              content = sheet.Col("任务描述"), type = sheet.Col("任务类型"), condition = sheet.Col("任务条件"),
              total = sheet.Col("是否为累计任务"), parameter = sheet.Col("完成条件"), finish = sheet.Col("完成数量"),
              level = sheet.Col("任务等级");
    Col kinds[3], amounts[3];
    for (int i = 0; i < 3; ++i) {
        kinds[i] = sheet.Col("奖励类型" + std::to_string(i + 1));
        amounts[i] = sheet.Col("奖励数量" + std::to_string(i + 1));
    }
    for (int row = 1; row < sheet.RowCount(); ++row) {
        if (sheet.Empty(row, id))
            continue;
        auto task = std::make_shared<TaskConfigGld>();
        task->TaskId = sheet.StrictWhole(row, id);
        task->Order = sheet.Whole(row, order);
        task->TaskTitle = sheet.Text(row, title);
        task->TaskContent = sheet.Text(row, content);
        task->Type = TaskTypeFromSheet(sheet.Text(row, type));
        task->ConditionType = TaskConditionFromSheet(sheet.Text(row, condition));
        // Only the exact text "是" marks a task as cumulative.
        task->CanTotal = sheet.Text(row, total) == "是";
        task->Condition = sheet.Text(row, parameter);
        task->FinishNum = sheet.Whole(row, finish);
        task->TaskLevel = sheet.Whole(row, level);
        for (int i = 0; i < 3; ++i) {
            const int amount = sheet.Whole(row, amounts[i]);
            // A reward needs both a kind and an amount above zero. Rewards are keyed by kind, so
            // if one task lists the same kind with 100 and then 50, it ends with 50 and not 150.
            if (amount > 0 && !sheet.Empty(row, kinds[i]))
                task->Rewards[sheet.Text(row, kinds[i])] = amount;
        }
        AllTaskDic[task->TaskId] = task;
    }
}
