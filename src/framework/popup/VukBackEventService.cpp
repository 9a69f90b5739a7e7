/*
 * Collects raw listener pointers and, when the back key goes down, offers them that press from the
 * end of the list to its front.
 */
#include "framework/popup/VukBackEventService.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace VukFramework {

void VukBackEventService::AddListener(IBackEventLister* listener)
{
    allBackEventListeners.push_back(listener);
}

// Takes out only the first match, so a listener added twice needs two removals; an unknown one is
// ignored.
void VukBackEventService::RemoveListener(IBackEventLister* listener)
{
    if (auto it = std::find(allBackEventListeners.begin(), allBackEventListeners.end(), listener);
        it != allBackEventListeners.end())
        allBackEventListeners.erase(it);
}

void VukBackEventService::ProcessBackEvent()
{
    // A listener may remove itself while answering: walk a copy.
    const std::vector<IBackEventLister*> listeners = allBackEventListeners;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        if ((*it)->ProcessBackKeyEvent())
            return;
}

void VukBackEventService::Update()
{
    if (engine::Input::KeyDown(BackKey))
        ProcessBackEvent();
}

} // namespace VukFramework
