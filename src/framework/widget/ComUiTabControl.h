#pragma once
// A tab bar: exactly one of its tabs is selected and shows its page; the others hide theirs and may take another
// picture and a smaller content scale.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace VukFramework {

class ComUiTab;

class ComUiTabControl : public engine::Component {
public:
    bool IsSwitchTabSprite = false;
    // Entry 0 for the selected tab, entry 1 for the others.
    std::vector<std::shared_ptr<engine::ui::Sprite>> TabSprite;
    bool IsSwitchTabScale = false;
    // Content scale of the tabs not selected.
    glm::vec3 SwitchTabScale{1};
    bool IsClickScaleValue = false;
    glm::vec3 clickScaleValue{1.1f};
    float animTime = 0.2f;
    std::function<void()> SwitchAction;
    std::vector<engine::Ref<ComUiTab>> tabs;
    std::vector<engine::Ref<engine::Object>> contents;

    void setNowTab(int id);
};

} // namespace VukFramework
