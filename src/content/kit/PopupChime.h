#pragma once
// The popup's own sounds: a chime as it opens and a softer one as it closes.

#include "engine/scene/Component.h"

namespace VukFramework {
class VukPopupBase;
} // namespace VukFramework

namespace content::kit {

class PopupChime : public engine::Component {
public:
    static constexpr const char* OpenSound = "_Sounds/popup_open";
    static constexpr const char* CloseSound = "_Sounds/popup_close";

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnClose(VukFramework::VukPopupBase* popup);
};

} // namespace content::kit
