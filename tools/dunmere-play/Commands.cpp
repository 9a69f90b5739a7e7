#include "Commands.h"
#include "LotWatch.h"

#include "actors/people/GameRoleAcWorker.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Parse.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "flow/SceneController.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"
#include "map/GameMapSceneManager.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fmt/format.h>
#include <malloc.h>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <unistd.h>

namespace play {
namespace {

constexpr double DefaultUntilSeconds = 30;
constexpr double LoadingSeconds = 60;
constexpr const char* StartButton = "StartBtn";
constexpr const char* LoadingScreen = "GameLoadingPopup";
constexpr const char* ConsentButton = "AgreeBtn";
constexpr int MaxLookDrags = 20;
constexpr float LookStep = 0.35f; // of the screen's smaller side, per drag
constexpr double MonkeyActionSeconds = 0.3;
constexpr double MonkeyTapShare = 0.7;           // of actions that tap something tappable
constexpr double DefaultClosePopupsSeconds = 10; // for each way out to take a tap, and for each tap to be answered
constexpr double DefaultBackToMapSeconds = 60;
constexpr size_t MaxClosePopupsRounds = 40;
// The buttons that lead out of a popup, by the words their names hold, the plainest first.
constexpr std::array<std::string_view, 5> WaysOut = {"Close", "Cancel", "Ok", "Collect", "Get"};

std::optional<double> Number(const std::string& text)
{
    return engine::ParseDouble(text);
}

std::string Join(const std::vector<std::string>& items)
{
    std::string out;
    for (const auto& item : items)
        out += (out.empty() ? "" : ", ") + item;
    return out;
}

std::string OneLine(std::string text)
{
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.replace(at, 1, "\\n");
    return text;
}

double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t rank = size_t(std::ceil(share * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

// The 9:16 part of the surface, without the bars: x, y from the top left, width, height.
glm::vec4 GameArea()
{
    return glm::vec4(engine::Window::Viewport());
}

// Three decimals are plenty for a report, and keep the sums of float steps from showing.
double Rounded(double value)
{
    return engine::RoundHalfAway(value, 3);
}

constexpr double Megabyte = 1024.0 * 1024.0;

double ResidentMegabytes()
{
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / Megabyte;
}

// What the heap holds for the program against what it keeps free for later: growth in the first is ours, growth in
// the second alone is the allocator's.
struct HeapMegabytes {
    double used, free;
};

HeapMegabytes Heap()
{
    const struct mallinfo2 m = mallinfo2();
    return {double(m.uordblks + m.hblkhd) / Megabyte, double(m.fordblks) / Megabyte};
}

bool Compare(const std::string& value, const std::string& op, const std::string& expected)
{
    const auto a = Number(value), b = Number(expected);
    const int order = a && b ? (*a < *b ? -1 : *a > *b ? 1 : 0) : value.compare(expected);
    if (op == "==")
        return order == 0;
    if (op == "!=")
        return order != 0;
    if (op == "<")
        return order < 0;
    if (op == ">")
        return order > 0;
    if (op == "<=")
        return order <= 0;
    return order >= 0;
}

bool WritePng(const std::string& file, int width, int height, std::vector<uint8_t>& rgba)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

// Where a tap reaches the target itself: the first of its spots with the target all round it, so that a car driving
// up to its edge cannot come under the finger between the press and the release; else the first spot that nothing
// else would take; else its center. Asked only as a tap is made, since each question casts a ray.
glm::vec2 TapPoint(const engine::ProbeTarget& target)
{
    constexpr float Margin = 48; // pixels: about what a car at three times speed covers in a frame, zoomed right in
    if (!engine::Probe::hitAt || !target.spots)
        return target.center;
    const auto takes = [&target](glm::vec2 at) { return engine::Probe::hitAt(at) == target.path; };
    std::optional<glm::vec2> free;
    for (glm::vec2 spot : target.spots()) {
        if (!takes(spot))
            continue;
        if (takes(spot + glm::vec2(Margin, 0)) && takes(spot - glm::vec2(Margin, 0)) &&
            takes(spot + glm::vec2(0, Margin)) && takes(spot - glm::vec2(0, Margin)))
            return spot;
        free = free.value_or(spot);
    }
    return free.value_or(target.center);
}

// Whether a control of the heads-up display would take a tap meant for the target.
bool UnderHud(const engine::ProbeTarget& target)
{
    constexpr std::string_view HudPath = "GameManagerRoot/HudCanvas/";
    if (!engine::Probe::hitAt)
        return false;
    const std::string taker = engine::Probe::hitAt(TapPoint(target));
    return taker != target.path && taker.rfind(HudPath, 0) == 0;
}

} // namespace

Commands::Commands(Player& player, uint64_t seed) : player_(player), monkeyRandom_(seed)
{
    const auto point = [](const Args& a, size_t i) {
        return glm::vec2(float(*Number(a[i])), float(*Number(a[i + 1])));
    };
    table_ = {
        {"wait",
         {1, 1, "n", "wait SECONDS",
          [this](const Args& a) {
              player_.Wait(*Number(a[0]));
              return Answer{};
          }}},
        {"until", {1, 2, "tn", "until TARGET [SECONDS]", [this](const Args& a) { return Until(a, false); }}},
        {"until-gone", {1, 2, "tn", "until-gone TARGET [SECONDS]", [this](const Args& a) { return Until(a, true); }}},
        {"start", {0, 0, "", "start", [this](const Args&) { return Start(); }}},
        {"tap", {1, 2, "", "tap TARGET | tap X Y", [this](const Args& a) { return Tap(a); }}},
        {"hold", {2, 2, "tn", "hold TARGET SECONDS", [this](const Args& a) { return Hold(a); }}},
        {"drag",
         {4, 4, "ssss", "drag X1 Y1 X2 Y2",
          [this, point](const Args& a) {
              player_.Drag(point(a, 0), point(a, 2));
              return Answer{};
          }}},
        {"zoom",
         {1, 3, "sss", "zoom NOTCHES [X Y]",
          [this, point](const Args& a) {
              if (a.size() == 2)
                  return Answer::Fail("zoom takes a whole point: X and Y");
              player_.Zoom(int(std::lround(*Number(a[0]))), a.size() == 3 ? std::optional(point(a, 1)) : std::nullopt);
              return Answer{};
          }}},
        {"pinch",
         {4, 4, "ssnn", "pinch X Y FROM_SPREAD TO_SPREAD",
          [this, point](const Args& a) {
              player_.Pinch(point(a, 0), float(*Number(a[2])), float(*Number(a[3])));
              return Answer{};
          }}},
        {"key",
         {1, 1, "t", "key NAME",
          [this](const Args& a) { return player_.Key(a[0]) ? Answer{} : Answer::Fail("no key named " + a[0]); }}},
        {"type",
         {1, 1, "t", "type TEXT",
          [this](const Args& a) {
              player_.Type(a[0]);
              return Answer{};
          }}},
        {"look", {1, 1, "t", "look TARGET", [this](const Args& a) { return Look(a); }}},
        {"away", {1, 1, "n", "away SECONDS", [this](const Args& a) { return Away(a); }}},
        {"monkey", {1, 1, "n", "monkey SECONDS", [this](const Args& a) { return Monkey(a); }}},
        {"close-popups", {0, 1, "n", "close-popups [SECONDS]", [this](const Args& a) { return ClosePopups(a); }}},
        {"back-to-map", {0, 1, "n", "back-to-map [SECONDS]", [this](const Args& a) { return BackToMap(a); }}},
        {"shot", {1, 1, "t", "shot FILE.png", [this](const Args& a) { return Shot(a); }}},
        {"texts", {0, 0, "", "texts", [this](const Args&) { return Texts(); }}},
        {"buttons", {0, 0, "", "buttons", [this](const Args&) { return Buttons(); }}},
        {"saved", {1, 1, "t", "saved KEY", [this](const Args& a) { return Saved(a); }}},
        {"set-saved", {2, 2, "tt", "set-saved KEY VALUE", [this](const Args& a) { return SetSaved(a); }}},
        {"expect-text", {1, 99, "", "expect-text TEXT", [this](const Args& a) { return ExpectText(a); }}},
        {"expect-saved", {3, 3, "ttt", "expect-saved KEY OP VALUE", [this](const Args& a) { return ExpectSaved(a); }}},
        {"expect-complete", {0, 0, "", "expect-complete", [this](const Args&) { return ExpectComplete(); }}},
        {"expect-readable", {0, 0, "", "expect-readable", [this](const Args&) { return ExpectReadable(); }}},
        {"watch-lot",
         {3, 4, "nnnn", "watch-lot SECONDS SPEEDUP STILL_MINUTES [MEETINGS]",
          [this](const Args& a) { return WatchLot(a); }}},
        {"stats", {0, 0, "", "stats", [this](const Args&) { return StatsLine(); }}},
        {"census", {0, 0, "", "census", [](const Args&) { return Census(); }}},
        {"mark", {1, 1, "t", "mark NAME", [this](const Args& a) { return Mark(a); }}},
        {"expect-near",
         {3, 4, "tnnt", "expect-near NAME OBJECTS_PERCENT HEAP_PERCENT [beside-cars]",
          [this](const Args& a) { return ExpectNear(a); }}},
        {"bench", {1, 1, "n", "bench FRAMES", [this](const Args& a) { return Bench(a); }}},
        {"scene", {1, 1, "t", "scene NAME", [this](const Args& a) { return OpenScene(a); }}},
        {"ground", {2, 2, "nn", "ground X Y", [this](const Args& a) { return Ground(a); }}},
        {"expect-ground",
         {4, 5, "nnssn", "expect-ground X Y WORLD_X WORLD_Z [TOLERANCE]",
          [this](const Args& a) { return ExpectGround(a); }}},
        {"expect-view", {2, 2, "tn", "expect-view OP DEGREES", [this](const Args& a) { return ExpectView(a); }}},
        {"crash",
         {0, 0, "", "crash",
          [](const Args&) -> Answer {
              std::fputs("ok\n", stdout);
              std::fflush(stdout);
              std::_Exit(0);
          }}},
    };
}

std::vector<std::string> Commands::Words(const std::string& line)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            const size_t end = line.find('"', i + 1);
            words.push_back(line.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1));
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            size_t end = i;
            while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
                ++end;
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

std::optional<Answer> Commands::Run(const std::string& line)
{
    std::vector<std::string> words = Words(line);
    if (words.empty())
        return std::nullopt;
    const std::string name = words[0];
    const Args args(words.begin() + 1, words.end());
    const auto it = table_.find(name);
    if (it == table_.end())
        return Answer::Fail("unknown command " + name);
    const Command& c = it->second;
    if (args.size() < c.minArgs || args.size() > c.maxArgs)
        return Answer::Fail(std::string("usage: ") + c.usage);
    // 'n' marks a number of at least 0, 's' any number; other arguments are text.
    for (size_t i = 0; i < args.size() && i < std::strlen(c.kinds); ++i) {
        const auto n = c.kinds[i] == 't' ? std::optional<double>(0) : Number(args[i]);
        if (!n || (c.kinds[i] == 'n' && *n < 0))
            return Answer::Fail(std::string("usage: ") + c.usage);
    }
    return c.run(args);
}

Answer Commands::Until(const Args& a, bool gone)
{
    const TargetName target = TargetName::Parse(a[0]);
    const double seconds = a.size() > 1 ? *Number(a[1]) : DefaultUntilSeconds;
    if (player_.WaitFor([&] { return player_.Shows(target) != gone; }, seconds))
        return {};
    return Answer::Fail(fmt::format("{} {} after {} s", a[0], gone ? "still shown" : "not shown", seconds));
}

Answer Commands::Start()
{
    if (Answer shown = Until({StartButton}, false); !shown.Ok())
        return Answer::Fail("no start button: " + shown.failure);
    // A first start asks for the privacy consent over the title screen; a player agrees before pressing Start.
    if (player_.Shows(TargetName::Parse(ConsentButton)))
        if (Answer agreed = Tap({ConsentButton}); !agreed.Ok())
            return agreed;
    if (Answer tapped = Tap({StartButton}); !tapped.Ok())
        return tapped;
    if (Answer loaded = Until({LoadingScreen, std::to_string(LoadingSeconds)}, true); !loaded.Ok())
        return Answer::Fail("the loading screen stays: " + loaded.failure);
    return {};
}

Answer Commands::Tap(const Args& a)
{
    if (a.size() == 2) {
        const auto x = Number(a[0]), y = Number(a[1]);
        if (!x || !y)
            return Answer::Fail("usage: tap TARGET | tap X Y");
        player_.Tap({float(*x), float(*y)});
        return {};
    }
    const auto target = player_.FindShownTarget(TargetName::Parse(a[0]));
    if (!target)
        return Answer::Fail("nothing to tap named " + a[0]);
    if (!target->onScreen)
        return Answer::Fail(a[0] + " is off screen");
    const glm::vec2 at = TapPoint(*target);
    if (engine::Probe::hitAt) {
        const std::string taker = engine::Probe::hitAt(at);
        if (taker != target->path)
            return Answer::Fail(
                fmt::format("{} would take the tap meant for {}", taker.empty() ? "nothing" : taker, target->path));
    }
    player_.Tap(at);
    return {};
}

Answer Commands::Hold(const Args& a)
{
    const auto target = player_.FindShownTarget(TargetName::Parse(a[0]));
    if (!target || !target->onScreen)
        return Answer::Fail(a[0] + (target ? " is off screen" : " is not shown"));
    const glm::vec2 at = TapPoint(*target);
    player_.Press(at);
    player_.Wait(*Number(a[1]));
    player_.Release(at);
    player_.Frame();
    return {};
}

Answer Commands::Look(const Args& a)
{
    const TargetName name = TargetName::Parse(a[0]);
    const glm::vec4 area = GameArea();
    const glm::vec2 center = glm::vec2(area.x + area.z * 0.5f, area.y + area.w * 0.5f);
    const float step = LookStep * std::min(area.z, area.w);
    std::optional<glm::vec2> before;
    for (int i = 0; i < MaxLookDrags; ++i) {
        const auto target = player_.FindTarget(name);
        if (!target)
            return Answer::Fail("nothing named " + a[0]);
        // In view, and not under a control of the heads-up display (a player drags it out from under those too).
        if (target->onScreen && !UnderHud(*target))
            return {};
        // Close in, the map stops at its edge before a building there comes into view, and a building across the
        // town is further than the drags left can take it: step back first, as a player would.
        const bool stuck = before && glm::distance(*before, target->center) < 1;
        if (stuck || glm::distance(center, target->center) > step * float(MaxLookDrags - i))
            player_.Zoom(-1);
        before = target->center;
        // Dragging moves the map with the pointer, so drag from the target's side towards the middle.
        glm::vec2 move = center - target->center;
        if (glm::length(move) > step)
            move *= step / glm::length(move);
        player_.Drag(center - move * 0.5f, center + move * 0.5f);
    }
    return Answer::Fail(a[0] + " still off screen after " + std::to_string(MaxLookDrags) + " drags");
}

Answer Commands::Away(const Args& a)
{
    engine::Application::SetBackground(true);
    player_.Frame();
    engine::Clock::Skip(engine::TimeSpan(int64_t(std::llround(*Number(a[0])))));
    engine::Application::SetBackground(false);
    player_.Frame();
    return {};
}

Answer Commands::Monkey(const Args& a)
{
    const int actions = std::max(1, int(std::llround(*Number(a[0]) / MonkeyActionSeconds)));
    const glm::vec4 area = GameArea();
    std::uniform_real_distribution<float> unit(0, 1);
    const auto anywhere = [&] {
        return glm::vec2(area.x, area.y) +
               glm::vec2(unit(monkeyRandom_), unit(monkeyRandom_)) * glm::vec2(area.z, area.w);
    };
    for (int i = 0; i < actions && engine::Application::Running(); ++i) {
        std::vector<engine::ProbeTarget> tappable;
        for (const auto& t : player_.Targets())
            if (t.onScreen)
                tappable.push_back(t);
        const float roll = unit(monkeyRandom_);
        if (roll < MonkeyTapShare && !tappable.empty())
            player_.Tap(tappable[size_t(unit(monkeyRandom_) * float(tappable.size() - 1) + 0.5f)].center);
        else if (roll < 0.85f)
            player_.Tap(anywhere());
        else if (roll < 0.95f)
            player_.Drag(anywhere(), anywhere());
        else
            player_.Zoom(unit(monkeyRandom_) < 0.5f ? -1 : 1);
        player_.Wait(MonkeyActionSeconds);
    }
    return {};
}

Answer Commands::ClosePopups(const Args& a)
{
    const double seconds = a.empty() ? DefaultClosePopupsSeconds : *Number(a[0]);
    const auto openPopups = [] {
        std::vector<std::string> names;
        if (auto* dialogs = VukFramework::VukDialogManager::Instance; dialogs && dialogs->hasPopup())
            for (const auto& popup : dialogs->existPopupList)
                names.push_back(popup->object().Name());
        return names;
    };
    // The first button shown that would take a tap, by the order of the words; with no popup open, only a close
    // button counts (an advert's, say), as the heads-up display has buttons of its own.
    const auto findWayOut = [this](bool anyWord) -> std::optional<engine::ProbeTarget> {
        const std::vector<engine::ProbeTarget> targets = player_.Targets();
        for (std::string_view word : WaysOut) {
            for (const auto& t : targets)
                if (t.onScreen && t.name.find(word) != std::string::npos &&
                    (!engine::Probe::hitAt || engine::Probe::hitAt(t.center) == t.path))
                    return t;
            if (!anyWord)
                break;
        }
        return std::nullopt;
    };
    // A popup leaves the open list as it starts to close, but its dimmer takes taps until the popup has gone.
    std::vector<engine::Ref<VukFramework::VukPopupBase>> closing;
    const auto allGone = [&] {
        return std::ranges::none_of(closing, [](const auto& popup) { return popup.Get() != nullptr; });
    };
    // Each round taps one way out; a stack closes from the top, and a closing popup's dimmer holds the taps until it
    // has gone, so each round waits for the next way out to take a tap.
    for (size_t round = 0;; ++round) {
        const std::vector<std::string> open = openPopups();
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            for (const auto& popup : dialogs->existPopupList)
                if (popup)
                    closing.push_back(popup);
        std::optional<engine::ProbeTarget> wayOut = findWayOut(!open.empty());
        if (open.empty() && !wayOut) {
            if (!player_.WaitFor(allGone, seconds))
                return Answer::Fail(fmt::format("a closed popup is still there after {} s", seconds));
            return {};
        }
        if (round > MaxClosePopupsRounds)
            return Answer::Fail("the popups stay open: " + Join(open));
        if (!wayOut && !player_.WaitFor([&] { return (wayOut = findWayOut(true)).has_value(); }, seconds))
            return Answer::Fail(fmt::format("no way out of {} takes a tap after {} s", Join(open), seconds));
        player_.Tap(wayOut->center);
        // The tap may close the popup or open another over it (a question before it goes); either is an answer.
        const auto answered = [&] {
            const auto still = player_.FindTarget(TargetName::Parse(wayOut->path));
            return openPopups() != open || !still || !still->onScreen;
        };
        if (!player_.WaitFor(answered, seconds))
            return Answer::Fail(fmt::format("{} stays after a tap on {}", Join(open), wayOut->path));
    }
}

Answer Commands::Shot(const Args& a)
{
    engine::Application::DrawOnly();
    std::vector<uint8_t> pixels = engine::Window::ReadPixels();
    engine::Window::Swap();
    const glm::ivec4 viewport = engine::Window::Viewport();
    if (!WritePng(a[0], viewport.z, viewport.w, pixels))
        return Answer::Fail(std::string("could not write ") + a[0] + ": " + SDL_GetError());
    return {};
}

Answer Commands::Texts()
{
    if (!engine::Probe::labels)
        return Answer::Fail("the interface lists no labels");
    Answer answer;
    for (const auto& label : player_.Labels())
        answer.lines.push_back(label.path + "\t" + OneLine(label.text));
    return answer;
}

Answer Commands::Buttons()
{
    if (!engine::Probe::targets)
        return Answer::Fail("the interface lists no targets");
    Answer answer;
    for (const auto& t : player_.Targets())
        if (t.onScreen)
            answer.lines.push_back(
                fmt::format("{}\t{}\t{}\t{}", t.name, t.path, std::lround(t.center.x), std::lround(t.center.y)));
    return answer;
}

Answer Commands::Saved(const Args& a)
{
    if (!engine::Probe::saved)
        return Answer::Fail("the game shows no saved values");
    return {{engine::Probe::saved(a[0]).value_or("absent")}, ""};
}

Answer Commands::SetSaved(const Args& a)
{
    if (!engine::Probe::setSaved)
        return Answer::Fail("the game takes no saved values");
    if (!engine::Probe::setSaved(a[0], a[1]))
        return Answer::Fail(a[1] + " is no value for " + a[0]);
    return {};
}

Answer Commands::ExpectText(const Args& a)
{
    std::string text;
    for (const auto& word : a)
        text += (text.empty() ? "" : " ") + word;
    // A no-break space reads as a space, as it does to a player.
    auto spaced = [](std::string s) {
        for (size_t at; (at = s.find("\u00A0")) != std::string::npos;)
            s.replace(at, 2, " ");
        return s;
    };
    for (const auto& label : player_.Labels())
        if (spaced(label.text).find(text) != std::string::npos)
            return {};
    return Answer::Fail("no label holds \"" + text + "\"");
}

Answer Commands::ExpectSaved(const Args& a)
{
    static const std::vector<std::string> ops = {"==", "!=", "<", ">", "<=", ">="};
    if (std::find(ops.begin(), ops.end(), a[1]) == ops.end())
        return Answer::Fail("no comparison " + a[1]);
    if (!engine::Probe::saved)
        return Answer::Fail("the game shows no saved values");
    const auto value = engine::Probe::saved(a[0]);
    if (!value)
        return Answer::Fail(a[0] + " is absent");
    if (!Compare(*value, a[1], a[2]))
        return Answer::Fail(fmt::format("{} is {}", a[0], *value));
    return {};
}

Answer Commands::BackToMap(const Args& a)
{
    // The ways back of the scenes a player can wander into, the buy scene's confirmation first, as its popup would
    // otherwise be closed again.
    constexpr std::array<std::string_view, 5> WaysBack = {"ExitPerspectiveBtn", "ReturnScene", "ResultBtn", "BackBtn",
                                                          "ExitPerspectiveAffirmBtn"};
    const double seconds = a.empty() ? DefaultBackToMapSeconds : *Number(a[0]);
    // The buy scene and the hire yard are laid over the map, whose driver stays: the current scene tells.
    const auto onMap = [] {
        return SceneController::CurSceneId == VukFramework::SceneId::Map && GameMapSceneManager::Instance &&
               !SceneController::InLoading;
    };
    // Each round waits a second of game time.
    for (double waited = 0; !onMap(); waited += 1) {
        if (waited > seconds)
            return Answer::Fail(fmt::format("the map is not back after {} s", seconds));
        const std::vector<engine::ProbeTarget> targets = player_.Targets();
        const auto wayBack = [&](std::string_view name) {
            return std::ranges::find_if(targets, [&](const engine::ProbeTarget& t) {
                return t.onScreen && t.name == name &&
                       (!engine::Probe::hitAt || engine::Probe::hitAt(t.center) == t.path);
            });
        };
        bool tapped = false;
        for (std::string_view name : WaysBack)
            if (auto t = wayBack(name); t != targets.end() && (name == WaysBack[0] || !OpenPopup())) {
                player_.Tap(t->center);
                tapped = true;
                break;
            }
        if (!tapped && OpenPopup())
            ClosePopups({"2"});
        player_.Wait(1);
    }
    return {};
}

bool Commands::OpenPopup()
{
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    return dialogs && dialogs->hasPopup();
}

Answer Commands::OpenScene(const Args& a)
{
    if (!engine::Scenes::Exists(a[0]))
        return Answer::Fail("no scene named " + a[0]);
    engine::Scenes::Load(a[0]);
    const auto current = [&a] {
        const engine::Scene* s = engine::Scenes::Active();
        return s && engine::Resources::Key(s->Name()) == engine::Resources::Key(a[0]);
    };
    if (!player_.WaitFor(current, LoadingSeconds))
        return Answer::Fail(a[0] + " did not load");
    player_.Frame(); // its objects start
    return {};
}

std::optional<glm::vec3> Commands::WorldUnder(glm::vec2 screen)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return std::nullopt;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screen));
    return hit ? std::optional(hit->point) : std::nullopt;
}

