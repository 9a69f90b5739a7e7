// The map's answers to the interface's buttons, heard by name as the buttons raise them: the level button opens the
// level tips once however often it is pressed, and again once they are closed.

#include "MapRun.h"
#include "flow/GameLevelUpgradeTipsPopup.h"
#include "framework/VukEvents.h"
#include "framework/popup/VukDialogManager.h"

#include <vector>

namespace {

std::vector<GameLevelUpgradeTipsPopup*> OpenTips()
{
    std::vector<GameLevelUpgradeTipsPopup*> open;
    for (const auto& popup : VukFramework::VukDialogManager::Instance->existPopupList)
        if (auto* tips = dynamic_cast<GameLevelUpgradeTipsPopup*>(popup.Get()))
            open.push_back(tips);
    return open;
}

TEST_F(MapRun, TheLevelButtonOpensTheTipsOnceHoweverOftenItIsPressed)
{
    LoadMap();
    const auto press = [] { VukFramework::VukEvents::uiButtonClickEvent.Raise("ExpBtn"); };
    press();
    press();
    Run(1);
    press();
    Run(1);
    auto open = OpenTips();
    ASSERT_EQ(open.size(), 1u);

    open.front()->ClosePopup();
    Run(2);
    EXPECT_TRUE(OpenTips().empty());
    press();
    Run(1);
    EXPECT_EQ(OpenTips().size(), 1u);
}

} // namespace
