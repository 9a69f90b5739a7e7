/*
 * Ties a bay's lock marker to its saved state: a locked bay has one marker, and an open bay has it
 * destroyed along with LockModel.
 */
#include "map/slots/GameParkingSlot.h"

#include "actors/path/GamePathNode.h"
#include "engine/scene/Object.h"
#include "map/slots/GameParkingLock.h"

bool GameParkingSlot::IsLock() const
{
    return !NoBdInfo && SelfSlot.State() == 0;
}

void GameParkingSlot::TakeOwnNode()
{
    // A node assigned beforehand wins. OnStart and Init both come here, so whichever runs first
    // fills it.
    if (!SelfNode)
        SelfNode = object().Get<GamePathNode>();
}

void GameParkingSlot::OnStart()
{
    TakeOwnNode();
}

void GameParkingSlot::Init(GameBdArea& area)
{
    GameBdTag::Init(area);
    TakeOwnNode();
}

void GameParkingSlot::OnAssetChange(const std::string&, float)
{
    if (m_GameParkingLock && m_GameParkingLock->State != GameParkingLock::LevelTooLow)
        UpdateLockModel();
}

void GameParkingSlot::UpdateLockModel()
{
    if (NoBdInfo || !SelfInfo)
        return;
    if (!IsLock()) {
        if (LockModel)
            LockModel->Destroy();
        if (m_GameParkingLock)
            m_GameParkingLock->object().Destroy();
        // Cleared so that a later call on a locked bay creates a new marker.
        m_GameParkingLock.Reset();
        return;
    }
    if (!m_GameParkingLock)
        m_GameParkingLock = GameParkingLock::Created(object(), Width, Length, Scale, GarbageIndex);
    // A marker already in this state is not updated again.
    if (m_GameParkingLock && m_GameParkingLock->State != GameParkingLock::LevelTooLow)
        m_GameParkingLock->UpdateState(GameParkingLock::LevelTooLow, nullptr);
}

void GameParkingSlot::RemoveCarSideItem()
{
    SelfSlot.InUse = false;
    SelfCarItem.Reset();
}
