/*
 * Recolours a label's vertices by their horizontal position whenever its mesh passes through
 * ModifyMesh; ApplyGradient marks the label dirty.
 */
#include "framework/widget/TextGradient.h"

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiMesh.h"

#include <algorithm>

namespace VukFramework {

void TextGradient::ApplyGradient()
{
    if (auto* text = object().Get<engine::ui::Text>())
        text->SetDirty();
}

void TextGradient::ModifyMesh(engine::ui::UiMesh& mesh)
{
    if (!ActiveAndEnabled() || mesh.vertices.empty())
        return;
    auto [lo, hi] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
                                        [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    // The gradient runs between the outermost vertices. With left 10 and span 200, a vertex at 60
    // gets t = 0.25. A zero span would divide by zero, so it takes the left colour.
    const float left = lo->position.x, span = hi->position.x - left;
    for (auto& v : mesh.vertices) {
        const float t = span > 0 ? (v.position.x - left) / span : 0;
        glm::vec4 c = leftColor + (rightColor - leftColor) * t;
        // The label's own alpha still fades it.
        c.a *= float(v.color.a) / 255.0f;
        v.color = engine::ui::ToBytes(c);
    }
}

} // namespace VukFramework
