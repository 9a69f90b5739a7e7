#include "app/Game.h"

#include "app/OpeningState.h"

#include "actors/ActorHooks.h"
#include "actors/people/RoleEnums.h"
#include "content/people/Figures.h"

#include "content/Content.h"
#include "debug/VukOnGUIDebug.h"
#include "engine/core/Probe.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/graphics/Sprite.h"
#include "flow/GameManagerHooks.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/VukPlayerPrefs.h"
#include "services/ads/MediationAdControl.h"

namespace app {

void Boot()
{
    // The window, the renderer and the interface are up by now (Application::Open).
    VukFramework::GameLocalization::SystemLanguage = [] { return engine::Application::Language(); };
    engine::Probe::saved = [](const std::string& key) { return VukFramework::VukPlayerPrefs::Describe(key); };
    VukFramework::MediationAdControl::OnScreenLog = [](const std::string& line) { VukOnGUIDebug::Log(line); };
    engine::ui::Sprite::RegisterPictures();
    content::RegisterAll();
    // One figure serves the repair and the wash bays; each wears its building's colour.
    ActorHooks::DressWorker = [](engine::Object& worker, RoleType kind) {
        if (kind == RoleType::RepairWorker)
            content::people::Dress(worker, engine::ui::Hex("#F08A2E"));
        else if (kind == RoleType::CleanWorker)
            content::people::Dress(worker, engine::ui::Hex("#37C6D0"));
    };
    // Until the tutorial exists, a new game starts where it would leave the player.
    GameManagerHooks::EnterFtueLevel = [] {
        ApplyOpeningState();
        return false;
    };
    engine::Scenes::Load("Test");
}

} // namespace app
