// The saved values of GameData whose reads or writes follow rules: step-keyed flags, daily counters, dialog slots,
// car ownership, drawings and the lifelong task totals.

#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"
#include "engine/core/Clock.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"

#include <algorithm>
#include <climits>
#include <cmath>

using VukFramework::InvertedFlag;
using VukFramework::Saved;
using VukFramework::SavedKey;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

// The step fills {0}, so every tutorial step has a flag of its own, and moving to another step
// switches flags without resetting anything.
const SavedKey<InvertedFlag> CanSendFtueAt{"CanSendFtue_{0}"};
const SavedKey<InvertedFlag> CanFtueRewardAt{"CanFtueReward_{0}"};
// True while 0: stored plainly, read inverted.
const SavedKey<InvertedFlag> WeakFtueSent{"CanSendWeakFtue_{0}"};
const Saved<int> FreeBoxDegree{"FreeBox_Degree", 0};
const Saved<int> BuyCarGems{"BuyCarGemSize", 0};
const Saved<int> SteelToday{"GetSteelSize", 0};
const SavedKey<int> RvAssetsCount{"RvGetAssetsSize_{0}", 0};
const SavedKey<std::string> RvAssetsTime{"GetRvGetAssetsTime{0}"};
const SavedKey<std::string> RandomDialogSlot{"RandomDialog_{0}"};
const SavedKey<std::string> StoryDialogSlot{"StoryDialog_{0}"};
const Saved<int> RandomDialogPointerValue{"RandomDialogPointer", 0};
const Saved<std::string> RandomDialogRefreshText{"RandomDialogRefreshTime"};
const SavedKey<int> CarLock{"CarLock_{0}", 0};
const SavedKey<int> DrawingSize{"DrawingSize_{0}", 0};
const SavedKey<int> TaskProgress{"Task_{0}_Progress", 0};
const SavedKey<int> AuctionRareCarNum{"AuctionRareCarNum{0}", 0};

// Each dialog list is kept as this many numbered keys, slots 0 to 2. Lowering the number would
// leave the higher slots saved but unread.
constexpr size_t DialogSlots = 3;
constexpr int LevelEventHandbook = 3;
// The CarLock state that GetVoluntarilyBuyCar looks for. SetCarLock announces states 1 and 2, but
// stores this one without an event.
constexpr int BoughtByPlayer = 3;
// The employees whose chance and saving the side businesses read.
constexpr const char* BankEmployee = "10015";
constexpr const char* ConsumeEmployee = "10018";

// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SameDay(engine::DateTime a, engine::DateTime b)
{
    return a.Date() == b.Date();
}

// Skips empty slots and keeps the order of the rest, so slots holding a, nothing, c read as the
// list a, c. The index in the list is therefore not always the slot number.
std::vector<std::string> ReadSlots(const SavedKey<std::string>& slot)
{
    std::vector<std::string> ids;
    for (size_t i = 0; i < DialogSlots; ++i)
        if (std::string id = slot(i).Get(); !id.empty())
            ids.push_back(id);
    return ids;
}

// Rewrites all the slots on every call. A shorter list blanks the slots it no longer fills, so
// that removed ids do not come back on the next read; ids after the third are not stored.
void WriteSlots(const SavedKey<std::string>& slot, const std::vector<std::string>& ids)
{
    for (size_t i = 0; i < DialogSlots; ++i)
        slot(i).Set(i < ids.size() ? ids[i] : "");
}

// An id that is not in the dictionary counts as a property of 0. Whether the employee is unlocked
// is not tested here, unlike in BdArea.
float EmployeeProperty(const GameData& data, const char* id, const char* key)
{
    auto it = data.AllSpecialEmployeeDic.find(id);
    return it != data.AllSpecialEmployeeDic.end() ? it->second->GetProperty(key) : 0.0f;
}

} // namespace

bool GameData::CanSendFtue()
{
    return CanSendFtueAt(CurFtueStep.Get()).Get();
}

// Writes the flag of the step current at the time of the call, so a caller that also advances
// CurFtueStep must call this first to mark the step it is leaving.
void GameData::SetCanSendFtue(bool value)
{
    CanSendFtueAt(CurFtueStep.Get()).Set(value);
}

bool GameData::CanFtueReward()
{
    return CanFtueRewardAt(CurFtueStep.Get()).Get();
}

void GameData::SetCanFtueReward(bool value)
{
    CanFtueRewardAt(CurFtueStep.Get()).Set(value);
}

bool GameData::CanSendWeakFtue(int id)
{
    return WeakFtueSent(id).Get();
}

void GameData::SetSendWeakFtue(int id)
{
    WeakFtueSent(id).Set(false);
}

