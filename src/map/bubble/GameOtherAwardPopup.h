#pragma once
// The gem bubble over the recycling plant: it shows once gems wait and the last collection is 20 s past, and a tap
// pays every waiting gem once.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

class GameBdAreaOther;

class GameOtherAwardPopup : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameOtherAwardPopup";
    static constexpr const char* Reason = "回收厂收益";
    static constexpr float PopSeconds = 0.5f;

    engine::Ref<engine::Object> rootObj;
    engine::Ref<GameBdAreaOther> other;
    engine::Ref<engine::ui::Text> GemSize;
    engine::Ref<engine::ui::Image> GemFillImage;
    // False from a collection until the bubble shows again, so a second tap during the shrink pays nothing.
    bool isGetAward = true;
    // Real seconds since the last collection; the speed-up does not hurry it.
    float Cd = 0;

    // Pays the waiting gems; returns how many.
    int GetAward();

    void Update() override;

protected:
    void OnStart() override;

private:
    void Show(int gems);
};
