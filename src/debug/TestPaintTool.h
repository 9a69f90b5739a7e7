#pragma once
// A developer's tool for the mesh painting: two brushes hang over a painted surface. R stamps brush A where the
// ray down from it meets a surface, T wipes the paint off there again; F and G do the same for brush B.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>

namespace engine {
class PaintDecal;
class Texture;
struct RaycastHit;
} // namespace engine

// A brush with what it paints and what puts the surface back.
struct PaintHolder {
    engine::Ref<engine::PaintDecal> PaintDecal;
    std::shared_ptr<engine::Texture> PaintTexture;
    // The untouched surface's paint: stamped in place of the paint, it wipes it off.
    std::shared_ptr<engine::Texture> ResumeTexture;
};

class TestPaintTool : public engine::Component {
public:
    PaintHolder HolderA, HolderB;
    engine::Ref<engine::PaintDecal> PaintDecalA, PaintDecalB;
    std::shared_ptr<engine::Texture> PaintTexture;

    // How far below a brush its ray looks for a surface.
    static constexpr float RayLength = 50;

    // A key's work: "R" and "F" paint with brush A or B, "T" and "G" wipe; false for another key.
    bool Press(const std::string& key);
    void Update() override;

    // Paints with the holder's brush where its ray down meets a surface; false when it meets none or nothing took
    // paint there.
    static bool PaintBelow(const PaintHolder& holder);
    // Paints with the brush at a ray's hit, facing into the surface, when the surface takes paint.
    static bool PaintHit(const engine::PaintDecal& decal, const engine::RaycastHit& hit);
};
