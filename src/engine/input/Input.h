#pragma once
// Raw input as the game sees it, refreshed once a frame in the Input phase. Touch and mouse give the same fingers
// (the left button is finger 0); keys are named as SDL names them ("Space", "Escape", "Return").
// Positions are pixels from the top left of the drawable surface.

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

union SDL_Event;

namespace engine {

// What takes input at a point: nothing (the map), a label drawn in the world over the map, or interface on the
// screen (the HUD, a list, a popup and its dimmer).
enum class Over { Nothing, WorldInterface, ScreenInterface };

struct Finger {
    int id = 0;
    glm::vec2 position{0};
    glm::vec2 previous{0}; // where it was a frame earlier (its start on the first frame)
    glm::vec2 start{0};
    double startTime = 0;             // game time at touch-down
    bool began = false;               // went down this frame
    bool ended = false;               // went up this frame (still listed this frame)
    Over startedOver = Over::Nothing; // what took input where it went down
    float travel = 0;                 // pixels moved since touch-down
};

class Input {
public:
    // The fingers down this frame, plus those that went up this frame.
    static const std::vector<Finger>& Fingers();
    // The mouse wheel's notches this frame, and where the pointer stood as it turned: a list under the pointer
    // scrolls by it, the map elsewhere takes it as a pinch.
    static float Wheel();
    static glm::vec2 WheelAt();
    static bool KeyDown(const std::string& name); // went down this frame
    static bool KeyHeld(const std::string& name);
    // The text typed this frame, as UTF-8 (what the keyboard's layout and input method made of the keys).
    static const std::string& Typed();
    // Whether any key or touch arrived this frame (the idle timers read it).
    static bool AnyInput();

    // What takes input at a point; the interface fills it in, and a finger records it where it begins.
    static inline std::function<Over(glm::vec2)> overInterface;
    // Every pointer, touch, wheel and key event enters here, from the window and from scripts alike; what arrives
    // shows from the next Input phase on.
    static void Inject(const SDL_Event& event);
    // How the window's coordinates reach the drawable surface: the window's size in points, pixels per point, and
    // where the surface begins in the window, in pixels.
    static void SetWindowMapping(glm::vec2 windowSize, float pixelRatio, glm::vec2 surfaceOrigin = glm::vec2(0));
    // Lets go of every finger and key and drops what has not been applied (on going to the background).
    static void Clear();
};

} // namespace engine
