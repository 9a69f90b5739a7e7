#include "content/hud/GameHud.h"

#include "acquisition/levels/GameBuyCarButtonTip.h"
#include "acquisition/levels/GameBuyCarLevelPool.h"
#include "acquisition/levels/GameBuyCarPopup.h"
#include "acquisition/rental/GameCarRentalManager.h"
#include "content/hud/HudTemplates.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "engine/core/Curve.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "flow/GameExpWidget.h"
#include "flow/GameHudCover.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/anim/TransformAnim.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/input/GameOperationControl.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/layer/VukCanvasGroup.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/popup/VukBackEventService.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"
#include "map/popups/GameAllBuildingPopup.h"
#include "map/speedup/HandTipController.h"
#include "progression/tasks/TaskController.h"

namespace content::hud {
namespace {

using namespace engine;
using ui::RectTransform;
using VukFramework::VukKeys;
namespace UiRegion = VukFramework::UiRegion;
using VukFramework::SpecialBtnId;
namespace palette = kit::palette;

constexpr int HudSortOrder = 10;
constexpr int PopupRootSortOrder = 100;
constexpr float TopRowY = -96;
// How far a region slides to leave the screen.
constexpr float SlideAway = 480;
constexpr const char* SettingsPopup = "_Popup/GameSettingPopup";
constexpr const char* SpecialButtonPath = "_Hud/SpecialBtn_{0}";
constexpr const char* BuildingsButtonName = "AllBuildingBtn";
// The currency bars' layer, by which a popup may lift them alone.
constexpr const char* TopBarsLayer = "TopBars";

RectTransform& Anchored(RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

ui::Image& Sprite(RectTransform& rect, std::string_view path, bool sliced = false)
{
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(path));
    image.SetType(sliced ? ui::ImageType::Sliced : ui::ImageType::Simple);
    image.SetPreserveAspect(!sliced);
    return image;
}

using kit::Stretched;

// A named region of the display: popups and scenes fade it or slide it off screen by name.
RectTransform& Region(RectTransform& hud, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                      glm::vec2 away)
{
    auto& rect = Anchored(hud, name, anchor, at, size);
    rect.object().Add<ui::CanvasGroup>();
    auto& region = rect.object().Add<VukFramework::VukCanvasGroup>();
    region.SelfName = name;
    region.ShowPos = glm::vec3(at, 0);
    region.HidePos = glm::vec3(at + away, 0);
    return rect;
}

// Lets a region sort on its own, so that popups can lift it above themselves by its layer group.
void Layer(RectTransform& region, const char* group, const char* id)
{
    auto& canvas = region.object().Add<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.sortingOrder = HudSortOrder;
    auto& layer = region.object().Add<VukFramework::VukUiLayer>();
    layer.GroupId = group;
    layer.UnqueId = id;
}

// A button's name on a solid tag, `above` its centre, so that the world passing under it never shows through.
void NameTag(RectTransform& button, std::string_view key, float above)
{
    auto& tag = Anchored(button, "Tag", {0.5f, 0.5f}, {0, above}, {168, 56});
    Sprite(tag, "Hud/TipBack", true).raycastTarget = false;
    kit::Label(tag, key, {.size = 32, .color = palette::White, .black = true, .box = {150, 44}, .outline = true})
        .rect()
        .SetAnchoredPosition({0, 3});
}

// The level: a rosette with the number, and the bar of the level's experience beside it. A tap opens the level
// tips.
void LevelWidget(RectTransform& hud)
{
    auto& root = Region(hud, UiRegion::Exp, {0, 1}, {192, TopRowY}, {330, 132}, {0, SlideAway});
    // The top left corner: above a popup that leaves the level in sight.
    Layer(root, UiRegion::TopLeft, UiRegion::Exp);
    auto& widget = root.object().Add<GameExpWidget>();
    widget.SelfCanvas = root.object().Get<ui::CanvasGroup>();

    auto& barBack = Anchored(root, "ExpRoot", {0, 0.5f}, {190, -4}, {250, 64});
    Sprite(barBack, "Kit/BarBack", true).raycastTarget = false;
    auto& fill = Anchored(barBack, "Fill", {0, 0.5f}, {122, 0}, {220, 36});
    auto& fillImage = Sprite(fill, "Kit/BarFill", true);
    fillImage.SetType(ui::ImageType::Filled);
    fillImage.SetFillMethod(ui::FillMethod::Horizontal);
    fillImage.raycastTarget = false;
    widget.ProgressBar = &fillImage;
    auto& progress = kit::Literal(
        barBack, "0/0", {.size = 34, .color = palette::White, .black = true, .box = {220, 48}, .outline = true});
    progress.rect().SetAnchoredPosition({16, 2});
    widget.ProgressText = widget.RichProgressText = &progress;

    auto& badge = Anchored(root, "Badge", {0, 0.5f}, {64, 0}, {132, 132});
    Sprite(badge, "Hud/LevelBadge").raycastTarget = false;
    auto& number = kit::Literal(badge, "1",
                                {.size = 56, .color = palette::White, .black = true, .box = {88, 70}, .outline = true});
    number.rect().SetAnchoredPosition({0, 2});
    widget.levelTxt = widget.RichLevelTxt = &number;
    widget.RootObj = &badge.object();

    // The map's driver hears the click by the button's name and opens the tips, once however often it is tapped.
    root.object().Add<VukFramework::VukCommButtonView>().buttonName = "ExpBtn";
    root.object().Add<ui::Image>().SetColor(glm::vec4(0));
}

void CurrencyBars(RectTransform& hud)
{
    auto& top = Region(hud, UiRegion::TopBar, {1, 1}, {-348, TopRowY}, {672, 132}, {0, SlideAway});
    Layer(top, UiRegion::TopBar, TopBarsLayer);
    const char* bars[] = {VukKeys::AssetKey_Cash, VukKeys::AssetKey_Gem};
    for (int i = 0; i < 2; ++i)
        if (Object* bar = Resources::Instantiate(Format(CurrencyBarPath, bars[i]), &top.object()))
            if (auto* rect = bar->Get<RectTransform>()) {
                rect->SetAnchors({0, 0.5f}, {0, 0.5f});
                rect->SetAnchoredPosition({168 + float(i) * 336, 0});
            }
}

// The stamina a stop attempt costs, under the level: shown on the map with the rest, and in the buy scene beside its
// stop panel.
void StaminaBar(RectTransform& hud)
{
    auto& region = Region(hud, UiRegion::TopLeftBuyCarShow, {0, 1}, {204, TopRowY - 108}, {360, 96}, {-SlideAway, 0});
    if (Object* bar = Resources::Instantiate(Format(PowerBarPath, VukKeys::AssetKey_Stamina), &region.object()))
        if (auto* rect = bar->Get<RectTransform>())
            rect->SetAnchoredPosition({0, 0});
}

// The main role's portrait under the task bar: the handbook's own button, built with the handbook.
void RoleCorner(RectTransform& hud)
{
    constexpr const char* RoleButton = "_Hud/SpecialBtn_Handbook";
    auto& region = Region(hud, UiRegion::LeftCenter, {0, 1}, {152, TopRowY - 416}, {264, 196}, {-SlideAway, 0});
    if (Resources::HasTemplate(RoleButton))
        Resources::Instantiate(RoleButton, &region.object());
    // The shop's button stands under the portrait, apart from the feature column, which a grown lot fills.
    if (Object* store = Resources::Instantiate(Format(SpecialButtonPath, "Store"), &region.object()))
        if (auto* rect = store->Get<RectTransform>()) {
            rect->SetAnchors({0, 0}, {0, 0});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition({kit::Step, -2 * kit::Step});
        }
}

struct SpecialButton {
    SpecialBtnId id;
    const char* popup;
    const char* icon;
    bool daily = false;
};

// The map's feature buttons, top to bottom (the shop's stands under the main role's portrait). Each stays hidden
// until the game has what it opens.
const SpecialButton SpecialButtons[] = {
    {SpecialBtnId::DailyBouns, "_Popup/GameDailyRewardPopup", "SignIn/Calendar"},
    {SpecialBtnId::DailyCash, "_Popup/GameDailyCashPopup", "Icons/Cash", true},
    {SpecialBtnId::Store, "_Popup/GameStorePopup", "Store/Shop"},
    {SpecialBtnId::Auction, "_Popup/GameAuctionPopup", "Icons/BuyCarCard"},
    {SpecialBtnId::Challenge, "_Popup/GameChallengeLevelPopup", "Icons/Steel"},
    {SpecialBtnId::Handbook1, "_Popup/GameIllustratedHandbookPopup", "Handbook/Book"},
    {SpecialBtnId::Ranking, "_Popup/GameRankingPopup", "Icons/RoleExp"},
    {SpecialBtnId::Team, "", "Icons/StaffCard"},
    // Tasks: the achievements; the current task has its bar under the level (TaskBar).
    {SpecialBtnId::Achievement, "_Popup/GameAchievementPopup", "_TaskIcons/Trophy"},
    {SpecialBtnId::CollectProp, "_Popup/GameCollectPropPopup", "Props/Sets"},
};

void FeatureColumn(RectTransform& column)
{
    auto& list = Anchored(column, "SpecialBtns", {0.5f, 1}, {0, -168}, {144, 1100});
    list.SetPivot({0.5f, 1});
    auto& layout = list.object().Add<ui::VerticalLayout>();
    layout.spacing = 12;
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;
    for (const SpecialButton& spec : SpecialButtons)
        if (spec.id != SpecialBtnId::Store)
            Resources::Instantiate(Format(SpecialButtonPath, VukFramework::SpecialBtnName(spec.id)), &list.object());
}

void BuildSpecialButton(Object& o, const SpecialButton& spec)
{
    auto& rect = o.Add<RectTransform>();
    rect.SetSize({132, 132});
    Sprite(rect, "Hud/HudCard", true);
    kit::Picture(rect, spec.icon, 96).raycastTarget = false;
    auto& button = o.Add<GameSpecialBtnView>();
    button.buttonName = Format("SpBtn_{0}", VukFramework::SpecialBtnName(spec.id));
    button.SpBtnId = spec.id;
    button.PopupName = spec.popup;
    auto& dot = kit::RedDot(rect);
    dot.object().SetActive(false);
    button.RedPoint = &dot.object();
    // The sign-in queues its calendar by itself while a claim is open.
    button.AutoDailyPopup = spec.id == SpecialBtnId::DailyBouns;
    if (spec.daily) {
        button.CheckDailyTime = button.SetBtnDailyVisible = true;
        button.DailyNumText = &kit::Literal(
            rect, "", {.size = 34, .color = palette::White, .black = true, .box = {80, 44}, .outline = true});
        button.DailyNumText->rect().SetAnchoredPosition({0, -44});
    }
}

// The settings button over the column of the map's feature buttons.
void RightColumn(RectTransform& hud)
{
    auto& column = Region(hud, UiRegion::TopRight, {1, 1}, {-84, -700}, {144, 1000}, {SlideAway, 0});
    FeatureColumn(column);
    auto& rect = Anchored(column, GameManager::SettingButton, {0.5f, 1}, {0, -72}, {120, 120});
    Sprite(rect, "Hud/SettingBtn");
    rect.object().Add<VukFramework::VukCommButtonView>().buttonName = GameManager::SettingButton;
    // Shown once the game has its settings.
    rect.object().SetActive(Resources::HasTemplate(SettingsPopup));
}

// A hidden button of a feature the map's driver or the tutorial shows when the game has it.
Ref<Object> FeatureButton(RectTransform& parent, std::string name, std::string_view icon, glm::vec2 at)
{
    auto& rect = Anchored(parent, std::move(name), {0, 0}, at, {132, 132});
    Sprite(rect, "Hud/HudCard", true);
    auto& picture = kit::Picture(rect, icon, 96);
    picture.raycastTarget = false;
    rect.object().Add<VukFramework::VukCommButtonView>().buttonName = rect.object().Name();
    rect.object().SetActive(false);
    return &rect.object();
}

// The button that takes the camera to a resting worker: his sleepy face, bouncing while he waits.
void WorkerEventButton(GameManager& manager, RectTransform& parent, glm::vec2 at)
{
    manager.WorkerEventBtn = FeatureButton(parent, "WorkerEventBtn", "Icons/RestWorker", at);
    Object* picture = manager.WorkerEventBtn->Find("Picture");
    auto& bounce = (picture ? *picture : *manager.WorkerEventBtn).Add<VukFramework::TransformAnim>();
    bounce.AnimType = VukFramework::TransformAnimType::Scale;
    bounce.PointList = {glm::vec3(1), glm::vec3(1.14f, 0.9f, 1), glm::vec3(0.94f, 1.1f, 1), glm::vec3(1)};
    bounce.AnimTimeRangeList = {{0.18f, 0.18f}, {0.16f, 0.16f}, {0.2f, 0.2f}, {0.2f, 0.2f}};
    bounce.StayTimeRangeList = {{0, 0}, {0, 0}, {0, 0}, {0.9f, 0.9f}};
    bounce.SetEnabled(false);
}

// The building list, beside the map's bottom right corner: everything that can be built or upgraded.
void BuildingsButton(RectTransform& hud)
{
    auto& corner = Region(hud, UiRegion::BottomRight, {1, 0}, {-96, 300}, {144, 170}, {SlideAway, 0});
    auto& rect = Anchored(corner, BuildingsButtonName, {0.5f, 1}, {0, -72}, {132, 132});
    Sprite(rect, "Hud/BuildingsBtn");
    auto& button = rect.object().Add<VukFramework::VukCommButtonView>();
    button.buttonName = BuildingsButtonName;
    button.OnClickAc.Add(&button, [] {
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            dialogs->CreateNewDialog(GameAllBuildingPopup::TemplatePath);
    });
    auto& label = kit::Label(rect, "txt_bd_list_button",
                             {.size = 30, .color = palette::White, .black = true, .box = {150, 40}, .outline = true});
    label.rect().SetAnchoredPosition({0, -78});
}

// A hint over the buy button: a dark bubble whose text is `key`, folded flat until the button's hints pop it.
Ref<Object> BuyHint(RectTransform& button, const char* name, const char* key, glm::vec4 ink)
{
    // The hint swings between 27 and 35 degrees from the button's top: its face leans back by their middle, so that
    // it wobbles about level.
    constexpr float Lean = -31;
    auto& hint = Anchored(button, name, {0.5f, 1}, {-40, 12}, {260, 84});
    hint.SetPivot({0, 0});
    auto& face = Anchored(hint, "Face", {0, 0}, {130, 42}, {260, 84});
    face.transform().SetLocalEuler({0, 0, Lean});
    Sprite(face, "Hud/TipBack", true).raycastTarget = false;
    kit::Label(face, key, {.size = 32, .color = ink, .black = true, .box = {236, 64}})
        .rect()
        .SetAnchoredPosition({0, 4});
    hint.transform().SetLocalScale({0, 1, 1});
    hint.object().SetActive(false);
    return &hint.object();
}

// A small tag over a corner of the buy button: a new car, or a new road.
Ref<Object> BuyMark(RectTransform& button, const char* name, glm::vec2 at, glm::vec4 colour)
{
    auto& mark = Anchored(button, name, {1, 1}, at, {44, 44});
    Sprite(mark, "Kit/RedDot").SetColor(colour);
    mark.object().SetActive(false);
    return &mark.object();
}

// The buy button: the road-level list, with its hints on the yard's free bays. It shows from the dealer level of
// the first road.
void BuyCarsButton(GameManager& manager, RectTransform& parent, glm::vec2 at)
{
    auto& rect = Anchored(parent, "BuyCarBtn", {0, 0}, at, {132, 132});
    Sprite(rect, "Hud/HudCard", true);
    kit::Picture(rect, "Icons/BuyCarCard", 96).raycastTarget = false;
    auto& button = rect.object().Add<GameSpecialBtnView>();
    button.buttonName = "BuyCarBtn";
    button.SpBtnId = SpecialBtnId::BuyCars;
    button.PopupName = GameBuyCarPopup::TemplatePath;
    NameTag(rect, "txt_buy_car_button", -78);
    auto& tip = rect.object().Add<GameBuyCarButtonTip>();
    tip.NewCarImage = BuyMark(rect, "NewCarImage", {-12, -12}, palette::Shortage);
    tip.NewLevelImage = BuyMark(rect, "NewLevelImage", {-12, -60}, palette::Video);
    tip.GetCarTip = BuyHint(rect, "GetCarTip", "txt_buy_car_tip_get", palette::White);
    tip.NoCarTip = BuyHint(rect, "NoCarTip", "txt_buy_car_tip_room", palette::Video);
    manager.BuyCarBtn = &rect.object();
}

void FeatureButtons(GameManager& manager, RectTransform& hud)
{
    auto& bottomLeft = Region(hud, UiRegion::BottomLeft, {0, 0}, {300, 300}, {600, 600}, {-SlideAway, 0});
    manager.BottomLeft = &bottomLeft.object();
    BuyCarsButton(manager, bottomLeft, {96, 150});
    manager.NewPropBtn = FeatureButton(bottomLeft, "NewPropBtn", "Icons/BoxTool", {240, 150});
    WorkerEventButton(manager, bottomLeft, {96, 300});
    // How many finds wait, on a red badge over the toolbox's upper left corner, clear of the speed-up's names.
    auto& count = kit::RedDot(*manager.NewPropBtn->Get<RectTransform>()).rect();
    count.SetAnchors({0, 1}, {0, 1});
    count.SetSize({60, 60});
    count.SetAnchoredPosition({18, -6});
    manager.NewPropCountText = &kit::Literal(
        count, "0", {.size = 34, .color = palette::White, .black = true, .box = {56, 48}, .outline = true});
    // The building list's red point, on its button once the list is in the game.
    auto& expand = Anchored(bottomLeft, "ExpandBtn", {0, 0}, {240, 300}, {132, 132});
    expand.object().SetActive(false);
    manager.ExpandRedPoint = &kit::RedDot(expand).object();
    manager.ExpandRedPoint->SetActive(false);
    // What cannot be pressed is drawn desaturated: the interface's own grey, not a material of the world.
    manager.GrayMat = Renderer::GreyUiMaterial();
}

// Sparks of the gauge, drawn over it: `name` at the needle's hub, in interface units.
ParticleSystem& GaugeSparks(RectTransform& dial, const char* name)
{
    auto& rect = Anchored(dial, name, {0.5f, 0}, {0, 22}, {200, 140});
    auto& sparks = rect.object().Add<ui::UiParticles>();
    sparks.SetSprite(Library<ui::Sprite>::Get("Hud/Spark"));
    ParticleSystem& p = sparks.System();
    p.sizeOverLife = Curve::Linear(1, 0.2f);
    p.colorOverLife = Gradient({{0, glm::vec4(1)}, {0.6f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}});
    p.Seed(0x5EED5A4Bull);
    return p;
}

// While a speed-up runs: warm sparks stream up off the dial's arc and fall away.
ParticleSystem& RunSparks(RectTransform& dial)
{
    ParticleSystem& p = GaugeSparks(dial, "AccelerateParticle");
    p.rate = 55;
    p.maxParticles = 120;
    p.lifetime = {0.5f, 0.9f};
    p.startSpeed = {420, 640};
    p.startSize = {9, 17};
    p.startColor = {ui::Hex("#FFE27A"), ui::Hex("#FF9A2E")};
    p.gravity = {0, -1300, 0};
    p.drag = 0.6f;
    p.shape = EmitShape::Cone;
    p.coneAngle = 40;
    p.radius = 50;
    return p;
}

// When it stops: one round puff of sparks from the hub.
ParticleSystem& EndBurst(RectTransform& dial)
{
    ParticleSystem& p = GaugeSparks(dial, "AccelerateEndParticle");
    p.rate = 0;
    p.looping = false;
    p.duration = 0.1f;
    p.bursts = {{0, 34, 40}};
    p.lifetime = {0.4f, 0.7f};
    p.startSpeed = {300, 560};
    p.startSize = {10, 20};
    p.startColor = {palette::White, palette::Video};
    p.gravity = {0, -200, 0};
    p.drag = 3;
    p.shape = EmitShape::Sphere;
    p.radius = 16;
    return p;
}

// The speed-up group, bottom centre: the hold button with its energy bar, the gauge whose needle swings up while a
// speed-up runs, and the rewarded button that shows its time left. Shown from the speed-up's unlock level.
void SpeedUpGroup(GameManager& manager, RectTransform& hud)
{
    auto& group = Region(hud, UiRegion::BottomCenterLevel2, {0.5f, 0}, {0, 132}, {600, 220}, {0, -SlideAway});

    // The gauge.
    auto& dial = Anchored(group, "SpeedDial", {0.5f, 0.5f}, {0, 10}, {200, 140});
    Sprite(dial, "Hud/SpeedDial").raycastTarget = false;
    auto& hub = Anchored(dial, "NeedleHub", {0.5f, 0}, {0, 22}, {0, 0});
    auto& needle = Anchored(hub, "Needle", {0.5f, 0.5f}, {0, 0}, {26, 104});
    needle.SetPivot({0.5f, 0.125f});
    Sprite(needle, "Hud/SpeedNeedle").raycastTarget = false;
    hub.transform().SetLocalEuler({0, 0, 60});
    auto& wobble = hub.object().Add<VukFramework::TransformAnim>();
    wobble.AnimType = VukFramework::TransformAnimType::Shake;
    wobble.PointList = {glm::vec3(0, 0, -44), glm::vec3(0, 0, -56)};
    wobble.AnimTimeRangeList = {{0.12f, 0.12f}, {0.12f, 0.12f}};
    wobble.SetEnabled(false);
    manager.PointerAnim = &wobble;
    manager.AccelerateParticle = &RunSparks(dial);
    manager.AccelerateEndParticle = &EndBurst(dial);

    // The buttons' names stand just clear of their cards' top edges.
    constexpr float LabelAboveCard = 94;

    // The hold button: press and hold. Its picture is the press source; the grey mask covers it while it runs.
    auto& hold = Anchored(group, "AccelerateBtn", {0.5f, 0.5f}, {-156, 14}, {144, 144});
    manager.AccelerateBtn = &hold.object();
    auto& face = Anchored(hold, "Image", {0.5f, 0.5f}, {0, 0}, {144, 144});
    Sprite(face, "Hud/HudCard", true);
    kit::Picture(face, "Icons/Stamina", 96).raycastTarget = false;
    auto& view = face.object().Add<VukFramework::VukCommButtonView>();
    view.buttonName = "AccelerateBtn";
    auto& mask = Anchored(face, "Mask", {0.5f, 0.5f}, {0, 0}, {144, 144});
    auto& maskImage = Sprite(mask, "Hud/HudCard", true);
    maskImage.SetColor({0.6f, 0.66f, 0.73f, 0.7f});
    maskImage.raycastTarget = false;
    mask.object().SetActive(false);
    NameTag(hold, "txt_speedup_hold", LabelAboveCard);
    auto& barBack = Anchored(hold, "EnergyBar", {0.5f, 0}, {0, -18}, {140, 30});
    Sprite(barBack, "Kit/BarBack", true).raycastTarget = false;
    auto& fill = Anchored(barBack, "Fill", {0.5f, 0.5f}, {0, 0}, {126, 18});
    auto& fillImage = Sprite(fill, "Kit/BarFill", true);
    fillImage.SetType(ui::ImageType::Filled);
    fillImage.SetFillMethod(ui::FillMethod::Horizontal);
    fillImage.raycastTarget = false;
    manager.AccelerateBar = &fillImage;

    // The note that the energy is recharging, over the hold button.
    auto& note = Anchored(group, "AccelerateDlg", {0.5f, 0.5f}, {-156, 148}, {300, 84});
    Sprite(note, "Hud/TipBack", true).raycastTarget = false;
    kit::Label(note, "txt_speedup_recharging", {.size = 30, .color = palette::White, .black = true, .box = {280, 60}});
    note.object().SetActive(false);
    manager.AccelerateDlg = &note.object();

    // The rewarded button: x3 for a video; while it runs, the time left over a draining mask.
    auto& rv = Anchored(group, "RvAccelerateBtn", {0.5f, 0.5f}, {156, 14}, {144, 144});
    manager.RvAccelerateBtn = &rv.object();
    Sprite(rv, "Hud/HudCard", true);
    kit::Picture(rv, "Icons/FastForward", 96).rect().SetAnchoredPosition({0, 14});
    Sprite(Anchored(rv, "Play", {0.5f, 0.5f}, {50, 50}, {52, 52}), "Kit/Play").raycastTarget = false;
    rv.object().Add<VukFramework::VukCommButtonView>().buttonName = "RvAccelerateBtn";
    auto& rvMask = Anchored(rv, "Mask", {0.5f, 0.5f}, {0, 0}, {144, 144});
    auto& rvMaskImage = Sprite(rvMask, "Hud/HudCard", true);
    rvMaskImage.SetColor({1, 0.71f, 0.15f, 0.55f});
    rvMaskImage.SetType(ui::ImageType::Filled);
    rvMaskImage.SetFillMethod(ui::FillMethod::Radial360);
    rvMaskImage.raycastTarget = false;
    rvMask.object().SetActive(false);
    auto& times =
        kit::Literal(rv, "x3", {.size = 40, .color = palette::White, .black = true, .box = {150, 50}, .outline = true});
    times.object().SetName("Text");
    times.rect().SetAnchoredPosition({0, -46});
    auto& left = kit::Literal(rv, "00:00",
                              {.size = 38, .color = palette::White, .black = true, .box = {150, 50}, .outline = true});
    left.object().SetName("TimeText");
    left.rect().SetAnchoredPosition({0, -46});
    left.object().SetActive(false);
    NameTag(rv, "txt_speedup_super", LabelAboveCard);
}

// The full-screen drag and press surface, under the display's regions; scenes that turn something with a finger
// show it.
void OperationSurface(GameManager& manager, RectTransform& hud)
{
    auto& surface = Stretched(hud, "OperationControl");
    surface.object().Add<ui::Image>().SetColor(glm::vec4(0));
    auto& control = surface.object().Add<VukFramework::GameOperationControl>();
    control.SelfName = "OperationControl";
    manager.OperationControl = &control;
    surface.object().SetActive(false);
}

// ---- Tasks: the bar of the current task under the level and the energy, which opens the task popup. The
// controller on the game manager's root keeps its text, fill and red point and shakes its clipboard; the tutorial
// flies TaskAnimIcon in and moves the text's parent.
constexpr glm::vec2 TaskBarSize{564, 132};
constexpr float TaskTextLeft = 150;
constexpr float TaskTextWidth = 384;

void TaskBar(Object& root, RectTransform& hud)
{
    auto& region =
        Region(hud, UiRegion::Task, {0, 1}, {24 + TaskBarSize.x / 2, TopRowY - 228}, TaskBarSize, {-SlideAway, 0});
    auto& controller = root.Add<TaskController>();
    auto& bar = Anchored(region, "TaskBtn", {0.5f, 0.5f}, {0, 0}, TaskBarSize);
    Sprite(bar, "Hud/BarPill", true);
    auto& button = bar.object().Add<GameSpecialBtnView>();
    button.buttonName = Format("SpBtn_{0}", VukFramework::SpecialBtnName(SpecialBtnId::Task));
    button.SpBtnId = SpecialBtnId::Task;
    button.PopupName = TaskController::RewardTaskPopup;
    controller.TaskBtn = &bar.object();

    auto& shake = Anchored(bar, "TaskShake", {0, 0.5f}, {68, 4}, {136, 136});
    Sprite(shake, "_TaskIcons/Clipboard").raycastTarget = false;
    controller.TaskShake = &shake.object();
    auto& anim = Anchored(bar, "TaskAnimIcon", {0, 0.5f}, {68, 4}, {136, 136});
    auto& animIcon = Sprite(anim, "_TaskIcons/Clipboard");
    animIcon.raycastTarget = false;
    anim.object().SetActive(false);
    controller.TaskAnimIcon = &animIcon;

    auto& content =
        Anchored(bar, "TaskContent", {0, 0.5f}, {TaskTextLeft + TaskTextWidth / 2, 0}, {TaskTextWidth, TaskBarSize.y});
    auto& text = kit::Literal(
        content, "", {.size = 34, .color = palette::White, .black = true, .box = {TaskTextWidth, 76}, .outline = true});
    text.SetAlignment(TextAlign::Left);
    text.SetWrap(true);
    text.SetBestFit(true, kit::MinText);
    text.raycastTarget = false;
    text.rect().SetAnchoredPosition({0, 20});
    controller.TaskContentText = &text;
    auto& fill = kit::FillBar(content, "TaskProgress", {TaskTextWidth, 40}, 5);
    fill.rect().Parent()->SetAnchoredPosition({0, -38});
    controller.TaskProgress = &fill;
    auto& progress =
        kit::Literal(*fill.rect().Parent(), "0/0",
                     {.size = 30, .color = palette::White, .black = true, .box = {300, 38}, .outline = true});
    progress.rect().SetAnchoredPosition({0, 2});
    progress.raycastTarget = false;
    controller.TaskProgressText = &progress;

    // The bar's own back takes its taps, wherever the clipboard stands in its shake.
    auto& dot = kit::RedDot(bar);
    dot.raycastTarget = false;
    dot.object().SetActive(false);
    controller.TaskRedPoint = &dot.object();
    button.RedPoint = &dot.object();
}
// ---- End of tasks.

RectTransform& Canvas(Object& root, std::string name, int order)
{
    Object& o = Object::Create(std::move(name), &root);
    auto& canvas = o.Add<ui::Canvas>();
    canvas.sortingOrder = order;
    return canvas.rect();
}

} // namespace

void RegisterSpecialButtons()
{
    for (const SpecialButton& spec : SpecialButtons)
        Resources::RegisterTemplate(Format(SpecialButtonPath, VukFramework::SpecialBtnName(spec.id)),
                                    [spec](Object& o) { BuildSpecialButton(o, spec); });
}

void RegisterHandTip()
{
    Resources::RegisterTemplate(HandTipController::HandTemplate, [](Object& root) {
        auto& rect = root.Add<RectTransform>();
        rect.SetSize({0, 0});
        auto& hand = Anchored(rect, "Hand", {0.5f, 0.5f}, {60, -120}, {128, 160});
        Sprite(hand, "Hud/HandTip").raycastTarget = false;
        auto& tap = hand.object().Add<VukFramework::TransformAnim>();
        tap.AnimType = VukFramework::TransformAnimType::Scale;
        tap.PointList = {glm::vec3(1), glm::vec3(0.86f), glm::vec3(1)};
        tap.AnimTimeRangeList = {{0.25f, 0.25f}, {0.25f, 0.25f}, {0.3f, 0.3f}};
        tap.StayTimeRangeList = {{0, 0}, {0, 0}, {0.2f, 0.2f}};
        // The hand is shown at 0.8 of its size, so its note is drawn large enough to keep 30 units on screen, and
        // narrow enough, on two lines, to stay on screen beside a button at the screen's edge.
        auto& note = Anchored(rect, "Text", {0.5f, 0.5f}, {60, -300}, {330, 136});
        Sprite(note, "Hud/TipBack", true).raycastTarget = false;
        kit::Label(note, "txt_rest_worker_hint",
                   {.size = 38, .color = palette::White, .black = true, .box = {306, 120}})
            .SetWrap(true);
        note.object().SetActive(false);
    });
}

void BuildGameManagerRoot(Object& root)
{
    auto& manager = root.Add<GameManager>();
    // The buy visits' model bags last the whole run.
    root.Add<GameBuyCarLevelPool>();
    // The hire ticker runs in every scene; it reads the tables the game manager loads as it starts.
    root.Add<GameCarRentalManager>();
    root.Add<SceneController>();
    root.Add<VukFramework::VukSoundManager>();
    root.Add<VukFramework::VukBackEventService>();

    auto& hud = Canvas(root, "HudCanvas", HudSortOrder);
    root.Add<GameHudCover>().Hud = &hud.object().Add<ui::CanvasGroup>();
    OperationSurface(manager, hud);
    LevelWidget(hud);
    CurrencyBars(hud);
    StaminaBar(hud);
    RoleCorner(hud);
    RightColumn(hud);
    TaskBar(root, hud);
    FeatureButtons(manager, hud);
    SpeedUpGroup(manager, hud);
    root.Add<HandTipController>();
    BuildingsButton(hud);

    auto& popups = Stretched(Canvas(root, "PopupCanvas", PopupRootSortOrder), "Popups");
    auto& dialogs = root.Add<VukFramework::VukDialogManager>();
    dialogs.uiParent = &popups.object();
}

} // namespace content::hud
