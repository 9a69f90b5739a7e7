/*
 * Feeds the engine synthetic SDL events and steps its frames, so that a gesture goes through the
 * same queue as real input. Gestures take surface pixels, convert them for the window, push events
 * and then run Frame so that the engine can act on them; Press, MoveTo and Release only push, so
 * their caller has to step. The lookups ask the probes afresh on each call and match the answers
 * against a TargetName. Frame adds its duration to a list that TakeStats hands over and restarts.
 */
#include "Player.h"

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace play {
namespace {

constexpr int DragSteps = 12; // frames a drag takes, so that it reads as a drag and not a jump

// True when `name` is a whole step of the path with something below it: in "Shop/Card/Buy" that
// holds for "Shop" and "Card", but not for "Buy" or "Car".
bool Inside(const std::string& path, const std::string& name)
{
    return path.starts_with(name + "/") || path.find("/" + name + "/") != std::string::npos;
}

} // namespace

// Only digits after the last '@' make an index: "Buy@2" gives "Buy" and 2, "Buy@0" is raised to 1,
// and "Buy@" or "Buy@x" stays a name as a whole.
TargetName TargetName::Parse(const std::string& text)
{
    TargetName t{text, 1};
    if (const size_t at = text.rfind('@'); at != std::string::npos && at + 1 < text.size()) {
        const std::string n = text.substr(at + 1);
        if (n.find_first_not_of("0123456789") == std::string::npos) {
            t.name = text.substr(0, at);
            t.index = std::max(1, std::stoi(n));
        }
    }
    return t;
}

bool TargetName::Matches(const std::string& candidateName, const std::string& path) const
{
    // The slash keeps a tail to whole steps: "Card/Buy" matches "Shop/Card/Buy" but not
    // "Shop/BigCard/Buy".
    return candidateName == name || path == name || path.ends_with("/" + name);
}

Player::Player(PlayerOptions options) : options_(options)
{
    // Called for its side effect: it sets the starting marks, so that the first real reading
    // counts from here and not from zero.
    TakeStats();
}

void Player::Frame()
{
    const auto start = std::chrono::steady_clock::now();
    if (options_.window)
        engine::Application::RealTimeFrame();
    else
        engine::Application::Frame(1.0f / float(options_.rate), false);
    stepMs_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

// Rounds to the nearest step: at 60 a second, 0.11 s is 6.6 and gives 7 frames, while 0.005 s
// gives none.
int Player::FramesIn(double seconds) const
{
    return int(std::llround(seconds * options_.rate));
}

void Player::Wait(double seconds)
{
    // Real-time frames differ in length, so a window run watches the clock, and stops early when
    // the application does; headless frames are all 1/rate long and can be counted.
    if (options_.window) {
        const double until = engine::Time::Now() + seconds;
        while (engine::Time::Now() < until && engine::Application::Running())
            Frame();
        return;
    }
    for (int i = FramesIn(seconds); i > 0; --i)
        Frame();
}

glm::vec2 Player::ToWindow(glm::vec2 at) const
{
    return at / engine::Screen::PixelRatio();
}

void Player::Push(const SDL_Event& e)
{
    // SDL wants a pointer it may write to, and copies the event into its queue, so neither this
    // copy nor the caller's event has to outlive the call.
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

// The left button going down or up at `at`, as the window would report it.
void Player::Button(glm::vec2 at, bool down)
{
    const glm::ivec2 p = glm::round(ToWindow(at));
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = p.x;
    e.button.y = p.y;
    Push(e);
    pointer_ = at;
}

void Player::Press(glm::vec2 at)
{
    Button(at, true);
}

void Player::MoveTo(glm::vec2 at)
{
    // The relative move is the difference of two rounded places, so the moves of a drag add up to
    // its whole distance without rounding drift.
    const glm::ivec2 p = glm::round(ToWindow(at)), from = glm::round(ToWindow(pointer_));
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = SDL_BUTTON_LMASK;
    e.motion.x = p.x;
    e.motion.y = p.y;
    e.motion.xrel = p.x - from.x;
    e.motion.yrel = p.y - from.y;
    Push(e);
    pointer_ = at;
}

void Player::Release(glm::vec2 at)
{
    Button(at, false);
}

void Player::Tap(glm::vec2 at)
{
    Press(at);
    // The frame in between lets the engine see the button held before it is let go.
    Frame();
    Release(at);
    Frame();
}

void Player::Drag(glm::vec2 from, glm::vec2 to)
{
    Press(from);
    Frame();
    // Starts at 1 because the press already stands at `from`; the last step lands on `to`. A drag
    // of 120 pixels moves 10 a frame and takes 14 frames with its press and release.
    for (int i = 1; i <= DragSteps; ++i) {
        MoveTo(glm::mix(from, to, float(i) / DragSteps));
        Frame();
    }
    Release(to);
    Frame();
}

// A touch finger as the window reports it: its place as a share of the window.
void Player::Touch(uint32_t type, int finger, glm::vec2 at)
{
    // SDL reports fingers from 0 to 1 across the window, unlike the mouse: x = 180 on a surface
    // 720 wide becomes 0.25.
    const glm::vec2 window = ToWindow(glm::vec2(engine::Screen::Size()));
    const glm::vec2 share = ToWindow(at) / window;
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = share.x;
    e.tfinger.y = share.y;
    e.tfinger.pressure = type == SDL_FINGERUP ? 0 : 1;
    Push(e);
}

void Player::Pinch(glm::vec2 centre, float fromSpread, float toSpread)
{
    // Finger 0 is on the left and finger 1 on the right: a spread of 200 round x = 360 puts them
    // at 260 and 460. Both are pushed before each frame, so they move together.
    const auto side = [&](float spread, int finger) {
        return centre + glm::vec2((finger == 0 ? -0.5f : 0.5f) * spread, 0);
    };
    for (int f = 0; f < 2; ++f)
        Touch(SDL_FINGERDOWN, f, side(fromSpread, f));
    Frame();
    for (int i = 1; i <= DragSteps; ++i) {
        const float spread = glm::mix(fromSpread, toSpread, float(i) / DragSteps);
        for (int f = 0; f < 2; ++f)
            Touch(SDL_FINGERMOTION, f, side(spread, f));
        Frame();
    }
    for (int f = 0; f < 2; ++f)
        Touch(SDL_FINGERUP, f, side(toSpread, f));
    Frame();
}

void Player::Zoom(int notches, std::optional<glm::vec2> at)
{
    const glm::ivec2 p = glm::round(ToWindow(at.value_or(glm::vec2(engine::Screen::Size()) * 0.5f)));
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = p.x;
    e.wheel.mouseY = p.y;
    Push(e);
    Frame();
}

bool Player::Key(const std::string& name)
{
    const SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
    if (code == SDLK_UNKNOWN)
        return false;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = code;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
    Push(e);
    Frame();
    e.type = SDL_KEYUP;
    e.key.state = SDL_RELEASED;
    Push(e);
    Frame();
    return true;
}

void Player::Type(const std::string& text)
{
    // An event holds at most 31 bytes; the text is cut between whole characters.
    size_t at = 0;
    while (at < text.size()) {
        // Steps back while the next piece would begin with a UTF-8 continuation byte: with 30
        // plain letters and then a two-byte one, the cut moves from 31 to 30. Keeping at least one
        // byte means the loop always advances, and the zeroed event supplies the closing null.
        size_t end = std::min(text.size(), at + sizeof(SDL_TextInputEvent::text) - 1);
        while (end > at + 1 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        text.copy(e.text.text, end - at, at);
        Push(e);
        at = end;
    }
    Frame();
}

std::vector<engine::ProbeTarget> Player::Targets() const
{
    // The probe is a hook that may be unset; nothing is then found, instead of an empty function
    // being called.
    return engine::Probe::targets ? engine::Probe::targets() : std::vector<engine::ProbeTarget>{};
}

std::vector<engine::ProbeLabel> Player::Labels() const
{
    return engine::Probe::labels ? engine::Probe::labels() : std::vector<engine::ProbeLabel>{};
}

std::optional<engine::ProbeTarget> Player::FindTarget(const TargetName& target) const
{
    return FindIn(Targets(), target);
}

std::optional<engine::ProbeTarget> Player::FindShownTarget(const TargetName& target) const
{
    const std::vector<engine::ProbeTarget> targets = Targets();
    if (auto shown = FindIn(targets, target, true))
        return shown;
    // Here the index counts hidden matches too: with one "Buy" on screen out of three, "Buy@2"
    // gives the second of all three.
    return FindIn(targets, target);
}

std::optional<engine::ProbeTarget> Player::FindIn(const std::vector<engine::ProbeTarget>& targets,
                                                  const TargetName& target, bool shownOnly)
{
    int seen = 0;
    for (const auto& t : targets)
        if ((t.onScreen || !shownOnly) && target.Matches(t.name, t.path) && ++seen == target.index)
            return t;
    return std::nullopt;
}

bool Player::Shows(const TargetName& target) const
{
    // Asked at every step of a wait: the targets are gathered once for both questions below.
    const std::vector<engine::ProbeTarget> targets = Targets();
    // A target found by name and index settles the question alone: if it is off screen the answer
    // is no, whatever the labels say.
    if (const auto t = FindIn(targets, target))
        return t->onScreen;
    int seen = 0;
    for (const auto& label : Labels()) {
        const std::string name = label.path.substr(label.path.find_last_of('/') + 1);
        if ((target.Matches(name, label.path) || Inside(label.path, target.name)) && ++seen == target.index)
            return true;
    }
    // The index plays no part here: one visible target below the named parent is enough.
    for (const auto& t : targets)
        if (t.onScreen && Inside(t.path, target.name))
            return true;
    return false;
}

Player::Stats Player::TakeStats()
{
    Stats stats;
    const auto now = std::chrono::steady_clock::now();
    stats.gameSeconds = engine::Time::Now() - statsGameStart_;
    stats.wallSeconds = std::chrono::duration<double>(now - statsWallStart_).count();
    stats.stepMs = std::move(stepMs_);
    stats.fileWrites = engine::Files::WriteCount() - statsWritesStart_;
    // A moved-from vector has no promised content, so it is emptied before the next frames are
    // added.
    stepMs_.clear();
    statsGameStart_ = engine::Time::Now();
    statsWallStart_ = now;
    statsWritesStart_ = engine::Files::WriteCount();
    return stats;
}

} // namespace play
