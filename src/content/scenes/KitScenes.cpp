/*
 * Registers two popup templates and two scenes for trying out the interface kit. Both scenes begin
 * with InterfaceRoot, which makes the camera, the canvas, the parent object for popups and the
 * dialog manager; popups are then opened by name through VukDialogManager::Instance. The name
 * constants join the two ends: RegisterKitScenes binds them to builders, and the openers pass the
 * same constants to CreateNewDialog. Registration therefore has to come before either scene runs.
 */
#include "content/scenes/KitScenes.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/widget/ComUiTab.h"
#include "framework/widget/ComUiTabControl.h"
#include "framework/widget/GameProgressBar.h"

#include <fmt/format.h>

namespace content::scenes {
namespace {

using namespace engine;
using VukFramework::GameLocalization;
using VukFramework::VukDialogManager;
namespace kit = content::kit;

constexpr const char* SheetPopup = "_Popup/KitSheetPopup";
constexpr const char* StackPopup = "_Popup/KitStackPopup";
// Thirteen names, which BuildSheetPopup joins to the kit's currency icons in rows of up to seven.
const char* const Currencies[] = {"Cash",    "Gem",     "RoleExp",     "StaffCard",    "LevelStar",
                                  "Stamina", "Steel",   "RecruitCard", "IdentifyCard", "BuyCarCard",
                                  "Exp",     "BoxTool", "RvTicket"};

// Shows its place in the stack in its title line, and names its object after it, so that scripts can tell the
// popups of a stack apart.
class StackDemoPopup : public VukFramework::VukPopupBase {
public:
    Ref<ui::Text> LayerText;

protected:
    void ProcessStart() override
    {
        VukPopupBase::ProcessStart();
        // SortOrder is read when the popup starts and not in the builder, because one template
        // serves all layers of the stack and the builder cannot know which one it is making.
        object().SetName(fmt::format("StackPopup{}", SortOrder));
        // The pattern comes from the localization table at run time, so fmt::runtime is needed to
        // pass it where fmt expects a constant it can check while compiling. A malformed pattern
        // in the table would show up only when this line runs.
        if (LayerText)
            LayerText->SetText(fmt::format(fmt::runtime(GameLocalization::Get("txt_kit_layer")), SortOrder));
    }
};

void BuildStackPopup(Object& root)
{
    // The text starts empty and is filled in ProcessStart. The button below opens the same
    // template again, so the stack can grow by one popup with each accepted click.
    auto [popup, body] = kit::Sheet<StackDemoPopup>(root, {.title = "txt_kit_stack_title", .height = 640});
    popup.LayerText = &kit::Literal(body, "", {.size = 48, .black = true});
    kit::Label(body, "txt_kit_stack_hint", {.size = 36, .color = kit::palette::SoftInk, .box = {0, 100}});
    kit::Button(body, "OpenMoreBtn", "txt_kit_open_more", {.tone = kit::Tone::Blue, .size = {480, 128}})
        .OnClickAc.Add(&popup, [] { VukDialogManager::Instance->CreateNewDialog(StackPopup); });
}

void BuildSheetPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<VukFramework::VukPopupBase>(root, {.title = "txt_kit_title", .height = 1330});
    auto tabs = kit::Tabs(body, {"txt_kit_tab_cars", "txt_kit_tab_staff", "txt_kit_tab_boxes"}, {828, 440});
    // Index 1 is the second tab, the staff one, so the red dot can be seen on a tab that is not
    // the first.
    kit::RedDot(*tabs.control->tabs[1]->object().Get<ui::RectTransform>());
    auto& page = *tabs.pages[0];
    auto first =
        kit::ListRow(page, "Icons/BuyCarCard", "txt_kit_car_name", GameLocalization::Get("txt_kit_car_detail"), 780);
    // The rows sit 80 above and 80 below the middle of the page, 160 apart. Both go on page 0, so
    // they can be compared without changing tabs.
    first.row->SetAnchoredPosition({0, 80});
    kit::PriceButton(*first.row, "BuyBtn", "Cash", "1.2K", {.size = {260, 108}})
        .button->object()
        .Get<ui::RectTransform>()
        ->SetAnchoredPosition({240, 0});
    auto second =
        kit::ListRow(page, "Icons/StaffCard", "txt_kit_staff_name", GameLocalization::Get("txt_kit_staff_detail"), 780);
    second.row->SetAnchoredPosition({0, -80});
    auto gem = kit::PriceButton(*second.row, "HireBtn", "Gem", "250", {.tone = kit::Tone::Blue, .size = {260, 108}});
    // Puts this button in the state for a price the player cannot pay, next to the first row's
    // button, which is left as it was made.
    gem.SetAffordable(false);
    gem.button->object().Get<ui::RectTransform>()->SetAnchoredPosition({240, 0});

    auto& level = kit::Row(body, {828, 72});
    // Sample values, not game state: 3 stars of 5, and a bar filled to 65 percent.
    kit::Stars(level, 3, 5, 64);
    kit::Bar(level, 420, 0.65f);

    auto& buttons = kit::Row(body, {828, 140});
    kit::Button(buttons, "OkBtn", "txt_kit_ok");
    auto video = kit::VideoButton(buttons, "VideoBtn", "txt_kit_free", {.size = {380, 128}});
    video.tickets->SetText("x3");

