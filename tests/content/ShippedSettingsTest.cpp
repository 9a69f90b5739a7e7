/*
 * Reads the two shipped settings files as the game's own classes parse them, and checks the
 * device, the empty secret fields, the preload list and the two global switches.
 */
#include "framework/service/GlobalSettingData.h"
#include "framework/service/VukMainController.h"

#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

// The two settings the game reads at start-up ship with it, in a form it reads, and carry no secrets.
TEST(ShippedSettings, ThePlatformConfigurationAndTheGlobalSwitchesAreThereAndHoldNoSecrets)
{
    // The asserts stop the test before an absent text or a failed parse is dereferenced.
    auto text = engine::Resources::ReadText("AppPlatformConfig");
    ASSERT_TRUE(text) << "resources/AppPlatformConfig.json is missing";
    auto config = PlatformConfig::Parse(*text);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Device, DeviceType::Android);
    for (const std::string* secret : {&config->keystorePass, &config->keyaliasPass})
        EXPECT_TRUE(secret->empty());
    for (auto& [name, sdk] : config->SdkConfigDic)
        EXPECT_TRUE(sdk.AppSecret.empty()) << name;
    // The shipped configuration must add nothing to the list passed in.
    const auto preloads = VukMainController::PreloadList({"Orvane_Prefab"}, *config);
    EXPECT_EQ(preloads, std::vector<std::string>{"Orvane_Prefab"});

    ASSERT_TRUE(engine::Resources::ReadText("GlobalSettingData")) << "resources/GlobalSettingData.json is missing";
    // Reloaded first, so that the switches checked below do not rest on what an earlier test left
    // in the shared instance.
    GlobalSettingData::Reload();
    EXPECT_FALSE(GlobalSettingData::Instance().isDebugMode);
    EXPECT_FALSE(GlobalSettingData::Instance().IsEmptyPackage);
}

} // namespace
} // namespace VukFramework
