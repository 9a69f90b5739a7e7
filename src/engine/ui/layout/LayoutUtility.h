#pragma once
// What an object asks of its parent's layout along an axis, from every ILayoutElement on it by priority; missing
// values are 0, and the preferred size is never below the minimum.

#include "engine/ui/layout/ILayoutElement.h"

namespace engine::ui {

class RectTransform;

class LayoutUtility {
public:
    static LayoutSizes Sizes(const RectTransform& rect, int axis);
    // Left out by a LayoutElement's ignoreLayout.
    static bool Ignored(const RectTransform& rect);
};

} // namespace engine::ui
