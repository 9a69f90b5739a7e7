#pragma once
// Plays the states of a controller on its object: a jointed figure or a widget. It steps once a frame after Update,
// by the frame's time times its speed, cross-fades between states, tells IAnimatorStateListener components of its
// object when states begin and end, and passes clip events to IAnimationEventListener components.
//
// Shown again after being hidden (or enabled again), an animator starts over in the controller's default state.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Pose.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) : controller_(std::move(controller)) {}
    ~Animator() override;

    // Swapping the controller starts over in its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // Switches to a state at once. Playing the state already playing goes on where it is, unless a time is given.
    void Play(std::string_view state);
    void Play(std::string_view state, float normalizedTime);
    // Fades from the current pose into a state over `seconds`.
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) const;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // The state playing (the one faded into, during a cross-fade), readable straight after Play.
    const std::string& StateName() const;
    bool IsInState(std::string_view state) const { return StateName() == state; }
    // Seconds for one pass of the current state at speed 1.
    float StateLength() const;
    // Passes through the current state: 0.5 halfway through the first, 2.25 a quarter into the third.
    float NormalizedTime() const { return current_.normalized; }
    bool InTransition() const { return previous_.state != nullptr; }

    // Advances every live animator by the frame's time; the world calls it after Update.
    static void StepAll();
    // Advances this animator alone, by `seconds` before its speed.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        const AnimatorState* state = nullptr;
        float normalized = 0;
        bool fresh = true; // no step has played it yet, so events at its very start are still due
    };
    struct Notice {
        bool enter;
        std::string state;
        float length;
    };

    void Enter(const AnimatorState& state, float normalizedTime, float fadeSeconds);
    void Restart();
    float LengthOf(const AnimatorState& state) const;
    // The weights of a playing state's clips at the animator's parameter, into `out`.
    void Weigh(const Playing& p, std::vector<float>& out) const;
    void Progress(Playing& p, const std::vector<float>& weights, float dt) const;
    void Sample(const Playing& p, const std::vector<float>& weights, float weight);
    // The parts a clip's tracks move, one for each track in its order, found on first need.
    std::vector<Ref<Object>>& PartsOf(const AnimationClip& clip);
    static Object* Bind(Object& root, Ref<Object>& part, const AnimationClip::Track& track);
    void TellStates();
    // Tells the events of the current state's leading clip, by its clips' weights, passed between two normalized
    // times.
    void FireEvents(const std::vector<float>& weights, float from, float to, bool fresh);

    std::shared_ptr<const AnimatorController> controller_;
    float speed_ = 1;
    std::map<std::string, float, std::less<>> floats_;
    Playing current_, previous_;
    float fadeSeconds_ = 0, fadeElapsed_ = 0;
    std::vector<Notice> notices_;
    Pose pose_;
    // The weights of the current and the fading state's clips in the step, kept so that their room is kept too.
    std::vector<float> currentWeights_, previousWeights_;
    // By clip, looked through in a line: an animator plays a handful.
    struct Binding {
        const AnimationClip* clip;
        std::vector<Ref<Object>> parts;
    };
    std::vector<Binding> bindings_;
};

} // namespace engine
