#pragma once
// A picture stretched over four freely placed corners, for shapes that are not rectangles (a slanted banner).

#include "engine/ui/Forward.h"
#include "engine/ui/graphics/Graphic.h"

#include <array>
#include <memory>

namespace VukFramework {

class Quadrangle : public engine::ui::Graphic {
public:
    // Local positions of the corners.
    glm::vec2 positionLeftTop{-50, 50}, positionRightTop{50, 50}, positionRightBottom{50, -50},
        positionLeftBottom{-50, -50};
    std::shared_ptr<engine::ui::Sprite> m_image;

    // Rebuilds the shape after the corners changed.
    void Chang() { SetDirty(); }
    // The sprite's texture, or none (plain white) without a sprite.
    const engine::Texture* MainTexture() const override;

protected:
    void OnStart() override;
    void BuildMesh(engine::ui::UiMesh& mesh, const engine::ui::Rect& rect) override;

private:
    // Left top, right top, right bottom, left bottom.
    std::array<glm::vec2, 4> uvs_{glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)};
};

} // namespace VukFramework
