#include "app/Auction.h"

#include "data/building/BdArea.h"
#include "flow/special/GameSpecialBtnView.h"
#include "map/areas/GameBdAreaAuction.h"

namespace app {

void ConnectAuction()
{
    // The button's schedule (periods rolling, the entry count reset, the next lot drawn) runs while this holds.
    GameSpecialBtnView::Hooks::AuctionRoomOpen = [] {
        const GameBdAreaAuction* room = GameBdAreaAuction::Instance;
        return room && room->SelfArea && !room->SelfArea->IsLock();
    };
}

} // namespace app