// Reading has a side effect: the first read on a new day moves the day stamp and zeroes the count.
// Later reads that day find the stamp matching and return what is stored.
int GameData::FreeBox_Degree()
{
    if (SameDay(FreeBox_OpenTime.Get(), engine::Clock::Now()))
        return FreeBoxDegree.Get();
    FreeBox_OpenTime.Set(engine::Clock::Now());
    FreeBoxDegree.Set(0);
    return 0;
}

// Leaves FreeBox_OpenTime alone, so on a new day FreeBox_Degree must be read before this is
// called; otherwise that read would zero the count just set.
void GameData::SetFreeBox_Degree(int count)
{
    FreeBoxDegree.Set(count);
}

int GameData::BuyCarGemSize()
{
    if (SameDay(GetBuyCarGemTime.Get(), engine::Clock::Now()))
        return BuyCarGems.Get();
    GetBuyCarGemTime.Set(engine::Clock::Now());
    BuyCarGems.Set(0);
    return 0;
}

void GameData::SetBuyCarGemSize(int gems)
{
    // Stamping along with the write makes the amount belong to today, so the next BuyCarGemSize
    // call returns it even if nothing was read earlier in the day.
    GetBuyCarGemTime.Set(engine::Clock::Now());
    BuyCarGems.Set(gems);
}

int GameData::GetSteelSize()
{
    // The day is compared on the game clock but stamped from the device's.
    if (SameDay(GetSteelTime.Get(), NowTime()))
        return SteelToday.Get();
    SetGetSteelSize(0);
    GetSteelTime.Set(engine::Clock::Now());
    return SteelToday.Get();
}

void GameData::SetGetSteelSize(int steel)
{
    GetSteelTime.Set(engine::Clock::Now());
    SteelToday.Set(steel);
}

// Zeroes the count when the last claim was on another day, but does not move the stamp. Until
// SetRvGetAssetsTime records a claim today, each read gives 0 again.
int GameData::GetRvGetAssetsSize(const std::string& rvId)
{
    if (!SameDay(GetRvGetAssetsTime(rvId), NowTime()))
        RvAssetsCount(rvId).Set(0);
    return RvAssetsCount(rvId).Get();
}

// Goes together with SetRvGetAssetsTime: while the stamp still shows an earlier day, the next
// GetRvGetAssetsSize call drops this count.
void GameData::SetRvGetAssetsSize(const std::string& rvId, int count)
{
    RvAssetsCount(rvId).Set(count);
}

engine::DateTime GameData::GetRvGetAssetsTime(const std::string& rvId)
{
    // An rvId without a stamp gets the minimum date saved, and a text that does not parse reads as
    // that date too, so both look like a claim made long ago.
    const Saved<std::string> stamp = RvAssetsTime(rvId);
    if (stamp.Get().empty())
        stamp.Set(engine::DateTime::Min().ToString());
    // A claim cannot lie ahead: with the clock set back, its cooldown runs from now instead of lasting longer.
    return std::min(engine::DateTime::Parse(stamp.Get()).value_or(engine::DateTime::Min()), NowTime());
}

void GameData::SetRvGetAssetsTime(const std::string& rvId, engine::DateTime time)
{
    RvAssetsTime(rvId).Set(time.ToString());
}

std::vector<std::string> GameData::GetRandomDialog()
{
    return ReadSlots(RandomDialogSlot);
}

void GameData::SetRandomDialog(const std::vector<std::string>& ids)
{
    WriteSlots(RandomDialogSlot, ids);
}

int GameData::RandomDialogPointer()
{
    return RandomDialogPointerValue.Get();
}

void GameData::SetRandomDialogPointer(int pointer)
{
    RandomDialogPointerValue.Set(pointer);
}

// A text that does not parse reads as the present moment, so no waiting time has passed yet. That
// fallback is not saved and moves on with every call until a time is set.
engine::DateTime GameData::RandomDialogRefreshTime()
{
    const engine::DateTime now = engine::Clock::Now();
    return engine::DateTime::Parse(RandomDialogRefreshText.Get()).value_or(now);
}

void GameData::SetRandomDialogRefreshTime(engine::DateTime time)
{
    RandomDialogRefreshText.Set(time.ToString());
}

void GameData::AddRandomDialog()
{
    // Nothing fills the source list yet; without it there is nothing to add.
    if (RandomDialogList.empty())
        return;
    std::vector<std::string> ids = GetRandomDialog();
    // The saved pointer may come from a longer list, so it is clamped before indexing: with 5
    // entries a saved 9 reads as 4. Entry 4 is the last, so the pointer then wraps to 0.
    const int pointer = std::clamp(RandomDialogPointer(), 0, int(RandomDialogList.size()) - 1);
    ids.push_back(RandomDialogList[size_t(pointer)]);
    SetRandomDialogPointer(pointer + 1 == int(RandomDialogList.size()) ? 0 : pointer + 1);
    SetRandomDialog(ids);
}

