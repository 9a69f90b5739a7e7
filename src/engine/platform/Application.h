#pragma once
// The one way the game runs. Run opens the window and plays in real time until the player quits; the script driver
// opens headless instead and steps the game itself, a fixed step at a time, drawing only when asked. Either way a
// frame is: window and input events; World::Step; drawing (when drawn); World::EndFrame.
//
// Going to the background (the window minimised or hidden) raises paused(true) and waits for the disk; the game
// then stands still, without steps, until it comes back and paused(false) is raised. Quitting (closing the window,
// SIGINT, SIGTERM, SIGHUP, Quit()) raises quitting once, waits for the disk, and ends the loop.

#include "engine/core/Event.h"

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine {

struct AppOptions {
    // An off-screen surface of `size` (SDL's offscreen video unless another is asked for), with no pacing.
    bool headless = false;
    glm::ivec2 size{720, 1280};
    // Empty: the player's data folder.
    std::filesystem::path dataFolder;
    // Empty: the system's language.
    std::string language;
    // Copies the log to the terminal as well (tools only).
    bool logToTerminal = false;
};

class Application {
public:
    // The game: opens, calls `boot`, runs in real time until quit, closes. The exit status.
    static int Run(const AppOptions& options, const std::function<void()>& boot);

    // The pieces of Run, for a driver that steps the game itself. Open ends the process, via Fatal, when the game
    // cannot run: no GL context, no fonts, no resource folder, or another copy on the same data folder.
    static void Open(const AppOptions& options);
    // One frame of `dt` game seconds; drawn and shown when `draw` is set.
    static void Frame(float dt, bool draw);
    // One frame in real time, paced to at most MaxFramesPerSecond, drawn and shown.
    static void RealTimeFrame();
    // Draws the current state without stepping (for screenshots); read it back with Window::ReadPixels.
    static void DrawOnly();
    static void Close();
    // False once the quit path has run.
    static bool Running();

    // Asks to quit; the next frame takes the quit path.
    static void Quit();
    static inline Event<> quitting;
    static void SetBackground(bool background);
    static bool InBackground();
    static inline Event<bool> paused;
    // The window lost the keyboard focus (another window came in front); the game goes on.
    static inline Event<> focusLost;

    static std::string Version();
    // The system language as a tag ("en", "zh-Hans", "zh-Hant", "ja"), or the one the options set.
    static const std::string& Language();
    // Opens an http, https or file address in the system's browser; false for anything else or when no opener could
    // be started. An opener that started and then found no browser to take the page is told to `failed`, on the
    // main thread at the start of a later frame.
    static bool OpenPage(std::string_view url, std::function<void()> failed = {});

    static constexpr int MaxFramesPerSecond = 60;
    static constexpr size_t MaxLogBytes = 4 << 20;
};

} // namespace engine
