#pragma once
// The hire ticker: lives across scenes beside the game manager and, once a real second, advances every owned car
// for hire through its rental and cooling phases (as many phase-seconds as the map's speed-up factor), then sums
// the rent not yet collected. The hire yard, the car store's bubble and the rental popups listen to PeriodAction.
// Nothing accrues while the game is closed: the phases live in the save store and resume where they stopped.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <vector>

class CarRentalData;

class GameCarRentalManager : public engine::Component {
public:
    static inline GameCarRentalManager* instance = nullptr;

    // Raised after every tick and after every collection.
    engine::Event<> PeriodAction;
    // The uncollected cash of every owned car for hire as of the last tick.
    float totalRevenue = 0;
    // Star (1..7) -> the cars for hire of that star, in table order.
    std::map<int, std::vector<std::shared_ptr<CarRentalData>>> carDatas;
    // Real seconds since the last tick.
    float period = 0;

    static constexpr float maxPeriod = 1;
    static constexpr int MaxStar = 7;
    // The bonus of a star is decided this long after a car of it is owned.
    static constexpr float StarBonusDelay = 0.1f;

    // One tick: phases advanced, the total summed, PeriodAction raised.
    void UpdateData();
    // Every account emptied after the caller has credited the cash it showed.
    void GetMoney();
    // The rewarded all-ready: every car, owned or not, completes its rental or leaves its cooling and starts anew.
    void RrefreshCarRentalType();
    void SetStarCarData();
    // Decides the star's triple earnings a moment later: on when every car for hire of it is owned.
    void UpdataisAddItion(int star);

    // A car that earns and whose model the game has; the others are never ticked, counted or listed.
    static bool IsForHire(const CarRentalData& car);
    // The owned cars for hire, renting and cooling, in table order.
    struct Counts {
        int renting = 0;
        int cooling = 0;
    };
    static Counts CountOwned();

    void Update() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void ApplyStarBonus(int star);
};
