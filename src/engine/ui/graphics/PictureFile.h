#pragma once
// Reading a picture file from the resource folder into RGBA pixels: SVG (shapes and gradients) rasterised at the
// size asked for, or PNG as it is. Transparent texels take the colour of their neighbours, so that a scaled
// picture gets no dark fringe where its edge fades out.

#include <cstdint>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // rows from the top, straight alpha
    glm::vec4 border{0};       // 9-slice borders in pixels: left, bottom, right, top
    float pixelsPerUnit = 1;
};

class PictureFile {
public:
    // `path` without extension; `pixels` 0 uses the picture's own size times `rasterScale`. Nullopt when there is
    // no such file or it cannot be read (logged).
    static std::optional<Picture> Load(std::string_view path, glm::ivec2 pixels, float rasterScale);

    // The size written on an SVG's root element (width and height, else the viewBox), and its data-slice borders
    // as left, bottom, right, top.
    static glm::vec2 SvgSize(std::string_view svg);
    static glm::vec4 SvgSlice(std::string_view svg);

private:
    static void BleedEdges(Picture& picture);
};

} // namespace engine::ui
