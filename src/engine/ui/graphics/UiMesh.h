#pragma once
// The triangles one graphic contributes, in its own local units, before the canvas transforms, clips and batches
// them. A graphic may draw from several textures (text with inline pictures): each BeginPart starts a run of
// indices drawn from one texture.

#include "engine/render/UiDraw.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine::ui {

struct UiMeshPart {
    const Texture* texture = nullptr;
    bool alphaIsCoverage = false;
    uint32_t firstIndex = 0;
};

class UiMesh {
public:
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiMeshPart> parts;

    void Clear();
    // Starts a run drawn from `texture`; what is added before the first call uses the graphic's own texture.
    void BeginPart(const Texture* texture, bool alphaIsCoverage = false);
    uint32_t AddVertex(glm::vec2 position, glm::vec2 uv, glm::u8vec4 color);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // An axis-aligned quad; uvMin belongs to the lower-left corner.
    void AddQuad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::u8vec4 color);
    bool Empty() const { return indices.empty(); }
};

// Converts a colour of 0..1 floats to the bytes a vertex carries.
glm::u8vec4 ToBytes(glm::vec4 color);

} // namespace engine::ui
