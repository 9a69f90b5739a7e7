#pragma once
// The platform configuration "AppPlatformConfig": which outside-service adapters and further templates the main
// controller creates. Most fields describe a build (packaging, signing, targets) and are carried, not used. The
// signing passwords and the services' secrets are shipped empty; they belong to a build machine's settings.

#include <optional>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>
#include <vector>

namespace VukFramework {

enum class DeviceType { iOS = 0, Android = 10, PC_Mac = 20, PS4 = 30, PS5 = 40, Xbox = 50, WebGL = 60 };

// The outside services, by the names their adapter templates carry.
enum class SDK_Type { Orvane = 0, Teskel = 10, Yavelo = 100 };

struct SDK_Config {
    int Type = int(SDK_Type::Orvane); // a number, which may name no member
    bool Enable = false;
    bool Sandbox = false;
    std::string Version, AppId, AppSecret, Chanel, AppName, AddDef;
    std::string AdId_Rv_1, AdId_Rv_2, AdId_Banner, AdId_PageStatic, AdId_PageVideo, AdId_Splash, AdId_Feed;
};

struct FileHandler {
    bool IsDirectory = true;
    std::string From, To, Prefab, AddDef;
};

struct PlatformConfig {
    DeviceType Device = DeviceType::iOS;
    std::string Publisher, Chanel, bundleId;
    std::string VersionStr = "0.0.1";
    int VersionCode = 1;
    std::string iconFolder, addDefs, CompanyName, ProductName;
    int targetSdk = 28;
    bool WithArmv7 = false;
    bool WithArmv64 = true;
    std::string keystoreName, keystorePass, keyaliasName, keyaliasPass;
    tsl::ordered_map<std::string, SDK_Config> SdkConfigDic;
    std::vector<FileHandler> FileHandlers;

    // Reads the JSON text; missing members keep their defaults. None when the text is no JSON object.
    static std::optional<PlatformConfig> Parse(std::string_view json);
    // "{device}_{Publisher}_{Chanel}".
    std::string GetFileName() const;
};

// The adapter template of a service type: "Orvane_Prefab"; empty for a number that names no type.
std::string GetPrefab(int type);

} // namespace VukFramework
