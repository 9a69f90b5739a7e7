#pragma once
// The service host. The first scene's start-up root creates the service template once per process; its main
// controller survives every scene change, creates the adapter templates the platform configuration names, then
// initialises each service of its own object in component order.

#include "framework/service/PlatformConfig.h"
#include "framework/service/VukBasicService.h"
#include "framework/util/UniqueComponent.h"

#include <string>
#include <vector>

namespace VukFramework {

class VukMainController : public UniqueComponent<VukMainController> {
public:
    // Resource paths of templates to create under the controller; set on the template.
    std::vector<std::string> PreLoadPrefabs;
    std::vector<VukBasicService*> AllBasicServices;

    // Loaded on first use from "AppPlatformConfig"; the defaults when it is missing.
    static const PlatformConfig& GetPlatformConfig();
    // For tests.
    static void SetPlatformConfig(PlatformConfig config);

    // The distinct template paths to create, in order: preloads, enabled adapters, file handlers.
    static std::vector<std::string> PreloadList(const std::vector<std::string>& preloads, const PlatformConfig& config);

    static inline bool sceneTransitionFinished = true;
    bool IsIdfaEnabled() const { return true; }
    // The store key behind the first-flow step; the flow counts as finished above step 3.
    int firtFlowStep() const;
    void SetFirtFlowStep(int step);
    bool firstFlowFinished() const { return firtFlowStep() > 3; }
    void RequestPermission() {}

protected:
    void OnCreate() override;

private:
    void InitPreloadPrefabs();
    void InitBasicServices();
};

// The start-up object of the first scene: creates the service template once per process.
class VukGameStartRoot : public engine::Component {
public:
    static inline bool Inited = false;
    std::string ServicePrefab;

protected:
    void OnCreate() override;
};

// The platform service. No platform adapter exists here, so it fans out to nobody; the interface stays so that one
// can be added.
class VukPlatformSdkBase {
public:
    virtual ~VukPlatformSdkBase() = default;
    virtual void Init() = 0;
    virtual void RequestPermissionIfNecessary() = 0;
    virtual void Exit() = 0;
    virtual void Login() = 0;
    virtual void JumpGameCenter() = 0;
};

class VukPlatformSdkManager : public UniqueComponent<VukPlatformSdkManager, VukBasicService> {
public:
    std::vector<VukPlatformSdkBase*> AllSdkBase;

    void InitService() override;
    void Init();
    void Login();
    void RequestPermissionIfNecessary();
    void JumpGameCenter();
    void Exit() {}
};

} // namespace VukFramework
