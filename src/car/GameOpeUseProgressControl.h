#pragma once
// A work progress bar that a template can carry: normal or big pictures, and red and green marker lines placed
// along the bar's height by a fraction.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace VukFramework {
class GameProgressBar;
}

class GameOpeUseProgressControl : public engine::Component {
public:
    using SpritePair = std::array<std::shared_ptr<engine::ui::Sprite>, 2>; // normal, big

    engine::Ref<VukFramework::GameProgressBar> ProgressBar;
    engine::Ref<engine::ui::Text> NameText;
    engine::Ref<engine::ui::Image> ProgressBarBgImage;
    engine::Ref<engine::ui::Image> ProgressBarFillImage;
    SpritePair ProgressBgSprites;
    SpritePair ProgressFillSprites;
    glm::vec2 PercentVec{0.5f, 0.65f};
    // The lines' local height at fraction 0 and at fraction 1.
    glm::vec2 PosYLimitVec{-110, 46};
    engine::Ref<engine::Object> RedLineTrans;
    engine::Ref<engine::Object> GreenLineTrans;
    std::vector<engine::Ref<engine::Object>> RelateUis;

    // Both images take their big (or normal) picture at its own size.
    void SetBigSprite(bool big);
    // Places a line at fraction p of the height range, keeping its other coordinates.
    void SetLinePos(engine::Object& line, float p);
    void SetVisible(bool on);
};
