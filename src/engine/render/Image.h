#pragma once
// Pixels in memory, RGBA8 with rows from the top: what a read-back of the frame returns and a screenshot saves.

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return rgba.empty(); }
    glm::u8vec4 At(int x, int y) const
    {
        const uint8_t* p = &rgba[(size_t(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    // Turns the picture upside down (GL reads rows from the bottom).
    void FlipRows();
    // Writes a PNG; false (and logged) when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

} // namespace engine
