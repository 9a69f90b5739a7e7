#pragma once
// The award bubble over an open side business: it rises once cash has waited a while, shows the amount and how full
// the shop's till is, and pays the cash out when tapped. The shop steps it, so that it keeps counting while another
// scene is shown.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <string>

class GameBdAreaBywork;

class GameByworkAwardPopup : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameByworkAwardPopup";
    static constexpr const char* ManualReason = "副业收益";

    // The visible part; hidden while there is nothing to collect.
    engine::Ref<engine::Object> rootObj;
    engine::Ref<engine::ui::Image> awardProgressDar;
    engine::Ref<engine::ui::Text> awardText;
    engine::Ref<GameBdAreaBywork> bywork;
    // Whether a tap may collect now; false from a collection until the bubble rises again.
    bool isGetAward = true;
    // Real seconds since the last collection.
    float cooling = 0;

    void Bind(GameBdAreaBywork& area);
    // Once a frame, from its shop.
    void Refresh(float realSeconds);
    // For its shop: shown when opened for the first time, hidden at a later level step.
    void SetRootActive(const std::string& areaId, bool active);
    void SetRootActiveTrue();
    // The tap. Pays the waiting cash once; a second tap during the shrink does nothing.
    void GetAward(bool automatic);
    // After the shop has paid a full till by itself: the bubble shrinks away when it was showing.
    void HideAfterAutoCollect();

protected:
    void OnDestroy() override;

private:
    void Shrink();
    bool subscribed_ = false;
};
