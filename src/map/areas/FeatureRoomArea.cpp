/*
 * Opens a level-bound building without payment once the player reaches its UnlockLv, and keeps a
 * locked site's marker current. UpdateLockState tries this before the base class refreshes, so the
 * refresh already sees the new level. A level-up takes the same path through its subscription and
 * then announces the change with AreaUpgradeAc.
 */
#include "map/areas/FeatureRoomArea.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "flow/GameExpControl.h"
#include "framework/VukEvents.h"
#include "map/slots/GameParkingLock.h"

using namespace engine;

namespace {
// The analytics kind of an area's level change.
constexpr int AreaLevelEvent = 4;
} // namespace

void FeatureRoomArea::SubscribeLevelUp(bool on)
{
    // The flag keeps repeated calls from adding the handler twice or removing one that was not
    // added.
    if (on && !levelSubscribed_)
        GameExpControl::LevelUpgradeAc.Add(this, &FeatureRoomArea::OnLevelUpgrade);
    else if (!on && levelSubscribed_)
        GameExpControl::LevelUpgradeAc.Remove(this, &FeatureRoomArea::OnLevelUpgrade);
    levelSubscribed_ = on;
}

bool FeatureRoomArea::UnlockByLevel()
{
    // An area that is no longer locked stops here, so its level and star are not set back to 1.
    if (!OpensByLevel || !SelfArea || !SelfArea->IsLock() || GameData::Level.Get() < SelfArea->UnlockLv)
        return false;
    SelfArea->SetLv(1);
    SelfArea->SetStar(int(StarType::OneStar));
    GameData::SendLevelEvent(AreaLevelEvent, AreaId, SelfArea->GetAreaName(), 0, 1, false);
    return true;
}

void FeatureRoomArea::OnLevelUpgrade(int, int)
{
    if (UnlockByLevel())
        VukFramework::VukEvents::AreaUpgradeAc.Raise(AreaId, true);
}

void FeatureRoomArea::UpdateLockState(int effect)
{
    UnlockByLevel();
    GameBdArea::UpdateLockState(effect);
    if (!SelfArea)
        return;
    ShowLockOrOneBuilding();
}

int FeatureRoomArea::LockMarkerState() const
{
    return GameParkingLock::LevelTooLow;
}

void FeatureRoomArea::UpdateParkingLock()
{
    if (!SelfParkingLock || !SelfArea || !SelfArea->IsLock())
        return;
    SelfParkingLock->UpdateState(LockMarkerState(), MarkerCosts());
}

void FeatureRoomArea::OnAssetChange(const std::string&, float)
{
    UpdateParkingLock();
}
