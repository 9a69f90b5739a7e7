/*
 * Listens to the gesture layer's taps from start to destruction and passes each one to the handler
 * on the object its ray hits. While the component is inactive it stays subscribed, and OnTapped
 * drops the taps.
 */
#include "framework/input/GameTapRaycaster.h"

#include "engine/input/Gestures.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/VukEvents.h"
#include "framework/input/GameTappedHandler.h"

namespace VukFramework {

void GameTapRaycaster::OnStart()
{
    engine::Gestures::tapped.Add(this, &GameTapRaycaster::OnTapped);
}

void GameTapRaycaster::OnDestroy()
{
    engine::Gestures::tapped.Remove(this, &GameTapRaycaster::OnTapped);
}

void GameTapRaycaster::OnTapped(glm::vec2 screen)
{
    if (!ActiveAndEnabled() || !engine::ui::EventSystem::Enabled() || !VukEvents::enableUiTouch)
        return;
    const engine::Camera* cam = camera ? camera.Get() : engine::Camera::Main();
    if (!cam)
        return;
    const auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(screen), rayLength, layerMask);
    if (!hit || !hit->object)
        return;
    // Only the object that was hit is asked, so a collider without a handler blocks those behind
    // it.
    if (auto* handler = hit->object->Get<GameTappedHandler>())
        handler->ProcessTappedEvent();
}

} // namespace VukFramework