Answer Commands::Ground(const Args& a)
{
    const auto p = WorldUnder({float(*Number(a[0])), float(*Number(a[1]))});
    if (!p)
        return Answer::Fail("nothing under that point");
    return {{fmt::format("{:.3f} {:.3f} {:.3f}", p->x, p->y, p->z)}, {}};
}

Answer Commands::ExpectGround(const Args& a)
{
    constexpr double DefaultTolerance = 0.1; // world units
    const auto p = WorldUnder({float(*Number(a[0])), float(*Number(a[1]))});
    if (!p)
        return Answer::Fail("nothing under that point");
    const double tolerance = a.size() > 4 ? *Number(a[4]) : DefaultTolerance;
    const double dx = p->x - *Number(a[2]), dz = p->z - *Number(a[3]);
    if (std::hypot(dx, dz) > tolerance)
        return Answer::Fail(fmt::format("the point there is {:.3f} {:.3f} {:.3f}", p->x, p->y, p->z));
    return {};
}

Answer Commands::ExpectView(const Args& a)
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return Answer::Fail("no camera draws the screen");
    const float view = camera->orthographic ? camera->orthographicSize : camera->fieldOfView;
    const std::string shown = fmt::format("{:.3f}", view);
    if (!Compare(shown, a[0], a[1]))
        return Answer::Fail("the view is " + shown);
    return {};
}

