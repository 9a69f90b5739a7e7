#include "app/Gacha.h"

#include "flow/special/GameSpecialBtnView.h"
#include "map/areas/GameBdAreaManager.h"

namespace app {

void ConnectGacha()
{
    // The staff button selects the manager room as a tap on it does: the camera moves there and the popup opens.
    GameSpecialBtnView::Hooks::SelectManagerRoom = [] {
        if (GameBdAreaManager::Instance)
            GameBdAreaManager::Instance->ProcessSelect();
    };
}

} // namespace app
