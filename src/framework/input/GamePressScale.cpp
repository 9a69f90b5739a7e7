/*
 * Scales an object up while the finger that went down on it stays down. Update is in one of two
 * states: with no finger recorded it looks for a new press, otherwise it waits for that one finger
 * to lift. Other fingers are ignored meanwhile.
 */
#include "framework/input/GamePressScale.h"

#include "engine/input/Gestures.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "framework/input/GameTapRaycaster.h"

#include <algorithm>

namespace VukFramework {

void GamePressScale::OnStart()
{
    // Taken once, at the start, and restored on each release. A scale of (2, 3, 1) becomes 2.2 on
    // all three axes while pressed.
    m_FromScale = transform().LocalScale();
    // Uniform, from the x axis, as the press reads as a pulse rather than a stretch.
    m_ToScale = glm::vec3(PressedScale * m_FromScale.x);
}

bool GamePressScale::HitsMe(glm::vec2 screen) const
{
    const engine::Camera* cam = engine::Camera::Main();
    if (!cam)
        return false;
    const auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(screen), engine::Physics::Infinity,
                                              GameTapRaycaster::DefaultLayers);
    return hit && hit->object == &object();
}

void GamePressScale::Update()
{
    const auto& fingers = engine::Gestures::Fingers();
    if (pressedFinger_ == NoFinger) {
        // Only a finger that began this frame counts, so one sliding onto the object does not
        // press it.
        for (const engine::Finger& f : fingers)
            if (f.began && !f.ended && HitsMe(f.position)) {
                pressedFinger_ = f.id;
                if (EnableScale)
                    transform().SetLocalScale(m_ToScale);
                break;
            }
        return;
    }
    // The ray is not cast again, so the press holds when the finger slides off. A finger no longer
    // listed counts as lifted.
    const bool held = std::any_of(fingers.begin(), fingers.end(),
                                  [this](const engine::Finger& f) { return f.id == pressedFinger_ && !f.ended; });
    if (held)
        return;
    pressedFinger_ = NoFinger;
    if (EnableScale)
        transform().SetLocalScale(m_FromScale);
}

} // namespace VukFramework
