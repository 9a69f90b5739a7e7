#pragma once
// The age-rating notice of the first loading screen. It is not a managed popup: it has no order or animation, and
// closing it simply removes it; the loading screen waits until it is gone.

#include "engine/scene/Component.h"

namespace VukFramework {

class GameCADPAPopup : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameCADPAPopup";

    void ClosePopup();
};

} // namespace VukFramework
