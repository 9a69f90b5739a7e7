/*
 * Turns queued SDL events into the fingers, keys, text and wheel turns that the getters report for
 * a frame. Inject only appends to a queue; once per Input phase NewFrame retires last frame's
 * state and feeds the queue in order to Apply. Apply asks FingerOf whose finger an event concerns,
 * then calls Down, Move or Up. Everything lives in the one State behind S(), and Gestures::Update
 * runs last because it works from the finished fingers.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <algorithm>
#include <map>
#include <set>
#include <strings.h>

namespace engine {
namespace {

constexpr int MouseFinger = 0;

struct State {
    std::vector<SDL_Event> queue;
    std::vector<Finger> fingers;
    std::map<SDL_FingerID, int> touchIds; // SDL's touch ids to ours (1, 2, ...)
    // Lasts from key down to key up, whereas `down` is emptied at the start of each frame.
    std::set<std::string> held;
    std::set<std::string> down;
    std::string typed;
    float wheel = 0;
    glm::vec2 wheelAt{0};
    bool any = false;
    // Stays zero until SetWindowMapping is called; FromTouch then uses the screen's size instead.
    glm::vec2 windowSize{0};
    float pixelRatio = 1;
    glm::vec2 origin{0};
};

State& S()
{
    static State s;
    return s;
}

// Skips ended fingers, which stay listed until the next NewFrame. The pointer goes into a vector,
// so it must not be kept across a Down.
Finger* Find(int id)
{
    for (Finger& f : S().fingers)
        if (f.id == id && !f.ended)
            return &f;
    return nullptr;
}

bool EndedThisFrame(int id)
{
    return std::any_of(S().fingers.begin(), S().fingers.end(), [id](const Finger& f) { return f.id == id && f.ended; });
}

// With a ratio of 2 and an origin of (0, 100), window point (50, 80) becomes surface pixel (100,
// 60).
glm::vec2 FromWindowPoints(float x, float y)
{
    return glm::vec2(x, y) * S().pixelRatio - S().origin;
}

// SDL gives touches as fractions of the window, so they are scaled to points before taking the
// mouse's route.
glm::vec2 FromTouch(float x, float y)
{
    const glm::vec2 size = S().windowSize.x > 0 ? S().windowSize : glm::vec2(Screen::Size());
    return FromWindowPoints(x * size.x, y * size.y);
}

void Down(int id, glm::vec2 at)
{
    Finger f;
    f.id = id;
    f.position = f.previous = f.start = at;
    f.startTime = Time::Now();
    f.began = true;
    // Asked once and kept for the finger's life, so sliding onto or off the interface later does
    // not change it.
    f.startedOver = Input::overInterface ? Input::overInterface(at) : Over::Nothing;
    S().fingers.push_back(f);
    S().any = true;
}

void Move(int id, glm::vec2 at)
{
    if (Finger* f = Find(id)) {
        // Adds up the steps rather than the distance from the start: 10 right and 10 back make 20.
        // It has to run before `position` is overwritten.
        f->travel += glm::length(at - f->position);
        f->position = at;
        S().any = true;
    }
}

void Up(int id, glm::vec2 at)
{
    // Moving comes first so that the last stretch counts towards travel; once `ended` is set, Find
    // no longer returns the finger.
    Move(id, at);
    if (Finger* f = Find(id))
        f->ended = true;
}

int TouchId(SDL_FingerID sdlId, bool create)
{
    auto& ids = S().touchIds;
    if (auto it = ids.find(sdlId); it != ids.end())
        return it->second;
    if (!create)
        return -1;
    // Takes the lowest free number above the mouse's: with 1 and 3 in use, a new touch gets 2.
    int id = MouseFinger + 1;
    while (std::any_of(ids.begin(), ids.end(), [id](const auto& entry) { return entry.second == id; }))
        ++id;
    ids[sdlId] = id;
    return id;
}

std::string KeyName(const SDL_KeyboardEvent& e)
{
    return SDL_GetKeyName(e.keysym.sym);
}

// The id an event's finger has, or -1 for events that are about no finger. A touch that goes down again in the
// frame its previous life ended waits for the next frame, so that both show.
int FingerOf(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    // SDL can also report touches as mouse events marked SDL_TOUCH_MOUSEID; skipping those keeps
    // one touch from becoming two fingers.
    case SDL_MOUSEBUTTONUP: return e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID ? 0 : -1;
    case SDL_MOUSEMOTION: return e.motion.which != SDL_TOUCH_MOUSEID ? 0 : -1;
    case SDL_FINGERDOWN: return TouchId(e.tfinger.fingerId, true);
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TouchId(e.tfinger.fingerId, false);
    default: return -1;
    }
}

// Applies one event; false when it has to wait for the next frame.
bool Apply(const SDL_Event& e)
{
    const int id = FingerOf(e);
    const bool isDown = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN;
    // For a left button going down, up and down in one frame, the first two apply and the third
    // waits. NewFrame stops there, so later events stay queued behind it in order.
    if (isDown && id >= 0 && EndedThisFrame(id))
        return false;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (id >= 0 && !Find(id))
            Down(id, FromWindowPoints(float(e.button.x), float(e.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        if (id >= 0)
            Up(id, FromWindowPoints(float(e.button.x), float(e.button.y)));
        break;
    case SDL_MOUSEMOTION:
        if (id >= 0)
            Move(id, FromWindowPoints(float(e.motion.x), float(e.motion.y)));
        break;
    case SDL_FINGERDOWN: Down(id, FromTouch(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION: Move(id, FromTouch(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERUP:
        if (id >= 0) {
            Up(id, FromTouch(e.tfinger.x, e.tfinger.y));
            // Frees the number for a later touch, and only after Up has used it.
            S().touchIds.erase(e.tfinger.fingerId);
        }
        break;
    case SDL_MOUSEWHEEL:
        // A flipped wheel reports its sign reversed, so it is turned back; several turns in a
        // frame add up.
        S().wheel += float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
        S().wheelAt = FromWindowPoints(float(e.wheel.mouseX), float(e.wheel.mouseY));
        S().any = true;
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is no new press, though it still counts as input below.
        if (!e.key.repeat) {
            S().down.insert(KeyName(e.key));
            S().held.insert(KeyName(e.key));
        }
        S().any = true;
        break;
    case SDL_KEYUP: S().held.erase(KeyName(e.key)); break;
    case SDL_TEXTINPUT:
        S().typed += e.text.text;
        S().any = true;
        break;
    default: break;
    }
    return true;
}

// Once a frame, in the Input phase: what ended last frame goes, positions become previous, and what arrived since
// is applied in order.
void NewFrame()
{
    State& s = S();
    // Must come before the queue is applied: a finger left over as ended would make EndedThisFrame
    // hold back its next touch-down.
    std::erase_if(s.fingers, [](const Finger& f) { return f.ended; });
    for (Finger& f : s.fingers) {
        f.previous = f.position;
        f.began = false;
    }
    s.down.clear();
    s.typed.clear();
    s.wheel = 0;
    s.any = false;
    size_t applied = 0;
    while (applied < s.queue.size() && Apply(s.queue[applied]))
        ++applied;
    s.queue.erase(s.queue.begin(), s.queue.begin() + std::ptrdiff_t(applied));
    Gestures::Update();
}

// Ignores case, so "space" finds "Space"; that is why it scans instead of using the set's own
// lookup.
bool Contains(const std::set<std::string>& keys, const std::string& name)
{
    return std::any_of(keys.begin(), keys.end(),
                       [&](const std::string& k) { return strcasecmp(k.c_str(), name.c_str()) == 0; });
}

// Joins the Input phase before anything else can, at start-up: whatever reads fingers in that phase (the
// interface's pointer events) must see this frame's, not the last.
const bool joined = (World::OnPhase(Phase::Input, NewFrame), true);

} // namespace

const std::vector<Finger>& Input::Fingers()
{
    return S().fingers;
}
float Input::Wheel()
{
    return S().wheel;
}
glm::vec2 Input::WheelAt()
{
    return S().wheelAt;
}
const std::string& Input::Typed()
{
    return S().typed;
}
bool Input::AnyInput()
{
    return S().any;
}

bool Input::KeyDown(const std::string& name)
{
    return Contains(S().down, name);
}
bool Input::KeyHeld(const std::string& name)
{
    return Contains(S().held, name);
}

void Input::Inject(const SDL_Event& event)
{
    S().queue.push_back(event);
}

void Input::SetWindowMapping(glm::vec2 windowSize, float pixelRatio, glm::vec2 surfaceOrigin)
{
    S().origin = surfaceOrigin;
    S().windowSize = windowSize;
    S().pixelRatio = pixelRatio;
}

void Input::Clear()
{
    State& s = S();
    s.queue.clear();
    s.fingers.clear();
    // A touch still on the glass loses its id here, so its later motion and lift find no finger
    // and do nothing.
    s.touchIds.clear();
    s.held.clear();
    s.down.clear();
    s.typed.clear();
    s.wheel = 0;
    Gestures::Update();
}

} // namespace engine
