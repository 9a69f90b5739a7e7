#pragma once
// Offsets that a decal set applies to its decals: moved, turned (the first one way, the others the other, except
// those on the top, named "_Top_") and grown.

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

class GameDecalOffset : public engine::Component {
public:
    glm::vec3 PosOffset{0};
    float EulrOffset = 0;
    float ScaleOffset = 0;

    void UpdateOffset();
};
