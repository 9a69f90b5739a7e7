#pragma once
// The dealer sale: a widget on the map screen offering, for one rewarded video, that the next cars handed to the
// sell area sell at once. It cools down, shows its offer (with a countdown when its row gives one), and while a sale
// runs shows the cars sold over the cars covered. The map counts the cars in the saved values; this reads them.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/SceneId.h"
#include "progression/offers/RvEventConfig.h"

#include <functional>
#include <optional>

namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework

class GameSellRvEvent : public engine::Component {
public:
    static constexpr const char* OfferId = "RV1401";
    static constexpr const char* RvKey = "内容_RV二手车贩";
    static constexpr const char* RvType = "内容";

    // The unique id of the current reward task when it asks for cars sold and can still progress; empty otherwise.
    // Such a task brings the offer forward once.
    static inline std::function<std::optional<int>()> SellTaskUniqueId = [] { return std::nullopt; };

    engine::Ref<engine::ui::Text> NoBtnText, ContentText, SecondText, NameText;
    engine::Ref<VukFramework::VukAdsBtnRv> RvBtn;
    engine::Ref<engine::Object> UiRoot;
    bool CanShow = false;
    int ShowState = 0;
    std::optional<RvEventData> SelfData;
    float m_TimeCount = 0;
    int m_CurSellCar = -1;

    void Init();
    // One frame of `dt` seconds, already scaled by the manager's speed.
    void OnUpdate(float dt);
    // A new level: the row of the new band, when another row holds it.
    void OnLevelChange();
    void ChangeShow(bool pEnable);
    void OnRvResult(bool rewarded);
    void OnSceneLoad(VukFramework::SceneId scene);
    void UpdateProgressText();
    void UpdateSecondText();
    void OnCloseClick();

protected:
    void OnDestroy() override;

private:
    void SellRvUpdate(float dt);
    void SetType(RvEventData::Type type);
    // The first row of the sale whose band holds the level, else its first row.
    static std::shared_ptr<const RvEventConfig> RowAt(int level);
};
