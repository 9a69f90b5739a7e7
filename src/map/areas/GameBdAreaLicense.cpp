/*
 * Feeds waiting records into the single service slot as cars and staffs the desk that handles
 * them. ProcessUpdate steps the workers first, then brings in the front record once the slot, the
 * workers and the floor all allow it. The desk is held by an ordinary worker until the linked
 * special employee is owned and takes his place. The static counts read the live Instance and
 * answer zero or false without one.
 */
#include "map/areas/GameBdAreaLicense.h"

#include "actors/cars/GameCarAction.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameRoleAcWorker.h"
#include "actors/people/RoleEnums.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/records/CarSaveData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaSell.h"
#include "map/slots/GameParkingSlot.h"
#include "map/slots/GameQueControl.h"

#include <algorithm>

namespace {
constexpr const char* DeskTemplate = "_Role/LicenseRole";
constexpr const char* CarSideTemplate = "_Role/LicenseRole2";
} // namespace

GameBdAreaLicense::GameBdAreaLicense() : WaitingLot(&CarData::LicenseIndex) {}

void GameBdAreaLicense::ProcessDestroy()
{
    if (Instance == this)
        Instance = nullptr;
    WaitingLot::ProcessDestroy();
}

void GameBdAreaLicense::OnSceneInitEvent(VukFramework::SceneId scene)
{
    // Set before the base handler runs, so the static counts already answer for this area during
    // the rest of the setup.
    Instance = this;
    if (RoleQueCtrl)
        RoleQueCtrl->Init();
    WaitingLot::OnSceneInitEvent(scene);
}

int GameBdAreaLicense::SlotCount()
{
    return Instance ? Instance->Places() : 0;
}

int GameBdAreaLicense::CarCount()
{
    return Instance ? Instance->WaitingCount() : 0;
}

bool GameBdAreaLicense::CanEmptySlot()
{
    // Places are compared with waiting records: with 3 places, 2 waiting leave room and 3 do not.
    // Instance is tested first because CanWork is called through it.
    return Instance && Instance->CanWork() && CarCount() < SlotCount();
}

void GameBdAreaLicense::CreateWorkers()
{
    // Each kind is checked separately, so if one of the two is missing only that one is created.
    if (!HasWorkerOfKind(int(RoleType::LicenseWorker)))
        CreateWorker(DeskTemplate, "LicenseWorker", int(RoleType::LicenseWorker), 4, 1);
    if (!HasWorkerOfKind(int(RoleType::LicenseWorker2)))
        CreateWorker(CarSideTemplate, "LicenseWorker2", int(RoleType::LicenseWorker2), 4, 2);
}

void GameBdAreaLicense::UpdateSpecialWroker(const std::string&)
{
    if (!CanWork() || SelfArea->LinkEmployeeId.empty())
        return;
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(SelfArea->LinkEmployeeId);
    if (it == employees.end() || it->second->Model.empty())
        return;
    // Owning can raise WorkerUnlockAc and land here again: read it before looking at the desk.
    if (!it->second->Unlock() || SpecialWroker)
        return;
    // The ordinary desk worker has to go before the employee is created, or two would hold the
    // same post. The loop ends right after the erase, which invalidates the iterator.
    for (auto w = RoleWorkers.begin(); w != RoleWorkers.end(); ++w)
        if (*w && (*w)->SelfType == RoleType::LicenseWorker) {
            (*w)->object().DestroyNow();
            RoleWorkers.erase(w);
            break;
        }
    // SpecialWroker is set only when creation succeeded; from then on the test above turns later
    // calls away, so he is not created twice.
    if (GameRoleAcWorker* desk =
            CreateWorker("_Role/" + it->second->Model, "LicenseWorker", int(RoleType::LicenseWorker), 4, 1))
        SpecialWroker = desk;
}

void GameBdAreaLicense::ProcessUpdate()
{
    // The base step does not run the desk's special employee: here he is one of the workers.
    WaitingLot::ProcessUpdate();
    StepWorkers();
    if (CarCount() <= 0 || GameMapSceneManager::SceneLoading() || !ServerSlot || ServerSlot->SelfSlot.InUse)
        return;
    // A single worker for whom CanRest holds is enough to keep the next car back.
    if (std::any_of(RoleWorkers.begin(), RoleWorkers.end(), [](const auto& w) { return w && w->CanRest(); }))
        return;
    // The next car comes onto the floor only once the licensed one has driven off it, toward the door.
    constexpr int FloorEntry = 2;
    constexpr float FloorClear = 4.8f;
    // Without a SelfNode there is no point to measure from, and the floor counts as clear.
    if (SelfNode && GameCarAction::CarNear(SelfNode->SnapshotPoint(FloorEntry), FloorClear))
        return;
    auto waiting = Waiting();
    auto* driver = GameMapSceneManager::Instance;
    if (waiting.empty() || !driver || !driver->AutoCarCreater)
        return;
    GameSideCarItem* car = driver->AutoCarCreater->CreatedPipelineCar(waiting.front(), CarAcState::StartEnterToArea,
                                                                      GameConfig::Instance()->AutoCarSpeed);
    if (!car || !car->CarAction)
        return;
    // Both areas are set on the action before the car is put into the service slot, so they are in
    // place for whatever the slot starts.
    car->CarAction->LastArea = GameBdAreaSell::Instance;
    car->CarAction->TargetArea = this;
    car->object().transform().SetLocalEuler({0, 180, 0});
    InServerSlot(*car);
}
