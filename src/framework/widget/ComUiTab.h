#pragma once
// One tab of a tab bar: pressing it grows it a little, and a click selects it in its bar and shows its page.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/events/PointerHandlers.h"

#include <glm/glm.hpp>
#include <string>

namespace VukFramework {

class ComUiTabControl;

class ComUiTab : public engine::Component,
                 public engine::ui::IPointerDownHandler,
                 public engine::ui::IPointerUpHandler,
                 public engine::ui::IPointerClickHandler,
                 public engine::ui::IProbeName {
public:
    engine::Ref<ComUiTabControl> tabControlParent;
    // Its index among the bar's tabs and pages.
    int nowId = 0;
    engine::Event<> targetEvent;
    engine::Ref<engine::ui::Image> tabBackground;
    engine::Ref<engine::Object> tabContent;
    // A marker the owner shows or hides, such as a red dot.
    engine::Ref<engine::ui::Image> tabTip;
    glm::vec3 tabScaleDefale{1};
    glm::vec3 tabContentScaleDefale{1};
    bool IsClickSounds = false;
    std::string SoundsUrl;

    bool TabType() const { return tabType_; }
    void SetTabType(bool selected);

    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnPointerClick(const engine::ui::PointerEvent& e) override;
    std::string ProbeName() const override { return Name(); }

protected:
    void OnStart() override;

private:
    bool tabType_ = false;
};

} // namespace VukFramework