Answer Commands::ExpectComplete()
{
    std::vector<std::string> problems;
    if (const auto& missing = engine::Resources::Missing(); !missing.empty())
        problems.push_back("missing " + Join(missing));
    if (engine::Probe::missingGlyphs)
        if (const auto glyphs = engine::Probe::missingGlyphs(); !glyphs.empty())
            problems.push_back("no glyph for " + Join(glyphs));
    std::vector<std::string> overflowed;
    for (const auto& label : player_.Labels())
        if (label.overflowed)
            overflowed.push_back(label.path);
    if (!overflowed.empty())
        problems.push_back("overflowed " + Join(overflowed));
    std::string why;
    for (const auto& p : problems)
        why += (why.empty() ? "" : "; ") + p;
    return why.empty() ? Answer{} : Answer::Fail(why);
}

namespace {
// The smallest text the interface shows, in units of the 1080 x 1920 reference.
constexpr float SmallestText = 30;
// Letters of two labels may touch by their glyphs' padding; sharing more than this part of the smaller box is one
// laid over the other.
constexpr float MostShared = 0.12f;

// What a label is read together with: the popup it stands in, else the canvas that draws it.
std::string GroupOf(const engine::ProbeLabel& label)
{
    constexpr std::string_view popups = "/Popups/";
    if (const size_t at = label.path.find(popups); at != std::string::npos)
        return label.path.substr(0, label.path.find('/', at + popups.size()));
    return label.canvas;
}

float Area(glm::vec4 box)
{
    return std::max(0.0f, box.z - box.x) * std::max(0.0f, box.w - box.y);
}

std::string Named(const engine::ProbeLabel& label)
{
    return label.path + " \"" + OneLine(label.text) + "\"";
}
} // namespace

