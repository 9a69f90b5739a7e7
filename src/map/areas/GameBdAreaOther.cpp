/*
 * Runs the recycling plant on the map. ProcessStart ties it to its area record, pays steel for
 * time away and hooks up the gem bubble and the forklift; ProcessUpdate then refreshes IsLock and
 * steps the steel, truck and gem timers with the same map time. Steel earned online and offline
 * goes through PlantYield with today's count and is added back to that count, so both share one
 * daily cap. Truck and forklift callbacks lead to PlayDust, which moves a single shared effect
 * around.
 */
#include "map/areas/GameBdAreaOther.h"

#include "actors/MapClock.h"
#include "actors/path/GamePathNode.h"
#include "actors/plant/GameForkliftAction.h"
#include "actors/plant/GameTruckAction.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/PlantYield.h"
#include "map/bubble/GameOtherAwardPopup.h"
#include "map/slots/GameParkingLock.h"

#include <algorithm>

using namespace engine;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr float ShowPartsAfter = 1;
// The dust of a delivery, of a pick-up at the pile and of a car set on the belt.
constexpr float TruckDust = 1, ForkDust = 0.5f, BeltDust = 0.7f;
constexpr glm::vec3 BeltDustOffset{0, 0, 1};

// Null when the employee table has no such id, so callers test the result before asking whether
// the specialist is unlocked.
std::shared_ptr<SpecialEmployee> GemSpecialist()
{
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(GameBdAreaOther::GemEmployee);
    return it == employees.end() ? nullptr : it->second;
}

} // namespace

float GameBdAreaOther::workValue() const
{
    return SelfArea ? SelfArea->GetPropertyValue(VukKeys::Bd_Num, InfoType::CarSteelYield, true) : 0;
}

float GameBdAreaOther::workUpperLimit() const
{
    return SelfArea ? SelfArea->GetPropertyValue(VukKeys::Bd_Num, InfoType::YieldLimit, true) : 0;
}

void GameBdAreaOther::ProcessStart()
{
    GameBdAreaBywork::ProcessStart();
    IsLock = false;
    Instance = this;
    AreaId = PlantId;
    Type = AreaType::RecyclingPlant;
    const auto& areas = GameData::Instance().AllBdAreaDic;
    if (auto it = areas.find(AreaId); it != areas.end())
        SelfArea = it->second;
    IsLock = !SelfArea || SelfArea->IsLock();
    // Paid before the text is refreshed, so the panel opens with a count that includes the offline
    // steel.
    if (!IsLock)
        GrantOfflineSteel();
    RefreshSteelText();
    VukEvents::AreaUpgradeAc.Add(this, &GameBdAreaOther::LevelUpAc);

    auto* driver = GameMapSceneManager::Instance;
    Object* parent = driver ? &driver->BubbleParent(GameMapSceneManager::AreaBubbles) : nullptr;
    if (Object* bubble = Resources::Instantiate(GameOtherAwardPopup::TemplatePath, parent)) {
        bubble->SetName("GemBubble_" + AreaId);
        // Without a GemPoint the bubble falls back to WorldPoint, and without that to the plant's
        // own position.
        const Object* at = GemPoint ? GemPoint.Get() : WorldPoint.Get();
        bubble->transform().SetPosition(at ? at->transform().Position() : transform().Position());
        if (auto* popup = bubble->Get<GameOtherAwardPopup>()) {
            popup->other = this;
            OtherAwardPopup = popup;
        }
    }
    // Loaded before the first StepGems, which counts on from this member and saves the result.
    // Starting from 0 with 7 gems in the save, the next gem would overwrite the 7 with 1.
    RecyclingPlantGemSize = GameSavedState::RecyclingPlantGemSize.Get();
    if (ForkliftAction) {
        // The forklift keeps these callbacks, so they test a Ref instead of holding a bare this,
        // in case the plant is gone when they run.
        Ref<GameBdAreaOther> self = this;
        ForkliftAction->GetCar = [self] {
            if (self)
                self->OnForkliftGetCar();
        };
        ForkliftAction->buyCarMoveEnd = [self] {
            if (self)
                self->OnForkliftMoveEnd();
        };
    }
    ShowWorkingPartsSoon();
}

SequenceHandle GameBdAreaOther::CarRecycling(Object* car)
{
    if (!car || !recyclingPath)
        return {};
    return StartSequence(*this, RunCarRecycling(car));
}

// Takes a Ref because the car can be destroyed during a wait. With 12 s steps the three stops take
// 3 × 24 = 72 s, the car is destroyed at 84 s and the sequence ends at 96 s.
Sequence GameBdAreaOther::RunCarRecycling(Ref<Object> car)
{
    constexpr int Stops = 3;
    for (int i = 0; i < Stops; ++i) {
        if (!car || !recyclingPath)
            co_return;
        // The move runs beside the sequence; the first wait below covers the drive and the second
        // is the pause at the stop.
        tween::Move(car->transform(), recyclingPath->SnapshotPoint(i), RecyclingStepTime);
        co_await Seconds(RecyclingStepTime);
        co_await Seconds(RecyclingStepTime);
    }
    co_await Seconds(RecyclingStepTime);
    if (car)
        car->Destroy();
    co_await Seconds(RecyclingStepTime);
}