void GameData::RemoveRandomDialog(const std::string& id)
{
    std::vector<std::string> ids = GetRandomDialog();
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) {
        // The refresh time starts when a full list loses an entry, going from three to two. Later
        // removals leave it alone, so a wait already under way is not restarted. The size must be
        // tested before the erase.
        if (ids.size() == DialogSlots)
            SetRandomDialogRefreshTime(NowTime());
        ids.erase(it);
    }
    SetRandomDialog(ids);
}

std::vector<std::string> GameData::GetStoryDialog()
{
    return ReadSlots(StoryDialogSlot);
}

void GameData::SetStoryDialog(const std::vector<std::string>& ids)
{
    WriteSlots(StoryDialogSlot, ids);
}

// An id already in the list is not added twice, whereas AddRandomDialog makes no such test.
void GameData::AddStoryDialog(const std::string& id)
{
    std::vector<std::string> ids = GetStoryDialog();
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        ids.push_back(id);
    SetStoryDialog(ids);
}

int GameData::GetCarLock(const std::string& carId)
{
    return CarLock(carId).Get();
}

void GameData::SetCarLock(const std::string& carId, int state) const
{
    const bool unlocks = state == 1 || state == 2;
    if (unlocks) {
        auto car = AllCarConfigDic.find(carId);
        // A car without a config is still reported, with an empty name.
        SendLevelEvent(LevelEventHandbook, carId, car != AllCarConfigDic.end() ? car->second->CarName() : "", 0, 1,
                       false);
    }
    CarLock(carId).Set(state);
    DataHooks::ClearBuyCarTip();
    // Raised after the state is stored, so that a handler that reads GetCarLock sees the new
    // state.
    if (unlocks)
        VukEvents::AtlasUnlockAc.Raise(carId);
}

// Needs both the bought state and a handbook level above 0; a car without a handbook entry gives
// false.
bool GameData::GetVoluntarilyBuyCar(const std::string& carId) const
{
    auto handbook = AllCarIllustratedHandbookDic.find(carId);
    return GetCarLock(carId) == BoughtByPlayer && handbook != AllCarIllustratedHandbookDic.end() &&
           handbook->second->Lv() > 0;
}

int GameData::GetDrawingSize(int star)
{
    return DrawingSize(star).Get();
}

// The amount is a change, not a new total: with 4 stored, passing 3 leaves 7, and a negative
// amount takes drawings away.
void GameData::SetDrawingSize(int star, int amount)
{
    // Store first, so that the red dots count the drawings just given.
    DrawingSize(star).Set(GetDrawingSize(star) + amount);
    DataHooks::RefreshHandbookRedDots(0);
}

// The limit is exclusive: with a maximum of 3, the answer is still true at 2 sold and false at 3.
bool GameData::CanRvSellCar()
{
    return CanRvSellCar_Show.Get() && RvSellCurCar.Get() < RvSellMaxCar_Show.Get();
}

float GameData::Bywork_Buff_Bank() const
{
    return EmployeeProperty(*this, BankEmployee, VukKeys::Employee_Probability);
}

float GameData::Bywork_ConsumeReduce() const
{
    return EmployeeProperty(*this, ConsumeEmployee, VukKeys::Employee_ConsumeReduce);
}

bool GameData::CanTaskCumulative(TaskCondition condition)
{
    const auto& list = CumulativeCondition();
    return std::find(list.begin(), list.end(), condition) != list.end();
}

// The key contains the condition's name, so changing what TaskConditionName returns for a
// condition would start its total again from 0.
int GameData::GetCumulativeTaskProgress(TaskCondition condition)
{
    return TaskProgress(TaskConditionName(condition)).Get();
}

void GameData::AddCumulativeTaskProgress(TaskCondition condition, double amount)
{
    // Cash gains feed this on every change; the total stops at the largest int rather than wrapping to below 0.
    const double total = double(GetCumulativeTaskProgress(condition)) + (std::isfinite(amount) ? amount : 0.0);
    // The clamp has to come before the cast, since converting a double outside the int range is
    // undefined. Infinite and NaN amounts were already counted as 0, and fractions are cut off
    // towards zero: 10 plus 2.7 is stored as 12.
    TaskProgress(TaskConditionName(condition))
        .Set(int(std::clamp(std::trunc(total), double(INT_MIN), double(INT_MAX))));
}

int GameData::GetAuctionRareCarNum(const std::string& carId)
{
    return AuctionRareCarNum(carId).Get();
}

void GameData::AddAuctionRareCarNum(const std::string& carId)
{
    AuctionRareCarNum(carId).Set(GetAuctionRareCarNum(carId) + 1);
}
