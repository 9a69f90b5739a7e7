#pragma once
// The states a figure can be in, by name: each plays one clip, or blends several by a float parameter of the
// animator ("WalkBlend" from standing to running). A controller is built once and shared by every animator that
// uses it; which state each of them is in lives in the animator.

#include "engine/anim/AnimationClip.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BlendPoint {
    float threshold = 0;
    std::shared_ptr<const AnimationClip> clip;
};

struct AnimatorState {
    std::string name;
    std::vector<BlendPoint> clips; // one for a plain state, by rising threshold for a blend
    std::string parameter;         // the blend's parameter; empty for a plain state
    float speed = 1;

    // The weight of each clip at this parameter value, into `out`: the two points around it share by distance.
    void Weights(float parameter, std::vector<float>& out) const;
    // Seconds for one pass at speed 1: the clips' lengths, weighted.
    float Length(const std::vector<float>& weights) const;
    bool Loop() const { return !clips.empty() && clips.front().clip && clips.front().clip->Loop(); }
};

class AnimatorController {
public:
    AnimatorController& State(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorController& BlendState(std::string name, std::string parameter, std::vector<BlendPoint> points,
                                   float speed = 1);
    // The state an animator starts in, and restarts in when shown again; the first state unless set.
    AnimatorController& SetDefault(std::string name);

    const AnimatorState* Find(std::string_view name) const;
    const AnimatorState* Default() const;
    // The length of a state's first clip, or 0 for an unknown state.
    float ClipLength(std::string_view state) const;
    const std::deque<AnimatorState>& States() const { return states_; }

private:
    std::deque<AnimatorState> states_; // a deque, so that animators may point at states while more are added
    std::string default_;
};

} // namespace engine
