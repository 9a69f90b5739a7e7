#pragma once
// A piece of a collection set: its picture, name and description, and the button that claims its gems once it is
// owned.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>
#include <string>

class PropData;

class GameCollectRewardPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameCollectRewardPopup";

    std::shared_ptr<PropData> SelfData;
    engine::Ref<engine::Object> GetBtn;
    engine::Ref<engine::ui::Text> TitleText, CountText, ContentText, CashText, GemText;
    engine::Ref<engine::ui::Image> PropIcon;

    void ShowProp(int propId, std::shared_ptr<PropData> owned);
    void GetReward();
    void ClickChildBtn(const std::string& name) override;

private:
    int m_PropId = 0;
};
