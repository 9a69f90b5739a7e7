#pragma once
// What the game manager asks of the parts of the game that are built on top of it: scenes, tutorial, tasks and
// the debug tools. Each hook does nothing (or answers the quiet default) until that part connects it; the ad and
// popup hooks go to the framework's services by default.

#include "flow/PopupQueue.h"

#include <functional>

struct GameManagerHooks {
    // The map is the current scene and its automatic popups are switched on.
    static inline std::function<bool()> AutoPopAllowed = [] { return false; };
    // Whether a popup is open, and opening a queued entry's popup (false when none came of it).
    static std::function<bool()> HasPopup;
    static PopupQueue::Opener OpenQueuedPopup;
    // Interstitials of the ad service.
    static std::function<bool()> PageAdsReady;
    static std::function<void()> ShowPageAds;

    // Start-up: the platform service's init and login, and the task list's first build.
    static inline std::function<void()> PlatformLogin = [] {};
    static inline std::function<void()> InitTasks = [] {};
    // Hand-over: the tutorial's entry (true when it has switched scenes itself), the map scene, and the offline
    // popup's first-show title.
    static inline std::function<bool()> EnterFtueLevel = [] { return false; };
    static inline std::function<void()> EnterMap = [] {};
    static inline std::function<void()> MarkOfflineFirstShow = [] {};
    // The debug popup on a page; answers whether it opened, and tells while it is still open.
    static inline std::function<bool(int page)> OpenDebugPopup = [](int) { return false; };
    static inline std::function<bool()> DebugPopupOpen = [] { return false; };
    // The settings popup, and whether a tutorial stage runs (the settings button is ignored then).
    static inline std::function<void()> OpenSettings = [] {};
    static inline std::function<bool()> TutorialRunning = [] { return false; };
    // The back key on the bare map: the platform's exit.
    static inline std::function<void()> PlatformExit = [] {};

    // Back to the defaults above.
    static void Reset();
};
