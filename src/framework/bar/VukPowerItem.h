#pragma once
// One pip of an energy bar: shown while its index is under the cap, full below the current energy, empty above
// it; the pip at the current energy is the one refilling, so its animation runs and the bar sets its fill.

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <string>

namespace engine {
class Animator;
} // namespace engine

namespace VukFramework {

class VukPowerItem : public engine::Component {
public:
    static constexpr const char* FillImageName = "FillImage";

    std::string PowerName;
    int SelfIndex = 0; // the pip's place among its siblings
    engine::Ref<engine::ui::Image> FillImage;
    engine::Ref<engine::Animator> SelfAnim;

    void InitUis(const std::string& energy);
    void UpdateState();
};

} // namespace VukFramework
