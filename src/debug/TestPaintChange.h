#pragma once
// A developer's tool for the mesh painting: every brush under a root paints, at once, where its forward ray meets
// a surface.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class PaintDecal;
}

class TestPaintChange : public engine::Component {
public:
    engine::Ref<engine::Object> PaintDecalRoot;
    std::vector<engine::Ref<engine::PaintDecal>> PaintDecals;

    // Each brush paints where its ray along its forward axis meets a surface; the count of those that painted.
    int EnablePaint();
    // Wiping is left to the surface's own tools: nothing happens here.
    void EnableClean() {}

protected:
    void OnStart() override;
};
