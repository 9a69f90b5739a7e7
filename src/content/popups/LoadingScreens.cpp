/*
 * Builds two loading screens in code and registers a builder for each under its popup's template
 * path. Both builders add the popup component to the root first, because the shared helpers then
 * write pointers to the parts they make into its fields. The title screen puts its visible parts
 * in the normal group and adds a 3D stage with a camera of its own. The switch screen puts
 * everything in the animated group, so that the two clips of its animator fade the whole picture
 * at once.
 */
#include "content/popups/LoadingScreens.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/kit/Piece.h"
#include "content/scenes/StageLayer.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/loading/GameBuyCarLoadingPopup.h"
#include "flow/loading/GameLoadingPopup.h"
#include "framework/button/VukCommButtonView.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::popups {
namespace {

using namespace engine;
using ui::RectTransform;
namespace palette = kit::palette;

// Above every popup (they start at 120 and climb by 20), below nothing.
constexpr int LoadingSortOrder = 5000;
using scenes::StageLayer;
// The offset is applied to the stage's root alone. The camera, scenery and stand are its children
// and use local positions, so this can change without touching them.
constexpr glm::vec3 StagePlace{5000, 0, 0};
constexpr int StageCameraDepth = 50;
constexpr const char* TitleCar = "_Car/Car_10601";
// One full turn of the car, so it moves at 360 / 24 = 15 degrees a second.
constexpr float TurnSeconds = 24;
// The strip of car pictures that scrolls along the tip screen: 2000 units long, so a picture that leaves on the
// left comes back on the right.
constexpr const char* StripCars[] = {"10101", "10202", "10310", "10401", "10502", "10601", "10702", "10212"};
// Tied to the number of pictures: 8 times 250 gives the 2000 units of the loop. Adding or removing
// a car changes that length unless the step changes with it.
constexpr float StripStep = 250;
constexpr float FadeSeconds = 0.3f;

// Makes a child anchored to all four corners of its parent, so it follows the parent's size on any
// screen shape.
RectTransform& Stretched(RectTransform& parent, std::string name)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.Stretch();
    return rect;
}

// Pins a rectangle to one point of its parent and measures the position from there: anchor {0.5,
// 1} with {0, -260} means 260 units below the middle of the top edge. The size is left alone.
RectTransform& At(RectTransform& rect, glm::vec2 anchor, glm::vec2 position)
{
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    return rect;
}

ui::Image& Flat(RectTransform& rect, glm::vec4 color)
{
    auto& image = rect.object().Add<ui::Image>();
    image.SetColor(color);
    return image;
}

// The kit's helper takes a single measure, so the real width and height are set afterwards.
// Without that step a picture such as the 420 by 350 emblem would not get its height.
ui::Image& Picture(RectTransform& parent, std::string_view path, glm::vec2 size, glm::vec2 anchor, glm::vec2 at)
{
    auto& image = kit::Picture(parent, path, size.x);
    image.rect().SetSize(size);
    At(image.rect(), anchor, at);
    return image;
}

// Takes a localization key, unlike kit::Literal, which this code uses for text shown as it is,
// such as "0%" or "8+".
ui::Text& Words(RectTransform& parent, std::string_view key, kit::LabelStyle style, glm::vec2 anchor, glm::vec2 at)
{
    auto& text = kit::Label(parent, key, style);
    At(text.rect(), anchor, at);
    return text;
}

// The overlay every loading screen stands on: drawn over the popups, and taking every tap meant for what is below.
RectTransform& Overlay(Object& root)
{
    Object& canvasObject = Object::Create("Canvas", &root);
    auto& canvas = canvasObject.Add<ui::Canvas>();
    canvas.sortingOrder = LoadingSortOrder;
    // Made before any other child of the canvas, so the groups added later lie over it and their
    // buttons can still be tapped. Its colour has zero alpha, so it blocks without being seen.
    auto& blocker = Stretched(canvas.rect(), "Blocker");
    Flat(blocker, glm::vec4(0)).raycastTarget = true;
    return canvas.rect();
}

// The canvas group lets one alpha value fade everything placed under it.
ui::CanvasGroup& Group(RectTransform& parent, std::string name)
{
    return Stretched(parent, std::move(name)).object().Add<ui::CanvasGroup>();
}

// Expects a group made by Group(), which always sits on an object with a rectangle; the pointer is
// not checked.
RectTransform& GroupRect(ui::CanvasGroup& group)
{
    return *group.object().Get<RectTransform>();
}