Answer Commands::ExpectReadable()
{
    std::vector<engine::ProbeLabel> labels = player_.Labels();
    // Blank labels, and labels folded flat (a hint scaled to nothing), show nothing to read.
    std::erase_if(labels,
                  [](const auto& l) { return l.text.find_first_not_of(" \t\n") == std::string::npos || l.size <= 0; });
    Answer answer;
    for (size_t i = 0; i < labels.size(); ++i) {
        const engine::ProbeLabel& a = labels[i];
        if (a.size < SmallestText - 0.5f)
            answer.lines.push_back(fmt::format("small ({:.0f}): {}", a.size, Named(a)));
        if (a.overflowed)
            answer.lines.push_back("cut off: " + Named(a));
        for (size_t j = i + 1; j < labels.size(); ++j) {
            const engine::ProbeLabel& b = labels[j];
            if (GroupOf(a) != GroupOf(b))
                continue;
            const glm::vec4 shared{glm::max(glm::vec2(a.ink), glm::vec2(b.ink)),
                                   glm::min(glm::vec2(a.ink.z, a.ink.w), glm::vec2(b.ink.z, b.ink.w))};
            const float smaller = std::min(Area(a.ink), Area(b.ink));
            if (smaller > 0 && Area(shared) > MostShared * smaller)
                answer.lines.push_back("laid over: " + Named(a) + " and " + Named(b));
        }
    }
    if (answer.lines.empty())
        return answer;
    const std::string why = fmt::format("{} labels are not readable", answer.lines.size());
    Answer failed = Answer::Fail(why);
    failed.lines = std::move(answer.lines);
    return failed;
}

