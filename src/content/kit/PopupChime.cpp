/*
 * Plays one sound on start and another when the popup on the same object raises its close event;
 * without a sound manager it stays silent.
 */
#include "content/kit/PopupChime.h"

#include "engine/scene/Object.h"
#include "framework/popup/VukPopupBase.h"
#include "framework/sound/VukSoundManager.h"

namespace content::kit {

using VukFramework::VukSoundManager;

void PopupChime::OnStart()
{
    if (VukSoundManager::Instance)
        VukSoundManager::Instance->PlaySound(OpenSound);
    if (auto* popup = object().Get<VukFramework::VukPopupBase>())
        popup->popupCloseEvent.Add(this, &PopupChime::OnClose);
}

void PopupChime::OnDestroy()
{
    // Undoes the subscription made in OnStart, so the event keeps no pointer to a destroyed
    // component.
    if (auto* popup = object().Get<VukFramework::VukPopupBase>())
        popup->popupCloseEvent.Remove(this, &PopupChime::OnClose);
}

void PopupChime::OnClose(VukFramework::VukPopupBase* /*popup*/)
{
    if (VukSoundManager::Instance)
        VukSoundManager::Instance->PlaySound(CloseSound);
}

} // namespace content::kit
