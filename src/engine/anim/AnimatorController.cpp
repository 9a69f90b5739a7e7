/*
 * Keeps the states an animator can play and works out how the clips of a state share it. Weights
 * turns a parameter value into one weight per clip, and Length averages the clip lengths by those
 * weights. Find and Default hand out pointers into the state vector, so states must be added
 * before an animator starts to use them.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {

void AnimatorState::Weights(float value, std::vector<float>& w) const
{
    w.assign(clips.size(), 0.0f);
    if (clips.empty())
        return;
    if (parameter.empty() || clips.size() == 1 || value <= clips.front().threshold) {
        w.front() = 1;
        return;
    }
    if (value >= clips.back().threshold) {
        w.back() = 1;
        return;
    }
    // Only the two clips around the value get weight, and the two add up to 1. The thresholds must
    // ascend, which BlendState sees to. With thresholds 0, 2 and 6 and value 3, the weights are 0,
    // 0.75 and 0.25.
    for (size_t i = 1; i < clips.size(); ++i) {
        const float lo = clips[i - 1].threshold, hi = clips[i].threshold;
        if (value <= hi) {
            const float t = hi > lo ? (value - lo) / (hi - lo) : 1.0f;
            w[i - 1] = 1 - t;
            w[i] = t;
            break;
        }
    }
}

float AnimatorState::Length(const std::vector<float>& weights) const
{
    float length = 0;
    for (size_t i = 0; i < clips.size() && i < weights.size(); ++i)
        if (clips[i].clip)
            length += weights[i] * clips[i].clip->Length();
    return length;
}

AnimatorController& AnimatorController::State(std::string name, std::shared_ptr<const AnimationClip> clip, float speed)
{
    states_.push_back({std::move(name), {{0, std::move(clip)}}, {}, speed});
    return *this;
}

AnimatorController& AnimatorController::BlendState(std::string name, std::string parameter,
                                                   std::vector<BlendPoint> points, float speed)
{
    std::stable_sort(points.begin(), points.end(),
                     [](const BlendPoint& a, const BlendPoint& b) { return a.threshold < b.threshold; });
    states_.push_back({std::move(name), std::move(points), std::move(parameter), speed});
    return *this;
}

AnimatorController& AnimatorController::SetDefault(std::string name)
{
    default_ = std::move(name);
    return *this;
}

const AnimatorState* AnimatorController::Find(std::string_view name) const
{
    for (const AnimatorState& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

const AnimatorState* AnimatorController::Default() const
{
    // A default that is unset or names no state falls back to the first state added.
    if (const AnimatorState* s = default_.empty() ? nullptr : Find(default_))
        return s;
    return states_.empty() ? nullptr : &states_.front();
}

float AnimatorController::ClipLength(std::string_view state) const
{
    const AnimatorState* s = Find(state);
    // Takes the first clip alone, without blend weights or the state's speed.
    return s && !s->clips.empty() && s->clips.front().clip ? s->clips.front().clip->Length() : 0.0f;
}

} // namespace engine
