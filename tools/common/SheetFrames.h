#pragma once
// What the picture tools share: a headless game for drawing models, a frame drawn and read back, and tiles copied
// into a sheet.

#include "content/Content.h"

#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Sprite.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>

namespace sheets {

constexpr float Step = 1.0f / 60;

// The game headless at `size`, every template registered, in an empty scene of `scene`; closed with the object.
class HeadlessGame {
public:
    HeadlessGame(const char* scene, glm::ivec2 size)
        : data_(std::filesystem::temp_directory_path() /
                engine::Format("{0}-{1}", scene,
                               int(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000)))
    {
        engine::AppOptions options;
        options.headless = true;
        options.size = size;
        options.dataFolder = data_;
        engine::Application::Open(options);
        engine::ui::Sprite::RegisterPictures();
        content::RegisterAll();
        engine::Scenes::Register(scene, [](engine::Scene&) {});
        engine::Scenes::Load(scene);
        engine::Application::Frame(Step, false);
    }
    ~HeadlessGame()
    {
        engine::Application::Quit();
        while (engine::Application::Running())
            engine::Application::Frame(Step, false);
        engine::Application::Close();
        std::filesystem::remove_all(data_);
    }

private:
    std::filesystem::path data_;
};

// Lets `frames` frames pass, then draws one and reads the screen back.
inline engine::Image Draw(int frames)
{
    for (int k = 0; k < frames; ++k)
        engine::Application::Frame(Step, false);
    engine::Application::DrawOnly();
    engine::Image image = engine::Renderer::ReadPixels();
    engine::Window::Swap();
    return image;
}

inline void Blit(const engine::Image& tile, engine::Image& sheet, glm::ivec2 at)
{
    for (int y = 0; y < tile.height && at.y + y < sheet.height; ++y)
        std::copy_n(&tile.rgba[size_t(y) * tile.width * 4], size_t(tile.width) * 4,
                    &sheet.rgba[(size_t(at.y + y) * sheet.width + at.x) * 4]);
}

} // namespace sheets
