#pragma once
// Keeps an interface panel inside the screen's safe area. On a tall phone that reports no cutout it makes room for
// one anyway at the top, since such phones draw their status bar over the game.

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <array>
#include <glm/glm.hpp>

namespace VukFramework {

enum FitMode : int { Left = 1, Right = 2, Top = 4, Bottom = 8, All = 15 };

class VukIphoneXAdaptor : public engine::Component {
public:
    // Height to width above which a full-height safe area gets a simulated notch of element 0.
    static constexpr float SAFE_AREA_ASPECT = 1.7977529f;
    // Taller than 16:9.
    static constexpr float TallAspect = 1.7777778f;
    // Screen fractions x, y, width, height: element 0 for portrait screens.
    static constexpr std::array<glm::vec4, 2> NSA_iPhoneX = {
        glm::vec4(0, 0.048029557f, 1, 0.9039409f), glm::vec4(0.048029557f, 0.061333332f, 0.9039409f, 0.93866664f)};
    // Whether this platform simulates a notch: phones do, a desktop window does not.
#ifdef __ANDROID__
    static inline bool SimulateNotch = true;
#else
    static inline bool SimulateNotch = false;
#endif

    int _fitMode = FitMode::All;
    glm::vec4 LastSafeArea{0};

    engine::ui::RectTransform* Panel();
    void Refresh();
    // x, y, width, height in pixels from the bottom left.
    glm::vec4 GetSafeArea();
    void ApplySafeArea(glm::vec4 area);
    bool MatchFitMode(int mode) const
    {
        return (_fitMode & mode) == mode;
    }

protected:
    void OnStart() override
    {
        Refresh();
    }

private:
    engine::ui::RectTransform* panel_ = nullptr;
    glm::vec2 _originalAnchorMin{0}, _originalAnchorMax{1};
};

} // namespace VukFramework
