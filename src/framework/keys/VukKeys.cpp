/*
 * Reads and writes the player's balances, energies and timers as single entries in the save store.
 * AddAsset and AddPower sit on top of the plain getters and setters: they store the new value
 * first, so that listeners read it, then raise the change event, then report the flow to
 * analytics. An energy depends on a second saved value, its unlocked cap, which is itself bounded
 * by CapsOf when set. Dates are stored as text, and their readers differ in what they answer when
 * it is missing.
 */
#include "framework/keys/VukKeys.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "framework/VukEvents.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/keys/NumberText.h"
#include "framework/save/SaveCadence.h"
#include "framework/save/Saved.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace VukFramework {
namespace {

// The name passed in fills {0}, giving for example "ComCurrencyAm_Cash_1". These strings are the
// save format: altering one makes the values already stored under it unreachable.
const SavedKey<float> CurrencyAmount{"ComCurrencyAm_{0}_1"};
const SavedKey<std::string> PowerDate{"ComPowerDateKey_{0}"};
const Saved<std::string> OfflineTimeText{"GameOfflineTime"};
const Saved<int> OfflineTypeValue{"GameOfflineType", 0};
const Saved<int> OfflineMaxMinutes{"GameOfflineMaxTime", VukKeys::OfflineDefaultTime};
const Saved<std::string> FirstGameTimeText{"FirstGameTime"};
const SavedKey<std::string> SpeBtnBuffTime{"SpeBtnBuffTime_{0}"};
const SavedKey<std::string> SpeBtnDailyTime{"SpeBtnDailyTime_{0}"};
const SavedKey<int> SpeBtnDailyNum{"SpeBtnDailyNum_{0}", 0};
const SavedKey<int> SpeBtnWorkedSum{"SpeBtnWorkedSum_{0}", 0};

// The area whose "Bd_Num" of kind StaminaLimit is the stamina cap.
constexpr const char* StaminaArea = "90000";
// The buttons' timers read as long past while unset, so that a reset is due.
constexpr int UnsetButtonDays = 2;

// Currencies that are progress rather than money, and report no money flow.
bool ReportsMoneyFlow(const std::string& asset)
{
    if (asset == VukKeys::AssetKey_RoleExp || asset == VukKeys::AssetKey_StaffCard ||
        asset == VukKeys::AssetKey_LevelStar)
        return false;
    return GameData::AssetDic.count(asset) != 0;
}

// The cap a key starts with and the highest it can be raised to. Where both are equal,
// SetPowerCurUnlock can store only that one value.
struct PowerCaps {
    int min;
    int max;
};

PowerCaps CapsOf(const std::string& key)
{
    if (key == "Power")
        return {30, 30};
    if (key == "Power1" || key == "Power2" || key == "Power3" || key == "Power4")
        return {10, 15};
    if (key == VukKeys::AssetKey_BoxTool)
        return {2, 2};
    if (key == VukKeys::AssetKey_Stamina) {
        const int limit = GameData::Instance().StaminaLimit();
        return {limit, limit};
    }
    return {4, 7};
}

// Truncation towards zero that saturates instead of overflowing.
int64_t Whole(double value)
{
    // Only NaN differs from itself. Clamping would let it through, and converting it to an integer
    // is undefined.
    if (!(value == value))
        return 0;
    constexpr double Limit = 9.2e18;
    return int64_t(std::clamp(std::trunc(value), -Limit, Limit));
}

// Unreadable text counts as unset. The fallback is not stored, so it stays two days behind the
// clock until a setter writes a time.
engine::DateTime ButtonTime(const Saved<std::string>& saved)
{
    if (auto time = engine::DateTime::Parse(saved.Get()))
        return *time;
    return GameData::NowTime().AddDays(-UnsetButtonDays);
}

} // namespace

// A currency without a row in AssetDic starts at 0. Zero stands first in std::max so that a stored
// NaN, which fails the comparison, also reads as 0.
float VukKeys::GetCurrency(const std::string& name, int)
{
    auto asset = GameData::AssetDic.find(name);
    const float fallback = asset != GameData::AssetDic.end() ? asset->second->DefaultValue : 0.0f;
    // A damaged save may hold a negative amount; no amount is ever below zero.
    return std::max(0.0f, VukPlayerPrefs::GetFloat(CurrencyAmount(name).Key(), fallback));
}

