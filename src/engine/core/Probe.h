#pragma once
// What a test driver may ask of the running game, filled by the systems that know: the interface lists its labels and
// what would take a tap, the resources report what was asked for and missing. Nothing here changes the game.

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct ProbeLabel {
    std::string path; // "Canvas/GameSettingPopup/Title"
    std::string text; // as shown, tags removed
    bool overflowed = false;
    std::string canvas; // the path of the canvas that draws it
    float size = 0;     // its letters' size on screen, in units of the 1080 x 1920 reference
    glm::vec4 ink{0};   // the box its letters cover, in pixels from the top left: left, top, right, bottom
};

struct ProbeTarget {
    std::string name; // a button's configured name, or else its object's name
    std::string path;
    glm::vec2 center; // pixels from the top left
    bool onScreen = true;
    // For a target that something may cover in part (a plot under its parked cars), the points on screen where a tap
    // may reach it, nearest its middle first; unset, `center` alone. Asked only as a tap is made: a wait asks for the
    // targets at every step.
    std::function<std::vector<glm::vec2>()> spots;
};

// What the last drawn frame cost the renderer.
struct ProbeFrameCost {
    uint64_t drawCalls = 0;
    uint64_t triangles = 0;
    uint64_t shadowDrawCalls = 0; // of drawCalls, those into the shadow map
    uint64_t uiDrawCalls = 0;     // of drawCalls, those of the interface
};

class Probe {
public:
    static inline std::function<std::vector<ProbeLabel>()> labels;
    static inline std::function<std::vector<ProbeTarget>()> targets;
    // Which target would take a tap at this point (its path), or empty.
    static inline std::function<std::string(glm::vec2)> hitAt;
    // Glyphs asked for and missing from every font.
    static inline std::function<std::vector<std::string>()> missingGlyphs;
    // A saved value of the game's store by key, or nullopt when absent; the game connects it.
    static inline std::function<std::optional<std::string>(const std::string&)> saved;
    // Writes a saved value from its text, keeping the kind it is stored as (a whole number, a real, a text); a new
    // key takes the kind its text reads as. False when the game cannot take it.
    static inline std::function<bool(const std::string& key, const std::string& value)> setSaved;
    // The renderer's counters for the frame it drew last.
    static inline std::function<ProbeFrameCost()> frameCost;
};

} // namespace engine