// A bar with its percentage under it, in a group of its own.
void ProgressBar(GameLoadingPopup& popup, RectTransform& parent, float y)
{
    auto& group = Group(parent, "Progress");
    popup.ProgressCanvas = &group;
    auto& back = Picture(GroupRect(group), "Kit/BarBack", {840, 64}, {0.5f, 0}, {0, y});
    back.SetType(ui::ImageType::Sliced);
    // The 64 is only a starting size, since the corner anchors and the stretch below make the fill
    // follow the bar's back.
    auto& fill = kit::Picture(back.rect(), "Kit/BarFill", 64);
    fill.rect().SetAnchors({0, 0}, {1, 1});
    fill.rect().Stretch(8);
    // A filled image reveals part of the picture from one side instead of squeezing it. Keeping
    // the aspect is switched off so that the fill can spread along the long, low bar.
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetPreserveAspect(false);
    popup.FillImage = &fill;
    popup.ProgressTxt = &kit::Literal(
        back.rect(), "0%", {.size = 40, .color = palette::White, .black = true, .box = {300, 56}, .outline = true});
}

// A card with a light bulb's tip line, and the three dots that say it is still working.
void TipCard(GameLoadingPopup& popup, RectTransform& parent, float y)
{
    auto& card = kit::Card(parent, {920, 200});
    At(card, {0.5f, 0}, {0, y});
    Words(card, "txt_loading_tip_title", {.size = 36, .color = palette::Header, .black = true, .box = {860, 48}},
          {0.5f, 1}, {0, -40});
    popup.TipText =
        &Words(card, "txt_tip_1", {.size = 38, .color = palette::Ink, .box = {860, 112}}, {0.5f, 0.5f}, {0, -24});
}

void Wheel(GameLoadingPopup& popup, RectTransform& parent, glm::vec2 anchor, glm::vec2 at)
{
    auto& wheel = Picture(parent, "Loading/Wheel", {112, 112}, anchor, at);
    // A whole turn ends in the position it began from, so with linear easing the endless loop
    // shows no jerk at the seam.
    tween::LocalRotate(wheel.transform(), {0, 0, -360}, 1.2f, true).SetEase(Ease::Linear).SetLoops(-1);
    popup.WheelAnim = &wheel.object();
}

