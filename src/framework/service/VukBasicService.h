#pragma once
// The base of the framework's services (ads, analytics, platform). Each is a component of the service template,
// initialised exactly once, in the order of the components, by the main controller.

#include "engine/scene/Object.h"

namespace VukFramework {

class VukBasicService : public engine::Component {
public:
    virtual void InitService() {}
};

} // namespace VukFramework
