#pragma once
// The list of buy levels, one card per level in the sheet's order: the road's name and stars, its featured car,
// and the cash a visit costs, or the dealer level it opens at. A card's button pays and goes to that level's
// roadside. Opened from the map's buy button, the level tips and the tutorial.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

class GameBuyCarPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameBuyCarPopup";

    engine::Ref<engine::ui::RectTransform> ScrollRectContent;
    engine::Ref<engine::ui::ScrollRect> scrollRect;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
};
