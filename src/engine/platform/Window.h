#pragma once
// The game's one window and its OpenGL ES 3.0 context. On the desktop it opens portrait, as large as the usable
// screen allows at 9:16, and keeps the picture at 9:16 with bars when resized: Screen is the whole drawable surface,
// and the game draws inside Viewport(), which is also Screen's safe area.
// Headless, it is an off-screen surface of a given size, which still has a context so that frames can be drawn and
// read back.

#include "engine/core/Event.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

class Window {
public:
    static constexpr float Aspect = 9.0f / 16.0f; // width over height

    // Opens the window (SDL's video must be up); an empty text on success, else why not.
    static std::string Open(bool headless, glm::ivec2 headlessSize);
    static void Close();
    static bool IsOpen();

    // The part of the drawable surface the game draws in: x, y, width, height in pixels from the top left.
    static glm::ivec4 Viewport() { return viewport_; }
    // Raised with the new viewport when the window changes size or density.
    static inline Event<glm::ivec4> resized;
    // Re-reads the window's size and density into Screen, Input's mapping, Viewport() and the renderer.
    static void Layout();

    // Clears the window, then points GL at the viewport, ready for drawing: what a frame without a renderer shows.
    static void BeginDraw();
    static void Swap();
    // The viewport as drawn so far (before Swap), RGBA, rows from the top.
    static std::vector<uint8_t> ReadPixels();

    // The largest 9:16 size within a usable area, and the 9:16 part of a surface (centred, with bars).
    static glm::ivec2 FitPortrait(glm::ivec2 usable);
    static glm::ivec4 Letterbox(glm::ivec2 surface);

private:
    static inline glm::ivec4 viewport_{0, 0, 720, 1280};
};

} // namespace engine
