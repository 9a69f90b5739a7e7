#pragma once
// Tweens and delayed calls. Each belongs to a target (a component or an object): it ends with the target, and
// Kill(target) cancels all of the target's tweens without completing them. Tweens step once a frame after the
// sequences, in the order they were made, so those finishing in one frame complete in creation order. A tween
// reads its start value when it begins, after its delay.
//
//     tween::LocalMove(panel.transform(), {0, 40, 0}, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//     tween::Delay(*this, 1.5f, [this] { Hide(); });

#include "engine/core/Curve.h"
#include "engine/core/Ease.h"
#include "engine/scene/Ref.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>

namespace engine {

class Transform;

namespace detail {
struct TweenState;
} // namespace detail

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Curve curve);
    Tween& SetDelay(float seconds);
    // count -1 repeats for ever; each loop counts one way, so a Yoyo there and back is two.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);

    bool Active() const;
    // Cancels this tween; completes it first (jumping to the end) when asked.
    void Kill(bool complete = false);

private:
    friend class TweenFactory;
    explicit Tween(std::shared_ptr<detail::TweenState> s) : state_(std::move(s)) {}
    std::shared_ptr<detail::TweenState> state_;
};

// The constructors of tweens, reached through the namespace below.
class TweenFactory {
public:
    // `begin` is called when the tween starts (after its delay), `apply` with the eased progress 0..1 each step.
    static Tween Make(const Lifetime& target, float duration, std::function<void()> begin,
                      std::function<void(float)> apply);
};

namespace tween {

Tween Value(const Lifetime& target, float from, float to, float duration, std::function<void(float)> set);
Tween Value(const Lifetime& target, glm::vec3 from, glm::vec3 to, float duration, std::function<void(glm::vec3)> set);

// A property by getter and setter; the start value is read when the tween begins.
template <class T>
Tween To(const Lifetime& target, std::function<T()> get, std::function<void(T)> set, T end, float duration)
{
    auto from = std::make_shared<T>();
    return TweenFactory::Make(
        target, duration, [get, from] { *from = get(); },
        [set, from, end](float t) { set(*from + (end - *from) * t); });
}

Tween Move(Transform& t, glm::vec3 to, float duration);
Tween LocalMove(Transform& t, glm::vec3 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
// Euler targets; the rotation takes the shortest way unless `fullTurns` asks for the literal angle difference.
Tween Rotate(Transform& t, glm::vec3 euler, float duration, bool fullTurns = false);
Tween LocalRotate(Transform& t, glm::vec3 euler, float duration, bool fullTurns = false);
Tween Scale(Transform& t, glm::vec3 to, float duration);
inline Tween Scale(Transform& t, float to, float duration)
{
    return Scale(t, glm::vec3(to), duration);
}
// Runs `fn` after `seconds` of game time.
Tween Delay(const Lifetime& target, float seconds, std::function<void()> fn);

// Cancels every tween and delayed call of `target`; completes them first when asked.
void Kill(const Lifetime& target, bool complete = false);
bool IsTweening(const Lifetime& target);

} // namespace tween

namespace detail {
void StepTweens(float dt);
void ClearTweens();
size_t TweenCount();
} // namespace detail

} // namespace engine
