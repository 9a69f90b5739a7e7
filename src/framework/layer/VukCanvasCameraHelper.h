#pragma once
// Lets a scene's canvas be drawn by the shared interface camera rather than one of its own.

#include "engine/scene/Component.h"

namespace VukFramework {

class VukCanvasCameraHelper : public engine::Component {
protected:
    void OnStart() override;
};

} // namespace VukFramework
