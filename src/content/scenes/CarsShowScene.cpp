/*
 * Builds a closed round room for viewing one car, with a camera on a pivot and a canvas that holds
 * the exit button, the car's name and a hint. Showroom returns the object the car hangs from and
 * Rig returns the orbit; Build gives both to GameCarsShowManager. Interface then links the canvas
 * to that manager in both directions: the manager gets the name label to fill, and the exit
 * button's clicks go to its ClickBtn.
 */
#include "content/scenes/CarsShowScene.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/kit/Piece.h"
#include "content/scenes/StageLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/show/CameraOrbit.h"
#include "flow/show/GameCarsShowManager.h"
#include "framework/SceneId.h"
#include "framework/button/VukCommButtonView.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace content::scenes {
namespace {

using namespace engine;
namespace palette = kit::palette;

// Room, stand and camera are placed relative to this point, so the whole set moves with it. The
// sun and the canvas stand outside it.
constexpr glm::vec3 StagePlace{-5000, 0, 0};
constexpr int ShowCameraDepth = 40;
// Must stay below WallRadius, or the camera would leave the room and look at the outside of the
// wall. At 18 against 27 it keeps 9 units clear.
constexpr float EyeDistance = 18;
constexpr float WallRadius = 27;
const glm::vec4 Floor = ui::Hex("#DDD6C6");
const glm::vec4 FloorRing = ui::Hex("#596273");
const glm::vec4 Wall = ui::Hex("#F6EBD5");
const glm::vec4 Trim = ui::Hex("#2F8FE8");

// A round showroom: a paved floor, a curved back wall with a blue band, and the turning stand in the middle.
Object& Showroom(Object& stage)
{
    kit::Piece(stage, "Floor", meshkit::RoundedCylinder(WallRadius + 2, 0.2f, 0, 64), {0, -0.7f, 0}, Floor)
        .castShadows = false;
    // Slightly thicker and higher than the floor, so its upper face shows above the paving and
    // does not coincide with it.
    kit::Piece(stage, "FloorRing", meshkit::RoundedCylinder(5.2f, 0.22f, 0, 64), {0, -0.69f, 0}, FloorRing)
        .castShadows = false;
    // All the way round, beyond the camera's circle, so that every view has a wall behind the car.
    const int panels = 28;
    // An equal share of the circumference, about 6.06 units for 28 panels, plus 0.1 so that
    // neighbours overlap and no gap opens at the joints.
    const float width = 2 * glm::pi<float>() * WallRadius / float(panels) + 0.1f;
    for (int i = 0; i < panels; ++i) {
        const float a = glm::two_pi<float>() * float(i) / float(panels);
        // Angle 0 lies along +z and a quarter turn along +x: panel 7 of 28 stands at x = 27, z =
        // 0.
        const glm::vec3 at{std::sin(a) * WallRadius, 3.2f, std::cos(a) * WallRadius};
        auto& wall = kit::Piece(stage, "Wall", meshkit::BevelBox({width, 8, 0.6f}, 0.2f, 2), at, Wall);
        // Turning the panel by its own angle points its thin side along the radius, so its broad
        // face looks at the centre.
        wall.transform().SetLocalEuler({0, glm::degrees(a), 0});
        // At 0.7 deep against the wall's 0.6, on the same centre line, the band stands out by 0.05
        // on either side.
        auto& band = kit::Piece(stage, "Band", meshkit::BevelBox({width, 0.8f, 0.7f}, 0.2f, 2),
                                at + glm::vec3(0, 1.2f, 0), Trim);
        band.transform().SetLocalEuler({0, glm::degrees(a), 0});
    }
    Object& stand = Object::Create("Stand", &stage);
    stand.transform().SetLocalPosition({0, -0.55f, 0});
    // Both discs go into one mesh, each with its own colour, so the stand needs a single renderer.
    MeshBuilder disc;
    disc.Append(meshkit::RoundedCylinder(3.8f, 0.3f, 0.08f, 64), glm::mat4(1), palette::Inset);
    disc.Append(meshkit::RoundedCylinder(3.4f, 0.34f, 0.06f, 64), glm::translate(glm::mat4(1), {0, 0.02f, 0}), Wall);
    auto& plate = stand.Add<MeshRenderer>();
    plate.mesh = disc.Build("ShowStand");
    plate.SetMaterial(Material::Create());
    // A child of the stand, so a car placed here is carried along by any turn of the stand.
    Object& carParent = Object::Create("CarParent", &stand);
    carParent.transform().SetLocalPosition({0, 0.17f, 0});
    return carParent;
}

CameraOrbit& Rig(Object& stage)
{
    Object& pivot = Object::Create("CameraPivot", &stage);
    pivot.transform().SetLocalPosition({0, 0.6f, 0});
    auto& orbit = pivot.Add<CameraOrbit>();
    orbit.Yaw = 210;
    Object& eye = Object::Create("ShowCamera", &pivot);
    // Set back from the pivot along one axis, so turning the pivot swings the camera round the car
    // at a constant distance.
    eye.transform().SetLocalPosition({0, 0, -EyeDistance});
    auto& camera = eye.Add<Camera>();
    camera.depth = ShowCameraDepth;
    camera.clear = ClearMode::Color;
    camera.background = palette::Sky;
    // The car is built on the show's first frames, on its own layers; the town is far above the view.
    camera.fieldOfView = 30;
    return orbit;
}

void Interface(GameCarsShowManager& manager)
{
    Object& root = Object::Create("ShowCanvas");
    auto& canvas = root.Add<ui::Canvas>();
    canvas.sortingOrder = 20;
    auto& c = canvas.rect();

    auto& exit = ui::RectTransform::Create(GameCarsShowManager::ExitButton, c);
    // Pinned to the top left corner; the negative vertical offset moves it down into the screen.
    exit.SetAnchors({0, 1}, {0, 1});
    exit.SetSize({132, 132});
    exit.SetAnchoredPosition({96, -120});
    exit.object().Add<ui::Image>().SetSprite(Library<ui::Sprite>::Get("Hud/BackBtn"));
    auto& button = exit.object().Add<VukFramework::VukCommButtonView>();
    button.buttonName = GameCarsShowManager::ExitButton;
    // The manager is both the owner the handler is registered under and the raw pointer it calls,
    // so the handler must not run after the manager is gone. The button's name tells ClickBtn
    // which button was pressed.
    button.OnClickWithBtnAc.Add(&manager,
                                [m = &manager](VukFramework::VukCommButtonView* b) { m->ClickBtn(b->buttonName); });

    auto& name =
        kit::Literal(c, "", {.size = 72, .color = palette::White, .black = true, .box = {900, 96}, .outline = true});
    name.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    name.rect().SetAnchoredPosition({0, -300});
    // The label is created empty, and the manager is given it to write the name of the car on
    // show.
    manager.CarNameText = &name;
    auto& hint =
        kit::Label(c, "txt_cars_show_hint", {.size = 40, .color = palette::Ink, .black = true, .box = {900, 60}});
    hint.rect().SetAnchors({0.5f, 0}, {0.5f, 0});
    hint.rect().SetAnchoredPosition({0, 110});
}

void Build(Scene&)
{
    // The map puts its own sun out while it is covered; the showroom brings one that falls from the same side.
    Object& sun = Object::Create("ShowSun");
    sun.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.8f, 0.4f)));
    sun.Add<Light>();
    Object& stage = Object::Create("CarsShowStage");
    stage.transform().SetPosition(StagePlace);
    Object& carParent = Showroom(stage);
    CameraOrbit& orbit = Rig(stage);
    // Has to follow Showroom and Rig: the call reaches the children that exist now, not those
    // added to the stage later.
    stage.SetLayerRecursive(StageLayer);

    Object& managerObject = Object::Create("GameCarsShowManager");
    auto& manager = managerObject.Add<GameCarsShowManager>();
    manager.CarParent = &carParent;
    manager.CamRotateYaw = &orbit;
    Interface(manager);
}

} // namespace

void RegisterCarsShow()
{
    // The name comes from the scene's id, so registration follows the framework's own naming and
    // not a second literal.
    Scenes::Register(std::string(VukFramework::SceneName(VukFramework::SceneId::CarsShow)), Build);
}

} // namespace content::scenes
