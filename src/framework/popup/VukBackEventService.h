#pragma once
// Hands the back key to its listeners, newest first, until one consumes it. Popups are not listeners, so the back
// key closes no popup by itself.

#include "framework/popup/IBackEventLister.h"
#include "framework/util/UniqueComponent.h"

#include <vector>

namespace VukFramework {

class VukBackEventService : public UniqueComponent<VukBackEventService> {
public:
    static constexpr const char* BackKey = "Escape";

    std::vector<IBackEventLister*> allBackEventListeners;

    // Appends, duplicates included.
    void AddListener(IBackEventLister* listener);
    void RemoveListener(IBackEventLister* listener);
    void ProcessBackEvent();

    void Update() override;
};

} // namespace VukFramework
