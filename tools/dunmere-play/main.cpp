// dunmere-play [OPTIONS] [SCRIPT]: plays the game from a script, or from standard input a command at a time.

#include "Commands.h"
#include "Player.h"
#include "app/Game.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/scene/Resources.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// A fixed moment, so that runs without --clock all start at the same device time.
constexpr const char* DefaultClock = "06/15/2026 10:00:00";
constexpr int UsageStatus = 2;
constexpr int FailedStatus = 1;

struct Options {
    std::string data, from, overlay, clock = DefaultClock, language = "en", size = "720x1280", script;
    uint64_t seed = 1;
    int rate = 60;
    bool window = false;
};

// The data folder of this run: the one asked for, or a fresh one that is removed again at the end.
class RunFolder {
public:
    // An asked folder is used as it is and kept; only a folder made here is marked for removal.
    explicit RunFolder(const std::string& asked)
    {
        if (!asked.empty()) {
            path_ = asked;
            return;
        }
        std::string pattern = (fs::temp_directory_path() / "dunmere-play-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in the string's own buffer, so the path is
        // taken from `pattern` only afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary data folder");
        path_ = pattern;
        temporary_ = true;
    }
    ~RunFolder()
    {
        // With an error code the removal reports a failure there instead of throwing a filesystem
        // error out of the destructor.
        std::error_code ignored;
        if (temporary_)
            fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    bool temporary_ = false;
};

// Ends each answer with one "ok" or "fail: ..." line, so that a reader knows where it stops, and
// flushes so that a program on the other end of a pipe gets it before sending its next command.
void Answer(const play::Answer& answer)
{
    for (const auto& line : answer.lines)
        std::fputs((line + "\n").c_str(), stdout);
    std::fputs(answer.Ok() ? "ok\n" : ("fail: " + answer.failure + "\n").c_str(), stdout);
    std::fflush(stdout);
}

// Runs every line; a script stops at its first failure, standard input goes on.
int Play(play::Commands& commands, std::istream& in, const std::string& scriptName)
{
    std::string line;
    // The number goes up for lines without an answer too, so that the failure message below names
    // the script's real line.
    for (int number = 1; std::getline(in, line) && engine::Application::Running(); ++number) {
        const auto answer = commands.Run(line);
        if (!answer)
            continue;
        Answer(*answer);
        // An empty script name stands for standard input: its failures are printed as answers, but
        // the run goes on and returns 0.
        if (!answer->Ok() && !scriptName.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n", scriptName.c_str(), number, answer->failure.c_str());
            return FailedStatus;
        }
    }
    return 0;
}

engine::AppOptions AppOptionsFrom(const Options& o, const fs::path& data)
{
    engine::AppOptions app;
    app.headless = !o.window;
    app.dataFolder = data;
    app.language = o.language;
    // Both numbers must be read and be above zero: "720" or "0x1280" is refused. The error is
    // thrown as CLI11's own type, so that main can report it like any other bad option.
    if (std::sscanf(o.size.c_str(), "%dx%d", &app.size.x, &app.size.y) != 2 || app.size.x <= 0 || app.size.y <= 0)
        throw CLI::ValidationError("--size", "expects WxH, e.g. 720x1280");
    return app;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    CLI::App cli("Plays Dunmere Motors from a script, for tests, screenshots and measurements.");
    cli.add_option("--data", o.data, "the data folder (default: a new temporary one, never the player's)");
    cli.add_option("--from", o.from, "copy a sample save into the data folder first")->check(CLI::ExistingDirectory);
    cli.add_option("--overlay", o.overlay, "files here take the place of those in resources/")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--seed", o.seed, "of the random source")->capture_default_str();
    cli.add_option("--clock", o.clock, "the device clock at the start, MM/dd/yyyy HH:mm:ss")->capture_default_str();
    cli.add_option("--language", o.language, "the system language")->capture_default_str();
    cli.add_option("--size", o.size, "WxH")->capture_default_str();
    cli.add_option("--rate", o.rate, "steps per game second")->check(CLI::PositiveNumber)->capture_default_str();
    cli.add_flag("--window", o.window, "show the run in a window, in real time");
    cli.add_option("SCRIPT", o.script, "a play script (default: commands from standard input)")
        ->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);

    // Checked before the run folder exists, so a bad clock ends the run with nothing made or
    // copied.
    const auto start = engine::DateTime::Parse(o.clock);
    if (!start) {
        std::fprintf(stderr, "dunmere-play: --clock expects MM/dd/yyyy HH:mm:ss, not \"%s\"\n", o.clock.c_str());
        return UsageStatus;
    }
    std::ifstream script;
    if (!o.script.empty())
        script.open(o.script);

    // Declared ahead of the player and destroyed when main returns, after Application::Close, so a
    // temporary folder lasts as long as the game is open. The early return for a bad --size
    // removes it too.
    RunFolder data(o.data);
    // Files of the same name are replaced and others in the folder stay, so a sample copied into a
    // used --data folder mixes with what was there.
    if (!o.from.empty())
        fs::copy(o.from, data.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    if (!o.overlay.empty())
        engine::Resources::SetOverlay(o.overlay);
    engine::AppOptions app;
    try {
        app = AppOptionsFrom(o, data.Path());
    } catch (const CLI::Error& e) {
        return cli.exit(e);
    }

    app::StartEarly();
    engine::Application::Open(app);
    // Seed and clock are set before Boot, so that whatever it draws or reads from them already
    // follows the options.
    engine::Random::Seed(o.seed);
    engine::Clock::Set(*start);
    app::Boot();

    play::Player player({o.rate, o.window});
    play::Commands commands(player, o.seed);
    const int status = Play(commands, o.script.empty() ? std::cin : script, o.script);

    // The end of input quits as closing the window does.
    engine::Application::Quit();
    // Quit alone doesn't end the run here: frames go on until the application reports that it has
    // stopped, and only then is it closed.
    while (engine::Application::Running())
        player.Frame();
    engine::Application::Close();
    return status;
}
