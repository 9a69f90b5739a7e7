#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <cmath>

namespace engine {
namespace {

constexpr const char* Title = "Dunmere Motors";
constexpr glm::ivec2 SmallestWindow{180, 320};

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = false;
};

State& S()
{
    static State s;
    return s;
}

// No multisampled surface: the renderer smooths edges itself, in one pass over the finished picture.
void RequestContext()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

glm::ivec2 DesktopSize()
{
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0)
        return {720, 1280};
    return Window::FitPortrait({usable.w, usable.h});
}

bool TryOpen(glm::ivec2 size, Uint32 flags)
{
    RequestContext();
    S().window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!S().window)
        return false;
    S().context = SDL_GL_CreateContext(S().window);
    if (S().context)
        return true;
    SDL_DestroyWindow(S().window);
    S().window = nullptr;
    return false;
}

} // namespace

glm::ivec2 Window::FitPortrait(glm::ivec2 usable)
{
    glm::ivec2 size{int(std::floor(float(usable.y) * Aspect)), usable.y};
    if (size.x > usable.x)
        size = {usable.x, int(std::floor(float(usable.x) / Aspect))};
    return size;
}

glm::ivec4 Window::Letterbox(glm::ivec2 surface)
{
    if (surface.x <= 0 || surface.y <= 0)
        return {0, 0, 0, 0};
    if (float(surface.x) > float(surface.y) * Aspect) {
        const int width = int(std::lround(float(surface.y) * Aspect));
        return {(surface.x - width) / 2, 0, width, surface.y};
    }
    const int height = std::min(surface.y, int(std::lround(float(surface.x) / Aspect)));
    return {0, (surface.y - height) / 2, surface.x, height};
}

std::string Window::Open(bool headless, glm::ivec2 headlessSize)
{
    S().headless = headless;
    const glm::ivec2 size = headless ? headlessSize : DesktopSize();
    const Uint32 flags = SDL_WINDOW_OPENGL | (headless ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Headless, holds the GL driver for the life of the process, so that it is not unloaded with the surface while
    // its own threads and caches still refer to it. (A window's driver holds a connection to the display, which
    // must close with the window.)
    if (headless)
        SDL_GL_LoadLibrary(nullptr);
    if (!TryOpen(size, flags))
        return std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
    SDL_GL_MakeCurrent(S().window, S().context);
    // Vsync paces the window; headless runs as fast as it can.
    if (!headless && SDL_GL_SetSwapInterval(1) != 0)
        log::Info("Window: no vsync; frames are paced by the clock");
    if (headless)
        SDL_GL_SetSwapInterval(0);
    if (!headless)
        SDL_SetWindowMinimumSize(S().window, SmallestWindow.x, SmallestWindow.y);
    log::Info("Window: {} x {}, {} {}", size.x, size.y, (const char*)glGetString(GL_RENDERER),
              (const char*)glGetString(GL_VERSION));
    Layout();
    return {};
}

void Window::Close()
{
    if (S().context)
        SDL_GL_DeleteContext(S().context);
    if (S().window)
        SDL_DestroyWindow(S().window);
    S().context = nullptr;
    S().window = nullptr;
}

bool Window::IsOpen()
{
    return S().window != nullptr;
}

void Window::Layout()
{
    if (!S().window)
        return;
    glm::ivec2 points, pixels;
    SDL_GetWindowSize(S().window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(S().window, &pixels.x, &pixels.y);
    const float ratio = points.x > 0 ? float(pixels.x) / float(points.x) : 1;
    // Headless, the surface is exactly the size asked for; a window keeps 9:16 inside whatever shape it has. The
    // safe area is that 9:16 part, counted from the bottom left as the interface lays out.
    viewport_ = S().headless ? glm::ivec4(0, 0, pixels.x, pixels.y) : Letterbox(pixels);
    Screen::Set(pixels.x, pixels.y, ratio);
    Screen::SetSafeArea({viewport_.x, pixels.y - viewport_.y - viewport_.w, viewport_.z, viewport_.w});
    Input::SetWindowMapping(glm::vec2(points), ratio);
    resized.Raise(viewport_);
}

void Window::BeginDraw()
{
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(S().window, &pixels.x, &pixels.y);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, pixels.x, pixels.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // GL counts rows from the bottom.
    glViewport(viewport_.x, pixels.y - viewport_.y - viewport_.w, viewport_.z, viewport_.w);
}

void Window::Swap()
{
    if (S().window)
        SDL_GL_SwapWindow(S().window);
}

std::vector<uint8_t> Window::ReadPixels()
{
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(S().window, &pixels.x, &pixels.y);
    const int w = viewport_.z, h = viewport_.w;
    std::vector<uint8_t> rows(size_t(w) * size_t(h) * 4);
    // A multisampled surface cannot be read directly: resolve it into a plain one of the same size first.
    GLint multisampled = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &multisampled);
    GLuint resolved = 0, colour = 0;
    if (multisampled) {
        glGenRenderbuffers(1, &colour);
        glBindRenderbuffer(GL_RENDERBUFFER, colour);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels.x, pixels.y);
        glGenFramebuffers(1, &resolved);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    }
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport_.x, pixels.y - viewport_.y - h, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    if (multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &resolved);
        glDeleteRenderbuffers(1, &colour);
    }
    // GL reads bottom row first.
    std::vector<uint8_t> out(rows.size());
    const size_t stride = size_t(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.begin() + std::ptrdiff_t(size_t(h - 1 - y) * stride), stride,
                    out.begin() + std::ptrdiff_t(size_t(y) * stride));
    return out;
}

} // namespace engine
