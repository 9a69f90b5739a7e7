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
// Registers the two room controllers under their resource paths.
void RegisterControllers();

} // namespace content::people
