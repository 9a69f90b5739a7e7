/*
 * Stamps the stored leave time and type when the player goes, and on return turns the elapsed
 * game-clock minutes into a queued offline popup, refusing repeats.
 */
#include "flow/OfflineTime.h"

#include "data/GameData.h"
#include "engine/core/Log.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"

using VukFramework::VukKeys;

void OfflineTime::Set(int leaveType)
{
    if (GameManager::Instance && GameManager::Instance->PopQue().Waiting(OfflinePopup))
        return;
    const auto now = GameData::NowTime();
    VukKeys::SetOfflineTime(now);
    VukKeys::SetOfflineType(leaveType);
    engine::log::Error("离线时间 {}  {}", leaveType, now.ToString());
}

void OfflineTime::Check()
{
    if (!VukKeys::HasOfflineTime() || GameData::CurFtueStep.Get() <= LastTutorialStep)
        return;
    const auto since = VukKeys::GetOfflineTime();
    const double minutes = (GameData::NowTime() - since).TotalMinutes();
    engine::log::Error("恢复时 离线时间 {} {}", since.ToString(), minutes);
    // Type 3 needs 1 minute, types 1 and 2 need 5: after 3 minutes away MapClosed queues the
    // popup, Background does not.
    const double needed = VukKeys::OfflineType() > Background ? MinMinutesAfterMapClosed : MinMinutes;
    if (minutes >= needed && GameManager::Instance)
        GameManager::Instance->AddPop(std::make_shared<VukFramework::VukPopQue>(OfflinePopup, OfflinePopupOrder),
                                      false);
}
