#pragma once
// How the people move: the clips and controllers their animators play. Every figure has the same joints, so these
// are built once and shared.

#include <memory>
#include <string>

namespace engine {
class AnimatorController;
class Object;
} // namespace engine

namespace content::people {

// A pose in degrees: forward swings are positive.
struct Pose {
    float drop = 0;                 // how far the hips sink (kneeling, crouching)
    float lean = 0, twist = 0;      // the spine's pitch forward and yaw
    float nod = 0;                  // the head's pitch down
    float armL = 0, armR = 0;       // upper arms forward
    float spreadL = 8, spreadR = 8; // upper arms out to the side
    float elbowL = 0, elbowR = 0;   // forearms bent forward
    float legL = 0, legR = 0;       // thighs forward
    float bob = 0;                  // hips up
    float tilt = 0;                 // the head's roll toward the figure's right shoulder
};

enum class Motions {
    Customer, // walk, Idle, man_run; starts walking
    Counter,  // check, yard and sell workers: also PlayPose, blended by "Blend"
    Repair,   // the repair jobs and their second tools
    Clean,    // the wash jobs
    License,  // the paperwork
    Spotter,  // the buy scene's roadside: looking out, greeting, flagging a car down, glad and let down
};

std::shared_ptr<engine::AnimatorController> Controller(Motions kind);
// Puts an animator playing that set on the figure's body, with a state behaviour per state that gives its length.
void Animate(engine::Object& body, Motions kind);
// Adds the state behaviours of another set, for a figure whose controller is swapped for that set later.
void AddStateLengths(engine::Object& body, Motions kind);
// Stops the figure's animator and holds the body still in the pose (a portrait's sitting).
void HoldPose(engine::Object& body, const Pose& pose);
// Registers the two room controllers under their resource paths.
void RegisterControllers();

} // namespace content::people
