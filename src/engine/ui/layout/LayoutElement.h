#pragma once
// Sizes set by hand for the layout groups, over what the object's image or text would say. Negative leaves a value
// to the others; ignoreLayout takes the object out of its parent's layout altogether.

#include "engine/scene/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine::ui {

class LayoutElement : public Component, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    LayoutSizes LayoutSize(int axis) override
    {
        return axis == 0 ? LayoutSizes{minWidth, preferredWidth, flexibleWidth}
                         : LayoutSizes{minHeight, preferredHeight, flexibleHeight};
    }
    int LayoutPriority() const override { return 1; }
};

} // namespace engine::ui
