#pragma once
// Children side by side, left to right.

#include "engine/ui/layout/LinearLayout.h"

namespace engine::ui {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

} // namespace engine::ui
