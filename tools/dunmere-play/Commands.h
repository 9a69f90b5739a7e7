#pragma once
// The command table of play scripts: one command a line, answered by its lines and then "ok" or "fail: why".

#include "Player.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace play {

struct Answer {
    std::vector<std::string> lines;
    std::string failure; // empty: ok

    static Answer Fail(std::string why) { return {{}, std::move(why)}; }
    bool Ok() const { return failure.empty(); }
};

class Commands {
public:
    Commands(Player& player, uint64_t seed);

    // Runs one line; nullopt for a blank line or a comment.
    std::optional<Answer> Run(const std::string& line);

    // Splits a line into words; "double quotes" keep blanks, and '#' at the start of a word begins a comment.
    static std::vector<std::string> Words(const std::string& line);

private:
    using Args = std::vector<std::string>;
    struct Command {
        size_t minArgs;
        size_t maxArgs;
        const char* kinds; // one letter an argument: 'n' a number >= 0, 's' any number, 't' text
        const char* usage;
        std::function<Answer(const Args&)> run;
    };

    Answer Until(const Args& a, bool gone);
    Answer Start();
    Answer Tap(const Args& a);
    Answer Hold(const Args& a);
    Answer Look(const Args& a);
    Answer Away(const Args& a);
    Answer Monkey(const Args& a);
    // Taps the way out of the top popup (a close, cancel, ok, collect or get button that would take the tap) until
    // none is open; fails naming the popups that stay.
    Answer ClosePopups(const Args& a);
    // Leaves whatever scene the game is in by that scene's own ways back (closing popups on the way), until the map
    // is there.
    Answer BackToMap(const Args& a);
    bool OpenPopup();
    Answer Shot(const Args& a);
    Answer Texts();
    Answer Buttons();
    Answer Saved(const Args& a);
    Answer SetSaved(const Args& a);
    Answer ExpectText(const Args& a);
    Answer ExpectSaved(const Args& a);
    Answer ExpectComplete();
    Answer ExpectReadable();
    Answer StatsLine();
    static Answer Census();
    Answer Mark(const Args& a);
    Answer ExpectNear(const Args& a);
    Answer WatchLot(const Args& a);
    Answer Bench(const Args& a);
    Answer OpenScene(const Args& a);
    Answer Ground(const Args& a);
    Answer ExpectGround(const Args& a);
    Answer ExpectView(const Args& a);
    // Where the main camera's ray through a screen point first meets a collider.
    static std::optional<glm::vec3> WorldUnder(glm::vec2 screen);

    Player& player_;
    std::mt19937_64 monkeyRandom_;
    std::map<std::string, Command> table_;
    // What `mark` took down: the objects alive, those beside the lot's cars, and the heap in use.
    struct MarkedUse {
        size_t objects = 0;
        double heapMb = 0;
        size_t besideCars = 0;
    };
    std::map<std::string, MarkedUse> marks_;
};

} // namespace play
