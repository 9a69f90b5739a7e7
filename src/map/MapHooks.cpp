/*
 * Puts every map hook back to its quiet default, dropping whatever a feature connected.
 * OpenHandbook and OpenEmployeeLevel become empty, so callers must test those two before calling
 * them.
 */
#include "map/MapHooks.h"

void MapHooks::Reset()
{
    OpenAreaPopup = [](GameBdArea&, const std::string&, int) { return false; };
    OpenHandbook = nullptr;
    RefreshBuyHint = [] {};
    StartMapTutorial = [](int) {};
    StartFunctionTutorial = [](int) {};
    ShowRentalBubble = [](GameBdArea&, bool) {};
    EnterRentalScene = [] { return false; };
    AddSpecialWorker = [](engine::Object&) { return static_cast<GameRoleAcBase*>(nullptr); };
    AssetShortage = [](const std::string&, const std::string&) {};
    OpenEmployeeLevel = nullptr;
    JumpToBywork = [](const std::string&) { return false; };
    RefreshRanking = [] {};
}
