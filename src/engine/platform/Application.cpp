#include "engine/platform/Application.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Probe.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Fatal.h"
#include "engine/platform/Files.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Interface.h"

#include <SDL.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <functional>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h> // environ
#include <vector>

#ifndef DUNMERE_VERSION
#define DUNMERE_VERSION "0.0.0"
#endif

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int BackgroundWaitMs = 100;
// The fonts every script the game shows needs: Latin and Cyrillic, then Chinese, Japanese and Korean.
constexpr const char* RequiredFonts[] = {"Lato", "Noto Sans CJK SC"};
constexpr const char* PageSchemes[] = {"http://", "https://", "file://"};

volatile std::sig_atomic_t signalled = 0;

struct State {
    std::unique_ptr<InstanceLock> lock;
    std::string language;
    bool open = false;
    bool headless = false;
    bool running = false;
    bool quitRequested = false;
    bool background = false;
    Clock::time_point lastFrame{};
};

State& S()
{
    static State s;
    return s;
}

void OnSignal(int)
{
    signalled = 1;
}

void CatchSignals()
{
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SIGHUP: the terminal the game was started from has closed.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

// Asks a private fontconfig instance, so that nothing of it outlives the check.
bool HasFont(FcConfig* config, const char* family)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    bool found = false;
    FcChar8* name = nullptr;
    for (int i = 0; match && !found && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        found = strncasecmp(reinterpret_cast<const char*>(name), family, std::strlen(family)) == 0;
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return found;
}

std::string MissingFont()
{
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::string missing;
    for (const char* family : RequiredFonts)
        if (missing.empty() && !HasFont(config, family))
            missing = family;
    FcConfigDestroy(config);
    return missing;
}

// Gives every block from MappedBlockBytes up pages of its own, handed back to the system when it is freed. Left to
// itself, glibc's allocator raises that bound to the size of each large block freed, after which the lot's turnover
// of large buffers falls into the shared heap and leaves 20 to 30 MB of it free but held, growing over the hours.
// Fixing that bound also fixes the one for handing the heap's free top back, at 128 KB; the software rasteriser
// takes tens of megabytes of small blocks for each frame and frees them at its end, so the heap would shrink and
// grow again every frame, each new page a fault, which cost a third of the frame's own thread. Up to
// KeptTopBytes of free top is kept for the next frame instead.
void KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    constexpr int MappedBlockBytes = 128 * 1024; // the allocator's own starting bound
    constexpr int KeptTopBytes = 32 * 1024 * 1024;
    // Refused only where another allocator stands in for glibc's, as the sanitizers' does; it keeps its own ways.
    mallopt(M_MMAP_THRESHOLD, MappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, KeptTopBytes);
#endif
}

// What the game cannot run without, checked before any window opens.
void CheckSurroundings()
{
    std::error_code ec;
    const auto& root = Resources::Root();
    if (root.empty() || !std::filesystem::is_directory(root, ec))
        Fatal("no resource folder: resources/ is neither beside the program nor in its source tree");
    if (const std::string family = MissingFont(); !family.empty())
        Fatal("font missing: " + family + " (fonts-lato, fonts-noto-cjk)");
}

// Every save of the data folder can be read, before the first is loaded or written: a file that cannot be stops
// the game here, with every file as it was. The log, the lock and the copies kept aside are no saves.
void CheckSavesReadable(const std::filesystem::path& folder)
{
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind("game.log", 0) != 0 && name != InstanceLock::FileName &&
            name.find(".bad-") == std::string::npos && !name.ends_with(".tmp"))
            Files::CheckReadable(it->path());
    }
}

void ClaimDataFolder(const AppOptions& options)
{
    if (!options.dataFolder.empty())
        DataFolder::Use(options.dataFolder);
    const auto& folder = DataFolder::Path();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        Fatal("cannot create the data folder " + folder.string());
    S().lock = std::make_unique<InstanceLock>(folder);
    if (S().lock->Busy())
        Fatal("another copy of the game is already running on " + folder.string());
    log::Open(DataFolder::File("game.log").string(), Application::MaxLogBytes, options.logToTerminal);
    CheckSavesReadable(folder);
    // A full or read-only folder is no reason to stop: the game plays on and saves once the folder takes writes.
    if (!S().lock->Held())
        log::Warn("the data folder {} takes no new files now; playing on, and saving once it does", folder.string());
}

void OpenVideo(const AppOptions& options)
{
    // Quitting by signal goes through the game's own quit path, not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (options.headless) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        Fatal(std::string("no display: ") + SDL_GetError());
    if (const std::string error = Window::Open(options.headless, options.size); !error.empty())
        Fatal(error);
}

// The engine's systems that need the window: drawing, the interface on top of it, and the renderer's counters.
void StartSystems()
{
    if (!Renderer::Init())
        Fatal("the renderer's shaders do not build (see game.log)");
    ui::Interface::Install();
    const auto place = [](glm::ivec4 v) { Renderer::SetViewport(v.x, v.y, v.z, v.w); };
    place(Window::Viewport());
    Window::resized.Set(&Window::resized, place);
    Probe::frameCost = [] {
        const RenderStats& stats = Renderer::Stats();
        return ProbeFrameCost{stats.drawCalls, stats.triangles, stats.shadowDrawCalls, stats.uiDrawCalls};
    };
}

void StopSystems()
{
    Probe::frameCost = nullptr;
    // Cached clips hold the mixer's chunks, which must go before the mixer does.
    Library<AudioClip>::ClearCache();
    Mixer::Close();
    Renderer::Shutdown();
}

