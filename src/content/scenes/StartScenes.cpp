/*
 * Builds the init scene and registers the root templates that its manager refers to by name.
 * BuildInit sets up the sun, a sky camera, a canvas with the emblem and a GameInitSceneManager,
 * which is given the two template names and a hidden failure panel. RegisterStartScenes binds
 * builders to the same name constants, so it must run before the manager asks for those templates.
 */
#include "content/scenes/StartScenes.h"

#include "content/hud/GameHud.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/services/ServiceTemplates.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameInitSceneManager.h"
#include "framework/SceneId.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/service/VukMainController.h"

namespace content::scenes {
namespace {

using namespace engine;
namespace palette = kit::palette;

void BuildGameRoot(Object& root)
{
    root.Add<VukFramework::VukGameStartRoot>().ServicePrefab = services::ServicePrefab;
}

// Shown only when a part of the start-up reports that it failed: a card with the reason and a way out.
Object& FailurePanel(ui::RectTransform& canvas, GameInitSceneManager& manager)
{
    // The dimmer covers the canvas and the card is its child, so switching this one object on or
    // off shows or hides the whole panel.
    auto& dim = ui::RectTransform::Create("InitFailedUi", canvas);
    dim.SetAnchors({0, 0}, {1, 1});
    dim.Stretch();
    dim.object().Add<ui::Image>().SetColor(palette::Dimmer);
    auto& card = kit::Card(dim, {900, 520});
    kit::Heading(card, "txt_init_failed_title").rect().SetAnchoredPosition({0, 150});
    kit::Label(card, "txt_init_failed", {.size = 40, .box = {820, 160}}).rect().SetAnchoredPosition({0, 20});
    auto& quit = kit::Button(card, "QuitBtn", "txt_quit_game", {.tone = kit::Tone::Red});
    quit.object().Get<ui::RectTransform>()->SetAnchoredPosition({0, -160});
    quit.OnClickAc.Add(&manager, [m = &manager] { m->ForceQuitGame(); });
    return dim.object();
}

// The sky, the sun and the emblem the title screen opens over, so that the start shows no empty frame.
void BuildInit(Scene&)
{
    Object& sun = Object::Create("Sun");
    sun.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.8f, 0.4f)));
    sun.Add<Light>();
    Object& eye = Object::Create("InitCamera");
    eye.Add<Camera>().clear = ClearMode::Sky;

    Object& canvasObject = Object::Create("InitCanvas");
    auto& canvas = canvasObject.Add<ui::Canvas>();
    auto& emblem = kit::Picture(canvas.rect(), "Loading/Emblem", 420);
    emblem.rect().SetSize({420, 350});
    // Both anchors lie on the middle of the top edge, so the emblem keeps its distance of 260 from
    // the top on screens of any height.
    emblem.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    emblem.rect().SetAnchoredPosition({0, -260});

    Object& managerObject = Object::Create("GameInitSceneManager");
    auto& manager = managerObject.Add<GameInitSceneManager>();
    manager.GameRoot = GameRootTemplate;
    manager.GameManagerRoot = GameManagerRootTemplate;
    Object& failure = FailurePanel(canvas.rect(), manager);
    // Built in advance and switched off, so a failed start needs only to switch it on and has
    // nothing left to load or lay out.
    failure.SetActive(false);
    manager.InitFailedUi = &failure;
}

} // namespace

void RegisterStartScenes()
{
    Resources::RegisterTemplate(GameRootTemplate, BuildGameRoot);
    hud::RegisterSpecialButtons();
    Resources::RegisterTemplate(GameManagerRootTemplate, hud::BuildGameManagerRoot);
    // The name is looked up from the scene's id, so that loading by id and this registration agree
    // on one spelling.
    Scenes::Register(std::string(VukFramework::SceneName(VukFramework::SceneId::Init)), BuildInit);
}

} // namespace content::scenes
