#include "framework/anim/ComAnimState.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"

namespace VukFramework {

void ComAnimState::OnStateEnter(std::string_view state, float /*length*/)
{
    // The animator tells every listener of each state; this one stands for StateName alone.
    if (state != StateName || StateName != GraduationState)
        return;
    if (auto* animator = object().Get<engine::Animator>())
        animator->SetFloat(GraduationBlend, float(engine::Random::Int(0, GraduationVariants - 1)));
}

} // namespace VukFramework
