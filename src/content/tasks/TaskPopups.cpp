// The popup of the current task, the achievements popup and its rows.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "content/tasks/TasksContent.h"
#include "engine/core/Format.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "progression/tasks/GameAchievementItem.h"
#include "progression/tasks/GameAchievementPopup.h"
#include "progression/tasks/GameRewardTaskPopup.h"

namespace content::tasks {
namespace {

using namespace content::popups::names;
using popups::SlicedBack;
using VukFramework::GameLocalization;

// The size Chip() uses unless told otherwise. The achievement row passes 190 by 68 instead, so
// that two chips take 380 of its 440 wide reward line and leave 60 for the gap.
constexpr glm::vec2 ChipSize{216, 84};
// Also the row width given to the achievement popup's list, so the row template and its list
// change together.
constexpr glm::vec2 RowSize{860, 260};
constexpr glm::vec2 RowButtonSize{220, 108};

// The callers count from the middle of the parent: on an 800 wide card, x = -400 is the left edge.
RectTransform& Placed(RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size)
{
    auto& rect = kit::Box(parent, std::move(name), size);
    rect.SetAnchoredPosition(at);
    return rect;
}

// A row of reward chips, side by side and centred: those hidden take no room.
RectTransform& ChipRow(RectTransform& parent, glm::vec2 at, glm::vec2 size)
{
    auto& row = Placed(parent, "Rewards", at, size);
    auto& layout = row.object().Add<ui::HorizontalLayout>();
    layout.spacing = kit::Step;
    // The layout only places the chips; each keeps the width and height Chip() built it with.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::MiddleCenter;
    return row;
}

// One reward: the currency's icon and its amount on a small card. The amount's parent is the chip.
ui::Text& Chip(RectTransform& row, const char* currency, glm::vec2 size = ChipSize)
{
    // The currency text serves twice: "Gem" names the object "GemReward" and picks the picture
    // "Icons/Gem". A new currency therefore needs an image of that very name.
    auto& chip = kit::Box(row, std::string(currency) + "Reward", size);
    SlicedBack(chip, "Kit/Card");
    const float icon = size.y - kit::Step;
    // The icon is a square one step lower than the card, and the amount gets what is left: at 216
    // by 84 that is 216 - (84 - Step) - 3 * Step, or 132 - 2 * Step. The shift by half an icon
    // keeps icon and amount together in the middle.
    auto& amount = PlacedLabel(chip, "0", {icon / 2 + 6, 0}, {size.x - icon - 3 * kit::Step, size.y - kit::Step},
                               {.size = 40, .black = true});
    // A long amount shrinks to the kit's smallest text rather than outgrowing the chip.
    amount.SetBestFit(true, kit::MinText);
    kit::IconBefore(amount, "Icons/" + std::string(currency), icon, 4);
    return amount;
}

void BuildRewardTaskPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameRewardTaskPopup>(root, {.title = "txt_task_title", .height = 1060, .fit = true});

    auto& card = kit::Card(body, {800, 360});
    // On the 800 wide card the icon's middle lies 100, half its width, past a margin of two steps.
    auto& iconBack = Placed(card, "IconBack", {-400 + 2 * kit::Step + 100, 40}, {200, 200});
    popup.TaskIcon = &kit::Picture(iconBack, "_TaskIcons/icon_SellWork", 200);
    // The icon's right edge plus a gap of two steps. The text's width takes off six steps and the
    // icon's 200, which brings its right edge to 400 - 2 * Step, the same margin as on the left.
    const float textLeft = -400 + 4 * kit::Step + 200;
    auto& content =
        PlacedLabel(card, "", {textLeft, 40}, {800 - 6 * kit::Step - 200, 220}, {.size = 48, .black = true}, true);
    content.SetWrap(true);
    content.SetBestFit(true, 36);
    // The anchors are put at the card's middle because textLeft is counted from there.
    content.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    popup.ContentText = &content;
    auto& fill = popups::FilledBar(card, {0, -124}, {740, 64});
    popup.ProgressImg = &fill;
    // The label hangs on the fill's parent, not on the fill, so it is placed against the whole bar
    // whatever part of it is filled.
    popup.ProgressText = &PlacedLabel(*fill.object().Parent()->Get<RectTransform>(), "0/0", {0, 2}, {400, 56},
                                      {.size = 40, .color = palette::White, .black = true, .outline = true});

