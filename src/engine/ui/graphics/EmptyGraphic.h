#pragma once
// Takes taps over its rectangle and draws nothing: the hit area of a button whose look is elsewhere.

#include "engine/ui/graphics/Graphic.h"

namespace engine::ui {

class EmptyGraphic : public Graphic {
public:
    bool Draws() const override { return false; }

protected:
    void BuildMesh(UiMesh&, const Rect&) override {}
};

} // namespace engine::ui
