/*
 * Answers a request by raising the granted event, so listeners must subscribe beforehand or the
 * answer is dropped. A list raises it once per entry, in order, and an empty list not at all.
 */
#include "services/platform/VukPermissionHandler.h"

#include "framework/VukEvents.h"

namespace VukFramework {

void VukPermissionHandler::RequestPermission(const std::string& permission)
{
    if (!VukEvents::PeGrantedAc.Empty())
        VukEvents::PeGrantedAc.Raise(permission);
}

void VukPermissionHandler::RequestPermission(const std::vector<std::string>& permissions)
{
    for (const std::string& p : permissions)
        RequestPermission(p);
}

bool VukPermissionHandler::IsPermissionGranted(const std::string&)
{
    return true;
}

} // namespace VukFramework
