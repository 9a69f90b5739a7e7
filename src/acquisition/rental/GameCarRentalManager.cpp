#include "acquisition/rental/GameCarRentalManager.h"

#include "data/GameData.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "map/GameMapSceneManager.h"

#include <string>

void GameCarRentalManager::OnCreate()
{
    if (instance && instance != this) {
        Destroy();
        return;
    }
    instance = this;
    engine::Scenes::KeepAcrossLoads(object());
}

void GameCarRentalManager::OnStart()
{
    if (instance != this)
        return;
    // Saved values are outside input: each car's are brought into range once, before the first tick reads them.
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic)
        car->CheckSaved();
    SetStarCarData();
    for (int star = 1; star <= MaxStar; ++star)
        UpdataisAddItion(star);
}

void GameCarRentalManager::OnDestroy()
{
    if (instance == this)
        instance = nullptr;
}

void GameCarRentalManager::Update()
{
    if (instance != this)
        return;
    // The remainder is carried, so that the ticks keep to real seconds at every frame rate.
    period += engine::Time::Delta();
    if (period >= maxPeriod) {
        period -= maxPeriod;
        UpdateData();
    }
}

bool GameCarRentalManager::IsForHire(const CarRentalData& car)
{
    if (!car.IsRental())
        return false;
    const auto& models = GameData::Instance().AllCarConfigDic;
    return models.find(car.CarId) != models.end();
}

GameCarRentalManager::Counts GameCarRentalManager::CountOwned()
{
    Counts counts;
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic)
        if (IsForHire(*car) && car->isLock())
            ++(car->CarRentalState() ? counts.cooling : counts.renting);
    return counts;
}

void GameCarRentalManager::UpdateData()
{
    totalRevenue = 0;
    const float step = GameMapSceneManager::AccelerateFactor;
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic) {
        if (!IsForHire(*car) || !car->isLock())
            continue;
        // A step that reaches the phase's end starts the next phase at 0; what it went past is dropped.
        car->SetNowSchedule(car->nowSchedule() + step);
        totalRevenue += car->nowEarnings();
    }
    PeriodAction.Raise();
}

void GameCarRentalManager::GetMoney()
{
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic)
        if (IsForHire(*car) && car->isLock())
            car->SetNowGetEarnings(0);
    totalRevenue = 0;
    PeriodAction.Raise();
}

void GameCarRentalManager::RrefreshCarRentalType()
{
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic) {
        // Renting -> cooling banks the rental; cooling -> renting banks nothing. Either way a fresh rental starts.
        car->SetCarRentalState(!car->CarRentalState());
        car->SetNowSchedule(0);
        if (car->CarRentalState())
            car->SetCarRentalState(false);
    }
}

void GameCarRentalManager::SetStarCarData()
{
    carDatas.clear();
    for (const auto& [id, car] : GameData::Instance().AllCarRentalDataDic)
        if (IsForHire(*car))
            carDatas[car->CarStar].push_back(car);
}

void GameCarRentalManager::UpdataisAddItion(int star)
{
    engine::tween::Delay(*this, StarBonusDelay, [this, star] { ApplyStarBonus(star); });
}

void GameCarRentalManager::ApplyStarBonus(int star)
{
    if (carDatas.empty())
        SetStarCarData();
    auto it = carDatas.find(star);
    if (it == carDatas.end() || it->second.empty())
        return;
    bool all = true;
    for (const auto& car : it->second)
        all = all && car->isLock();
    it->second.front()->SetIsAddItion(all ? 1 : 0);
}
