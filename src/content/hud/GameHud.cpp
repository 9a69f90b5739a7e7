#include "content/hud/GameHud.h"

#include "content/hud/HudTemplates.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "engine/core/Format.h"
#include "engine/render/Material.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "flow/GameExpWidget.h"
#include "flow/GameHudCover.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/input/GameOperationControl.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/layer/VukCanvasGroup.h"
#include "framework/popup/VukBackEventService.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"
#include "map/popups/GameAllBuildingPopup.h"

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
constexpr const char* LevelTipsPopup = "_Popup/GameLevelUpgradeTipsPopup";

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

RectTransform& Stretched(RectTransform& parent, std::string name)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.Stretch();
    return rect;
}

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

// The level: a rosette with the number, and the bar of the level's experience beside it. A tap opens the level
// tips, when the game has them.
void LevelWidget(RectTransform& hud)
{
    auto& root = Region(hud, UiRegion::Exp, {0, 1}, {192, TopRowY}, {330, 132}, {0, SlideAway});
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

    auto& button = root.object().Add<VukFramework::VukCommButtonView>();
    button.buttonName = "LevelBtn";
    root.object().Add<ui::Image>().SetColor(glm::vec4(0));
    if (Resources::HasTemplate(LevelTipsPopup))
        button.OnClickAc.Add(&widget, [] {
            if (auto* dialogs = VukFramework::VukDialogManager::Instance)
                dialogs->CreateNewDialog(LevelTipsPopup);
        });
}

void CurrencyBars(RectTransform& hud)
{
    auto& top = Region(hud, UiRegion::TopBar, {1, 1}, {-348, TopRowY}, {672, 132}, {0, SlideAway});
    const char* bars[] = {VukKeys::AssetKey_Cash, VukKeys::AssetKey_Gem};
    for (int i = 0; i < 2; ++i)
        if (Object* bar = Resources::Instantiate(Format(CurrencyBarPath, bars[i]), &top.object()))
            if (auto* rect = bar->Get<RectTransform>()) {
                rect->SetAnchors({0, 0.5f}, {0, 0.5f});
                rect->SetAnchoredPosition({168 + float(i) * 336, 0});
            }
}

struct SpecialButton {
    SpecialBtnId id;
    const char* popup;
    const char* icon;
    bool daily = false;
};

// The map's feature buttons, top to bottom. Each stays hidden until the game has what it opens.
const SpecialButton SpecialButtons[] = {
    {SpecialBtnId::DailyBouns, "_Popup/GameDailyRewardPopup", "Icons/RvTicket"},
    {SpecialBtnId::DailyCash, "_Popup/GameDailyCashPopup", "Icons/Cash", true},
    {SpecialBtnId::Task, "_Popup/GameRewardTaskPopup", "Icons/LevelStar"},
    {SpecialBtnId::Store, "_Popup/GameStorePopup", "Icons/Gem"},
    {SpecialBtnId::Auction, "_Popup/GameAuctionPopup", "Icons/BuyCarCard"},
    {SpecialBtnId::Challenge, "_Popup/GameChallengeLevelPopup", "Icons/Steel"},
    {SpecialBtnId::Handbook, "_Popup/GameIllustratedHandbookPopup", "Icons/IdentifyCard"},
    {SpecialBtnId::Ranking, "_Popup/GameRankingPopup", "Icons/RoleExp"},
    {SpecialBtnId::Team, "", "Icons/StaffCard"},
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

void FeatureButtons(GameManager& manager, RectTransform& hud)
{
    auto& bottomLeft = Region(hud, UiRegion::BottomLeft, {0, 0}, {300, 300}, {600, 600}, {-SlideAway, 0});
    manager.BottomLeft = &bottomLeft.object();
    manager.AccelerateBtn = FeatureButton(bottomLeft, "AccelerateBtn", "Icons/Stamina", {96, 300});
    manager.RvAccelerateBtn = FeatureButton(bottomLeft, "RvAccelerateBtn", "Ads/Video", {96, 300});
    manager.BuyCarBtn = FeatureButton(bottomLeft, "BuyCarBtn", "Icons/BuyCarCard", {96, 150});
    manager.NewPropBtn = FeatureButton(bottomLeft, "NewPropBtn", "Icons/BoxTool", {240, 150});
    manager.WorkerEventBtn = FeatureButton(bottomLeft, "WorkerEventBtn", "Icons/StaffCard", {240, 300});
    manager.NewPropCountText =
        &kit::Literal(*manager.NewPropBtn->Get<RectTransform>(), "0",
                      {.size = 34, .color = palette::White, .black = true, .box = {80, 44}, .outline = true});
    manager.ExpandRedPoint = &kit::RedDot(*manager.AccelerateBtn->Get<RectTransform>()).object();
    manager.ExpandRedPoint->SetActive(false);
    manager.AccelerateDlg = &Anchored(bottomLeft, "AccelerateDlg", {0, 0}, {300, 420}, {360, 96}).object();
    manager.AccelerateDlg->SetActive(false);
    auto& bar =
        Anchored(*manager.AccelerateDlg->Get<RectTransform>(), "AccelerateBar", {0.5f, 0.5f}, {0, 0}, {340, 40});
    auto& barImage = Sprite(bar, "Kit/BarFill", true);
    barImage.SetType(ui::ImageType::Filled);
    barImage.SetFillMethod(ui::FillMethod::Horizontal);
    manager.AccelerateBar = &barImage;
    auto grey = Material::Create();
    grey->SetColor(palette::Disabled);
    manager.GrayMat = grey;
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

void BuildGameManagerRoot(Object& root)
{
    auto& manager = root.Add<GameManager>();
    root.Add<SceneController>();
    root.Add<VukFramework::VukSoundManager>();
    root.Add<VukFramework::VukBackEventService>();

    auto& hud = Canvas(root, "HudCanvas", HudSortOrder);
    root.Add<GameHudCover>().Hud = &hud.object().Add<ui::CanvasGroup>();
    OperationSurface(manager, hud);
    LevelWidget(hud);
    CurrencyBars(hud);
    RightColumn(hud);
    FeatureButtons(manager, hud);
    BuildingsButton(hud);

    auto& popups = Stretched(Canvas(root, "PopupCanvas", PopupRootSortOrder), "Popups");
    auto& dialogs = root.Add<VukFramework::VukDialogManager>();
    dialogs.uiParent = &popups.object();
}

} // namespace content::hud
