/*
 * Seats owned staff at fixed desks and steps them every frame. UpdateSpecialWroker walks the id
 * list and creates whoever is owned but not yet seated, naming each object after its employee id.
 * Seated relies on that name to avoid duplicates. ProcessUpdate drops references whose object is
 * gone, which lets a later call seat that employee again.
 */
#include "map/areas/GameBdAreaManager.h"

#include "actors/path/GamePathNode.h"
#include "actors/people/GameRoleAcSpecialWroker.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <algorithm>

using namespace engine;

namespace {
// Desks face each other across the room: odd seats turn one way, even seats the other.
constexpr float SeatTurn = 90;
} // namespace

void GameBdAreaManager::ProcessStart()
{
    GameBdArea::ProcessStart();
    SubscribeLevelUp(true);
}

void GameBdAreaManager::ProcessDestroy()
{
    // Undoes the subscription made in ProcessStart, so a level-up no longer reaches this area once
    // it is torn down.
    SubscribeLevelUp(false);
    GameBdArea::ProcessDestroy();
    if (Instance == this)
        Instance = nullptr;
}

void GameBdAreaManager::OnSceneInitEvent(VukFramework::SceneId scene)
{
    GameBdArea::OnSceneInitEvent(scene);
    Instance = this;
}

void GameBdAreaManager::ProcessUpdate()
{
    GameBdArea::ProcessUpdate();
    // The index moves on only when an entry is kept: after an erase the next entry has slid into
    // the same position and would otherwise miss its step.
    for (size_t i = 0; i < SpecialWrokers.size();) {
        if (GameRoleAcSpecialWroker* staff = SpecialWrokers[i].Get()) {
            staff->ProcessUpdate();
            ++i;
        } else {
            SpecialWrokers.erase(SpecialWrokers.begin() + long(i));
        }
    }
}

bool GameBdAreaManager::Seated(const std::string& employeeId) const
{
    return std::any_of(SpecialWrokers.begin(), SpecialWrokers.end(),
                       [&](const auto& staff) { return staff && staff->object().Name() == employeeId; });
}

void GameBdAreaManager::UpdateSpecialWroker(const std::string&)
{
    if (!CanWork() || SpecialWrokerIdList.empty() || SpecialWrokers.size() >= SpecialWrokerIdList.size())
        return;
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    // The seat follows the place in the id list, not the number already seated. If only the third
    // id is owned, i is 2: he gets point 2 and a turn of -90, and seats 0 and 1 stay free for
    // their owners.
    for (size_t i = 0; i < SpecialWrokerIdList.size(); ++i) {
        const std::string& id = SpecialWrokerIdList[i];
        auto it = employees.find(id);
        if (it == employees.end() || !it->second)
            continue;
        const SpecialEmployee& employee = *it->second;
        // Owning can raise the unlock event, which seats through this very call: ask first, then look again.
        if (employee.Model.empty() || !employee.Unlock() || Seated(id))
            continue;
        Object* o = Resources::Instantiate("_Role/" + employee.Model, &object());
        if (!o)
            continue;
        // This name is what Seated compares, so changing it would let the same employee be created
        // again.
        o->SetName(id);
        auto& staff = o->Add<GameRoleAcSpecialWroker>();
        staff.TargetArea = this;
        staff.WalkSpeed = WalkSpeed;
        // Without a SelfNode everyone is placed at the area's own position.
        staff.SeatPoint = SelfNode ? SelfNode->SnapshotPoint(int(i)) : transform().Position();
        staff.SeatEuler = {0, i % 2 == 1 ? SeatTurn : -SeatTurn, 0};
        staff.SelfPathNode = SpecialWrokerNode;
        staff.InitRole(RoleType::SpecialWroker2);
        staff.SetState(RoleState::CreateAtStart);
        SpecialWrokers.emplace_back(&staff);
    }
}
