/*
 * Assembles a small outdoor map and a canvas over it, so that panning, zooming, tapping and the
 * currency effects can be tried together. Build lays out the yard, then the camera rig, and passes
 * the rig's camera to the interface, which needs it to turn the till's place in the world into a
 * start point for flying icons. Buttons and the till both end in Gain or Spend, which change the
 * stored amount before telling the bar and playing the effect.
 */
#include "content/scenes/CameraTestScene.h"

#include "content/scenes/SceneShapes.h"

#include "content/hud/HudTemplates.h"
#include "engine/core/Format.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/input/GamePressScale.h"
#include "framework/input/GameTapRaycaster.h"
#include "framework/input/GameTappedHandler.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::scenes {
namespace {

using namespace engine;
using namespace VukFramework;
using ui::Hex;

// Collect pays 250, Buy takes 120 and the till pays 75, so one press of each leaves the cash 205
// higher.
constexpr float Payout = 250;
constexpr float Price = 120;
constexpr float TillPayout = 75;
constexpr const char* Reason = "测试场景";
// A popup of the interface kit, registered with the kit scenes.
constexpr const char* KitStackPopup = "_Popup/KitStackPopup";
const glm::vec4 Ink = Hex("#24324A");

// Grass to every horizon the rig can reach, a road with its lane paint, bays and a few buildings to steer by.
void BuildYard()
{
    Object& ground = Object::Create("Ground");
    // The layer is the one GameCameraDrag names for ground, and the collider gives it a surface
    // there; the visible grass is a separate flat piece.
    ground.SetLayer(GameCameraDrag::GroundLayer);
    // The box is 1 thick and centred half a unit down, so its top lies at height 0, level with the
    // grass.
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>(glm::vec3(0), glm::vec3(400, 1, 400));
    Flat("Grass", {400, 400}, {0, 0, 0}, Hex("#8CCB5E"));
    // Flat pieces are stacked by a hundredth: grass at 0, road and paving at 0.01, paint at 0.02.
    // At equal heights the overlapping faces would flicker.
    Flat("Road", {8, 400}, {-10, 0.01f, 0}, Hex("#596273"));
    // A dash every 5 units, each 2.2 long, leaves gaps of 2.8. The last one falls at 194, since
    // the next step would pass 196.
    for (float z = -196; z <= 196; z += 5)
        Flat("Lane", {0.3f, 2.2f}, {-10, 0.02f, z}, Hex("#FAF6E9"));
    Flat("Paving", {24, 30}, {6, 0.01f, 0}, Hex("#DDD6C6"));
    // Six lines, from -4 to 16, mark off five bays of 4 units each.
    for (float x = -4; x <= 16; x += 4)
        Flat("Bay", {0.2f, 6}, {x, 0.02f, -8}, Hex("#FAF6E9"));
    struct Block {
        glm::vec3 at, size;
        const char* trim;
    };
    // The height of each centre is half the block's own height, such as 1.6 for 3.2, which stands
    // the walls on the ground. Change both together.
    const Block blocks[] = {{{2, 1.6f, 10}, {8, 3.2f, 5}, "#F28C28"},
                            {{12, 1.3f, 9}, {6, 2.6f, 6}, "#3FC1C9"},
                            {{-22, 2.2f, 6}, {7, 4.4f, 9}, "#F0524F"},
                            {{-22, 1.8f, -14}, {7, 3.6f, 7}, "#2F8FE8"}};
    for (const Block& b : blocks) {
        Solid("Walls", meshkit::BevelBox(b.size, 0.25f, 3), b.at, Hex("#F6EBD5"));
        // Centred on the top edge of the walls and 0.3 wider than they are, so the trim overhangs
        // by 0.15 on each side.
        Solid("Trim", meshkit::BevelBox({b.size.x + 0.3f, 0.35f, b.size.z + 0.3f}, 0.12f, 2),
              b.at + glm::vec3(0, b.size.y / 2, 0), Hex(b.trim));
    }
    // These are points on the ground; trunk and crown add their own heights, so moving a tree
    // means editing one vector.
    for (glm::vec3 at : {glm::vec3(-4, 0, 18), glm::vec3(20, 0, -6), glm::vec3(-16, 0, -24), glm::vec3(8, 0, -20)}) {
        Solid("Trunk", meshkit::RoundedCylinder(0.22f, 1.6f, 0.05f, 10), at + glm::vec3(0, 0.8f, 0), Hex("#8A5A3C"));
        Solid("Crown", meshkit::Sphere(1.4f, 10, 16), at + glm::vec3(0, 2.6f, 0), Hex("#4FA35A"));
    }
}

// The rig: the pan on the rig, the zoom on it too, the camera a child looking down at 50 degrees.
Camera& BuildRig()
{
    Object& map = Object::Create("Map");
    Object& rig = Object::Create("CameraRig", &map);
    auto& drag = rig.Add<GameCameraDrag>();
    drag.LimitX = drag.LimitZ = true;
    // The limits hold the rig, not the camera, which hangs behind and above it.
    drag.LimitPosX = {-40, 40};
    drag.LimitPosZ = {-40, 30};
    drag.EnableTouch = true; // a map manager would switch it on when the map becomes current
    auto& pinch = rig.Add<GameCameraPinch>();
    pinch.SetClamp(true);
    pinch.SetClampMin(20);
    pinch.SetClampMax(60);
    // The starting zoom is the middle of the clamped range of 20 to 60, leaving equal room both
    // ways.
    pinch.SetTargetZoom(40);
    Object& eye = Object::Create("MapCamera", &rig);
    // From 30 up, a view tilted down by 50 degrees meets the ground about 25 units ahead (30 / tan
    // 50°), which cancels the 25 back. The rig's own position is therefore roughly the spot at the
    // centre of the view.
    eye.transform().SetLocalPosition({0, 30, -25});
    eye.transform().SetLocalEuler({50, 0, 0});
    auto& camera = eye.Add<Camera>();
    pinch.SetCamera(&camera);
    // Taps are cast through the same camera that the pinch drives, so they match what is on
    // screen.
    rig.Add<GameTapRaycaster>().camera = &camera;
    return camera;
}

// A pill button that runs an action when clicked.
class ActionButton : public Component, public ui::IPointerClickHandler {
public:
    // Receives the button itself, so a handler can read its position without capturing anything.
    // Left empty, a click does nothing.
    std::function<void(ActionButton&)> action;
    void OnPointerClick(const ui::PointerEvent&) override
    {
        if (action)
            action(*this);
    }
};

// The starting point has to be in the interface's space, like the bar icon it flies to: a button
// passes its own position, and the till converts its own with FromScene.
void Gain(const std::string& asset, float amount, glm::vec3 from)
{
    VukKeys::AddAsset(asset, amount, Reason);
    VukKeys::UpdateAssetBar(asset, amount, 1);
    // The flight needs a bar with an icon to land on. Without one the amount has already been
    // added and only the effect is left out.
    if (auto* bar = VukCurrencyBarControl::GetCurrencyBar(asset); bar && bar->IconTrans)
        ComFlyIconTool::FlyIcon(FlyEffects::AssetIcon(asset), from, bar->IconTrans->transform().Position(), false);
}

// Takes a positive amount and negates it here, so Buy passes 120 and the balance, the bar and the
// tip all receive -120.
void Spend(const std::string& asset, float amount, glm::vec3 at)
{
    VukKeys::AddAsset(asset, -amount, Reason);
    VukKeys::UpdateAssetBar(asset, -amount, 0);
    GameAssetExpendTip::Show(at, asset, -amount);
}

ui::RectTransform& Anchored(ui::RectTransform& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size)
{
    auto& rt = ui::RectTransform::Create(name, parent);
    // Both anchors on one point keep the rectangle from stretching with its parent: the size is
    // then taken literally and the position is an offset from that point.
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
    return rt;
}

ActionButton& Button(ui::RectTransform& parent, const char* name, const std::string& text, glm::vec2 at)
{
    // Hung from the bottom centre of the parent, so a larger vertical position moves the button
    // up.
    auto& rt = Anchored(parent, name, {0.5f, 0}, at, {312, 144});
    auto& image = rt.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get("Test/Pill"));
    image.SetType(ui::ImageType::Sliced);
    auto& label = ui::RectTransform::Create("Label", rt).object().Add<ui::Text>();
    label.rect().SetSizeDelta({276, 110});
    label.rect().SetAnchoredPosition({0, 8});
    label.SetText(text);
    label.SetFont(FontStyle::Black);
    label.SetFontSize(56);
    label.SetAlignment(TextAlign::Center);
    label.SetOutline(Ink, 5);
    label.SetBestFit(true, 30);
    // Keeps the label from catching the press meant for the pill beneath it.
    label.raycastTarget = false;
    return rt.object().Add<ActionButton>();
}

