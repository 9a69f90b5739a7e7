#pragma once
// The drawable surface: its size in pixels, the part of it that is safe from notches and rounded corners, and how
// dense it is. The platform layer keeps these current; everything else reads them.

#include <glm/glm.hpp>

namespace engine {

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static glm::ivec2 Size() { return {width_, height_}; }
    // x, y, width, height in pixels from the bottom left, as the interface lays out.
    static glm::vec4 SafeArea() { return safeArea_; }
    // Pixels per point on dense screens (2 on most phones, 1 on an ordinary desktop window).
    static float PixelRatio() { return pixelRatio_; }

    static void Set(int width, int height, float pixelRatio)
    {
        width_ = width;
        height_ = height;
        pixelRatio_ = pixelRatio;
        safeArea_ = {0, 0, float(width), float(height)};
    }
    static void SetSafeArea(glm::vec4 area) { safeArea_ = area; }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline float pixelRatio_ = 1;
    static inline glm::vec4 safeArea_{0, 0, 720, 1280};
};

} // namespace engine