void VukKeys::SetCurrency(const std::string& name, float amount, int)
{
    CurrencyAmount(name).Set(std::clamp(amount, 0.0f, FLT_MAX));
}

// A spend above the balance is not refused: with 100 held, a change of -150 stores 0, while
// listeners still get -150. A caller that needs the full price paid must check the balance first.
void VukKeys::AddAsset(const std::string& asset, float change, const std::string& reason)
{
    const float amount = std::clamp(GetCurrency(asset) + change, 0.0f, FLT_MAX);
    SetCurrency(asset, amount);
    if (change > 0)
        GameData::SetAssetMaxValue(asset, GameData::GetAssetMaxValue(asset) + change);
    // A purchase reaches the disk with the frame that made it.
    if (change < 0)
        SaveCadence::Now();
    VukEvents::AssetChangeAc.Raise(asset, change);
    if (ReportsMoneyFlow(asset))
        SendMoneyFlow(asset, change, amount, reason);
}

void VukKeys::UpdateAssetBar(const std::string& asset, float change, float delay)
{
    VukEvents::AddAssetForBarAc.Raise(asset, change, delay);
}

int VukKeys::PowerMinUnlocked(const std::string& key)
{
    return CapsOf(key).min;
}

int VukKeys::PowerMaxUnlocked(const std::string& key)
{
    return CapsOf(key).max;
}

int VukKeys::GetPowerCurUnlock(const std::string& key)
{
    return VukPlayerPrefs::GetInt("ComPowerUnlockKey_" + key, PowerMinUnlocked(key));
}

// For "Power1", with caps 10 and 15, a value of 20 is stored as 15 and 5 as 10. The inner max
// keeps the upper bound from falling below the lower one, as std::clamp requires.
void VukKeys::SetPowerCurUnlock(const std::string& key, int value)
{
    const PowerCaps caps = CapsOf(key);
    VukPlayerPrefs::SetInt("ComPowerUnlockKey_" + key, std::clamp(value, caps.min, std::max(caps.min, caps.max)));
}

// Energy has its own keys: GetPower("Stamina") and GetCurrency("Stamina") read two separate
// values. An energy never stored reads as its starting cap.
int VukKeys::GetPower(const std::string& key)
{
    return VukPlayerPrefs::GetInt("ComPowerNumKey_" + key, PowerMinUnlocked(key));
}

// The limit is the cap unlocked now, so raise the cap before filling: "Power1" at a cap of 10
// stores 12 as 10.
void VukKeys::SetPower(const std::string& key, int value)
{
    VukPlayerPrefs::SetInt("ComPowerNumKey_" + key, std::clamp(value, 0, std::max(0, GetPowerCurUnlock(key))));
}

void VukKeys::AddPower(const std::string& key, int change, const std::string& reason)
{
    const int old = GetPower(key);
    SetPower(key, old + change);
    const int cap = GetPowerCurUnlock(key);
    // Spending from a full bar starts the regeneration clock.
    if (change < 0 && old == cap)
        SetPowerDateTime(key, GameData::NowTime());
    if (change != 0)
        VukEvents::PowerChangeAc.Raise(key, change);
    if (ReportsMoneyFlow(key))
        SendMoneyFlow(key, change, double(old) + change, reason);
}

engine::DateTime VukKeys::GetPowerDateTime(const std::string& key)
{
    const Saved<std::string> stamp = PowerDate(key);
    // Storing the moment at once gives later reads a fixed start; a fresh "now" at each read would
    // never let time elapse.
    if (stamp.Get().empty()) {
        const engine::DateTime now = GameData::NowTime();
        SetPowerDateTime(key, now);
        return now;
    }
    return engine::DateTime::Parse(stamp.Get()).value_or(engine::DateTime::Min());
}

void VukKeys::SetPowerDateTime(const std::string& key, engine::DateTime time)
{
    PowerDate(key).Set(time.ToString());
}

void VukKeys::UpdatePowerBar(const std::string& key, int change, float delay)
{
    VukEvents::AddPowerForBarAc.Raise(key, change, delay);
}

