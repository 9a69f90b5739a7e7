#pragma once
// Runtime permissions. This build has no permission dialog to ask through, so every request is granted at once,
// and each answer is reported on the hub with the permission's name.

#include <string>
#include <vector>

namespace VukFramework {

class VukPermissionHandler {
public:
    static void RequestPermission(const std::string& permission);
    static void RequestPermission(const std::vector<std::string>& permissions);
    static bool IsPermissionGranted(const std::string& permission);
};

} // namespace VukFramework