// A lawn reaching to the horizon, where a line of trees stands before hills paled by the distance, and behind the
// stand two poles strung with pennants: the car stands at a show outdoors, and the band between the name and the
// car is the town's edge, not bare grass.
void Scenery(Object& stage)
{
    const glm::vec4 grass = ui::Hex("#8CCB5E"), trunk = ui::Hex("#8A5A3C"), sky = palette::Sky;
    kit::Piece(stage, "Lawn", meshkit::RoundedCylinder(260, 0.2f, 0, 48), {0, -0.8f, 60}, grass).castShadows = false;
    // The offsets come from the index, not from chance, so every build gives the same view. The
    // first hill stands at x -150 - 6 = -156, the second at -100 + 10 = -90.
    for (int i = 0; i < 7; ++i) { // the hills, bluer the further they lie
        const float x = -150 + float(i) * 50 + (i % 2 ? 10.0f : -6.0f);
        auto& hill = kit::Piece(stage, "Hill", meshkit::Sphere(34 + float(i % 3) * 8, 6, 14), {x, -8, 190},
                                glm::mix(ui::Hex("#6DBB5C"), sky, 0.45f));
        hill.castShadows = false;
        // Flattens the spheres into low hills. One of radius 34 is then 34 * 0.42 = 14.3 high
        // above its centre, and with the centre at -8 only about 6.3 shows above the stage's zero.
        hill.object().transform().SetLocalScale({1, 0.42f, 0.6f});
    }
    const glm::vec4 leaves[] = {ui::Hex("#4FA35A"), ui::Hex("#5DB562"), ui::Hex("#47954F")};
    // The remainders break up the row without random numbers: depths run 100, 118, 112, 106 and
    // repeat, crown radii 2.2, 3.2, 2.7. Adding the radius to the crown's height keeps its lowest
    // point at 1.8 whatever its size.
    for (int i = 0; i < 19; ++i) {
        const float x = -81 + float(i) * 9 + (i % 2 ? 2.0f : -1.5f);
        const float z = 100 + float((i * 7) % 4) * 6;
        const float size = 2.2f + float((i * 5) % 3) * 0.5f;
        const glm::vec4 leaf = glm::mix(leaves[i % 3], sky, 0.12f);
        kit::Piece(stage, "Trunk", meshkit::RoundedCylinder(0.4f, 2.4f, 0.05f, 8), {x, 0.4f, z}, trunk);
        kit::Piece(stage, "Crown", meshkit::Sphere(size, 6, 12), {x, 1.8f + size, z}, leaf);
    }
    // The show's pennants, on two white poles behind the stand.
    const glm::vec4 flags[] = {ui::Hex("#F0524F"), ui::Hex("#FFB627"), ui::Hex("#2F8FE8"), ui::Hex("#4CC24A")};
    constexpr float PoleX = 4.6f, PoleZ = 12, Top = 3.3f;
    // The cylinder is centred on its position: 4.1 long around y 1.25, it reaches from -0.8,
    // inside the lawn, up to 3.3, which is Top.
    for (float side : {-1.f, 1.f})
        kit::Piece(stage, "Pole", meshkit::RoundedCylinder(0.08f, Top + 0.8f, 0.02f, 8),
                   {side * PoleX, Top / 2 - 0.4f, PoleZ}, ui::Hex("#FAF6E9"));
    // All twelve flags go into one mesh and so need one object. Each part brings its own colour,
    // which is why the piece itself is given none.
    MeshBuilder pennants;
    for (int i = 0; i < 12; ++i) {
        // The half step keeps the end flags off the poles: the first is at t = 0.042, x about
        // -4.2, while the pole is at -4.6. The sine makes the string sag, from about 2.93 at the
        // ends to 2.16 near the middle.
        const float t = (float(i) + 0.5f) / 12, x = -PoleX + 2 * PoleX * t;
        const float y = Top - 0.25f - 0.9f * std::sin(t * 3.14159f);
        pennants.Append(meshkit::Extrude({{-0.3f, 0}, {0.3f, 0}, {0, -0.65f}}, 0.05f),
                        glm::translate(glm::mat4(1), {x, y, PoleZ}) *
                            glm::rotate(glm::mat4(1), glm::radians(-90.f), {1, 0, 0}),
                        flags[i % 4]);
    }
    kit::Piece(stage, "Pennants", pennants, {0, 0, 0}, std::nullopt).castShadows = false;
    // A clipped hedge across the lawn behind the poles, with a bush at either end.
    MeshBuilder hedge;
    // Each sphere is widened to 1.1 * 1.6 = 1.76 either side of its centre. With centres 3 apart
    // the neighbours overlap, so they read as one hedge.
    for (int i = 0; i < 9; ++i)
        hedge.Append(meshkit::Sphere(1.1f, 5, 10),
                     glm::translate(glm::mat4(1), {-12 + 3 * float(i), 0.1f, 24}) *
                         glm::scale(glm::mat4(1), {1.6f, 0.8f, 1}),
                     ui::Hex("#5DA84F"));
    kit::Piece(stage, "Hedge", hedge, {0, -0.6f, 0}, std::nullopt);
}