// True for any stored text, even one that does not parse; GetOfflineTime then answers with the
// current time.
bool VukKeys::HasOfflineTime()
{
    return !OfflineTimeText.Get().empty();
}

engine::DateTime VukKeys::GetOfflineTime()
{
    // A stamp that does not read as a date is no time away, not all of time since the year one.
    return engine::DateTime::Parse(OfflineTimeText.Get()).value_or(GameData::NowTime());
}

void VukKeys::SetOfflineTime(engine::DateTime time)
{
    OfflineTimeText.Set(time.ToString());
}

int VukKeys::OfflineType()
{
    return OfflineTypeValue.Get();
}

void VukKeys::SetOfflineType(int type)
{
    OfflineTypeValue.Set(type);
}

int VukKeys::OfflineMaxTime()
{
    return OfflineMaxMinutes.Get();
}

void VukKeys::SetOfflineMaxTime(int minutes)
{
    OfflineMaxMinutes.Set(minutes);
}

engine::DateTime VukKeys::GetFirstGameTime()
{
    // A text that does not read back is replaced like a missing one, so that the first start is never in year 1.
    auto stored = engine::DateTime::Parse(FirstGameTimeText.Get());
    if (!stored) {
        FirstGameTimeText.Set(GameData::NowTime().ToString());
        // Read back from the text so that the first call and later ones give the same value. The
        // dereference below relies on Parse accepting what ToString writes.
        stored = engine::DateTime::Parse(FirstGameTimeText.Get());
    }
    return *stored;
}

engine::DateTime VukKeys::GetSpeBtnBuffTime(SpecialBtnId id)
{
    return ButtonTime(SpeBtnBuffTime(SpecialBtnName(id)));
}

void VukKeys::SetSpeBtnBuffTime(SpecialBtnId id, engine::DateTime time)
{
    SpeBtnBuffTime(SpecialBtnName(id)).Set(time.ToString());
}

engine::DateTime VukKeys::GetSpeBtnDailyTime(SpecialBtnId id)
{
    return ButtonTime(SpeBtnDailyTime(SpecialBtnName(id)));
}

void VukKeys::SetSpeBtnDailyTime(SpecialBtnId id, engine::DateTime time)
{
    SpeBtnDailyTime(SpecialBtnName(id)).Set(time.ToString());
}

// A plain counter: neither the daily maximum nor a new day affects it here, so both are the
// caller's to apply.
int VukKeys::GetSpeBtnDailyNum(SpecialBtnId id)
{
    return SpeBtnDailyNum(SpecialBtnName(id)).Get();
}

void VukKeys::SetSpeBtnDailyNum(SpecialBtnId id, int n)
{
    SpeBtnDailyNum(SpecialBtnName(id)).Set(n);
}

int VukKeys::GetSpeBtnWorkedSum(SpecialBtnId id)
{
    return SpeBtnWorkedSum(SpecialBtnName(id)).Get();
}

void VukKeys::SetSpeBtnWorkedSum(SpecialBtnId id, int n)
{
    SpeBtnWorkedSum(SpecialBtnName(id)).Set(n);
}

std::string VukKeys::GetStringStr(double number, int decimals)
{
    return NumberText::Abbreviate(number, decimals);
}

std::string VukKeys::GetTimeStr(engine::TimeSpan span, int format)
{
    return NumberText::Clock(span, format);
}

// Call it only once ReportsMoneyFlow has accepted the asset, because at() throws for a missing
// key. A change of -150.7 is sent as addorreduce 0 and mchange -150.
void VukKeys::SendMoneyFlow(const std::string& asset, double change, double moneyLeft, const std::string& reason)
{
    const std::string name = GameData::AssetDic.at(asset)->Name();
    GameYaveloEvent::SendEvent("yavelo_game_moneyflow", {{"moneytype", name},
                                                         {"moneyname", name},
                                                         {"addorreduce", change >= 0 ? 1 : 0},
                                                         {"mchange", Whole(change)},
                                                         {"moneyleft", Whole(moneyLeft)},
                                                         {"reason", reason}});
}

} // namespace VukFramework
