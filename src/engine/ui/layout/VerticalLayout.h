#pragma once
// Children one under another, top to bottom.

#include "engine/ui/layout/LinearLayout.h"

namespace engine::ui {

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

} // namespace engine::ui
