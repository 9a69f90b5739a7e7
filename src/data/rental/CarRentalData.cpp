#include "data/rental/CarRentalData.h"

#include "data/DataHooks.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

using VukFramework::GameLocalization;
using VukFramework::Saved;

namespace {

constexpr int LevelEventRental = 7;
constexpr float TripleEarnings = 3;
// The employee whose work time shortens the cooling phase.
constexpr const char* CoolingEmployee = "10008";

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

} // namespace

bool CarRentalData::isLock() const
{
    return Owned(CarRentalId).Get() > 0;
}

void CarRentalData::SetIsLock(bool owned) const
{
    if (owned && !isLock()) {
        Owned(CarRentalId).Set(1);
        VukFramework::VukEvents::ShowCarAc.Raise(CarRentalId);
        DataHooks::UpdateRentalStarBonus(CarStar);
        SetNowGetEarnings(0);
    }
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
    return (1 - reduce) * PhaseSeconds;
}

float CarRentalData::nowEarnings() const
{
    return nowGetEarnings() * earnings * (isAddItion() ? TripleEarnings : 1);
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
