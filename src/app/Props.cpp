/*
 * Answers the collection button's two questions from live state whenever it asks.
 */
#include "app/Props.h"

#include "data/building/BdArea.h"
#include "flow/special/GameSpecialBtnView.h"
#include "map/areas/GameBdAreaStorage.h"
#include "progression/props/GameCollectPropPopup.h"

namespace app {

void ConnectProps()
{
    GameSpecialBtnView::Hooks::StorageOpen = [] {
        const GameBdAreaStorage* storage = GameBdAreaStorage::Instance;
        // A map without the storage lot, or a lot without its data yet, counts as closed.
        return storage && storage->SelfArea && !storage->SelfArea->IsLock();
    };
    GameSpecialBtnView::Hooks::CollectionClaimable = [] { return GameCollectPropPopup::AnythingToClaim(); };
}

} // namespace app
