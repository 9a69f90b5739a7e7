#pragma once
// What marks are painted with: the clean paint layer, the mark pictures (stickers, mud, cracks, rust, scratches)
// by number, the red check mark, and the foam and water film.

#include <memory>
#include <string>

namespace engine {
class Material;
}

namespace content::cars {

inline constexpr int DecalCount = 62, RustCount = 3, ScratchCount = 2;

// A material for a paintable surface: its "_PaintTex" starts as the clean layer.
std::shared_ptr<engine::Material> PaintableMaterial(const char* name, float gloss);

void RegisterPaintAssets();

} // namespace content::cars
