#pragma once
// Starts a particle effect again and again, so that a finished burst comes back within PlayDuration.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
} // namespace engine

namespace VukFramework {

class ComParticleAutoPlay : public engine::Component {
public:
    // The first particle system among the children when unset.
    engine::Ref<engine::ParticleSystem> TargetParticle;
    float PlayDuration = 0.5f;
    double Timer = 0;

    void Update() override;

protected:
    void OnEnable() override;
};

} // namespace VukFramework
