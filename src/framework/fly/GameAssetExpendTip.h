#pragma once
// The short "-120" tip with the currency's icon that rises and fades at the button where something was bought.
// Its template "_Prefab/GameAssetExpendTip" holds a canvas group, an image and a label; the tip removes itself.

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <string>

namespace VukFramework {

class GameAssetExpendTip : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Prefab/GameAssetExpendTip";
    static constexpr float FadeSeconds = 0.2f;
    static constexpr float Rise = 100; // interface units
    static constexpr int Decimals = 2;

    // Set by the template; when empty, the first of each kind below the tip.
    engine::Ref<engine::ui::CanvasGroup> Group;
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::ui::Text> Label;

    // At a world position of the interface; null without a popup root or template.
    static GameAssetExpendTip* Show(glm::vec3 position, const std::string& asset, float value);
    // "+" for a gain, "-" otherwise (also for nothing), then the abbreviated amount.
    static std::string TipText(float value);

private:
    void Play();
};

} // namespace VukFramework
