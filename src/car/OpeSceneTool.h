#pragma once
// A worker's tool (a hammer, a spray gun, a hose): plays the tool's own animation and effect in step with the
// worker. Each animation call sets the animator's speed and plays the named state; without an animator nothing
// happens.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string_view>

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

class OpeSceneTool : public engine::Component {
public:
    engine::Ref<engine::Animator> ToolAnim;         // may be missing
    engine::Ref<engine::ParticleSystem> ToolEffect; // may be missing

    void PlayWalkAnim(float speed) { Play("Walk", speed); }
    void PlayWorkStartAnim(float speed, bool showEffect);
    void PlayWorkLoopAnim(float speed) { Play("Work_Loop", speed); }
    void PlayWorkEndAnim(float speed) { Play("Work_End", speed); }
    void PlayWorkAnim(float speed) { Play("Work", speed); }
    void PlayInWorkAnim(float speed) { Play("InWork", speed); }
    void PlayOutWorkAnim(float speed) { Play("OutWork", speed); }

    // The effect and its children play at `speed`.
    void PlayEffect(float speed);
    void StopEffect();
    // Back to "Idle" at speed 1, effect stopped.
    void StopAnim();

    // In the worker's hand at its grip, idle.
    void ShowTool();
    void HideTool();

private:
    void Play(std::string_view state, float speed);
};
