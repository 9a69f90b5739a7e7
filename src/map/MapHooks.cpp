#include "map/MapHooks.h"

void MapHooks::Reset()
{
    OpenAreaPopup = [](GameBdArea&, const std::string&, int) { return false; };
    OpenHandbook = [] {};
    RefreshBuyHint = [] {};
    StartMapTutorial = [](int) {};
    StartFunctionTutorial = [](int) {};
    ShowRentalBubble = [](GameBdArea&, bool) {};
    EnterRentalScene = [] { return false; };
    AddSpecialWorker = [](engine::Object&) { return static_cast<GameRoleAcBase*>(nullptr); };
    AssetShortage = [](const std::string&, const std::string&) {};
    OpenEmployeeLevel = [](const std::string&) {};
    JumpToBywork = [](const std::string&) { return false; };
}
