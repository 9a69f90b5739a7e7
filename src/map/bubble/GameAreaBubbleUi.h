#pragma once
// The world-space bubble over a building area: the area's progress and, while it has uncollected income, the
// amount; a tap pays the income out as cash.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <string>

class GameBdArea;

class GameAreaBubbleUi : public engine::Component {
public:
    engine::Ref<GameBdArea> GameArea;
    engine::Ref<engine::Object> ExpRoot;
    // Its parent object is the income panel.
    engine::Ref<engine::ui::Text> PriceText;
    engine::Ref<engine::ui::Text> ExpText;
    engine::Ref<engine::ui::Text> LvText;
    engine::Ref<engine::ui::Image> ExpBar;

    // Creates "_ChildItem/{name}" under the driver's area-bubble parent at a world position.
    static GameAreaBubbleUi* Created(const std::string& templateName, glm::vec3 worldPos);

    void OnUpdateExpText();
    // Refreshes now and once more half a second after the last call.
    void UpdateExpText();
    void UpdatePriceText(float amount);
    // Collects the area's income.
    void OnClick();

    // Collections since the last interstitial; the sixth tries one.
    static constexpr int CollectionsPerAd = 6;
    // Counts a collection by hand, a building's or a side business's, and tries the interstitial on every
    // CollectionsPerAd-th.
    static void CountCollection();

protected:
    void OnStart() override;
};
