#include "engine/platform/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/InstanceLock.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/platform/Window.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

#include "SourcePaths.h"
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace engine;

namespace {

// Everything that opens the application runs in a child process of its own: Open may end the process, and the
// application is one per process.
#define EXPECT_IN_CHILD(body) EXPECT_EXIT((body), ::testing::ExitedWithCode(0), "^ok\n$")

// One line on the terminal and exit status 1.
#define EXPECT_FATAL(body, line) EXPECT_EXIT((body), ::testing::ExitedWithCode(1), "^dunmere: " line "[^\n]*\n$")

// A data folder shared by a test and its death-test children, which run the test again from the top: the test
// makes and removes it, the children only use it (they may end without running destructors).
class SharedFolder {
public:
    explicit SharedFolder(const char* name)
    {
        const bool child = !GTEST_FLAG_GET(internal_run_death_test).empty();
        path_ =
            std::filesystem::temp_directory_path() / fmt::format("dunmere-{}-{}", name, child ? getppid() : getpid());
        owner_ = !child;
        if (owner_)
            std::filesystem::create_directories(path_);
    }
    ~SharedFolder()
    {
        std::error_code ignored;
        if (owner_)
            std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool owner_ = false;
};

// The game's own resources, so that the renderer finds its shaders.
std::filesystem::path SourceResources()
{
    return testing_paths::SourceResources();
}

[[noreturn]] void Report(const std::string& failure)
{
    std::fputs(failure.empty() ? "ok\n" : (failure + "\n").c_str(), stderr);
    std::_Exit(failure.empty() ? 0 : 2);
}

AppOptions Headless(const SharedFolder& data)
{
    Resources::SetRoot(SourceResources());
    AppOptions options;
    options.headless = true;
    options.size = {90, 160};
    options.dataFolder = data.Path();
    return options;
}

bool OnPath(const char* program)
{
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t Spawn(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : -1;
}

void QuitPathRunsOnce(const SharedFolder& data)
{
    Application::Open(Headless(data));
    int quits = 0;
    Application::quitting.Add(&quits, [&quits] { ++quits; });
    Application::Frame(1.0f / 60, false);
    // The terminal closing (SIGHUP) quits as SIGTERM and SIGINT do; the signals after it change nothing.
    std::raise(SIGHUP);
    Application::Frame(1.0f / 60, false);
    const int byHangUp = quits;
    std::raise(SIGTERM);
    Application::Frame(1.0f / 60, false);
    Application::Frame(1.0f / 60, false);
    Application::Quit();
    Application::Frame(1.0f / 60, false);
    Report(byHangUp == 1 && quits == 1 && !Application::Running()
               ? ""
               : "quitting raised " + std::to_string(byHangUp) + " then " + std::to_string(quits) + " times");
}

void BackgroundStandsStill(const SharedFolder& data)
{
    Application::Open(Headless(data));
    std::vector<bool> pauses;
    Application::paused.Add(&pauses, [&pauses](bool paused) { pauses.push_back(paused); });
    Application::Frame(1.0f / 60, false);
    const uint64_t frame = Time::Frame();
    Application::SetBackground(true);
    Application::SetBackground(true);
    for (int i = 0; i < 10; ++i)
        Application::Frame(1.0f / 60, false);
    const bool stood = Time::Frame() == frame;
    Application::SetBackground(false);
    Application::Frame(1.0f / 60, false);
    const bool moved = Time::Frame() == frame + 1;
    Report(stood && moved && pauses == std::vector<bool>{true, false} ? "" : "the game moved in the background");
}

// The frame read back is the viewport, top row first: a red top half must come out on top.
void ReadBackIsUpright(const SharedFolder& data)
{
    Application::Open(Headless(data));
    World::renderer = [] {
        const glm::ivec4 v = Window::Viewport();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT); // a renderer clears the window itself
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, v.w / 2, v.z, v.w - v.w / 2); // GL counts rows from the bottom
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    };
    Application::DrawOnly();
    const std::vector<uint8_t> pixels = Window::ReadPixels();
    const glm::ivec4 v = Window::Viewport();
    const auto at = [&](int x, int y) {
        return glm::u8vec4(*reinterpret_cast<const glm::u8vec4*>(&pixels[size_t(y * v.z + x) * 4]));
    };
    const bool sized = pixels.size() == size_t(90 * 160 * 4) && v == glm::ivec4(0, 0, 90, 160);
    const bool upright = at(5, 5) == glm::u8vec4(255, 0, 0, 255) && at(5, 150) == glm::u8vec4(0, 0, 0, 255);
    const glm::u8vec4 top = at(5, 5), bottom = at(5, 150);
    Report(sized && upright ? ""
                            : fmt::format("read back {} x {}: top {} {} {} {}, bottom {} {} {} {}", v.z, v.w, top.r,
                                          top.g, top.b, top.a, bottom.r, bottom.g, bottom.b, bottom.a));
}

// Helpers the child starts; they inherit its pipe to the test, so they must end with it, however it ends.
std::vector<pid_t> helpers;

// Last started, first ended: a pointer tool still talking to the display must go before the display does,
// or it writes its own complaint about the lost connection into the child's report.
void EndHelpers()
{
    for (auto pid = helpers.rbegin(); pid != helpers.rend(); ++pid) {
        kill(*pid, SIGKILL);
        waitpid(*pid, nullptr, 0);
    }
    helpers.clear();
}

pid_t SpawnHelper(std::vector<std::string> args)
{
    if (helpers.empty())
        std::atexit(EndHelpers);
    const pid_t pid = Spawn(std::move(args));
    helpers.push_back(pid);
    return pid;
}

void StartDisplay(const std::string& display)
{
    SpawnHelper({"Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
    // A loaded machine can take seconds to bring a display up.
    for (int i = 0; i < 400 && access(socket.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// A real window under a virtual X display, clicked with a real X pointer.
void RealClickArrives(const SharedFolder& data)
{
    // A display number that no other display (another test run, the driver's script) holds.
    int number = 90 + getpid() % 1000;
    while (access(fmt::format("/tmp/.X{}-lock", number).c_str(), F_OK) == 0)
        ++number;
    const std::string display = ":" + std::to_string(number);
    StartDisplay(display);
    // A write to the display's connection after the display has gone must not end the process without a word.
    std::signal(SIGPIPE, SIG_IGN);
    // The window goes before the display does, or the display's going is an error of its own.
    const auto report = [](const std::string& failure) {
        Application::Close();
        EndHelpers();
        Report(failure);
    };
    unsetenv("SDL_VIDEODRIVER");
    setenv("DISPLAY", display.c_str(), 1);
    AppOptions options = Headless(data);
    options.headless = false;
    Application::Open(options);
    // A click sent while the window is still coming up can be lost, so it is sent again until one arrives.
    const auto click = [] {
        SpawnHelper({"xdotool", "search", "--sync", "--name", "Dunmere Motors", "mousemove", "--window", "%1", "100",
                     "200", "click", "1"});
    };
    click();
    const auto start = std::chrono::steady_clock::now();
    auto nextClick = start + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < start + std::chrono::seconds(60)) {
        Application::RealTimeFrame();
        for (const Finger& f : Input::Fingers())
            if (f.id == 0 && f.began) {
                const glm::vec2 expected = glm::vec2(100, 200) * Screen::PixelRatio();
                report(glm::length(f.position - expected) < 1.5f ? "" : "finger in the wrong place");
            }
        if (std::chrono::steady_clock::now() > nextClick) {
            click();
            nextClick += std::chrono::seconds(5);
        }
    }
    report("no finger arrived");
}

} // namespace

TEST(Application, CannotRunGivesOneLineAndStatusOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SharedFolder data("cannot-run");
    EXPECT_FATAL(
        {
            AppOptions options = Headless(data);
            Resources::SetRoot("/nonexistent/resources");
            Application::Open(options);
        },
        "no resource folder");
    EXPECT_FATAL(
        {
            setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so", 1);
            Application::Open(Headless(data));
        },
        "no OpenGL ES 3.0 context");
    EXPECT_FATAL(
        {
            setenv("SDL_VIDEODRIVER", "nosuchdriver", 1);
            Application::Open(Headless(data));
        },
        "no display");
    EXPECT_FATAL(
        {
            InstanceLock first(data.Path());
            Application::Open(Headless(data));
        },
        "another copy of the game is already running");
    // A save that is there and cannot be read (here a link to itself, which even root cannot follow) stops the
    // start before anything is loaded or written.
    EXPECT_FATAL(
        {
            std::filesystem::create_symlink("slotrecf.rec", data.Path() / "slotrecf.rec");
            Application::Open(Headless(data));
        },
        "cannot read .*slotrecf.rec: Too many levels of symbolic links");
}

TEST(Application, QuitBackgroundAndReadBack)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SharedFolder data("quit");
    EXPECT_IN_CHILD(QuitPathRunsOnce(data));
    EXPECT_IN_CHILD(BackgroundStandsStill(data));
    EXPECT_IN_CHILD(ReadBackIsUpright(data));
}

TEST(Application, RealWindowAnswersARealClick)
{
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SharedFolder data("real-click");
    EXPECT_IN_CHILD(RealClickArrives(data));
}

TEST(Window, PortraitFitsAndLetterboxes)
{
    EXPECT_EQ(Window::FitPortrait({1920, 1050}), glm::ivec2(590, 1050));
    EXPECT_EQ(Window::FitPortrait({500, 1080}), glm::ivec2(500, 888));
    struct Case {
        glm::ivec2 surface;
        glm::ivec4 viewport;
    };
    const Case cases[] = {
        {{720, 1280}, {0, 0, 720, 1280}},
        {{1000, 1280}, {140, 0, 720, 1280}}, // bars left and right
        {{720, 1600}, {0, 160, 720, 1280}},  // bars above and below
        {{1440, 2560}, {0, 0, 1440, 2560}},  // dense screens keep every pixel
        {{0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Window::Letterbox(c.surface), c.viewport) << c.surface.x << "x" << c.surface.y;
}

TEST(SystemLanguage, TagsFromLocales)
{
    struct Case {
        const char* language;
        const char* country;
        const char* tag;
    };
    const Case cases[] = {
        {"en", "US", "en"},
        {"de_DE.UTF-8", "", "de"},
        {"zh", "CN", "zh-Hans"},
        {"zh", "TW", "zh-Hant"},
        {"zh_HK.UTF-8", "", "zh-Hant"},
        {"zh-Hant", "", "zh-Hant"},
        {"zh_SG", "", "zh-Hans"},
        {"ja_JP", "", "ja"},
        {"C", "", "en"},
        {"POSIX", "", "en"},
        {"", "", "en"},
        {"pt_BR.UTF-8@x", "", "pt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemLanguage::Tag(c.language, c.country), c.tag) << c.language << " " << c.country;
}

TEST(Application, OpensOnlyWebAndFilePages)
{
    for (const char* url : {"javascript:alert(1)", "ftp://host/x", "", "http://", "-h", "https:/x"})
        EXPECT_FALSE(Application::OpenPage(url)) << url;
}
