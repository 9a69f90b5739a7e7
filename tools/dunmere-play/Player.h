#pragma once
// Plays the game as a player would: it lets game time pass, presses, drags and zooms through the same events as a
// real pointer, and finds what is on screen through the probes the interface fills. Headless it steps a fixed time
// per frame as fast as it can; in a window it runs in real time and draws every frame.

#include "engine/core/Probe.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;

namespace play {

struct PlayerOptions {
    int rate = 60; // steps per game second
    bool window = false;
};

// What a TARGET names: a button's configured name, an object's name, the tail of a path; "NAME@2" is the second.
struct TargetName {
    std::string name;
    int index = 1;
    static TargetName Parse(const std::string& text);
    bool Matches(const std::string& candidateName, const std::string& path) const;
};

class Player {
public:
    explicit Player(PlayerOptions options);

    // Time.
    void Frame();
    void Wait(double seconds);
    // Steps until `done` holds, for at most `seconds` of game time; whether it held.
    template <class F>
    bool WaitFor(F&& done, double seconds)
    {
        for (int frames = FramesIn(seconds); !done(); --frames) {
            if (frames <= 0)
                return false;
            Frame();
        }
        return true;
    }
    int FramesIn(double seconds) const;
    int Rate() const { return options_.rate; }

    // Pointer and keys, in pixels from the top left of the game's surface.
    void Press(glm::vec2 at);
    void MoveTo(glm::vec2 at);
    void Release(glm::vec2 at);
    void Tap(glm::vec2 at);
    void Drag(glm::vec2 from, glm::vec2 to);
    // Two fingers on either side of `centre`, spreading from `fromSpread` to `toSpread` pixels apart (closing when
    // the second is smaller), then lifted.
    void Pinch(glm::vec2 centre, float fromSpread, float toSpread);
    // Turns the wheel with the pointer at `at`, the middle of the screen when not given.
    void Zoom(int notches, std::optional<glm::vec2> at = std::nullopt);
    // False when SDL knows no key of that name.
    bool Key(const std::string& name);
    // Types the text, as a keyboard would into the text field that has the focus.
    void Type(const std::string& text);

    // What is shown.
    std::vector<engine::ProbeTarget> Targets() const;
    std::vector<engine::ProbeLabel> Labels() const;
    // The target by name and index among all of its matches, shown or not (a look drags towards one off screen).
    std::optional<engine::ProbeTarget> FindTarget(const TargetName& target) const;
    // The target by name and index among the matches on screen, for a gesture: cars waiting off screen come
    // before those on the lot in the map's order, and a tap means one the player sees. Without one, the first
    // match however it shows, so that a failure can tell an unseen target from a missing one.
    std::optional<engine::ProbeTarget> FindShownTarget(const TargetName& target) const;
    // Shown as a target, a label, or as the parent of one.
    bool Shows(const TargetName& target) const;

    // Statistics since the last call of TakeStats.
    struct Stats {
        double gameSeconds = 0;
        double wallSeconds = 0;
        std::vector<double> stepMs;
        uint64_t fileWrites = 0;
    };
    Stats TakeStats();

private:
    static std::optional<engine::ProbeTarget> FindIn(const std::vector<engine::ProbeTarget>& targets,
                                                     const TargetName& target, bool shownOnly = false);
    void Button(glm::vec2 at, bool down);
    void Push(const SDL_Event& e);
    void Touch(uint32_t type, int finger, glm::vec2 at);
    glm::vec2 ToWindow(glm::vec2 at) const;

    PlayerOptions options_;
    glm::vec2 pointer_{0};
    double statsGameStart_ = 0;
    std::chrono::steady_clock::time_point statsWallStart_;
    std::vector<double> stepMs_;
    uint64_t statsWritesStart_ = 0;
};

} // namespace play
