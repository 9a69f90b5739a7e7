#pragma once
// A progress bar with an optional percentage label; the value is held within 0..1.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

namespace VukFramework {

class GameProgressBar : public engine::Component {
public:
    engine::Ref<engine::ui::Text> ProgressText;
    engine::Ref<engine::ui::Image> ProgressFillImage;
    float FillPercent = 0;

    void SetProgress(float value);
    void SetBarVisible(bool visible);
};

} // namespace VukFramework
