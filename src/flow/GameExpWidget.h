#pragma once
// The heads-up level widget: the dealership level and an animated progress bar. After a level rise it counts the
// old level up to full, starts the new one from empty, and queues the level-reward popup.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Object;
namespace ui {
class CanvasGroup;
class Image;
class Text;
} // namespace ui
} // namespace engine

class CarDealerLever;

class GameExpWidget : public engine::Component {
public:
    // Seconds from the announcement to each step of the animation.
    static constexpr float RewardDelay = 1.5f;
    static constexpr float CountDelay = 1.0f;
    static constexpr float FirstLegTime = 0.2f;
    static constexpr float SecondLegDelay = 1.2f;
    static constexpr float SecondLegTime = 0.3f;
    static constexpr float SingleLegTime = 0.5f;
    static constexpr float PulseDelay = 0.7f;
    static constexpr float PulseTime = 0.2f;
    static constexpr float PulseScale = 1.3f;

    // Each optional. The level number, in two text kinds; RichLevelTxt is where reward icons fly to.
    engine::Ref<engine::ui::Text> levelTxt, RichLevelTxt;
    engine::Ref<engine::ui::Text> ProgressText, RichProgressText;
    engine::Ref<engine::ui::Image> ProgressBar;
    // Pulses while the bar moves.
    engine::Ref<engine::Object> RootObj;
    // Faded with the rest of the heads-up display while a popup covers it.
    engine::Ref<engine::ui::CanvasGroup> SelfCanvas;
    // The variant layout.
    bool AbTestShow = false;

    // Shows the current state at once.
    void ShowPlain();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLevelChanged(const std::string& currency, float old);
    void SetLevelNumber(int level);
    void SetProgress(float ratio, const CarDealerLever& row, bool richFull);
    void AnimateTexts(bool rose, float oldRatio, const CarDealerLever& oldRow, float newRatio,
                      const CarDealerLever& newRow);
    void AnimateBar(bool rose, float oldRatio, float newRatio);
    void ApplyVariantLayout();
};
