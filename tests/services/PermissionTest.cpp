/*
 * Checks that a permission request raises the granted event once for each name, in the order asked
 * and before the call returns.
 */
#include "services/platform/VukPermissionHandler.h"

#include "framework/VukEvents.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

TEST(Permissions, EachRequestIsGrantedAtOnceAndReportedByName)
{
    std::vector<std::string> granted;
    VukEvents::PeGrantedAc.Add(&granted, [&granted](std::string p) { granted.push_back(p); });
    VukPermissionHandler::RequestPermission(
        std::vector<std::string>{"android.permission.CAMERA", "android.permission.VIBRATE"});
    // The handler refers to the local list, so it is removed by the same key before the list goes.
    VukEvents::PeGrantedAc.Remove(&granted);
    EXPECT_EQ(granted, (std::vector<std::string>{"android.permission.CAMERA", "android.permission.VIBRATE"}));
    EXPECT_TRUE(VukPermissionHandler::IsPermissionGranted("android.permission.CAMERA"));
}

} // namespace
} // namespace VukFramework
