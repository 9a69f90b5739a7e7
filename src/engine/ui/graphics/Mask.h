#pragma once
// Clips everything below an object to the shape of the object's graphic (a round portrait frame), through the
// stencil buffer. Taps outside the graphic's rectangle do not reach what is below.

#include "engine/scene/Component.h"

namespace engine::ui {

class Mask : public Component {
public:
    // Cleared: the shape only clips, and is not drawn itself.
    bool ShowGraphic() const { return showGraphic_; }
    void SetShowGraphic(bool show)
    {
        if (show == showGraphic_)
            return;
        showGraphic_ = show;
        MarkDrawChanged();
    }

private:
    bool showGraphic_ = true;
};

} // namespace engine::ui
