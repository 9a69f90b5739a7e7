/*
 * Recolours a mesh by vertex height, replacing each vertex's colour with a linear blend of the two
 * ends.
 */
#include "framework/widget/ComImageGradient.h"

#include "engine/ui/graphics/UiMesh.h"

#include <algorithm>

namespace VukFramework {

void ComImageGradient::ModifyMesh(engine::ui::UiMesh& mesh)
{
    if (!ActiveAndEnabled() || mesh.vertices.empty())
        return;
    auto [lo, hi] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                        [](const auto& a, const auto& b) { return a.position.y < b.position.y; });
    const float low = lo->position.y, span = hi->position.y - low;
    for (auto& v : mesh.vertices) {
        // A flat mesh has span 0, so the division is skipped.
        const float t = span > 0 ? std::clamp((v.position.y - low) / span, 0.0f, 1.0f) : 1.0f;
        // Blended as floats because the top value may be the smaller one; the cast cuts off
        // fractions, so halfway from 0 to 255 gives 127.
        for (int c = 0; c < 4; ++c)
            v.color[c] = uint8_t(float(bottomColor[c]) + (float(topColor[c]) - float(bottomColor[c])) * t);
    }
}

} // namespace VukFramework
