#pragma once
// Keeps the heads-up display out of sight while the title screen is up (the title stands over a scene of its own
// and shows no currencies or level) and over the developer's test scenes.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

class GameHudCover : public engine::Component {
public:
    engine::Ref<engine::ui::CanvasGroup> Hud;

    void LateUpdate() override;
};
