#include "framework/anim/ComParticleAutoPlay.h"

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace VukFramework {

void ComParticleAutoPlay::OnEnable()
{
    Timer = 0;
    if (!TargetParticle)
        TargetParticle = object().GetInChildren<engine::ParticleSystem>(true);
}

void ComParticleAutoPlay::Update()
{
    if (engine::Time::Now() <= Timer)
        return;
    Timer = engine::Time::Now() + PlayDuration;
    if (!TargetParticle)
        return;
    // A system still playing goes on; one that has finished starts again, its children with it.
    for (auto* system : TargetParticle->object().GetAllInChildren<engine::ParticleSystem>())
        if (!system->IsPlaying())
            system->Play();
}

} // namespace VukFramework