    kit::Label(body, "txt_task_rewards", {.size = 40, .color = palette::SoftInk, .black = true, .box = {800, 56}});
    // All five chips are built once and handed to the popup; a task without some reward is shown
    // by hiding that chip, and the layout closes the gap.
    auto& rewards = ChipRow(body, {0, 0}, {820, ChipSize.y});
    popup.CashRewardText = &Chip(rewards, "Cash");
    popup.GemRewardText = &Chip(rewards, "Gem");
    popup.SteelRewardText = &Chip(rewards, "Steel");
    popup.StaminaRewardText = &Chip(rewards, "Stamina");
    popup.ExpRewardText = &Chip(rewards, "Exp");

    auto& buttons = kit::Box(body, "Buttons", {800, 140});
    auto& claim = kit::Button(buttons, "GetRewardBtn", "txt_task_claim", {.size = {420, 128}, .popup = &popup});
    popup.GetRewardBtn = &claim.object();
    auto& go = kit::Button(buttons, "GoToBtn", "txt_task_goto",
                           {.tone = kit::Tone::Blue, .size = {420, 128}, .popup = &popup});
    popup.GoToBtn = &go.object();
}

void BuildAchievementPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameAchievementPopup>(root, {.title = "txt_achievement_title", .width = 960, .height = 1640});
    // The 860 wide rows leave 40 of the list's 900 free. Rows belong under the scroll's content
    // object, which is why that becomes ItemParent and not the scroll itself.
    auto& scroll = popups::ScrollList(body, {900, 1420}, RowSize.x);
    popup.ItemParent = &scroll.content->object();
}

