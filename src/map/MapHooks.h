#pragma once
// What the map asks of the features built on top of it: the area popups, the buy button's hint, the tutorial and
// the special workers. Each hook does nothing, or answers the quiet default, until that feature connects it.

#include <functional>
#include <string>

namespace engine {
class Object;
}
class GameBdArea;
class GameRoleAcBase;

struct MapHooks {
    // Opens an area's unlock or upgrade popup by its path; its close state is set when above 0. False when no
    // popup came of it, and the area lets the camera go again.
    static inline std::function<bool(GameBdArea&, const std::string& path, int closeState)> OpenAreaPopup =
        [](GameBdArea&, const std::string&, int) { return false; };
    // The check area's tap: the handbook.
    // Empty until the game has the handbook: the check stop then takes no taps.
    static inline std::function<void()> OpenHandbook;
    // The buy button's hint follows the yard's free bays.
    static inline std::function<void()> RefreshBuyHint = [] {};
    // The map tutorial: resume at the saved step, and the item tutorial once the storage area shows.
    static inline std::function<void(int stage)> StartMapTutorial = [](int) {};
    static inline std::function<void(int type)> StartFunctionTutorial = [](int) {};
    // The feature tutorial of the resting worker, and the saved step from which it has run.
    static constexpr int WorkerEventTutorial = 3;
    static constexpr int WorkerEventTutorialDone = 99999;
    // Adds the special-worker behaviour to a new special worker's object; none until that feature exists.
    static inline std::function<GameRoleAcBase*(engine::Object&)> AddSpecialWorker = [](engine::Object&) {
        return static_cast<GameRoleAcBase*>(nullptr);
    };

    // The car-hire shop: its bubble on the map, and the way into the hire yard (false while there is none).
    static inline std::function<void(GameBdArea&, bool shown)> ShowRentalBubble = [](GameBdArea&, bool) {};
    static inline std::function<bool()> EnterRentalScene = [] { return false; };

    // Area unlock and upgrade: the rewarded offer and tip of a currency the player lacks; the level popup of a
    // special employee; the jump to a side business from the building list (false when the map has none of that id).
    static inline std::function<void(const std::string& rvId, const std::string& tipKey)> AssetShortage =
        [](const std::string&, const std::string&) {};
    // Empty until the game has the staff's level popup: the upgrade popup's portrait is then no button.
    static inline std::function<void(const std::string& employeeId)> OpenEmployeeLevel;
    static inline std::function<bool(const std::string& byworkId)> JumpToBywork = [](const std::string&) {
        return false;
    };

    // The ranking button: shown from its level, lit while first place waits; on map start, cash changes and
    // level-ups.
    static inline std::function<void()> RefreshRanking = [] {};

    static void Reset();
};
