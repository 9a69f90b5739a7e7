#pragma once
// Application-wide odds and ends: the store-page address and local notifications, which this build does not show.

#include "framework/util/UniqueComponent.h"

#include <string>

namespace VukFramework {

class VukPluginManager : public UniqueComponent<VukPluginManager> {
public:
    std::string gameAppId;
    static constexpr const char* NotificationKeys[] = {"txt_notification_1", "txt_notification_2", "txt_notification_3",
                                                       "txt_notification_4"};

    // The game's page in the platform store, for the application identifier.
    static std::string StorePageUrl(const std::string& bundleId)
    {
        return "https://store.dunmere.invalid/app/" + bundleId;
    }
    void SetNotification(int, long, const std::string&) {}
};

} // namespace VukFramework
