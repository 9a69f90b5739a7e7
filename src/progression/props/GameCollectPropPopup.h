#pragma once
// The collection sets: one row a set, in the sheet's order, each refreshed when a piece's gems are claimed. Opened
// from the heads-up display's collection button.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>
#include <vector>

class CollectPropGLD;
class GameCollectPropItem;

class GameCollectPropPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameCollectPropPopup";

    engine::Ref<engine::Object> ItemParent;
    engine::Ref<engine::ui::ScrollRect> ScrollView;
    std::vector<std::shared_ptr<CollectPropGLD>> CollectProps;
    std::vector<engine::Ref<GameCollectPropItem>> AllItems;

    void UpdateData();
    void OnGetCollectReward();

    // Whether any set waits to be unlocked or any owned piece's gems wait: the collection button's red point.
    static bool AnythingToClaim();

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ProcessClose() override;
    void OnDestroy() override;

private:
    bool m_Subscribed = false;
};
