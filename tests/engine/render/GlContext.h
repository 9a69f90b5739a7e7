#pragma once
// A hidden window with a GLES 3 context for tests that draw, at the phone size the game is laid out for, with
// the renderer started on the source tree's shaders.

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include "SourcePaths.h"
#include <SDL2/SDL.h>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace engine::testing {

// A camera at EYE looking down on the origin, and the sun, as every test scene is lit.
inline void LookDownOnTheOriginFrom(glm::vec3 eye)
{
    Object& cam = Object::Create("Camera");
    cam.transform().SetPosition(eye);
    cam.transform().LookAt({0, 0, 0});
    cam.Add<Camera>().fieldOfView = 45;
    Object& sun = Object::Create("Sun");
    sun.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.8f, 0.4f)));
    sun.Add<Light>();
}

// The pixels of two pictures of one size that differ by more than `tolerance` in any colour channel.
inline int DifferingPixels(const Image& a, const Image& b, int tolerance)
{
    int n = 0;
    for (size_t k = 0; k + 3 < a.rgba.size() && k + 3 < b.rgba.size(); k += 4)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(a.rgba[k + c]) - int(b.rgba[k + c])) > tolerance) {
                ++n;
                break;
            }
    return n;
}

class GlTest : public ::testing::Test {
protected:
    static constexpr int Width = 720, Height = 1280;

    void SetUp() override
    {
        // One window and context serve the whole run: making a second one after the first is gone is not
        // reliable on every driver.
        static SDL_GLContext context = CreateContext();
        ASSERT_NE(context, nullptr) << SDL_GetError();
        Screen::Set(Width, Height, 1);
        Renderer::ResetViewport();
        Resources::SetRoot(testing_paths::SourceResources());
        World::Reset();
        ASSERT_TRUE(Renderer::Init());
    }

    void TearDown() override
    {
        World::Reset();
        Renderer::uiOverlay = nullptr;
        Renderer::uiWorld = nullptr;
        Renderer::Shutdown();
    }

    static void Frame(float dt = 1.0f / 60)
    {
        World::Step(dt);
        World::Draw();
        World::EndFrame();
    }

    // Where the build keeps what tests write.
    static std::filesystem::path OutputFolder() { return std::filesystem::current_path(); }

private:
    static SDL_GLContext CreateContext()
    {
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            return nullptr;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        // A plain surface, as the game's window has: the renderer smooths edges itself.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        SDL_Window* window =
            SDL_CreateWindow("render test", 0, 0, Width, Height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context)
            SDL_GL_MakeCurrent(window, context);
        return context;
    }
};

} // namespace engine::testing
