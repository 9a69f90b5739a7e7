/*
 * Runs one rental car's saved cycle. Elapsed time comes in through SetNowSchedule, which flips
 * between renting and cooling when the phase's length is reached; the flip to cooling banks 600 s
 * of earning time. Money is worked out only on reading, from the banked seconds, the rate and the
 * star bonus. The state sits in the save store, not in the object, so the setters can be const and
 * the methods see each other's writes at once.
 */
#include "data/rental/CarRentalData.h"

#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>
#include <climits>
#include <cmath>

using VukFramework::GameLocalization;
using VukFramework::Saved;

namespace {

constexpr int LevelEventRental = 7;
constexpr float TripleEarnings = 3;
// The employee whose work time shortens the cooling phase.
constexpr const char* CoolingEmployee = "10008";

// Despite the key's name, a value above 0 means the car is owned; an absent key reads as 0, not
// owned.
Saved<int> Owned(const std::string& id)
{
    return {"CarRental_IsLock_" + id, 0};
}
Saved<float> Banked(const std::string& id)
{
    return {"CarRental_Now_Earnings_" + id, 0.0f};
}
// Shared by the phase of a car ("CarRental_State_10100_0") and the bonus of a star ("CarRental_State_5"): a rental id
// always holds "_", so the two never meet.
Saved<int> StateKey(const std::string& idOrStar)
{
    return {"CarRental_State_" + idOrStar, 0};
}
Saved<float> Schedule(const std::string& id)
{
    return {"CarRental_Now_Schedule_" + id, 0.0f};
}

// A key that the store holds, but not as the kind it is read as, reads as its default: it was written by something
// else, and is logged as such.
bool HeldAsOtherKind(const Saved<int>& v)
{
    // Two reads with opposite fallbacks: a real int of 5 gives 5 both times, and a real INT_MIN
    // fails the second test. Only a value that cannot be read as an int returns both fallbacks.
    return v.Has() && VukFramework::VukPlayerPrefs::GetInt(v.Key(), INT_MIN) == INT_MIN &&
           VukFramework::VukPlayerPrefs::GetInt(v.Key(), INT_MAX) == INT_MAX;
}
bool HeldAsOtherKind(const Saved<float>& v)
{
    // NaN is a fallback that no ordinary number equals, so one read is enough. A stored NaN counts
    // as another kind too and is reset with the rest.
    return v.Has() && std::isnan(VukFramework::VukPlayerPrefs::GetFloat(v.Key(), NAN));
}

} // namespace

bool CarRentalData::isLock() const
{
    return Owned(CarRentalId).Get() > 0;
}

void CarRentalData::SetIsLock(bool owned) const
{
    if (owned && !isLock()) {
        // The flag is written before the event and the bonus update, so whatever they run already
        // finds the car owned in the store.
        Owned(CarRentalId).Set(1);
        VukFramework::VukEvents::ShowCarAc.Raise(CarRentalId);
        DataHooks::UpdateRentalStarBonus(CarStar);
        SetNowGetEarnings(0);
    }
    // Stands outside the block above, so it also runs for false and for a car already owned.
    DataHooks::RefreshChallengeRedPoint();
    if (owned)
        GameData::SendLevelEvent(LevelEventRental, CarRentalId, "", 0, 1, false);
}

float CarRentalData::nowGetEarnings() const
{
    return Banked(CarRentalId).Get();
}

void CarRentalData::SetNowGetEarnings(float seconds) const
{
    Banked(CarRentalId).Set(seconds);
}

bool CarRentalData::CarRentalState() const
{
    return StateKey(CarRentalId).Get() > 0;
}

void CarRentalData::SetCarRentalState(bool cooling) const
{
    // Banking happens on each call with true, not only on a change of phase, so a repeated true
    // adds another 600 s. The account holds three phases: 1800 + 600 stays 1800.
    if (cooling)
        SetNowGetEarnings(std::clamp(nowGetEarnings() + PhaseSeconds, 0.0f, MaxBankedSeconds));
    StateKey(CarRentalId).Set(cooling ? 1 : 0);
}

float CarRentalData::nowSchedule() const
{
    return Schedule(CarRentalId).Get();
}