// The car on its turning stand, lit by the sun of whichever scene is loaded.
void Stage(Object& root)
{
    Object& stage = Object::Create("Stage", &root);
    stage.transform().SetPosition(StagePlace);
    Object& eye = Object::Create("StageCamera", &stage);
    // Far enough back that the whole car stays in the frame as it turns, and low enough that the horizon meets the
    // foot of the name.
    eye.transform().SetLocalPosition({0, 2.4f, -22});
    // Tilted by 4 degrees, the view's centre line drops about 1.5 over the 22 units to the stand
    // and meets its axis near y 0.9.
    eye.transform().SetLocalEuler({4, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.depth = StageCameraDepth;
    camera.clear = ClearMode::Color;
    camera.background = palette::Sky;
    // StageLayer is a layer's index, so it is shifted into a bit mask. This camera draws that
    // layer alone, which makes the layer call at the end of this function necessary.
    camera.cullingMask = 1u << StageLayer;
    camera.fieldOfView = 30;

    Scenery(stage);
    Object& stand = Object::Create("Stand", &stage);
    stand.transform().SetLocalPosition({0, -0.6f, 0});
    MeshBuilder disc;
    disc.Append(meshkit::RoundedCylinder(3.4f, 0.3f, 0.08f, 48), glm::mat4(1), palette::Inset);
    // The inner disc's top is at 0.02 + 0.17 = 0.19 and the outer one's at 0.15, so the two
    // surfaces never share a plane and cannot flicker.
    disc.Append(meshkit::RoundedCylinder(3.0f, 0.34f, 0.06f, 48), glm::translate(glm::mat4(1), {0, 0.02f, 0}),
                engine::ui::Hex("#F6EBD5"));
    auto& plate = stand.Add<MeshRenderer>();
    plate.mesh = disc.Build("TitleStand");
    plate.SetMaterial(Material::Create());

    // Separate from the stand so that the car turns while the plate stays still.
    Object& turntable = Object::Create("Turntable", &stand);
    turntable.transform().SetLocalPosition({0, 0.17f, 0});
    turntable.transform().SetLocalEuler({0, 210, 0});
    Resources::Instantiate(TitleCar, &turntable);
    // The target is the starting angle of 210 plus a full turn, so each loop begins exactly where
    // the last one ended. Change both angles together.
    tween::LocalRotate(turntable.transform(), {0, 210 + 360, 0}, TurnSeconds, true).SetEase(Ease::Linear).SetLoops(-1);
    // Must come after the car is instantiated, since it marks only the objects that exist by now.
    // Anything added to the stage later needs the layer too, or its camera will not draw it.
    stage.SetLayerRecursive(StageLayer);
}

void BuildTitle(Object& root)
{
    auto& popup = root.Add<GameLoadingPopup>();
    Stage(root);
    auto& overlay = Overlay(root);

    // Stays empty on this screen; the title's parts all go into the normal group below.
    auto& anim = Group(overlay, "AnimRoot");
    popup.AnimCanvas = &anim;
    auto& normal = Group(overlay, "NormalRoot");
    popup.NormalCanvas = &normal;
    auto& title = GroupRect(normal);

    Picture(title, "Loading/Emblem", {420, 350}, {0.5f, 1}, {0, -260});
    Words(title, "txt_game_name",
          {.size = 120, .color = palette::White, .black = true, .box = {1000, 150}, .outline = true}, {0.5f, 1},
          {0, -520});
    Words(title, "txt_game_tagline",
          {.size = 48, .color = palette::White, .black = true, .box = {960, 68}, .outline = true}, {0.5f, 1},
          {0, -620});

    TipCard(popup, title, 420);
    ProgressBar(popup, title, 240);
    Wheel(popup, title, {0.5f, 0}, {460, 240});

    // Stands where the progress bar is, 230 against 240 units from the bottom, and starts hidden
    // so that the bar is seen first.
    auto& start = kit::Button(title, GameLoadingPopup::StartButton, "txt_start_game",
                              {.tone = kit::Tone::Yellow, .size = {560, 168}});
    At(*start.object().Get<RectTransform>(), {0.5f, 0}, {0, 230});
    // The handler passes on the button's name, so the name given to kit::Button above is what
    // ClickChildBtn receives.
    start.OnClickWithBtnAc.Add(&popup,
                               [p = &popup](VukFramework::VukCommButtonView* b) { p->ClickChildBtn(b->buttonName); });
    popup.StartGameBtn = &start.object();
    start.object().SetActive(false);

    auto& notice = Picture(title, "Loading/AgeBadge", {120, 140}, {0, 1}, {100, -110});
    notice.raycastTarget = true;
    kit::Literal(notice.rect(), "8+",
                 {.size = 52, .color = palette::White, .black = true, .box = {110, 70}, .outline = true});
    // The badge is a plain picture, not a kit button, so it gets its tap target, button component
    // and name by hand.
    auto& noticeButton = notice.object().Add<VukFramework::VukCommButtonView>();
    noticeButton.buttonName = "CADPABtn";
    noticeButton.OnClickAc.Add(&popup, [p = &popup] { p->ShowCADPAPopup(); });
    popup.CADPABtn = &notice.object();
}

std::shared_ptr<AnimatorController> FadeInOut()
{
    // An object without a canvas group is skipped.
    const PropertySetter alpha = [](Object& o, float a) {
        if (auto* group = o.Get<ui::CanvasGroup>())
            group->SetAlpha(a);
    };
    auto in = std::make_shared<AnimationClip>("Start", FadeSeconds);
    // The path is looked up from the animator's object, so it must match the name of the group
    // made in BuildSwitchScreen. A renamed group would no longer fade.
    in->Property("AnimRoot", "alpha", alpha, {{0, 0}, {FadeSeconds, 1}});
    auto out = std::make_shared<AnimationClip>("End", FadeSeconds);
    out->Property("AnimRoot", "alpha", alpha, {{0, 1}, {FadeSeconds, 0}});
    auto controller = std::make_shared<AnimatorController>();
    // No transition joins the two states here.
    controller->State("Start", in).State("End", out);
    return controller;
}

void Strip(GameLoadingPopup& popup, RectTransform& parent, float y)
{
    auto& road = RectTransform::Create("Road", parent);
    road.SetAnchors({0.5f, 0}, {0.5f, 0});
    road.SetSize({1300, 150});
    road.SetAnchoredPosition({0, y});
    Flat(road, engine::ui::Hex("#596273")).raycastTarget = false;
    auto& paint = RectTransform::Create("Paint", road);
    paint.SetSize({1300, 10});
    Flat(paint, engine::ui::Hex("#FAF6E9")).raycastTarget = false;
    auto& strip = RectTransform::Create("MoveRoot", parent);
    At(strip, {0.5f, 0}, {0, y + 70});
    // Centres run from -1000 + 125 = -875 to 875, evenly about the strip's middle. The next place
    // would be 1125, which is -875 plus the loop's 2000, so a wrapped picture keeps the same
    // spacing. The -1000 is half the loop and must change with it.
    for (int i = 0; i < int(std::size(StripCars)); ++i)
        Picture(strip, std::string("_Car/_Image/ico_") + StripCars[i], {240, 240}, {0.5f, 0.5f},
                {-1000 + StripStep * float(i) + StripStep / 2, 0});
    popup.MoveRoot = &strip.object();
}

void BuildSwitchScreen(Object& root)
{
    auto& popup = root.Add<GameBuyCarLoadingPopup>();
    auto& overlay = Overlay(root);
    auto& anim = Group(overlay, "AnimRoot");
    popup.AnimCanvas = &anim;
    auto& normal = Group(overlay, "NormalRoot");
    popup.NormalCanvas = &normal;
    // The content hangs under the animated group here, unlike on the title screen, so the backdrop
    // fades together with everything on it.
    auto& screen = GroupRect(anim);
    Flat(Stretched(screen, "Back"), palette::Sky).raycastTarget = false;

    auto& load = Stretched(screen, "Load");
    auto& heading = RectTransform::Create("Title", load);
    At(heading, {0.5f, 1}, {0, -330});
    heading.SetSize({1000, 520});
    Picture(heading, "Loading/Emblem", {360, 300}, {0.5f, 1}, {0, -150});
    Words(heading, "txt_game_name",
          {.size = 104, .color = palette::White, .black = true, .box = {1000, 130}, .outline = true}, {0.5f, 0},
          {0, 90});
    Picture(heading, "_Car/_Image/ico_10310", {220, 220}, {1, 1}, {-120, -150}).object().SetName("CarImage");
    // A second line under the name, shown only with the Chinese lettering.
    Words(load, "txt_game_name_cn", {.size = 56, .color = palette::Ink, .black = true, .box = {900, 72}}, {0.5f, 1},
          {0, -640})
        .object()
        .SetName("Title2");

    auto& wrenchBox = Group(screen, "Wrench");
    popup.wrenchContent = &wrenchBox;
    // Built invisible through alpha, while its object stays active.
    wrenchBox.SetAlpha(0);
    auto& wrench = Picture(GroupRect(wrenchBox), "Loading/Wrench", {180, 180}, {0.5f, 0.5f}, {-170, 60});
    popup.wrench = &wrench.object();
    popup.logingText =
        &Words(GroupRect(wrenchBox), "txt_popup_loading",
               {.size = 60, .color = palette::Ink, .black = true, .box = {420, 90}}, {0.5f, 0.5f}, {110, -40});
    // Left alignment pins the start of the line, so a change in the text's length moves only its
    // right end.
    popup.logingText->SetAlignment(TextAlign::Left);

    Strip(popup, screen, 560);
    TipCard(popup, screen, 300);
    ProgressBar(popup, screen, 150);
    Wheel(popup, screen, {0.5f, 0}, {460, 150});

    // Sits on the canvas object because AnimRoot is that object's direct child, as the clips' path
    // expects.
    auto& animator = overlay.object().Add<Animator>(FadeInOut());
    popup.LoadingAnim = &animator;
}

} // namespace

// Only stores the builders; a screen's objects are made when its template is instantiated, so this
// has to run before either path is asked for.
void RegisterLoadingScreens()
{
    Resources::RegisterTemplate(GameLoadingPopup::TemplatePath, BuildTitle);
    Resources::RegisterTemplate(GameBuyCarLoadingPopup::TemplatePath, BuildSwitchScreen);
}

} // namespace content::popups