void OnWindowEvent(const SDL_WindowEvent& e)
{
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: Application::SetBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED: Application::SetBackground(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Application::focusLost.Raise(); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: Window::Layout(); break;
    default: break;
    }
}

void PollEvents()
{
    if (signalled) {
        signalled = 0;
        log::Info("Application: quit by signal");
        Application::Quit();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: Application::SetBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::SetBackground(false); break;
        case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
        default: Input::Inject(e); break;
        }
    }
}

// Openers that gave up, told on the main thread at the start of the next frame.
struct Failures {
    std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

Failures& PageFailures()
{
    static Failures f;
    return f;
}

void Reap(pid_t child, std::function<void()> failed)
{
    std::thread([child, failed = std::move(failed)] {
        int status = 0;
        const bool ended = waitpid(child, &status, 0) == child;
        if (!failed || (ended && WIFEXITED(status) && WEXITSTATUS(status) == 0))
            return;
        Failures& f = PageFailures();
        const std::lock_guard lock(f.mutex);
        f.pending.push_back(failed);
    }).detach();
}

void TellPageFailures()
{
    std::vector<std::function<void()>> failed;
    {
        Failures& f = PageFailures();
        const std::lock_guard lock(f.mutex);
        failed.swap(f.pending);
    }
    for (const auto& tell : failed)
        tell();
}

} // namespace

int Application::Run(const AppOptions& options, const std::function<void()>& boot)
{
    Open(options);
    boot();
    while (Running())
        RealTimeFrame();
    Close();
    return 0;
}

void Application::Open(const AppOptions& options)
{
    State& s = S();
    FatalShowsMessageBox(!options.headless);
    KeepLargeBlocksApart();
    ClaimDataFolder(options);
    log::Info("Dunmere Motors {} starting", Version());
    CheckSurroundings();
    CatchSignals();
    OpenVideo(options);
    StartSystems();
    s.language = options.language.empty() ? SystemLanguage::Detect() : options.language;
    s.headless = options.headless;
    s.open = s.running = true;
    s.quitRequested = s.background = false;
    s.lastFrame = {};
}

void Application::Frame(float dt, bool draw)
{
    State& s = S();
    PollEvents();
    if (!s.running)
        return;
    TellPageFailures();
    if (s.quitRequested) {
        s.running = false;
        quitting.Raise();
        Files::Flush();
        return;
    }
    if (s.background)
        return;
    World::Step(dt);
    if (draw) {
        DrawOnly();
        Window::Swap();
    }
    World::EndFrame();
}

void Application::RealTimeFrame()
{
    State& s = S();
    const auto start = Clock::now();
    const float dt = s.lastFrame == Clock::time_point{} ? 1.0f / MaxFramesPerSecond
                                                        : std::chrono::duration<float>(start - s.lastFrame).count();
    s.lastFrame = start;
    Frame(std::min(dt, Time::MaxDelta), true);
    if (s.background) {
        // Nothing to draw: sleep until the window comes back, and let no time pass meanwhile.
        SDL_WaitEventTimeout(nullptr, BackgroundWaitMs);
        s.lastFrame = Clock::now();
        return;
    }
    // Vsync normally paces the loop; this holds it at 60 on faster screens and where there is no vsync.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / MaxFramesPerSecond));
}

void Application::DrawOnly()
{
    // A renderer fills the whole window itself, bars included, and clears it as late as it can: to the software
    // rasteriser a clear on its own is a pass over the window.
    if (World::renderer)
        World::Draw();
    else
        Window::BeginDraw();
}

void Application::Close()
{
    State& s = S();
    if (!s.open)
        return;
    World::Reset();
    Files::Flush();
    StopSystems();
    Window::Close();
    SDL_Quit();
    log::Info("Application: closed");
    log::Close();
    s.lock.reset();
    s.open = s.running = false;
}

bool Application::Running()
{
    return S().running;
}

void Application::Quit()
{
    S().quitRequested = true;
}

void Application::SetBackground(bool background)
{
    State& s = S();
    if (s.background == background || !s.running)
        return;
    s.background = background;
    log::Info("Application: {}", background ? "to the background" : "back to the foreground");
    // Fingers down when the window went away will never see their release.
    Input::Clear();
    Mixer::SetPaused(background);
    paused.Raise(background);
    if (background)
        Files::Flush();
}

bool Application::InBackground()
{
    return S().background;
}

std::string Application::Version()
{
    return DUNMERE_VERSION;
}

const std::string& Application::Language()
{
    if (S().language.empty())
        S().language = SystemLanguage::Detect();
    return S().language;
}

bool Application::OpenPage(std::string_view url, std::function<void()> failed)
{
    const bool allowed = std::any_of(std::begin(PageSchemes), std::end(PageSchemes), [url](const char* scheme) {
        return url.size() > std::strlen(scheme) && strncasecmp(url.data(), scheme, std::strlen(scheme)) == 0;
    });
    if (!allowed) {
        log::Warn("Application: refused to open {}", url);
        return false;
    }
    // An argument vector, never a shell: the address cannot run anything.
    std::string program = "xdg-open", address(url);
    char* argv[] = {program.data(), address.data(), nullptr};
    // What the opener says of the browsers it tried goes nowhere: a failure reaches `failed`, and the game's log
    // says which page it was.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        log::Warn("Application: could not start xdg-open for {}", url);
        return false;
    }
    Reap(child, std::move(failed));
    return true;
}

} // namespace engine
