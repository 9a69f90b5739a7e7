#pragma once
// Shows the application's version on the label beside it.

#include "engine/scene/Component.h"

namespace VukFramework {

class VukVersionText : public engine::Component {
protected:
    void OnStart() override;
};

} // namespace VukFramework
