// The level tips popup: the level and its progress, the next level's rewards and the ways to earn experience.

#include "content/popups/LevelTipsPopup.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "flow/GameLevelUpgradeTipsPopup.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>

namespace content::popups {
namespace {

using ui::RectTransform;
namespace palette = kit::palette;

constexpr glm::vec2 SlotSize{220, 96};

struct Shortcut {
    const char* button;
    const char* icon;
    const char* title;
};

// The sheet's height with no shortcuts, what its header and padding take, the level with the next level's card,
// and a shortcut row with the space above it.
constexpr float SheetHeight = 760;
constexpr float SheetFrame = 132 + 2 * 36;
constexpr float ProgressAndNextLevel = 504;
constexpr float ShortcutPitch = 144 + 2 * kit::Step;
constexpr float TitleWidth = 400, TitleHeight = 104;

const Shortcut Shortcuts[] = {
    {"GoToBtn", "Icons/LevelStar", "txt_level_tips_go_build"},
    {"GoToBtn1", "Icons/BuyCarCard", "txt_level_tips_go_buy"},
    {"GoToBtn2", "Icons/Steel", "txt_level_tips_go_upgrade"},
    {"GoToBtn3", "Icons/Stamina", "txt_level_tips_go_speed"},
    {"GoToBtn4", "Icons/RvTicket", "txt_level_tips_go_task"},
};

// An amount beside its currency's icon, on a small card: "Icon", "NumText" and the hidden "New" tag.
engine::Object& RewardChip(RectTransform& row, const char* name)
{
    auto& chip = kit::Card(row, SlotSize);
    chip.object().SetName(name);
    PlacedPicture(chip, "Icons/Cash", {-60, 0}, 72).object().SetName("Icon");
    PlacedLabel(chip, "", {40, 2}, {120, 60}, {.size = 44, .color = palette::Ink, .black = true})
        .object()
        .SetName("NumText");
    auto& tag = kit::Box(chip, "New", {64, 32});
    tag.SetAnchors({1, 1}, {1, 1});
    tag.object().Add<ui::Image>().SetColor(palette::Shortage);
    tag.object().SetActive(false);
    return chip.object();
}

void Progress(GameLevelUpgradeTipsPopup& popup, RectTransform& ui)
{
    popup.LevelText = &kit::Literal(ui, "Lv.1", {.size = 64, .color = palette::Header, .black = true, .box = {0, 84}});
    auto& fill = kit::FillBar(ui, "ExpBar", {700, 64});
    auto& bar = *fill.rect().Parent();
    popup.ExpProgress = &fill;
    popup.ExpText = &PlacedLabel(bar, "0/0", {0, 2}, {600, 56},
                                 {.size = 38, .color = palette::White, .black = true, .outline = true});
}

void NextLevel(GameLevelUpgradeTipsPopup& popup, RectTransform& ui)
{
    auto& card = kit::Card(ui, {780, 300});
    popup.LevelTipText = &PlacedLabel(card, VukFramework::GameLocalization::Get("txt_level_tips_next"), {0, 112},
                                      {720, 52}, {.size = 38, .color = palette::SoftInk, .black = true});
    auto& tip = PlacedLabel(card, "", {0, 40}, {720, 84}, {.size = 36, .color = palette::Ink});
    tip.SetWrap(true);
    popup.LevelUpText = &tip;
    auto& row = kit::Row(card, {700, SlotSize.y}, 2 * kit::Step);
    row.SetAnchoredPosition({0, -80});
    for (const char* name : {"Reward1", "Reward2"})
        popup.Rewards.emplace_back(&RewardChip(row, name));
    popup.MaxTipText = &kit::Label(ui, "txt_level_tips_max", {.size = 40, .color = palette::Confirm, .black = true});
}

// The rows of the shortcuts that lead somewhere now; returns how many there are.
int ShortcutRows(GameLevelUpgradeTipsPopup& popup, RectTransform& ui)
{
    int shown = 0;
    for (const Shortcut& s : Shortcuts) {
        auto parts = kit::ListRow(ui, s.icon, s.title, "", 780);
        // No detail line: the title may take two lines, up to the button.
        auto& title = *parts.title->object().Get<RectTransform>();
        title.SetSizeDelta({TitleWidth, TitleHeight});
        title.SetAnchoredPosition({title.AnchoredPosition().x, 0});
        auto& go = kit::Button(*parts.row, s.button, "txt_level_tips_go",
                               {.tone = kit::Tone::Blue, .size = {200, 96}, .popup = &popup});
        auto& rect = *go.object().Get<RectTransform>();
        rect.SetAnchors({1, 0.5f}, {1, 0.5f});
        rect.SetAnchoredPosition({-124, 0});
        const bool available = GameLevelUpgradeTipsPopup::ShortcutAvailable(s.button);
        parts.row->object().SetActive(available);
        shown += available ? 1 : 0;
    }
    return shown;
}

void BuildLevelTipsPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameLevelUpgradeTipsPopup>(root, {.title = "txt_level_tips_title", .height = SheetHeight});
    // Two layouts share the content: the first is the compact one, the second the one in use.
    auto& compact = kit::Box(body, "Layout1", {0, 0});
    popup.Root1 = &kit::Box(compact, "Root1", {0, 0}).object();
    auto& full = kit::Box(body, "Layout2", {860, 560});
    auto& root2 = kit::Box(full, "Root2", {860, 560});
    popup.Root2 = &root2.object();
    auto& content = kit::Box(*popup.Root1->Get<RectTransform>(), "UiRoot", {860, 560});
    auto& layout = content.object().Add<ui::VerticalLayout>();
    layout.spacing = 2 * kit::Step;
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;
    popup.UiRoot = &content.object();
    Progress(popup, content);
    NextLevel(popup, content);
    // The sheet grows by a row for each shortcut shown under the level and its next reward.
    const float height = ProgressAndNextLevel + float(ShortcutRows(popup, content)) * ShortcutPitch;
    for (RectTransform* box : {&full, &root2, &content})
        box->SetSizeDelta({box->SizeDelta().x, height});
    auto* panel = root.Find("Panel")->Get<RectTransform>();
    panel->SetSizeDelta({panel->SizeDelta().x, std::max(SheetHeight, height + SheetFrame)});
}

} // namespace

void RegisterLevelTipsPopup()
{
    engine::Resources::RegisterTemplate(GameLevelUpgradeTipsPopup::TemplatePath, BuildLevelTipsPopup);
}

} // namespace content::popups
