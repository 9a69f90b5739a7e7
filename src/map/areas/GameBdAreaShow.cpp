/*
 * Sets up the showroom and keeps its bays in step with upgrades. OnSceneInitEvent finds the
 * record, prepares the queue and both groups of bays, and then applies state and lock. Later
 * upgrade events refresh the slot states first and the bays' lock models after them.
 */
#include "map/areas/GameBdAreaShow.h"

#include "actors/path/GamePathNode.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "framework/VukEvents.h"
#include "map/slots/GameParkingSlot.h"
#include "map/slots/GameQueControl.h"

using VukFramework::SceneId;
using VukFramework::VukEvents;

void GameBdAreaShow::ProcessStart()
{
    GameBdArea::ProcessStart();
    // Paired with the Remove in ProcessDestroy, so the event doesn't call a destroyed showroom.
    VukEvents::AreaInfoUpgradeAc.Add(this, &GameBdAreaShow::OnAreaInfoUpgrade);
}

void GameBdAreaShow::ProcessDestroy()
{
    VukEvents::AreaInfoUpgradeAc.Remove(this, &GameBdAreaShow::OnAreaInfoUpgrade);
    GameBdArea::ProcessDestroy();
    if (Instance == this)
        Instance = nullptr;
}

void GameBdAreaShow::OnSceneInitEvent(SceneId scene)
{
    if (scene != SceneId::Map)
        return;
    const auto& areas = GameData::Instance().AllBdAreaDic;
    if (auto it = areas.find(AreaId); !AreaId.empty() && it != areas.end())
        SelfArea = it->second;
    if (CarQueCtrl)
        CarQueCtrl->Init();
    for (auto* bays : {&NormalSlots, &LegendSlots})
        for (auto& bay : *bays) {
            if (!bay)
                continue;
            bay->Init(*this);
            // Takes the view points once at setup, before anyone can come to look.
            if (GamePathNode* node = bay->SelfNode.Get())
                for (int i = 0; i < ViewPoints; ++i)
                    node->GetFreePos(i);
        }
    // Runs after the bays' Init, since an unlocked showroom goes straight on to their lock models.
    UpdateState();
    UpdateLockState(NoEffect);
    Instance = this;
}

void GameBdAreaShow::UpdateState()
{
    GameBdArea::UpdateState();
    if (!SelfArea)
        return;
    for (const auto& info : SelfArea->BdInfos)
        if (info && info->Type == InfoType::SlotNum && !info->BdSlots.empty())
            info->RefreshSlotsState();
}

void GameBdAreaShow::OnAreaUpgrade(const std::string& areaId, bool unlocked)
{
    UpdateState();
    GameBdArea::OnAreaUpgrade(areaId, unlocked);
}

void GameBdAreaShow::OnAreaInfoUpgrade(const std::string& uniqueId)
{
    UpdateState();
    if (!SelfArea)
        return;
    // The event carries the id of whichever info was upgraded, so the bays are redrawn only if it
    // is one of this area's own.
    for (const auto& info : SelfArea->BdInfos)
        if (info && info->UniqueId() == uniqueId) {
            RefreshBays();
            return;
        }
}

void GameBdAreaShow::RefreshBays()
{
    for (auto* bays : {&NormalSlots, &LegendSlots})
        for (auto& bay : *bays)
            if (bay)
                bay->UpdateLockModel();
}

void GameBdAreaShow::UpdateLockState(int effect)
{
    FeatureRoomArea::UpdateLockState(effect);
    // While the showroom is locked, the bays' lock models are left as they are.
    if (SelfArea && !SelfArea->IsLock())
        RefreshBays();
}
