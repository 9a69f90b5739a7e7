#pragma once
// What the interface hands the renderer: vertex lists of textured, coloured triangles, already in draw order, with
// clipping by rectangle or by stencil mask. The interface builds them; the renderer only draws them.

#include "engine/render/Bounds.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture;
class Material;

struct UiVertex {
    glm::vec3 position{0}; // canvas units for screen canvases, world units for world-space ones
    glm::vec2 uv{0};
    glm::u8vec4 color{0}; // straight (not premultiplied) alpha
};

// How a command uses the stencil buffer for masks: Push writes its shape at `stencilDepth`, Pop erases it; Draw
// commands only touch pixels whose stencil equals their `stencilDepth`.
enum class UiStencil : uint8_t { Draw, Push, Pop };

struct UiDrawCommand {
    const Texture* texture = nullptr;   // null draws plain colour
    const Material* material = nullptr; // null: the default interface material; e.g. a grey one
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    UiStencil stencil = UiStencil::Draw;
    uint8_t stencilDepth = 0;
    bool alphaIsCoverage = false; // single-channel glyph atlases
};

struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;
    glm::mat4 transform{1}; // canvas (or world) to clip space
    // The box round the vertices that the commands draw, where the builder worked it out: a list wholly outside the
    // view is not drawn at all.
    std::optional<Bounds> bounds;

    void Clear()
    {
        vertices.clear();
        indices.clear();
        commands.clear();
        bounds.reset();
    }
};

} // namespace engine