    // The two rows start at 0 and 7. The first takes indices 0 to 6; for the second, min(14, 13)
    // stops at 13, so it holds the remaining six. A fourteenth name would still fit, but a
    // fifteenth would need another starting index.
    for (size_t from : {size_t(0), size_t(7)}) {
        auto& icons = kit::Row(body, {828, 96}, kit::Step);
        for (size_t i = from; i < std::min(from + 7, std::size(Currencies)); ++i)
            kit::CurrencyIcon(icons, Currencies[i], 96);
    }

    auto& effects = kit::Row(body, {828, 156}, 3 * kit::Step);
    kit::Amount(effects, "Cash", "12.30K", 72);
    kit::FlyIcon(effects, "Gem", 96);
    kit::SpendTip(effects, "Steel", "-120");
}

// Opens the sheet, and a toast below it once the sheet has settled.
class KitSheetOpener : public Component {
protected:
    void OnStart() override
    {
        // BuildKitSheet adds this component after InterfaceRoot has run, so the dialog manager has
        // been created by the time the sheet is opened.
        VukDialogManager::Instance->CreateNewDialog(SheetPopup);
        // The lambda captures nothing: ToastHeight is a static constant, so no pointer to this
        // component is needed when the delay ends.
        tween::Delay(*this, ToastDelay, [] {
            VukFramework::VukTipMessage::Show(GameLocalization::Get("txt_kit_toast"), {}, ToastHeight);
        });
    }

private:
    static constexpr float ToastDelay = 0.4f;
    static constexpr float ToastHeight = -820;
};

void BuildKitSheet(Scene&)
{
    InterfaceRoot();
    Object::Create("Opener").Add<KitSheetOpener>();
}

// Counts the accepted clicks of its button on its label.
class TapCounter : public Component {
public:
    Ref<ui::Text> label;
    int taps = 0;

    // Counts first and then rewrites the whole label, so the count goes on even if the label is
    // not there.
    void Count()
    {
        ++taps;
        if (label)
            label->SetText(fmt::format(fmt::runtime(GameLocalization::Get("txt_kit_taps")), taps));
    }
};

void BuildPopupStack(Scene&)
{
    ui::RectTransform& canvas = InterfaceRoot();
    auto& column = kit::Box(canvas, "Column", {900, 600});
    auto& layout = column.object().Add<ui::VerticalLayout>();
    layout.spacing = 3 * kit::Step;
    // The layout only places the children; the heading, the label and the buttons keep the sizes
    // they were made with.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::MiddleCenter;
    kit::Heading(column, "txt_kit_stack_title");
    auto& counter = column.object().Add<TapCounter>();
    // Uses the same localized pattern as TapCounter::Count, with 0, so the label reads the same
    // way before the first click as after it.
    counter.label = &kit::Literal(column, fmt::format(fmt::runtime(GameLocalization::Get("txt_kit_taps")), 0),
                                  {.size = 44, .black = true});
    // The handler outlives this function, so it keeps the component's address by value. The
    // component sits on the column, beside the button it counts for.
    kit::Button(column, "CountBtn", "txt_kit_count", {.tone = kit::Tone::Yellow, .size = {420, 128}})
        .OnClickAc.Add(&counter, [c = &counter] { c->Count(); });
    kit::Button(column, "OpenBtn", "txt_kit_open", {.tone = kit::Tone::Blue, .size = {420, 128}})
        .OnClickAc.Add(&counter, [] { VukDialogManager::Instance->CreateNewDialog(StackPopup); });
}

} // namespace

// Each call makes a new camera, canvas and set of services, so a scene should call it once and
// build on the canvas it returns.
ui::RectTransform& InterfaceRoot()
{
    Object& eye = Object::Create("UiCamera");
    auto& camera = eye.Add<Camera>();
    camera.clear = ClearMode::Color;
    // The camera clears to the same colour as the backdrop, so an uncovered edge would not stand
    // out.
    camera.background = kit::palette::Sky;

    Object& root = Object::Create("Canvas");
    auto& canvas = root.Add<ui::Canvas>();
    auto& backdrop = ui::RectTransform::Create("Backdrop", canvas.rect());
    // Anchors in opposite corners together with Stretch make the rectangle fill the canvas at any
    // screen size; the popup parent below is set up in the same way.
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.Stretch();
    backdrop.object().Add<ui::Image>().SetColor(kit::palette::Sky);
    auto& popups = ui::RectTransform::Create("Popups", canvas.rect());
    popups.SetAnchors({0, 0}, {1, 1});
    popups.Stretch();

    Object& services = Object::Create("Services");
    auto& manager = services.Add<VukDialogManager>();
    // The manager does not get its camera and popup parent from anywhere else here, so both are
    // set before a scene opens its first dialog.
    manager.UiCamera = &camera;
    manager.uiParent = &popups.object();
    services.Add<VukFramework::VukSoundManager>();
    return canvas.rect();
}

void RegisterKitScenes()
{
    Resources::RegisterTemplate(SheetPopup, BuildSheetPopup);
    Resources::RegisterTemplate(StackPopup, BuildStackPopup);
    Scenes::Register("KitSheet", BuildKitSheet);
    Scenes::Register("PopupStack", BuildPopupStack);
}

} // namespace content::scenes
