#pragma once
// One rental car, an ace edition of a car model that the player collects and rents out in timed phases. Whether
// it is owned, its phase and its banked earnings live in the save store.

#include "data/rental/UnlockType.h"
#include "framework/save/Saved.h"

#include <string>
#include <tsl/ordered_map.h>

class CarRentalData {
public:
    // "{CarId}_{TypeId}".
    std::string CarRentalId;
    std::string CarId;
    // The ace index of this edition.
    int TypeId = 0;
    // Per second while rented; 0 for a car that does not earn.
    float earnings = 0;
    int CarStar = 1;
    std::string CarImageName;
    std::string FileName;
    // Part group number as text -> part id.
    tsl::ordered_map<std::string, std::string> RefitPartDic;
    std::string EmpennageId;
    std::string FrontBumperId;
    std::string CoverId;
    std::string WheelId;
    std::string Ebv;
    std::string Material;
    ::UnlockType UnlockType = ::UnlockType::None;
    // The sheet row, from 0.
    int saveOrder = 0;

    // True when the player OWNS the car; the name reads the other way round.
    bool isLock() const;
    // Writing true owns the car (once), refreshes the challenge red point and reports the level; false does nothing.
    void SetIsLock(bool owned) const;
    // Banked earning time in seconds, 0 to 1800.
    float nowGetEarnings() const;
    void SetNowGetEarnings(float seconds) const;
    // True while back and cooling down, false while rented out; entering the cooling phase banks a phase.
    bool CarRentalState() const;
    void SetCarRentalState(bool cooling) const;
    // Seconds elapsed in the current phase; reaching the phase's length flips the phase and restarts at 0.
    float nowSchedule() const;
    void SetNowSchedule(float seconds) const;
    // Every earning rental car of this star is owned, and they earn three times as much.
    bool isAddItion() const;
    void SetIsAddItion(int value) const;

    bool IsRental() const { return earnings > 0; }
    float maxSchedule() const { return GetmaxSchedule(CarRentalState()); }
    float GetmaxSchedule(bool cooling) const;
    float nowEarnings() const;

    // Logs each saved value of this car that is of another kind or out of range and sets it into range (the
    // phase and the account) or to its default; a car whose model the game lacks is logged too.
    void CheckSaved() const;

    std::string CarRentalName() const;
    std::string CarExplain() const;
    std::string CarUnlockTip() const;
    std::string CarRentalImage() const { return "_Car/_CarRental/" + CarImageName; }
    std::string CarRentalImage1() const { return "_Car/_ChallengeCar/" + CarImageName; }
    // The template that dresses this ace car where it is shown: "_Trump/{FileName}/{Ebv}", or the common one when the
    // game has no such template.
    std::string DecorationTemplate() const;

    static constexpr float PhaseSeconds = 600;
    static constexpr float MaxBankedSeconds = 1800;
};