void BuildInterface(Camera& mapCamera)
{
    Object& root = Object::Create("HudCanvas");
    auto& canvas = root.Add<ui::Canvas>();
    auto& manager = root.Add<VukDialogManager>();
    manager.uiParent = &root;
    root.Add<VukSoundManager>();
    ui::RectTransform& c = canvas.rect();

    auto& top = Anchored(c, "TopBar", {0.5f, 1}, {0, -110}, {1032, 120});
    const char* bars[] = {VukKeys::AssetKey_Cash, VukKeys::AssetKey_Gem, VukKeys::AssetKey_Steel};
    // The slots are 344 wide, a third of the 1032 of the top bar, which puts the bars at -344, 0
    // and 344. A template that yields no object leaves its slot empty.
    for (int i = 0; i < 3; ++i)
        if (Object* bar = Resources::Instantiate(Format(hud::CurrencyBarPath, bars[i]), &top.object()))
            bar->Get<ui::RectTransform>()->SetAnchoredPosition({float(i - 1) * 344, 0});
    if (Object* power = Resources::Instantiate(Format(hud::PowerBarPath, VukKeys::AssetKey_BoxTool), &c.object()))
        if (auto* rt = power->Get<ui::RectTransform>()) {
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetAnchoredPosition({230, -260});
        }

    Button(c, "CollectBtn", "Collect", {-348, 180}).action = [](ActionButton& b) {
        Gain(VukKeys::AssetKey_Cash, Payout, b.transform().Position());
    };
    Button(c, "BuyBtn", Format("Buy {0}", int(Price)), {0, 180}).action = [](ActionButton& b) {
        Spend(VukKeys::AssetKey_Cash, Price, b.transform().Position());
    };
    // A popup over the yard, to show that nothing behind it moves the camera or takes a tap.
    Button(c, "PopupBtn", "Popup", {0, 360}).action = [](ActionButton&) {
        // Looked up at the click instead of captured, so a press while no manager exists does
        // nothing.
        if (VukDialogManager::Instance)
            VukDialogManager::Instance->CreateNewDialog(KitStackPopup);
    };
    Button(c, "UseToolBtn", "Use tool", {348, 180}).action = [](ActionButton&) {
        VukKeys::AddPower(VukKeys::AssetKey_BoxTool, -1, Reason);
        VukKeys::UpdatePowerBar(VukKeys::AssetKey_BoxTool, -1, 0);
    };

    // The till on the paving pays out when tapped; the coins spring from where it stands on screen.
    MeshRenderer& till =
        Solid("Till", meshkit::BevelBox({2, 1.6f, 1.4f}, 0.2f, 2), {6, 0.8f, -2}, Hex("#FFB627"), false);
    // The same size as the mesh, so the area that takes a tap is the box that is seen.
    till.object().Add<BoxCollider>(glm::vec3(0), glm::vec3(2, 1.6f, 1.4f));
    till.object().Add<GamePressScale>();
    // The listener stays with the till, so it holds references and tests both before use, in case
    // the camera or the till is gone by then.
    Ref<Camera> eye = &mapCamera;
    Ref<Object> tillObject = &till.object();
    till.object().Add<GameTappedHandler>().AddTapListener(
        [eye, tillObject] {
            if (eye && tillObject)
                Gain(VukKeys::AssetKey_Cash, TillPayout,
                     FlyEffects::FromScene(*eye, tillObject->transform().Position()));
        },
        true);
}

void Build(Scene&)
{
    Object& sun = Object::Create("Sun");
    sun.transform().SetForward(glm::normalize(glm::vec3(-0.45f, -0.8f, 0.4f)));
    sun.Add<Light>();
    BuildYard();
    // The rig comes before the interface because the till's listener captures this camera.
    Camera& camera = BuildRig();
    BuildInterface(camera);
}

} // namespace

void RegisterCameraTest()
{
    Scenes::Register(CameraTestScene, Build);
}

} // namespace content::scenes