Answer Commands::StatsLine()
{
    const Player::Stats s = player_.TakeStats();
    nlohmann::ordered_json j;
    j["game_seconds"] = Rounded(s.gameSeconds);
    j["wall_seconds"] = Rounded(s.wallSeconds);
    j["step_ms_p50"] = Rounded(Percentile(s.stepMs, 0.5));
    j["step_ms_p99"] = Rounded(Percentile(s.stepMs, 0.99));
    j["step_ms_max"] = Rounded(Percentile(s.stepMs, 1));
    j["file_writes"] = s.fileWrites;
    j["objects"] = engine::World::ObjectCount();
    j["rss_mb"] = Rounded(ResidentMegabytes());
    const HeapMegabytes heap = Heap();
    j["heap_used_mb"] = Rounded(heap.used);
    j["heap_free_mb"] = Rounded(heap.free);
    return {{j.dump()}, ""};
}

Answer Commands::Mark(const Args& a)
{
    const LotWatch::Objects lot = LotWatch::CountObjects();
    marks_[a[0]] = {engine::World::ObjectCount(), Heap().used, lot.all - lot.inCars};
    return {};
}

// Growth since a mark, in objects and in the heap in use: what a round trip leaves behind. With "beside-cars" the
// objects are counted without the lot's cars and their bubbles, whose number comes and goes with the trade.
Answer Commands::ExpectNear(const Args& a)
{
    const auto it = marks_.find(a[0]);
    if (it == marks_.end())
        return Answer::Fail("no mark named " + a[0]);
    const bool besideCars = a.size() > 3;
    if (besideCars && a[3] != "beside-cars")
        return Answer::Fail("usage: expect-near NAME OBJECTS_PERCENT HEAP_PERCENT [beside-cars]");
    MarkedUse then = it->second;
    const LotWatch::Objects lot = LotWatch::CountObjects();
    if (besideCars)
        then.objects = then.besideCars;
    const size_t objects = besideCars ? lot.all - lot.inCars : engine::World::ObjectCount();
    const double heap = Heap().used;
    const double objectLimit = double(then.objects) * (1 + std::stod(a[1]) / 100);
    const double heapLimit = then.heapMb * (1 + std::stod(a[2]) / 100);
    Answer answer{
        {fmt::format("objects {} then {}, heap {:.1f} MB then {:.1f} MB", objects, then.objects, heap, then.heapMb)},
        ""};
    if (double(objects) > objectLimit || heap > heapLimit) {
        Answer failed = Answer::Fail(fmt::format("grown past {}% objects or {}% heap since {}", a[1], a[2], a[0]));
        failed.lines = std::move(answer.lines);
        return failed;
    }
    return answer;
}

