#pragma once
// When and how the player last left the game, and the check on return that queues the offline-earnings popup
// when they were away long enough. Only the store in memory changes; callers write the file.

#include <string>

class OfflineTime {
public:
    static constexpr const char* OfflinePopup = "_Popup/GameOfflinePopup";
    static constexpr int OfflinePopupOrder = 101;
    enum LeaveType { Quit = 1, Background = 2, MapClosed = 3 };
    // Minutes away that earn the popup; any leave type above Background earns it sooner.
    static constexpr double MinMinutes = 5, MinMinutesAfterMapClosed = 1;
    // The tutorial must be past this step.
    static constexpr int LastTutorialStep = 80009;

    // Stores the game clock as the offline time with the leave type. While the offline popup still waits in the
    // queue the stored time is what it will pay for, so it is kept.
    static void Set(int leaveType);
    // Queues the offline popup when the player was away long enough; the stored time stays for the popup.
    static void Check();
};
