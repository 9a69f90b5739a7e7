#pragma once
// Raw input as the game sees it, refreshed once a frame in the Input phase. Touch and mouse give the same fingers
// (the left button is finger 0); keys are named as SDL names them ("Space", "Escape", "Return").
// Positions are pixels from the top left of the drawable surface.

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine {

struct Finger {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 previous{0}; // where it was a frame earlier (its start on the first frame)
    glm::vec2 start{0};
    double startTime = 0;       // game time at touch-down
    bool began = false;         // went down this frame
    bool ended = false;         // went up this frame (still listed this frame)
    bool startedOverUi = false; // began over an interface element that takes input
    float travel = 0;           // pixels moved since touch-down
};

class Input {
public:
    // The fingers down this frame, plus those that went up this frame.
    static const std::vector<Finger>& Fingers();
    // The mouse wheel's notches this frame; the gesture layer treats them as a pinch.
    static float Wheel();
    static bool KeyDown(const std::string& name); // went down this frame
    static bool KeyHeld(const std::string& name);
    // Whether any key or touch arrived this frame (the idle timers read it).
    static bool AnyInput();
};

} // namespace engine
