#pragma once
// Where the player buys a locked building area: the area's picture, name and story, the upgrade items it will have,
// and the unlock price in cash, gems and steel. The unlock button tests the price, pays it and opens the area at
// level 1 with its first star; the map then plays the unlock.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"
#include "map/popups/AreaPrice.h"

#include <string>
#include <vector>

class BdArea;
class BdInfo;
class GameBdArea;

class GameAreaUnlockPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAreaUnlockPopup";
    static constexpr const char* UnlockReason = "建筑解锁消耗";
    // How the area hands the camera back: where it was, or (after a jump) the zoom alone.
    enum Close { ReturnCamera = 0, KeepCamera = 2 };

    // Set by the opener in the frame it creates the popup.
    engine::Ref<GameBdArea> GameArea;
    int CloseState = ReturnCamera;

    // The price read at the last refresh; a currency without a price holds 0.
    float UnlockCash = 0, UnlockGem = 0, UnlockSteel = 0;

    engine::Ref<engine::ui::Image> Icon;
    // One image per item slot; the slot is the image's parent and also holds a text with the item's name.
    std::vector<engine::Ref<engine::ui::Image>> InfoIcons;
    engine::Ref<engine::ui::Text> NameText, DetailDesText, CashText, GemText, SteelText, UnlockBtnText;

    // The items an unlock popup lists: not the special attribute, nor the work time of a repair or clean room.
    static std::vector<const BdInfo*> ListedItems(const BdArea& area);

    void UpdateUi();
    void ClickChildBtn(const std::string& name) override;

protected:
    // Also unsubscribes: a popup can go with its scene without ever closing.
    void OnDestroy() override;
    void ProcessStart() override;
    void ProcessClose() override;

private:
    void OnAssetChange(const std::string& asset, float delta);
    void Unlock();
    AreaPrice Price() const;
    std::array<engine::Ref<engine::ui::Text>, AreaPrice::Count> Labels() const
    {
        return {CashText, GemText, SteelText};
    }
};
