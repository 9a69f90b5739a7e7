/*
 * Moves values over time by stepping a list of shared states once a frame. TweenFactory::Make
 * appends a state, and the setters on the returned Tween adjust it before or while it runs.
 * StepTweens advances each state through its delay, start and loops, handing eased progress to its
 * `apply` callback, and drops the ended ones after the pass. The functions in `tween` supply the
 * callbacks: those that read a start value do so in `begin`, so it is the value at the start, not
 * at creation.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine {
namespace detail {

struct TweenState {
    std::weak_ptr<LifeToken> target;
    const LifeToken* targetKey = nullptr;
    float duration = 0;
    // Counts down in Step until the tween starts; SetDelay has no effect after that.
    float delayLeft = 0;
    float elapsed = 0; // into the current loop
    Ease ease = Ease::OutQuad;
    Curve curve;
    bool useCurve = false;
    // A negative count never runs out in Step.
    int loops = 1;
    int loopsDone = 0;
    LoopType loopType = LoopType::Restart;
    std::function<void()> begin;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    uint64_t createdFrame = 0;
    bool started = false;
    bool ended = false;

    bool TargetAlive() const
    {
        auto t = target.lock();
        return t && t->alive;
    }
    float Shape(float t) const { return useCurve ? curve.Evaluate(t) : Evaluate(ease, t); }
    void Begin()
    {
        started = true;
        if (begin)
            begin();
    }
    // Progress is mirrored before shaping, so a way back retraces the same curve: a quarter of the
    // way back gives Shape(0.75). `onUpdate` comes after `apply` and sees the new value.
    void Apply(float progress, bool backwards)
    {
        if (apply)
            apply(Shape(backwards ? 1 - progress : progress));
        if (onUpdate)
            onUpdate();
    }
    // Jumps to the end of the last loop and completes.
    void Finish()
    {
        // A tween completed during its delay must still read its start value, or `apply` would
        // work from an unset one.
        if (!started)
            Begin();
        // With Yoyo the last of 2 loops runs backwards and ends on Shape(0), the start; the last
        // of 3 ends on Shape(1). An endless tween ends as if going forwards.
        const bool backwards = loopType == LoopType::Yoyo && loops > 0 && (loops - 1) % 2 == 1;
        Apply(1, backwards);
        // Set before the callback, so that the tween is no longer active within it and a Kill from
        // there does nothing.
        ended = true;
        if (onComplete)
            onComplete();
    }
    void Step(float dt);
};

namespace {
std::vector<std::shared_ptr<TweenState>> tweens;
}

void TweenState::Step(float dt)
{
    if (!started) {
        if (delayLeft > dt) {
            delayLeft -= dt;
            return;
        }
        // The part of the step beyond the delay counts towards the first loop: 0.1 s left and a
        // step of 0.25 s give 0.15 s of progress.
        dt -= delayLeft;
        delayLeft = 0;
        Begin();
    }
    // Completes at once whatever the loop count; a zero duration would keep the loop below from
    // ending and divide by zero.
    if (duration <= 0) {
        Finish();
        return;
    }
    elapsed += dt;
    // A long step may pass several loops. With duration 0.5, 2 loops and 1.1 elapsed, the first
    // pass leaves 0.6 and one loop done, and the second finishes. The time left over is carried
    // on, so loops do not drift.
    while (elapsed >= duration) {
        if (loops >= 0 && loopsDone + 1 >= loops) {
            Finish();
            return;
        }
        elapsed -= duration;
        ++loopsDone;
    }
    const bool backwards = loopType == LoopType::Yoyo && loopsDone % 2 == 1;
    Apply(elapsed / duration, backwards);
}

void StepTweens(float dt)
{
    // Callbacks may make tweens while the list is walked: the fixed count leaves those for a later
    // frame, and the copied pointer keeps this state alive if the vector reallocates.
    for (size_t i = 0, n = tweens.size(); i < n; ++i) {
        std::shared_ptr<TweenState> t = tweens[i];
        if (t->ended)
            continue;
        if (!t->TargetAlive()) {
            t->ended = true;
            continue;
        }
        if (t->createdFrame == Time::Frame())
            continue; // made this frame: it begins counting on the next
        t->Step(dt);
    }
    // Holds the ended states until the list is whole again, since destroying their callbacks may
    // run destructors of what these captured.
    std::vector<std::shared_ptr<TweenState>> ended;
    std::erase_if(tweens, [&ended](const std::shared_ptr<TweenState>& t) {
        if (t->ended)
            ended.push_back(t);
        return t->ended;
    });
}

void ClearTweens()
{
    tweens.clear();
}
// Includes tweens that have ended since the last pass.
size_t TweenCount()
{
    return tweens.size();
}

} // namespace detail

// Nothing is called here, not even `begin`, so setters chained onto the result take effect before
// the first step.
Tween TweenFactory::Make(const Lifetime& target, float duration, std::function<void()> begin,
                         std::function<void(float)> apply)
{
    auto s = std::make_shared<detail::TweenState>();
    s->target = target.Token();
    s->targetKey = target.Token().get();
    s->duration = duration;
    s->begin = std::move(begin);
    s->apply = std::move(apply);
    s->createdFrame = Time::Frame();
    detail::tweens.push_back(s);
    return Tween(s);
}

// Whichever SetEase is called last decides the shape. Like the other setters, it does nothing on
// an empty Tween.
Tween& Tween::SetEase(Ease ease)
{
    if (state_) {
        state_->ease = ease;
        state_->useCurve = false;
    }
    return *this;
}

Tween& Tween::SetEase(Curve curve)
{
    if (state_) {
        state_->curve = std::move(curve);
        state_->useCurve = true;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (state_ && !state_->started)
        state_->delayLeft = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    if (state_) {
        // Zero is taken as a single loop.
        state_->loops = count == 0 ? 1 : count;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn)
{
    if (state_)
        state_->onComplete = std::move(fn);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn)
{
    if (state_)
        state_->onUpdate = std::move(fn);
    return *this;
}

bool Tween::Active() const
{
    return state_ && !state_->ended && state_->TargetAlive();
}

// Without `complete` no callback runs and the value stays where the last step left it. The Active
// check keeps a tween from completing twice or acting on a target that is gone.
void Tween::Kill(bool complete)
{
    if (!Active())
        return;
    if (complete)
        state_->Finish();
    state_->ended = true;
}

namespace tween {

// Both ends are known, so there is no `begin`. Progress is not clamped: from 10 to 20, an ease
// that reaches 1.1 sets 21.
Tween Value(const Lifetime& target, float from, float to, float duration, std::function<void(float)> set)
{
    return TweenFactory::Make(target, duration, nullptr,
                              [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); });
}

Tween Value(const Lifetime& target, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> set)
{
    return TweenFactory::Make(target, duration, nullptr,
                              [from, to, set = std::move(set)](float t) { set(from + (to - from) * t); });
}

// The lambdas keep a reference to `tr`, so its own object must be the target: StepTweens then
// drops the tween once that object is no longer alive.
Tween Move(Transform& tr, glm::vec3 to, float duration)
{
    return To<glm::vec3>(
        tr.object(), [&tr] { return tr.Position(); }, [&tr](glm::vec3 v) { tr.SetPosition(v); }, to, duration);
}

Tween LocalMove(Transform& tr, glm::vec3 to, float duration)
{
    return To<glm::vec3>(
        tr.object(), [&tr] { return tr.LocalPosition(); }, [&tr](glm::vec3 v) { tr.SetLocalPosition(v); }, to,
        duration);
}

Tween LocalMoveX(Transform& tr, float to, float duration)
{
    return To<float>(
        tr.object(), [&tr] { return tr.LocalPosition().x; },
        [&tr](float x) {
            // The other axes are read afresh at each step, so tweens of x and y can run on one
            // transform together.
            glm::vec3 p = tr.LocalPosition();
            tr.SetLocalPosition({x, p.y, p.z});
        },
        to, duration);
}

Tween LocalMoveY(Transform& tr, float to, float duration)
{
    return To<float>(
        tr.object(), [&tr] { return tr.LocalPosition().y; },
        [&tr](float y) {
            glm::vec3 p = tr.LocalPosition();
            tr.SetLocalPosition({p.x, y, p.z});
        },
        to, duration);
}

namespace {

// Euler angles from the current ones to `target`, each by its shortest way unless full turns are asked for.
Tween RotateEuler(Transform& tr, glm::vec3 target, float duration, bool fullTurns, bool local)
{
    // Shared because `begin` fills both and the separate `apply` reads them.
    auto from = std::make_shared<glm::vec3>();
    auto delta = std::make_shared<glm::vec3>();
    return TweenFactory::Make(
        tr.object(), duration,
        [&tr, from, delta, target, fullTurns, local] {
            *from = local ? tr.LocalEuler() : tr.Euler();
            // From 350 to 10 the shortest way is +20, while full turns give -340. A target of 720
            // from 0 makes two turns only with `fullTurns`; otherwise the difference is 0.
            for (int i = 0; i < 3; ++i)
                (*delta)[i] = fullTurns ? target[i] - (*from)[i] : math::DeltaAngle((*from)[i], target[i]);
        },
        [&tr, from, delta, local](float t) {
            const glm::quat q = math::FromEuler(*from + *delta * t);
            if (local)
                tr.SetLocalRotation(q);
            else
                tr.SetRotation(q);
        });
}

} // namespace

Tween Rotate(Transform& tr, glm::vec3 euler, float duration, bool fullTurns)
{
    return RotateEuler(tr, euler, duration, fullTurns, false);
}

Tween LocalRotate(Transform& tr, glm::vec3 euler, float duration, bool fullTurns)
{
    return RotateEuler(tr, euler, duration, fullTurns, true);
}

Tween Scale(Transform& tr, glm::vec3 to, float duration)
{
    return To<glm::vec3>(
        tr.object(), [&tr] { return tr.LocalScale(); }, [&tr](glm::vec3 v) { tr.SetLocalScale(v); }, to, duration);
}

// The time is the tween's duration, with nothing to apply; `fn` runs on completion, so killing it
// with `complete` calls it early. Even with zero seconds it waits for a later frame.
Tween Delay(const Lifetime& target, float seconds, std::function<void()> fn)
{
    return TweenFactory::Make(target, seconds, nullptr, nullptr).SetEase(Ease::Linear).OnComplete(std::move(fn));
}

void Kill(const Lifetime& target, bool complete)
{
    const LifeToken* key = target.Token().get();
    // A completion may make or kill tweens: walk a snapshot.
    std::vector<std::shared_ptr<detail::TweenState>> mine;
    for (auto& t : detail::tweens)
        if (t->targetKey == key && !t->ended)
            mine.push_back(t);
    for (auto& t : mine) {
        // An earlier completion in this walk may have ended this one already. Tweens made by
        // completions are not in the snapshot and live on.
        if (t->ended)
            continue;
        if (complete)
            t->Finish();
        t->ended = true;
    }
}

// Tweens still in their delay and pending delayed calls count too.
bool IsTweening(const Lifetime& target)
{
    const LifeToken* key = target.Token().get();
    for (auto& t : detail::tweens)
        if (t->targetKey == key && !t->ended)
            return true;
    return false;
}

} // namespace tween
} // namespace engine
