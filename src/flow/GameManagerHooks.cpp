/*
 * Connects the popup and ad hooks to the framework's services and can restore every hook to its
 * default. The adapters look up the service on each call, so they may be installed before it
 * exists.
 */
#include "flow/GameManagerHooks.h"

#include "framework/ads/VukAdsManager.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"

using VukFramework::VukAdsManager;
using VukFramework::VukDialogManager;

namespace {

bool DialogHasPopup()
{
    return VukDialogManager::Instance && VukDialogManager::Instance->hasPopup();
}

// The popup receives the queue entry it came from through PopQue. False, for a missing manager or
// a failed creation, tells the queue that nothing opened.
bool DialogOpen(const PopupQueue::Entry& entry)
{
    if (!VukDialogManager::Instance)
        return false;
    auto* popup = VukDialogManager::Instance->CreatePopup<VukFramework::VukPopupBase>(entry->Prefab);
    if (!popup)
        return false;
    popup->PopQue = entry;
    return true;
}

bool AdsReady()
{
    return VukAdsManager::Instance && VukAdsManager::Instance->IsPageAdsReady();
}

void AdsShow()
{
    if (VukAdsManager::Instance)
        VukAdsManager::Instance->ShowPageAds();
}

} // namespace

std::function<bool()> GameManagerHooks::HasPopup = DialogHasPopup;
PopupQueue::Opener GameManagerHooks::OpenQueuedPopup = DialogOpen;
std::function<bool()> GameManagerHooks::PageAdsReady = AdsReady;
std::function<void()> GameManagerHooks::ShowPageAds = AdsShow;

// Repeats the defaults given in the header and above, so a new hook or a changed default has to be
// entered here too.
void GameManagerHooks::Reset()
{
    AutoPopAllowed = [] { return false; };
    HasPopup = DialogHasPopup;
    OpenQueuedPopup = DialogOpen;
    PageAdsReady = AdsReady;
    ShowPageAds = AdsShow;
    PlatformLogin = InitTasks = EnterMap = MarkOfflineFirstShow = OpenSettings = PlatformExit = [] {};
    EnterFtueLevel = DebugPopupOpen = TutorialRunning = [] { return false; };
    OpenDebugPopup = [](int) { return false; };
}
