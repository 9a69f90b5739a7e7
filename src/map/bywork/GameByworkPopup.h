#pragma once
// The list of the map's side businesses: a row each with its level, name and what it does; an open one levels up
// from its row, a locked one takes the camera to its plot and offers the unlock there.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <string>

class GameBdAreaBywork;
class GameByworkPopup;

class GameByworkItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameByworkItem";

    engine::Ref<engine::ui::Image> TitleImage;
    engine::Ref<engine::Object> lockObj, UnlockObj;
    engine::Ref<engine::ui::Text> byworkLevel, byworkName, byworkIntroduce, byworkBuff;
    engine::Ref<engine::Object> unlockButton, lockButton;
    engine::Ref<GameBdAreaBywork> bywork;
    engine::Ref<GameByworkPopup> list;

    void Init(GameByworkPopup& owner, GameBdAreaBywork& area);
    void Refresh();
    // The open shop's button: the next level, while there is one.
    void OnUpgrade();
    // The locked shop's button: to its plot, and its unlock popup.
    void OnGoTo();
};

class GameByworkPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameByworkPopup";

    engine::Ref<engine::Object> byworkItemContent;

    // The shops a list shows: the map's side businesses, without the plant and the reserved id.
    static bool Listed(const GameBdAreaBywork& area);

protected:
    // Like every popup over the map, the list hides the heads-up buttons behind its dim while it is open.
    void ProcessStart() override;
    void ProcessClose() override;
};
