/*
 * Plays a tool's animation states and its particle effect at a given speed. The animation calls
 * pass through Play, while the effect is started and stopped separately, so either part may be
 * missing.
 */
#include "car/OpeSceneTool.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

void OpeSceneTool::Play(std::string_view state, float speed)
{
    if (!ToolAnim)
        return;
    ToolAnim->SetSpeed(speed);
    ToolAnim->Play(state);
}

// With showEffect false an effect that is already running is left alone, not stopped.
void OpeSceneTool::PlayWorkStartAnim(float speed, bool showEffect)
{
    Play("Work_Start", speed);
    if (showEffect)
        PlayEffect(speed);
}

void OpeSceneTool::PlayEffect(float speed)
{
    if (!ToolEffect)
        return;
    for (auto* p : ToolEffect->object().GetAllInChildren<engine::ParticleSystem>(true)) {
        p->simulationSpeed = speed;
        p->Play();
    }
}

void OpeSceneTool::StopEffect()
{
    if (!ToolEffect)
        return;
    for (auto* p : ToolEffect->object().GetAllInChildren<engine::ParticleSystem>(true)) {
        p->Stop();
        // Puts back normal speed, so the last work speed does not linger on the particles.
        p->simulationSpeed = 1;
    }
}

void OpeSceneTool::StopAnim()
{
    Play("Idle", 1);
    StopEffect();
}

void OpeSceneTool::ShowTool()
{
    transform().SetLocalPosition(glm::vec3(0));
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    object().SetActive(true);
    StopAnim();
}

void OpeSceneTool::HideTool()
{
    // The tool is switched off before its pose is reset, so it is not seen jumping back to the
    // grip.
    object().SetActive(false);
    transform().SetLocalPosition(glm::vec3(0));
    transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
}
