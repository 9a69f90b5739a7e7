/*
 * Keeps a special employee's level and cards in the save store and reads its properties from its
 * level table. The reads without a level argument go through Unlock(), which can spend a card,
 * change the level and raise an event, so they are not plain reads. The description takes its
 * number the same way.
 */
#include "data/building/SpecialEmployee.h"

#include "data/GameData.h"
#include "data/LevelRows.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

using VukFramework::GameLocalization;
using VukFramework::VukKeys;

namespace {

constexpr int LevelEventEmployee = 5;

// The property each employee's description shows, by id range.
const char* DescribedProperty(const std::string& id)
{
    struct Range {
        int from, to;
        const char* property;
    };
    // Both ends of a range count, so 10015 finds Employee_Probability. An id outside the ranges,
    // such as 10020, or one that is no number has no property, and GetDes() then returns an empty
    // text.
    static const Range Ranges[] = {
        {10000, 10007, VukKeys::Employee_IncomeIncrease2}, {10008, 10008, VukKeys::Employee_WorkTime},
        {10009, 10009, VukKeys::Employee_Probability},     {10010, 10010, VukKeys::Employee_ConsumeReduce},
        {10011, 10017, VukKeys::Employee_Probability},     {10018, 10019, VukKeys::Employee_ConsumeReduce},
        {10021, 10021, VukKeys::Employee_Offline},         {10022, 10022, VukKeys::Employee_YieldLimit},
    };
    const auto number = engine::ParseInt(id);
    if (!number)
        return nullptr;
    for (const Range& r : Ranges)
        if (*number >= r.from && *number <= r.to)
            return r.property;
    return nullptr;
}

} // namespace

int SpecialEmployee::Lv() const
{
    return SavedLv().Get();
}

void SpecialEmployee::SetLv(int level) const
{
    // The event goes out before the store changes, with level - 1 as the old level.
    GameData::SendLevelEvent(LevelEventEmployee, Id, GetTitle(), level - 1, level, false);
    SavedLv().Set(level);
}

int SpecialEmployee::CardConut() const
{
    return SavedCards().Get();
}

void SpecialEmployee::SetCardConut(int count) const
{
    SavedCards().Set(count);
}

bool SpecialEmployee::Unlock() const
{
    // Each saved value is read once: the shop markers ask at every step.
    const int level = Lv();
    if (level > 0)
        return true;
    const int cards = CardConut();
    // Level 0 with 3 cards becomes level 1 with 2 cards. Both values are stored before
    // WorkerUnlockAc is raised, so its listeners read the finished hire.
    if (level == 0 && cards > 0) {
        SetLv(1);
        SetCardConut(cards - 1);
        VukFramework::VukEvents::WorkerUnlockAc.Raise(Id);
        return Lv() > 0 || CardConut() > 0; // as the listeners left them
    }
    return cards > 0;
}

std::shared_ptr<EmployeeLv> SpecialEmployee::GetEmployeeLv(int level) const
{
    return ClampedRow(EmployeeLvDic, level, 0);
}

float SpecialEmployee::GetProperty(int level, const std::string& key) const
{
    auto lv = GetEmployeeLv(level);
    if (!lv)
        return 0;
    auto it = lv->PropertyDic.find(key);
    return it != lv->PropertyDic.end() ? it->second : 0.0f;
}

float SpecialEmployee::GetProperty(const std::string& key) const
{
    // Unlock() must run before Lv() is read, because it may just have raised the level from 0 to
    // 1.
    return Unlock() ? GetProperty(Lv(), key) : 0.0f;
}

float SpecialEmployee::GetMaxProperty(const std::string& key) const
{
    // Levels count from 0, so the last row is the row count less one; an empty table gives 0
    // through the null row.
    return Unlock() ? GetProperty(int(EmployeeLvDic.size()) - 1, key) : 0.0f;
}

std::string SpecialEmployee::GetName() const
{
    return GameLocalization::Get("txt_SpecialEmployee_name_" + Id);
}

std::string SpecialEmployee::GetTitle() const
{
    return GameLocalization::Get("txt_SpecialEmployee_title_" + Id);
}

std::string SpecialEmployee::GetDes() const
{
    const char* property = DescribedProperty(Id);
    if (!property)
        return "";
    const std::string pattern = GameLocalization::Get("txt_SpecialEmployee_des_" + Id + "_D");
    // The yield-limit employee shows a question mark until it is hired.
    if (std::string(property) == VukKeys::Employee_YieldLimit && Lv() == 0)
        return engine::Format(pattern, " ?? ");
    // This read can hire an employee who holds a card. The yield-limit employee at level 0 has
    // returned above, so its description does not hire it.
    return engine::Format(pattern, GetProperty(property));
}