void GameBdAreaOther::ProcessDestroy()
{
    VukEvents::AreaUpgradeAc.Remove(this, &GameBdAreaOther::LevelUpAc);
    // The bubble was created under the scene manager's bubble parent and not under the plant, so
    // it has to be destroyed here.
    if (OtherAwardPopup)
        OtherAwardPopup->object().Destroy();
    // Cleared only while it still points here, so a plant that has since taken the place stays
    // registered.
    if (Instance == this)
        Instance = nullptr;
    GameBdAreaBywork::ProcessDestroy();
}

void GameBdAreaOther::GrantOfflineSteel()
{
    // The grant time first: reading today's count on a new day restamps it.
    const DateTime last = GameSavedState::GetSteelTime.Get();
    const int today = GameData::GetSteelSize();
    // Part minutes are dropped: 150 s away counts as 2 minutes.
    const int64_t minutes = (GameData::NowTime() - last).Seconds() / 60;
    const int steel = PlantYield::OfflineSteel(minutes, workValue(), today, workUpperLimit());
    if (steel <= 0)
        return;
    VukKeys::AddAsset(VukKeys::AssetKey_Steel, float(steel), SteelReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Steel, float(steel), 1);
    GameData::SetGetSteelSize(today + steel);
}

void GameBdAreaOther::ProcessUpdate()
{
    GameBdAreaBywork::ProcessUpdate();
    // Between the unlock and this line the flag is out of date, and LevelUpAc depends on that to
    // tell an unlock from a later upgrade.
    IsLock = !SelfArea || SelfArea->IsLock();
    const float dt = MapClock::Delta();
    if (!IsLock)
        StepSteel(dt);
    // This timer also runs while the plant is locked. If it stands at 500 when the plant unlocks,
    // it is already past 180 and a truck sets out in that same update.
    nowGetCarTime += dt;
    if (nowGetCarTime > getCarTime && !IsLock) {
        CreateStudentMore();
        nowGetCarTime = 0;
    }
    StepGems(dt);
}

// Reached only while unlocked, so a lock freezes the running minute. The fill is set before dt is
// added and thus stays within 0..1. From 59.99 s with a dt of 0.05 the time becomes 60.04, and the
// next call pays and starts again at 0 without carrying the excess over.
void GameBdAreaOther::StepSteel(float dt)
{
    if (earningTime <= workTime) {
        if (fillImage) {
            fillImage->object().SetActive(true);
            fillImage->SetFillAmount(earningTime / workTime);
        }
        earningTime += dt;
        return;
    }
    earningTime = 0;
    const int today = GameData::GetSteelSize();
    const int steel = PlantYield::SteelGrant(workValue(), today, workUpperLimit());
    if (steel > 0) {
        VukKeys::AddAsset(VukKeys::AssetKey_Steel, float(steel), SteelReason);
        VukKeys::UpdateAssetBar(VukKeys::AssetKey_Steel, float(steel), 1);
        GameData::SetGetSteelSize(today + steel);
    }
    // Done even when nothing was granted, so a changed cap reaches the panel as well.
    RefreshSteelText();
}

void GameBdAreaOther::StepGems(float dt)
{
    auto specialist = GemSpecialist();
    if (!IsLock && specialist && specialist->Unlock()) {
        const float secondsPerGem = specialist->GetProperty(VukKeys::Employee_YieldLimit);
        const int gems = PlantYield::StepGems(nowGemTime, dt, secondsPerGem, RecyclingPlantGemSize);
        // Saved only when the count changes, since this runs every frame.
        if (gems != RecyclingPlantGemSize) {
            RecyclingPlantGemSize = gems;
            GameSavedState::RecyclingPlantGemSize.Set(gems);
        }
        return;
    }
    // Without the specialist there are no gems; the store is written only when it still holds some, so that a
    // locked plant does not rewrite the save every frame.
    RecyclingPlantGemSize = 0;
    if (GameSavedState::RecyclingPlantGemSize.Get() != 0)
        GameSavedState::RecyclingPlantGemSize.Set(0);
}

// Clears the member and the save together; clearing one alone would let the gems come back on the
// next frame or the next start. Nothing is credited here, so the caller has to pay out the
// returned number. Progress toward the next gem in nowGemTime is kept.
int GameBdAreaOther::TakeGems()
{
    const int gems = RecyclingPlantGemSize;
    RecyclingPlantGemSize = 0;
    GameSavedState::RecyclingPlantGemSize.Set(0);
    return gems;
}