// Counts the objects of every scene by name, so that two censuses taken hours apart show what grew.
Answer Commands::Census()
{
    std::map<std::string, size_t> counts;
    const auto count = [&counts](const auto& self, const engine::Object& o) -> void {
        ++counts[o.Name()];
        for (size_t i = 0; i < o.ChildCount(); ++i)
            self(self, o.Child(i));
    };
    for (engine::Scene* scene : engine::Scenes::All())
        for (const auto& root : scene->Roots())
            count(count, *root);
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, n] : counts)
        j[name] = n;
    return {{j.dump()}, ""};
}

// Lets SECONDS of map time pass at SPEEDUP times speed and looks at the lot every map second: no bay or service
// slot taken by two cars, no car keeping one state for more than STILL_MINUTES, some car sold in a watch of ten
// minutes or more, and at the end no more than a few percent more objects than after the first ten minutes, when the
// lot has filled: more beside the cars, or more to a car. How many cars stand on the map then comes and goes with
// the trade, and is no leak.
Answer Commands::WatchLot(const Args& a)
{
    constexpr double SettledSeconds = 600;
    constexpr double ObjectGrowth = 0.05;
    const double seconds = *Number(a[0]);
    const float speedUp = std::max(1.0f, float(*Number(a[1])));
    LotWatch watch(*Number(a[2]) * 60);
    const float before = GameMapSceneManager::AccelerateFactor;
    GameMapSceneManager::AccelerateFactor = speedUp;
    const double mapStep = double(speedUp) / player_.Rate();
    double mapTime = 0, nextLook = 0;
    LotWatch::Objects settled;
    while (mapTime < seconds) {
        player_.Frame();
        mapTime += mapStep;
        // A worker sent to rest stops his area until he is tapped: the watch taps him at once, as a player would,
        // so that a stopped lot is a fault of the lot.
        if (auto* map = GameMapSceneManager::Instance; map && map->RestWorker && map->RestWorker->CanRest())
            map->RestWorker->OnRestClick(false);
        watch.LookInRooms(mapTime);
        watch.LookEverywhere(mapTime);
        if (mapTime >= nextLook) {
            watch.Look(mapTime);
            nextLook += 1;
        }
        if (settled.all == 0 && mapTime >= std::min(SettledSeconds, seconds / 2))
            settled = LotWatch::CountObjects();
    }
    GameMapSceneManager::AccelerateFactor = before;
    const LotWatch::Objects last = LotWatch::CountObjects();
    const size_t settledObjects = settled.all, objects = last.all;
    Answer answer;
    answer.lines.push_back(fmt::format("{} cars seen, longest in one state {:.0f} s, objects {} then {} ({} then {} "
                                       "beside {} then {} cars), {} meetings of car bodies, {} cars sold, longest "
                                       "wait in traffic {:.0f} s",
                                       watch.CarsSeen(), watch.LongestStill(), settledObjects, objects,
                                       settled.all - settled.inCars, last.all - last.inCars, settled.cars, last.cars,
                                       watch.Meetings(), watch.CarsSold(), watch.LongestTrafficWait()));
    for (const std::string& meeting : watch.FirstMeetings())
        answer.lines.push_back(meeting);
    for (const std::string& fault : watch.Faults())
        answer.lines.push_back(fault);
    // A lot that is quieter at the end is no fault; one that keeps growing leaks.
    const double besideBefore = double(settled.all - settled.inCars), besideAfter = double(last.all - last.inCars);
    const double growth = (besideAfter - besideBefore) / std::max(1.0, besideBefore);
    if (!watch.Faults().empty())
        answer.failure = fmt::format("{} faults on the lot", watch.Faults().size());
    else if (watch.CarsSeen() == 0)
        answer.failure = "no car on the lot";
    else if (seconds >= SettledSeconds && watch.CarsSold() == 0)
        answer.failure = "no car sold";
    else if (growth > ObjectGrowth)
        answer.failure = fmt::format("objects went from {} to {}", settledObjects, objects);
    else if (a.size() > 3 && watch.Meetings() > *Number(a[3]))
        answer.failure = fmt::format("{} meetings of car bodies, more than {}", watch.Meetings(), a[3]);
    return answer;
}

