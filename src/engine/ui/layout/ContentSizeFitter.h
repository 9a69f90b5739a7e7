#pragma once
// Sizes its own object to what the object's content asks for (the layout group, text or image on it): a list
// that grows with its rows, a label as wide as its text.

#include "engine/scene/Component.h"

namespace engine::ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(int axis);
};

} // namespace engine::ui
