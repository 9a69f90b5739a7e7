/*
 * Moves the panel's anchors to match the safe area. Refresh takes the panel's present anchors as
 * the originals, asks GetSafeArea for a rectangle in pixels, and hands it to ApplySafeArea only
 * when it differs from the last one applied. _fitMode links the two steps: it names the edges that
 * follow the area, and the others keep their original anchors.
 */
#include "framework/screen/VukIphoneXAdaptor.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"

namespace VukFramework {

engine::ui::RectTransform* VukIphoneXAdaptor::Panel()
{
    if (!panel_)
        panel_ = object().Get<engine::ui::RectTransform>();
    return panel_;
}

void VukIphoneXAdaptor::Refresh()
{
    if (!Panel())
        return;
    _originalAnchorMin = Panel()->AnchorMin();
    _originalAnchorMax = Panel()->AnchorMax();
    const glm::vec4 area = GetSafeArea();
    if (area != LastSafeArea)
        ApplySafeArea(area);
}

// May also narrow _fitMode, so it has to run before ApplySafeArea reads the flags.
glm::vec4 VukIphoneXAdaptor::GetSafeArea()
{
    const glm::vec4 safe = engine::Screen::SafeArea();
    if (!SimulateNotch)
        return safe;
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    const float ratio = h / w;
    // An area shorter than the screen means the platform already reports a cutout, so none is
    // simulated.
    if (safe.w < h || ratio <= TallAspect)
        return safe;
    // The notch keeps only the top clear; the bottom edge stays where the template put it.
    _fitMode = FitMode::Left | FitMode::Right | FitMode::Top;
    if (ratio > SAFE_AREA_ASPECT) {
        // On 1080 by 2400 this leaves about 115 pixels clear at the top, and the top anchor
        // becomes 0.952.
        const glm::vec4 n = NSA_iPhoneX[0];
        return {n.x * w, n.y * h, n.z * w, n.w * h};
    }
    return {0, 0, w, h};
}

void VukIphoneXAdaptor::ApplySafeArea(glm::vec4 area)
{
    LastSafeArea = area;
    if (!Panel())
        return;
    const float w = float(engine::Screen::Width()), h = float(engine::Screen::Height());
    glm::vec2 min = _originalAnchorMin, max = _originalAnchorMax;
    if (MatchFitMode(FitMode::Left))
        min.x = area.x / w;
    if (MatchFitMode(FitMode::Right))
        max.x = (area.x + area.z) / w;
    if (MatchFitMode(FitMode::Top))
        max.y = (area.y + area.w) / h;
    if (MatchFitMode(FitMode::Bottom))
        min.y = area.y / h;
    Panel()->SetAnchors(min, max);
}

} // namespace VukFramework
