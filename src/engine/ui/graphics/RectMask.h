#pragma once
// Clips everything below an object to the object's rectangle (a scroll view's viewport). The triangles are cut on
// the processor, so it costs no extra draw call; rotated rectangles clip to their bounding box on the canvas.

#include "engine/scene/Component.h"

namespace engine::ui {

class RectMask : public Component {};

} // namespace engine::ui
