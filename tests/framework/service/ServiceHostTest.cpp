/*
 * Checks how service start-up turns a JSON platform config into an ordered preload list, and how a
 * start-up root builds the service template a single time. The second test runs through templates
 * registered by name and static state, so it resets the world, the Inited flag, the config and the
 * log before it begins.
 */
#include "framework/service/VukMainController.h"

#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace VukFramework {
namespace {

TEST(ServiceHost, ThePreloadListIsDistinctAndInOrder)
{
    auto config = PlatformConfig::Parse(R"({
        "VersionCode": "not a number",
        "SdkConfigDic": {
            "ads": {"Type": 0, "Enable": true},
            "again": {"Type": 0, "Enable": true},
            "off": {"Type": 10, "Enable": false},
            "unknown": {"Type": 55, "Enable": true},
            "publisher": {"Type": 100, "Enable": true}
        },
        "FileHandlers": [{"Prefab": "Shared"}, {"Prefab": ""}, {"Prefab": "Orvane_Prefab"}]
    })");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->VersionCode, 1); // a member of the wrong type keeps its default
    // The caller's names come first, without the empty and repeated ones. The config then adds
    // two: its "Shared" is already listed, its empty Prefab is skipped, and "Yavelo_Prefab" can
    // only come from an SDK entry's Type.
    const auto list = VukMainController::PreloadList({"Shared", "", "Extra", "Shared"}, *config);
    EXPECT_EQ(list, (std::vector<std::string>{"Shared", "Extra", "Orvane_Prefab", "Yavelo_Prefab"}));
    // Well-formed JSON is not enough: a root that is an array gives no config.
    EXPECT_FALSE(PlatformConfig::Parse("[1, 2]"));
    EXPECT_EQ(PlatformConfig{}.GetFileName(), "iOS__");
}

// A service that counts its initialisations.
struct CountingService : VukBasicService {
    // Static, so both instances write to one log and their order can be compared.
    static inline std::vector<std::string> log;
    std::string name;
    void InitService() override { log.push_back(name); }
};

TEST(ServiceHost, TheTemplateIsCreatedOnceAndItsServicesStartInComponentOrder)
{
    engine::World::Reset();
    VukGameStartRoot::Inited = false;
    VukMainController::SetPlatformConfig({});
    CountingService::log.clear();
    int adapters = 0;
    engine::Resources::RegisterTemplate("Adapter", [&adapters](engine::Object&) { ++adapters; });
    engine::Resources::RegisterTemplate("Services", [](engine::Object& root) {
        // "Missing" has no template; preloading must pass over it and still create "Adapter".
        root.Add<VukMainController>().PreLoadPrefabs = {"Adapter", "Missing"};
        root.Add<CountingService>().name = "ads";
        root.Add<CountingService>().name = "analytics";
    });
    // The first scene carries the start-up root; it is loaded twice.
    engine::Resources::RegisterTemplate(
        "StartRoot", [](engine::Object& root) { root.Add<VukGameStartRoot>().ServicePrefab = "Services"; });
    // The second pass makes another start-up root. If it built the services again, the log would
    // hold four names and adapters would be 2.
    for (int scene = 0; scene < 2; ++scene) {
        engine::Resources::Instantiate("StartRoot");
        engine::World::Step(1.0f / 60);
        engine::World::EndFrame();
    }
    EXPECT_EQ(CountingService::log, (std::vector<std::string>{"ads", "analytics"}));
    EXPECT_EQ(adapters, 1);
    ASSERT_NE(VukMainController::Instance, nullptr);
    EXPECT_NE(VukMainController::Instance->object().Find("Adapter"), nullptr);
    engine::World::Reset();
    VukGameStartRoot::Inited = false;
}

} // namespace
} // namespace VukFramework
