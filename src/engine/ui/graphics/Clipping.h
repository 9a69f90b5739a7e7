#pragma once
// Cutting triangles to a rectangle on the processor, for RectMask: the part of each triangle inside is kept, with
// its texture coordinates and colours interpolated at the new corners.

#include "engine/render/UiDraw.h"
#include "engine/ui/Rect.h"

#include <vector>

namespace engine::ui {

// Appends the part of triangle (a, b, c) that lies inside `clip` (in x and y) as a fan of triangles.
void AppendClipped(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Rect& clip,
                   std::vector<UiVertex>& vertices, std::vector<uint32_t>& indices);

} // namespace engine::ui
