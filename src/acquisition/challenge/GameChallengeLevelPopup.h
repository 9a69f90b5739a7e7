#pragma once
// The list of challenge levels: one card per level in the sheet's order, laid alternately left and right along a
// winding path, each joined to the next by a connector. Opened from the map's challenge button, the handbook's
// level-up, the rental tip and the tutorial. Its static red point says whether an open level still has its award
// car to win.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

class GameChallengeLevelPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameChallengeLevelPopup";
    // The cards on the left and on the right of the path, and the connectors that lead from one to the next.
    static constexpr const char* ItemLeftPath = "_Popup/GameChallengeItemLeft";
    static constexpr const char* ItemRightPath = "_Popup/GameChallengeItemRight";
    static constexpr const char* LeftToRightPath = "_Popup/GameChallengeLeftToRight";
    static constexpr const char* RightToLeftPath = "_Popup/GameChallengeRightToLeft";

    engine::Ref<engine::ui::RectTransform> ScrollRectContent;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    // Cards made so far: an even count puts the next card on the left.
    int itemNumber = 0;

    // The templates of the path for `count` levels, top to bottom: a card, then its connector unless it is the last.
    static std::vector<const char*> PathTemplates(int count);
    // Whether some open level's award car is not yet owned.
    static bool AnyAwardToWin();
    // Lights the map's challenge button's red point exactly when some open level's award car is still to win.
    static void SetRedImage();

protected:
    void ProcessStart() override;
    void ProcessClose() override;
};
