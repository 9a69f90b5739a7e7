/*
 * Brings the service object to life and hosts its services. The start-up root creates the service
 * template, the controller on it claims the single instance, creates the configured templates
 * beneath itself, and only then initialises the services found on its own object. That order
 * matters because the platform service gathers its adapters from the hierarchy when it is
 * initialised, and later forwards its calls to that gathered list. The platform configuration sits
 * in one process-wide value, filled on first request.
 */
#include "framework/service/VukMainController.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>
#include <optional>

namespace VukFramework {
namespace {

// Empty until the first GetPlatformConfig or SetPlatformConfig; once filled, the resource is not
// read again.
std::optional<PlatformConfig> platformConfig;
constexpr const char* FirstFlowKey = "firtFlowFinished";

} // namespace

const PlatformConfig& VukMainController::GetPlatformConfig()
{
    if (!platformConfig) {
        auto text = engine::Resources::ReadText("AppPlatformConfig");
        // A missing text and one that does not parse end the same way, in a default configuration.
        // That default is stored too, so a failed load is not tried again on the next call.
        platformConfig = text ? PlatformConfig::Parse(*text) : std::nullopt;
        if (!platformConfig)
            platformConfig = PlatformConfig{};
    }
    return *platformConfig;
}

void VukMainController::SetPlatformConfig(PlatformConfig config)
{
    platformConfig = std::move(config);
}

std::vector<std::string> VukMainController::PreloadList(const std::vector<std::string>& preloads,
                                                        const PlatformConfig& config)
{
    std::vector<std::string> list;
    // Drops empty paths, which is also how an adapter number without a type falls out, and keeps a
    // repeated path at its first place. Preloads A and B followed by an enabled adapter B give A,
    // B, so no template is created twice.
    auto add = [&list](const std::string& path, const char* message) {
        if (path.empty() || std::find(list.begin(), list.end(), path) != list.end())
            return;
        engine::log::Error("{}{}", message, path);
        list.push_back(path);
    };
    for (const std::string& p : preloads)
        add(p, "VukMainController -> InitPreloadPrefabs : ");
    for (auto& [key, sdk] : config.SdkConfigDic)
        if (sdk.Enable)
            add(GetPrefab(sdk.Type), "VukMainController -> Init Sdk Prefabs : ");
    for (const FileHandler& h : config.FileHandlers)
        add(h.Prefab, "VukMainController -> Init FileHandler Prefabs : ");
    return list;
}

void VukMainController::OnCreate()
{
    // A later copy has already asked for its own removal here; going on would create the templates
    // and initialise services a second time.
    if (!ClaimInstance())
        return;
    engine::Scenes::KeepAcrossLoads(object());
    InitPreloadPrefabs();
    InitBasicServices();
}

void VukMainController::InitPreloadPrefabs()
{
    for (const std::string& path : PreloadList(PreLoadPrefabs, GetPlatformConfig())) {
        if (!engine::Resources::HasTemplate(path))
            continue; // a path without a template is skipped silently
        if (engine::Object* made = engine::Resources::Instantiate(path, &object()))
            made->SetName(path);
    }
}

void VukMainController::InitBasicServices()
{
    AllBasicServices = object().GetAll<VukBasicService>();
    for (VukBasicService* s : AllBasicServices)
        s->InitService();
}

int VukMainController::firtFlowStep() const
{
    return VukPlayerPrefs::GetInt(FirstFlowKey);
}

void VukMainController::SetFirtFlowStep(int step)
{
    VukPlayerPrefs::SetInt(FirstFlowKey, step);
}

void VukGameStartRoot::OnCreate()
{
    // The flag is static and so outlives the scene: when the first scene loads again, its new root
    // finds the flag set and removes itself instead of creating a second service object.
    if (Inited) {
        object().Destroy();
        return;
    }
    Inited = true;
    engine::Resources::Instantiate(ServicePrefab);
}

void VukPlatformSdkManager::InitService()
{
    Instance = this;
    // Emptied first, so that a repeated call does not list an adapter twice.
    AllSdkBase.clear();
    // The adapter interface does not derive from Component, so it cannot be searched for directly;
    // each component is cast across to it instead. The list holds plain pointers, valid only while
    // those adapters live.
    for (auto* c : object().GetAllInChildren<engine::Component>(true))
        if (auto* sdk = dynamic_cast<VukPlatformSdkBase*>(c))
            AllSdkBase.push_back(sdk);
    engine::log::Error("VukPlatformSdkManager -> InitService: 平台数 {}", AllSdkBase.size());
}

void VukPlatformSdkManager::Init()
{
    for (auto* s : AllSdkBase)
        s->Init();
}

void VukPlatformSdkManager::Login()
{
    for (auto* s : AllSdkBase)
        s->Login();
}

void VukPlatformSdkManager::RequestPermissionIfNecessary()
{
    for (auto* s : AllSdkBase)
        s->RequestPermissionIfNecessary();
}

void VukPlatformSdkManager::JumpGameCenter()
{
    for (auto* s : AllSdkBase)
        s->JumpGameCenter();
}

} // namespace VukFramework