Answer Commands::Bench(const Args& a)
{
    const int frames = std::max(1, int(*Number(a[0])));
    const auto timed = [](auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    std::vector<double> drawn, empty;
    for (int i = 0; i < frames; ++i)
        drawn.push_back(timed([&] { engine::Application::Frame(1.0f / float(player_.Rate()), true); }));
    // Without a renderer's counters the numbers are unknown, and said to be.
    nlohmann::ordered_json drawCalls, triangles, shadowDrawCalls, uiDrawCalls;
    if (engine::Probe::frameCost) {
        const engine::ProbeFrameCost cost = engine::Probe::frameCost();
        drawCalls = cost.drawCalls;
        triangles = cost.triangles;
        shadowDrawCalls = cost.shadowDrawCalls;
        uiDrawCalls = cost.uiDrawCalls;
    }
    for (int i = 0; i < frames; ++i)
        empty.push_back(timed([] {
            engine::Window::BeginDraw();
            engine::Window::Swap();
        }));
    nlohmann::ordered_json j;
    j["frame_ms"] = Rounded(Percentile(drawn, 0.5));
    // A cache redrawn now and then shows in the mean and the slowest frames, not in the median.
    j["frame_mean_ms"] = Rounded(std::accumulate(drawn.begin(), drawn.end(), 0.0) / double(drawn.size()));
    j["frame_ms_p99"] = Rounded(Percentile(drawn, 0.99));
    j["empty_frame_ms"] = Rounded(Percentile(empty, 0.5));
    j["draw_calls"] = drawCalls;
    j["triangles"] = triangles;
    j["shadow_draw_calls"] = shadowDrawCalls;
    j["ui_draw_calls"] = uiDrawCalls;
    return {{j.dump()}, ""};
}

} // namespace play
