/*
 * Adds the store's control to the game manager during task setup, and gives the offers, the
 * offline popup and the store button their links to the shop.
 */
#include "app/Store.h"

#include "engine/scene/Object.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/special/GameSpecialBtnView.h"
#include "progression/GameOfflinePopup.h"
#include "progression/offers/GameRvEvent.h"
#include "services/store/GameStoreChildItem.h"
#include "services/store/GameStoreControl.h"

#include <string>

namespace app {

namespace {

// A request made before the game manager exists is dropped, not queued.
void GoToStore(int section, const std::string& tip)
{
    if (GameManager::Instance)
        GameManager::Instance->GoToStore(section, tip);
}

} // namespace

void ConnectStore()
{
    // The catalogue is read once the tables are, before the map or any popup asks for it.
    auto init = GameManagerHooks::InitTasks;
    // The earlier hook runs first; after ConnectTasks it includes the task controller's setup. The
    // instance check keeps a repeated call from adding a second control.
    GameManagerHooks::InitTasks = [init] {
        init();
        if (!GameStoreControl::Instance && GameManager::Instance)
            GameManager::Instance->object().Add<GameStoreControl>();
    };
    GameStoreChildItem::TutorialRuns = [] { return GameManagerHooks::TutorialRunning(); };
    GameRvEvent::GoToStore = GoToStore;
    GameOfflinePopup::GoToStore = GoToStore;
    GameSpecialBtnView::Hooks::StoreFreeBoxOpen = [] { return GameStoreControl::FreeBoxOpen(); };
}

} // namespace app