void GameBdAreaOther::RefreshSteelText()
{
    if (CarSize)
        CarSize->SetText(Format("{0}\n—\n{1}", GameData::GetSteelSize(), int(workUpperLimit())));
}

// Null when the template can't be instantiated. The paths, the pile and the dust callback are
// handed over right after creation, as the truck gets them from nowhere else in this class.
Object* GameBdAreaOther::CreateStudentMore()
{
    Object* o = Resources::Instantiate(TruckTemplate, &object());
    if (!o)
        return nullptr;
    if (auto* truck = o->Get<GameTruckAction>()) {
        truck->PathNode = givePath;
        truck->EndPathNode = LeavePath;
        truck->CarImage = CarImage;
        Ref<GameBdAreaOther> self = this;
        truck->GetCar = [self] {
            if (self && self->CarImage)
                self->PlayDust(self->CarImage->transform().Position(), TruckDust);
        };
    }
    return o;
}

Object* GameBdAreaOther::CreateStudentMore2()
{
    Object* o = CreateStudentMore();
    // The next timed truck now comes a full getCarTime after this one, not shortly behind it.
    nowGetCarTime = 0;
    return o;
}

void GameBdAreaOther::OnForkliftGetCar()
{
    if (ForkliftAction && ForkliftAction->CarObj)
        PlayDust(ForkliftAction->CarObj->transform().Position(), ForkDust);
}

void GameBdAreaOther::OnForkliftMoveEnd()
{
    if (ForkliftAction && ForkliftAction->CarPositionObj)
        PlayDust(ForkliftAction->CarPositionObj->transform().Position() + BeltDustOffset, BeltDust);
}

// There is one effect for all dust, so a new call takes it away from the previous place. Position
// and scale are set before Play so that the burst starts where it belongs.
void GameBdAreaOther::PlayDust(glm::vec3 at, float scale)
{
    if (!Effect)
        return;
    Effect->transform().SetPosition(at);
    Effect->transform().SetLocalScale(scale);
    Effect->Play();
}

void GameBdAreaOther::ShowWorkingParts()
{
    const bool unlocked = SelfArea && !SelfArea->IsLock();
    if (UI)
        UI->SetActive(unlocked);
    if (ForkliftObj)
        ForkliftObj->SetActive(unlocked);
}

// Calls may overlap, for example when both upgrade handlers run for one unlock. That does no harm,
// because ShowWorkingParts reads the lock state when the delay ends, not when it was scheduled.
void GameBdAreaOther::ShowWorkingPartsSoon()
{
    Ref<GameBdAreaOther> self = this;
    tween::Delay(object(), ShowPartsAfter, [self] {
        if (self)
            self->ShowWorkingParts();
    });
}

void GameBdAreaOther::OnAreaUpgrade(const std::string& areaId, bool unlocked)
{
    // Only the plant's own id concerns its parts, but the base gets the event for every area.
    if (areaId == AreaId)
        ShowWorkingPartsSoon();
    GameBdAreaBywork::OnAreaUpgrade(areaId, unlocked);
}

void GameBdAreaOther::LevelUpAc(const std::string& areaId, bool)
{
    if (areaId != AreaId)
        return;
    // The cached flag: the record already reads unlocked when this is the unlock itself.
    if (!IsLock)
        UpdateLockState(NoEffect);
    ShowWorkingPartsSoon();
}

void GameBdAreaOther::UpdateLockState(int effect)
{
    GameBdAreaBywork::UpdateLockState(effect);
    if (!SelfArea)
        return;
    if (ShowLockOrOneBuilding())
        ShowGrowth();
}

// Sets all five pieces each time, so it gives the right look from any earlier one: with 4 stars
// Grow_2 to Grow_4 show and Grow_5 and Grow_6 are hidden. A piece missing from the scene is
// skipped.
void GameBdAreaOther::ShowGrowth()
{
    if (!UnlockRoot || !SelfArea)
        return;
    const int star = SelfArea->Star();
    for (int s = 2; s <= 6; ++s)
        if (Object* piece = UnlockRoot->FindDeep(GrowthPrefix + std::to_string(s)))
            piece->SetActive(star >= s);
}

// One currency that falls short is enough for CostShort, and too low a level overrides it. With a
// cost of 500, 400 in hand and the level below UnlockLv, the lock shows LevelTooLow.
void GameBdAreaOther::UpdateParkingLock()
{
    if (!SelfParkingLock || !SelfArea || !SelfArea->IsLock())
        return;
    int state = GameParkingLock::Affordable;
    for (const auto& [currency, amount] : SelfArea->UnlockCostDic)
        if (amount > VukKeys::GetCurrency(currency))
            state = GameParkingLock::CostShort;
    if (GameData::Level.Get() < SelfArea->UnlockLv)
        state = GameParkingLock::LevelTooLow;
    SelfParkingLock->UpdateState(state, &SelfArea->UnlockCostDic);
}
