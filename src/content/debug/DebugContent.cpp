// The debug panel and the developer controls: a plain form of the kit's fields, pickers, switches and buttons.

#include "content/debug/DebugContent.h"

#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "debug/GameAdDebuggerPopup.h"
#include "debug/GameDebugPopup.h"
#include "debug/GameDebugSceneEnter.h"
#include "debug/GameDebugToggle.h"
#include "debug/VukCrashButton.h"
#include "debug/VukDebugBtn.h"
#include "debug/VukResetButton.h"
#include "debug/VukVersionView.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/EmptyGraphic.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/Choice.h"
#include "engine/ui/input/InputField.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/SceneId.h"
#include "framework/service/GlobalSettingData.h"

#include <tuple>

namespace content::debug {
namespace {

using engine::ui::RectTransform;
using kit::Step;
using VukFramework::SceneId;
namespace palette = kit::palette;

constexpr float PanelWidth = 1008;
// Rows are laid out to this width, which leaves three steps free on either side of the panel.
constexpr float Inner = PanelWidth - 6 * Step;
constexpr float RowHeight = kit::MinTap;
constexpr float LabelWidth = 276;
constexpr float ButtonWidth = 264;
// What is left of a row after the label, the button and two gaps of 2 * Step, so a field row fills
// Inner exactly. Widening the label or the button narrows the field.
constexpr float FieldWidth = Inner - LabelWidth - ButtonWidth - 4 * Step;
constexpr int GridColumns = 3;
// Three buttons and the two gaps between them add up to Inner.
constexpr float GridButtonWidth = (Inner - Step * (GridColumns - 1)) / GridColumns;
constexpr int DefectGroups = 10;

// A command button of the panel. It reports to the panel alone and not on the hub: several commands share their
// names with the heads-up display's buttons ("NewPropBtn", "BuyCarBtn"), whose listeners would answer as well.
kit::VukCommButtonView& Command(RectTransform& parent, std::string name, std::string_view key, kit::ButtonOptions o)
{
    // The options come by value and carry the popup the button reports to, so a caller that leaves
    // popup out gets a button the panel does not hear from.
    auto& button = kit::Button(parent, std::move(name), key, o);
    button.handleNameSignal = false;
    return button;
}

// A page: a column of rows, shown alone.
RectTransform& Page(RectTransform& body, GameDebugPopup& popup, int index, float height)
{
    auto& page = kit::Box(body, "Page" + std::to_string(index), {Inner, height});
    auto& layout = page.object().Add<engine::ui::VerticalLayout>();
    layout.spacing = Step;
    // Rows keep the sizes they were given; the column only stacks and centres them.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = engine::ui::Alignment::UpperCenter;
    // The popup reaches its pages through this array, so index must be one of its page constants
    // and used for one page only.
    popup.Roots[size_t(index)] = &page.object();
    return page;
}

engine::ui::Text& RowLabel(RectTransform& row, std::string_view key, float width = LabelWidth)
{
    auto& label = kit::Label(row, key, {.size = 36, .black = true, .box = {width, RowHeight}});
    label.SetAlignment(engine::TextAlign::Left);
    return label;
}

// A row: what it is, the field to type into, and the button that applies it.
engine::ui::InputField& FieldRow(RectTransform& page, GameDebugPopup& popup, std::string_view labelKey,
                                 std::string field, std::string_view hintKey, kit::FieldKind kind, std::string button,
                                 std::string_view buttonKey)
{
    // Only the field is handed back, for the caller to store in the popup. The button needs no
    // pointer there, as it reports to the popup under its name; that name must match what the
    // popup listens for.
    auto& row = kit::Row(page, {Inner, RowHeight}, 2 * Step);
    RowLabel(row, labelKey);
    auto& input = kit::TextField(row, std::move(field), hintKey, {FieldWidth, RowHeight}, kind);
    Command(row, std::move(button), buttonKey, {.size = {ButtonWidth, RowHeight}, .popup = &popup});
    return input;
}

// Buttons three to a row.
void ButtonGrid(RectTransform& page, GameDebugPopup& popup,
                std::initializer_list<std::tuple<const char*, const char*, kit::Tone>> buttons)
{
    RectTransform* row = nullptr;
    int n = 0;
    for (auto [name, key, tone] : buttons) {
        // A new row starts at buttons 0, 3, 6 and so on. The count starts at 0, so the first
        // button always makes a row before the pointer is used; ten buttons give four rows, the
        // last with one.
        if (n++ % GridColumns == 0)
            row = &kit::Row(page, {Inner, RowHeight}, Step);
        Command(*row, name, key, {.tone = tone, .size = {GridButtonWidth, RowHeight}, .popup = &popup});
    }
}

void MainPage(RectTransform& body, GameDebugPopup& popup)
{
    // The page height is a fixed number and not a sum of the rows: eight fields, the switch and
    // four rows of buttons. Adding a row here means checking it again.
    auto& page = Page(body, popup, GameDebugPopup::MainPage, 1432);
    using K = kit::FieldKind;
    // The field's kind follows the value: sums and experience take decimals, while stamina, the
    // tutorial step and the prop take whole numbers.
    popup.CashInput = &FieldRow(page, popup, "txt_debug_cash", "CashInput", "txt_debug_hint_amount", K::Decimal,
                                "CashBtn", "txt_debug_add");
    popup.GemInput = &FieldRow(page, popup, "txt_debug_gem", "GemInput", "txt_debug_hint_amount", K::Decimal, "GemBtn",
                               "txt_debug_add");
    popup.SteelInput = &FieldRow(page, popup, "txt_debug_steel", "SteelInput", "txt_debug_hint_amount", K::Decimal,
                                 "SteelBtn", "txt_debug_add");
    popup.StaminaInput = &FieldRow(page, popup, "txt_debug_stamina", "StaminaInput", "txt_debug_hint_whole", K::Integer,
                                   "StaminaBtn", "txt_debug_add");
    popup.LevelInput = &FieldRow(page, popup, "txt_debug_exp", "LevelInput", "txt_debug_hint_amount", K::Decimal,
                                 "LevelBtn", "txt_debug_add");
    popup.FtueInput = &FieldRow(page, popup, "txt_debug_ftue", "FtueInput", "txt_debug_hint_step", K::Integer,
                                "FtueBtn", "txt_debug_set");
    popup.NewPropInput = &FieldRow(page, popup, "txt_debug_prop", "NewPropInput", "txt_debug_hint_prop", K::Integer,
                                   "NewPropBtn", "txt_debug_create");
    auto& abtest = FieldRow(page, popup, "txt_debug_abtest", "AbtestInput", "txt_debug_hint_abtest", K::Text,
                            "AbtestChange", "txt_debug_set");
    // The test group is given as a single character, so the field accepts no more than one.
    abtest.characterLimit = 1;
    popup.AbtestInput = &abtest;
    auto skip =
        popups::SwitchRow(page, "Popups/Services", "txt_debug_skip_ftue", "SkipFtueToggle", kit::Make<GameDebugToggle>);
    // The cast is unchecked and holds only because the row above was told to make a
    // GameDebugToggle; change both together. The row's on and off pictures are then handed to the
    // toggle, which shows its state with them.
    auto& toggle = static_cast<GameDebugToggle&>(*skip.button);
    toggle.enableUi = skip.on;
    toggle.disableUi = skip.off;
    popup.Toggle_SkipFtue = &toggle;
    using T = kit::Tone;
    ButtonGrid(page, popup,
               {{"UnlockCarBtn", "txt_debug_unlock_cars", T::Green},
                {"SpecialRoleBtn", "txt_debug_employees", T::Green},
                {"ArchitectureBtn", "txt_debug_buildings", T::Green},
                {"AddIllustrated", "txt_debug_drawings", T::Green},
                {"CarRentalBtn", "txt_debug_rentals", T::Green},
                {"CollectPropBtn", "txt_debug_sets", T::Green},
                {"TaskFinishBtn", "txt_debug_task", T::Yellow},
                {"VideoBtn", "txt_debug_showcase", T::Yellow},
                {"IdentifyCarBtn", "txt_debug_identify_page", T::Blue},
                {"BuyCarBtn", "txt_debug_buy_page", T::Blue}});
}

void IdentifyPage(RectTransform& body, GameDebugPopup& popup)
{
    // Another fixed height, here for twelve rows: the car's id, the ten defect groups and the
    // closing buttons.
    auto& page = Page(body, popup, GameDebugPopup::IdentifyPage, 1336);
    auto& top = kit::Row(page, {Inner, RowHeight}, 2 * Step);
    RowLabel(top, "txt_debug_car_id");
    // The field also takes the room of the button and the gap before it, as this row has no button
    // of its own, so its right edge lines up with the rows of the main page.
    popup.CarIdInput = &kit::TextField(top, "CarIdInput", "txt_debug_hint_car",
                                       {FieldWidth + ButtonWidth + 2 * Step, RowHeight}, kit::FieldKind::Integer);
    constexpr float ChangeWidth = 336;
    // Row k appends one picker to each of the popup's two lists, so the same index in both belongs
    // to the same group. The lists are only added to, so this page must be built once per popup.
    for (int k = 0; k < DefectGroups; ++k) {
        auto& row = kit::Row(page, {Inner, RowHeight}, 2 * Step);
        kit::Literal(row, std::to_string(k),
                     {.size = 36, .color = palette::SoftInk, .black = true, .box = {48, RowHeight}});
        // The first picker takes what the 48 wide number, the second picker and two gaps of 2 *
        // Step leave of the row.
        popup.CarOpeDrops.emplace_back(
            &kit::Picker(row, "CarOpe" + std::to_string(k), {Inner - 48 - ChangeWidth - 4 * Step, RowHeight}));
        popup.CarOpeChangeDrops.emplace_back(
            &kit::Picker(row, "CarOpeChange" + std::to_string(k), {ChangeWidth, RowHeight}));
    }
    auto& buttons = kit::Row(page, {Inner, RowHeight + 2 * Step}, 3 * Step);
    // The buying page has a button of the same name, so the popup can answer both with one way
    // back.
    Command(buttons, "ReturnBtn", "txt_debug_back",
            {.tone = kit::Tone::Blue, .size = {360, RowHeight}, .popup = &popup});
    Command(buttons, "StartIdentifyCarBtn", "txt_debug_inspect", {.size = {420, RowHeight}, .popup = &popup});
}

// Every scene a developer may jump to, with its button's text; they show in debug builds only.
constexpr std::pair<SceneId, const char*> JumpScenes[] = {
    {SceneId::Map, "txt_debug_scene_map"},
    {SceneId::BuyCar, "txt_debug_scene_road1"},
    {SceneId::BuyCar2, "txt_debug_scene_road2"},
    {SceneId::BuyCar3, "txt_debug_scene_road3"},
    {SceneId::BuyCar4, "txt_debug_scene_road4"},
    {SceneId::CarsShow, "txt_debug_scene_show"},
    {SceneId::AuctionCar, "txt_debug_scene_auction"},
    {SceneId::CarRental, "txt_debug_scene_hire"},
    {SceneId::TestBroken, "txt_debug_scene_broken"},
    {SceneId::TestPaint, "txt_debug_scene_paint"},
    {SceneId::TestPaintChange, "txt_debug_scene_paint_change"},
    {SceneId::TestRoleRing, "txt_debug_scene_ring"},
};

// Adds the heading and the jump buttons to the end of a page, or nothing at all outside debug
// mode. The caller's page height has to allow for them either way.
void SceneJumps(RectTransform& page)
{
    if (!VukFramework::GlobalSettingData::Instance().isDebugMode)
        return;
    kit::Label(page, "txt_debug_scenes", {.size = 40, .black = true, .box = {Inner, 64}});
    constexpr int Columns = 4;
    // Four buttons and three gaps fill the row, so the twelve scenes take three rows.
    constexpr float Width = (Inner - (Columns - 1) * Step) / Columns;
    RectTransform* row = nullptr;
    int n = 0;
    for (auto [scene, key] : JumpScenes) {
        if (n++ % Columns == 0)
            row = &kit::Row(page, {Inner, RowHeight}, Step);
        // These go through kit::Button and not Command, and name no popup: the class made here
        // carries its own target scene, set just below. The cast there relies on make naming the
        // same class.
        auto& jump = kit::Button(
            *row, "Scene" + std::string(SceneName(scene)), key,
            {.tone = kit::Tone::Yellow, .size = {Width, RowHeight}, .make = kit::Make<GameDebugSceneEnter>});
        static_cast<GameDebugSceneEnter&>(jump).TargetScene = scene;
    }
}

// Lets a developer enter cars and their chances for buying, with the scene jumps underneath. The
// field pairs are stored under the same index in BuyCarID and BuyCarObb, so a car and its chance
// stay together.
void BuyCarPage(RectTransform& body, GameDebugPopup& popup)
{
    auto& page = Page(body, popup, GameDebugPopup::BuyCarPage, 1092);
    kit::Label(page, "txt_debug_buy_note", {.size = 34, .color = palette::SoftInk, .box = {Inner, 2 * RowHeight}})
        .SetWrap(true);
    // Two equal fields share the row with the 48 wide number and two gaps of 2 * Step.
    constexpr float Half = (Inner - 48 - 4 * Step) / 2;
    for (int i = 0; i < GameDebugPopup::BuyCarCount; ++i) {
        auto& row = kit::Row(page, {Inner, RowHeight}, 2 * Step);
        // The number shown counts from 1, while the object names and the popup's arrays count from
        // 0: the row marked 1 holds BuyCarId0.
        kit::Literal(row, std::to_string(i + 1),
                     {.size = 36, .color = palette::SoftInk, .black = true, .box = {48, RowHeight}});
        popup.BuyCarID[size_t(i)] = &kit::TextField(row, "BuyCarId" + std::to_string(i), "txt_debug_hint_car",
                                                    {Half, RowHeight}, kit::FieldKind::Integer);
        popup.BuyCarObb[size_t(i)] = &kit::TextField(row, "BuyCarChance" + std::to_string(i), "txt_debug_hint_chance",
                                                     {Half, RowHeight}, kit::FieldKind::Decimal);
    }
    auto& buttons = kit::Row(page, {Inner, RowHeight + 2 * Step}, 3 * Step);
    Command(buttons, "ReturnBtn", "txt_debug_back",
            {.tone = kit::Tone::Blue, .size = {360, RowHeight}, .popup = &popup});
    Command(buttons, "SetBuyCarBtn", "txt_debug_set", {.size = {420, RowHeight}, .popup = &popup});
    // Comes last so that the column puts the jumps below the page's own buttons.
    SceneJumps(page);
}

// Builds all three pages into the same body, one over the other, and leaves only the main page
// showing. The popup later switches between them through Roots, which the page builders have
// filled by the time two of them are hidden here.
void BuildDebugPopup(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameDebugPopup>(
        root, {.title = "txt_debug_title", .width = PanelWidth, .height = 1560, .fit = true});
    // The key is the same path the template is registered under in RegisterDebug, so the two must
    // change together.
    popup.popupKey = GameDebugPopup::TemplatePath;
    MainPage(body, popup);
    IdentifyPage(body, popup);
    BuyCarPage(body, popup);
    popup.Roots[GameDebugPopup::IdentifyPage]->SetActive(false);
    popup.Roots[GameDebugPopup::BuyCarPage]->SetActive(false);
}

} // namespace

// Adds the developer buttons, in debug mode only, and below them the version line, which is there
// in any mode. The caller's body should offer 828 of width, which both rows use in full.
void DeveloperControls(RectTransform& body)
{
    if (VukFramework::GlobalSettingData::Instance().isDebugMode) {
        // Three buttons and two gaps make up the 828.
        constexpr float Width = (828 - 2 * Step) / 3;
        auto& tools = kit::Row(body, {828, RowHeight}, Step);
        kit::Button(tools, "DebugBtn", "txt_debug_open",
                    {.tone = kit::Tone::Blue, .size = {Width, RowHeight}, .make = kit::Make<VukDebugBtn>});
        kit::Button(tools, "ResetBtn", "txt_debug_erase",
                    {.tone = kit::Tone::Red, .size = {Width, RowHeight}, .make = kit::Make<VukResetButton>});
        auto& crash =
            kit::Button(tools, "CrashBtn", "txt_debug_crash",
                        {.tone = kit::Tone::Grey, .size = {Width, RowHeight}, .make = kit::Make<VukCrashButton>});
        // The crash button writes to its own caption, so it is given the text child that the kit
        // names "Label"; renaming that child would break this line.
        static_cast<VukCrashButton&>(crash).CrashText = crash.object().Find("Label")->Get<engine::ui::Text>();
    }
    auto& line = kit::Box(body, "VersionView", {828, RowHeight});
    line.object().Add<engine::ui::EmptyGraphic>();
    // The text starts empty and is handed to the view below, which is what fills it.
    auto& text = kit::Literal(line, "", {.size = 30, .color = palette::SoftInk, .box = {828, RowHeight}});
    auto& view = line.object().Add<VukVersionView>();
    view.buttonName = "VersionView";
    view.VersionText = &text;
}

// The ad service's debugger view: its report in plain lines under a title.
void BuildAdDebugger(engine::Object& root)
{
    // Unlike the debug panel this sheet has no pages or commands: one empty text is placed in the
    // body and given to the popup to write its report into.
    auto [popup, body] = kit::Sheet<GameAdDebuggerPopup>(
        root, {.title = "txt_ad_debugger_title", .width = PanelWidth, .height = 640, .fit = true});
    popup.popupKey = GameAdDebuggerPopup::TemplatePath;
    auto& report = kit::Literal(body, "", {.size = 30, .color = palette::Ink, .box = {PanelWidth - 96, 420}});
    // The report's length is not known here, so its lines wrap within the box of 912 by 420.
    report.SetWrap(true);
    popup.ReportText = &report;
}

// Only ties the two builders to their paths; the panels themselves are put together when a
// template is used. It has to run before either popup is opened by path.
void RegisterDebug()
{
    engine::Resources::RegisterTemplate(GameDebugPopup::TemplatePath, BuildDebugPopup);
    engine::Resources::RegisterTemplate(GameAdDebuggerPopup::TemplatePath, BuildAdDebugger);
}

} // namespace content::debug
