#pragma once
// The offer to open a side business: its name, what it will do for the dealership, and the price on the unlock
// button. The opener sets `bywork` in the frame it creates the popup.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <string>
#include <vector>

class GameBdAreaBywork;

class GameByworkUnlockPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameByworkUnlockPopup";
    static constexpr const char* FeatureIcon = "_AreaIcons/icon_info_100000";

    engine::Ref<GameBdAreaBywork> bywork;
    engine::Ref<engine::ui::Image> Icon;
    // Feature icons: income, faster sales of fuel cars, faster sales of electric cars.
    std::vector<engine::Ref<engine::ui::Image>> InfoIcons;
    // One cost line per currency, the text before its image.
    engine::Ref<engine::ui::Text> cashText, gemText, steelText;
    engine::Ref<engine::ui::Image> cashImage, gemImage, steelImage;
    engine::Ref<engine::ui::Text> NameText, DetailDesText;

    void UpdateUi();
    void OnAssetChange(const std::string& currency, float delta);
    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};