void CarRentalData::SetNowSchedule(float seconds) const
{
    // The length is that of the phase now running, so it is compared before the flip. Time past
    // the end is dropped: 605 s in a 600 s phase starts the next one at 0, and one call ends at
    // most one phase.
    if (seconds >= maxSchedule()) {
        SetCarRentalState(!CarRentalState());
        Schedule(CarRentalId).Set(0);
        return;
    }
    Schedule(CarRentalId).Set(seconds);
}

bool CarRentalData::isAddItion() const
{
    return StateKey(std::to_string(CarStar)).Get() > 0;
}

void CarRentalData::SetIsAddItion(int value) const
{
    // The key holds the star, not the car, so a write through one car changes the bonus of all
    // cars with that CarStar.
    StateKey(std::to_string(CarStar)).Set(value);
}

float CarRentalData::GetmaxSchedule(bool cooling) const
{
    if (!cooling)
        return PhaseSeconds;
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(CoolingEmployee);
    const float reduce = it != employees.end()
                             ? it->second->GetProperty(it->second->Lv(), VukFramework::VukKeys::Employee_WorkTime)
                             : 0.0f;
    // A reduction of 0.25 gives 450 s of cooling; without the employee it stays 600 s.
    return (1 - reduce) * PhaseSeconds;
}

float CarRentalData::nowEarnings() const
{
    // 1200 banked seconds at 2 per second give 2400, or 7200 with the bonus. The bonus is applied
    // on reading, so it also covers time banked before it was set.
    return nowGetEarnings() * earnings * (isAddItion() ? TripleEarnings : 1);
}

void CarRentalData::CheckSaved() const
{
    const auto& models = GameData::Instance().AllCarConfigDic;
    if (models.find(CarId) == models.end())
        engine::log::Error("rental car {}: the game has no model {}; it is not hired out", CarRentalId, CarId);
    // Returns true once it has put the default in place, so the range checks below skip a value
    // that was just reset.
    auto kind = [this](const auto& v, auto fallback) {
        if (!HeldAsOtherKind(v))
            return false;
        engine::log::Error("rental car {}: {} is saved as another kind; read as {}", CarRentalId, v.Key(), fallback);
        v.Set(fallback);
        return true;
    };
    kind(Owned(CarRentalId), 0);
    if (const auto state = StateKey(CarRentalId);
        !kind(state, 0) && state.Has() && state.Get() != 0 && state.Get() != 1) {
        // Follows the test in CarRentalState, where anything above 0 is cooling: 2 becomes 1 and
        // -3 becomes 0.
        const int flag = state.Get() > 0 ? 1 : 0;
        engine::log::Error("rental car {}: phase {} is neither renting nor cooling; read as {}", CarRentalId,
                           state.Get(), flag);
        state.Set(flag);
    }
    // A phase may stand past its length when the employee's cooling grew shorter meanwhile: the next tick ends it.
    if (const auto phase = Schedule(CarRentalId);
        !kind(phase, 0.0f) && (phase.Get() < 0 || phase.Get() > PhaseSeconds)) {
        engine::log::Error("rental car {}: {} s into its phase is out of range; the phase starts again", CarRentalId,
                           phase.Get());
        // Written straight to the key, so the reset stays clear of the phase flip and the banking
        // in SetNowSchedule.
        phase.Set(0);
    }
    if (const auto banked = Banked(CarRentalId);
        !kind(banked, 0.0f) && (banked.Get() < 0 || banked.Get() > MaxBankedSeconds)) {
        // The nearest bound is kept instead of the default: 2500 becomes 1800, and -5 becomes 0.
        const float into = std::clamp(banked.Get(), 0.0f, MaxBankedSeconds);
        engine::log::Error("rental car {}: {} s of rent banked is out of range; read as {}", CarRentalId, banked.Get(),
                           into);
        banked.Set(into);
    }
}

std::string CarRentalData::CarRentalName() const
{
    return GameLocalization::Get("car_rental_name_" + CarRentalId);
}

std::string CarRentalData::CarExplain() const
{
    return GameLocalization::Get("car_rental_explain_" + CarRentalId);
}

std::string CarRentalData::CarUnlockTip() const
{
    return GameLocalization::Get("car_rental_unlock_tip_" + CarRentalId);
}

std::string CarRentalData::DecorationTemplate() const
{
    const std::string own = engine::Format("_Trump/{0}/{1}", FileName, Ebv);
    return engine::Resources::HasTemplate(own) ? own : engine::Format("_Trump/{0}", "Reflection_Repairscene");
}
