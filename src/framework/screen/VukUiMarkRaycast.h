#pragma once
// An invisible touch area: it draws nothing and takes taps over its rectangle.

#include "engine/ui/graphics/Graphic.h"

namespace VukFramework {

class VukUiMarkRaycast : public engine::ui::Graphic {
public:
    bool Draws() const override { return false; }

protected:
    void BuildMesh(engine::ui::UiMesh& /*mesh*/, const engine::ui::Rect& /*rect*/) override {}
};

} // namespace VukFramework