void BuildAchievementItem(engine::Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(RowSize);
    auto& item = root.Add<GameAchievementItem>();
    SlicedBack(rect, "Kit/Row");

    // A warm glow behind the row while it can be claimed; the plain row otherwise.
    auto& finish = kit::Stretched(rect, "FinishRoot", 4);
    SlicedBack(finish, "Kit/Card").SetColor(glm::vec4(1, 0.88f, 0.55f, 1));
    item.FinishRoot = &finish.object();
    // An empty holder with no picture of its own. Both state roots are made before the icon, texts
    // and buttons, so they come first among the row's children.
    auto& noFinish = kit::Stretched(rect, "NoFinishRoot", 0);
    item.NoFinishRoot = &noFinish.object();

    const float half = RowSize.x / 2;
    auto& iconBack = Placed(rect, "IconBack", {-half + 2 * kit::Step + 80, 24}, {160, 160});
    SlicedBack(iconBack, "Kit/Card");
    item.Icon = &kit::Picture(iconBack, "_TaskIcons/icon_SellWork", 136);
    // Shares the icon's x. The icon reaches down to 24 - 80 = -56 and this plate up to -84 + 26 =
    // -58, so the two nearly touch.
    auto& goal = Placed(rect, "Goal", {-half + 2 * kit::Step + 80, -84}, {160, 52});
    SlicedBack(goal, "Hud/TipBack");
    item.CountText = &PlacedLabel(goal, "0", {0, 3}, {144, 44}, {.size = 32, .color = palette::White, .black = true});
    item.CountText->SetBestFit(true, kit::MinText);

    // The left edge of the text column: the icon's right edge plus two steps.
    const float left = -half + 4 * kit::Step + 160;
    const float textWidth = 400;
    // Texts are placed by their left edge and count from the row's middle, so the anchors must be
    // centred before the position means what it says. The y of 0 given to PlacedLabel is replaced
    // here.
    auto place = [&](ui::Text& text, float y) {
        text.object().Get<RectTransform>()->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        text.object().Get<RectTransform>()->SetAnchoredPosition({left, y});
    };
    auto& name = PlacedLabel(rect, "", {left, 0}, {textWidth, 52}, {.size = 40, .black = true}, true);
    name.SetBestFit(true, kit::MinText);
    place(name, 92);
    item.NameText = &name;
    auto& des = PlacedLabel(rect, "", {left, 0}, {textWidth, 44}, {.size = 32, .color = palette::SoftInk}, true);
    des.SetBestFit(true, kit::MinText);
    place(des, 46);
    item.DesText = &des;
    // The bar is placed by its middle, hence the added half width to line it up with the texts
    // above.
    auto& fill = popups::FilledBar(rect, {left + textWidth / 2, -4}, {textWidth, 44});
    item.Progress = &fill;
    item.ProgressText = &PlacedLabel(*fill.object().Parent()->Get<RectTransform>(), "0/0", {0, 2}, {380, 40},
                                     {.size = 30, .color = palette::White, .black = true, .outline = true});
    auto& rewards = ChipRow(rect, {left + textWidth / 2, -78}, {textWidth + 40, 72});
    const glm::vec2 chip{190, 68};
    item.CashText = &Chip(rewards, "Cash", chip);
    item.GemText = &Chip(rewards, "Gem", chip);
    item.ExpText = &Chip(rewards, "Exp", chip);
    item.RecruitCardText = &Chip(rewards, "RecruitCard", chip);
    item.IdentifyCardText = &Chip(rewards, "IdentifyCard", chip);
    item.BuyCarCardText = &Chip(rewards, "BuyCarCard", chip);

    // The button's middle, chosen so that its right edge stays two steps inside the row.
    const glm::vec2 buttonAt{half - 2 * kit::Step - RowButtonSize.x / 2, 0};
    // As large as the row and centred on it, so positions counted from the row's middle hold
    // unchanged for the children.
    auto& right = Placed(rect, "Buttons", {0, 0}, RowSize);
    auto& claim = kit::Button(right, "GetBtn", "txt_task_claim", {.size = RowButtonSize});
    // No popup is passed to this button, unlike those of the task popup, so its click is tied to
    // the row by hand. The handler keeps a plain pointer to the item, which must live as long as
    // the handler can be called.
    claim.OnClickAc.Add(&item, [i = &item] { i->GetReward(); });
    claim.object().Get<RectTransform>()->SetAnchoredPosition(buttonAt);
    item.GetBtn = &claim.object();
    item.GetImg = claim.object().Get<ui::Image>();
    // The order matters to whoever indexes the list: green is 0, grey is 1.
    item.BtnSprites = {Library<ui::Sprite>::Get("Kit/ButtonGreen"), Library<ui::Sprite>::Get("Kit/ButtonGrey")};
    item.RedPoint = &kit::RedDot(*claim.object().Get<RectTransform>()).object();
    item.RedPoint->SetActive(false);

    // Takes exactly the claim button's place and size, so only one of the two should be shown at a
    // time.
    auto& max = Placed(right, "MaxTip", buttonAt, RowButtonSize);
    SlicedBack(max, "Kit/ButtonYellow");
    // The key is resolved while the row is being built, so the label is given the text of the
    // language current then.
    PlacedLabel(max, GameLocalization::Get("txt_achievement_done"), {0, 4}, {196, 64},
                {.size = 40, .color = palette::White, .black = true, .outline = true});
    item.MaxTip = &max.object();
}

} // namespace

// Each template is registered under the path its own class declares, so this must run before one
// of the three paths is asked for.
void RegisterTasks()
{
    engine::Resources::RegisterTemplate(GameRewardTaskPopup::TemplatePath, BuildRewardTaskPopup);
    engine::Resources::RegisterTemplate(GameAchievementPopup::TemplatePath, BuildAchievementPopup);
    engine::Resources::RegisterTemplate(GameAchievementItem::TemplatePath, BuildAchievementItem);
}

} // namespace content::tasks
