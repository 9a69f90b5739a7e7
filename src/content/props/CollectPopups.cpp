// The collection sets: the list popup of one row a set, the row with its eight pieces and its unlock button (or,
// once unlocked, the set's picture and its bonus), a piece's icon, and the piece's popup that claims its gems.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "content/props/PropPopupsContent.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "progression/props/GameCollectPropItem.h"
#include "progression/props/GameCollectPropPopup.h"
#include "progression/props/GameCollectRewardPopup.h"

namespace content::props {
namespace {

using namespace content::popups::names;
using VukFramework::GameLocalization;

constexpr glm::vec2 RowSize{880, 600};
constexpr glm::vec2 PieceSize{180, 176};
constexpr int PieceColumns = 4;

// A piece of a set: its picture on a card, whether it is owned, and a red point while its gems wait.
void BuildPieceIcon(Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(PieceSize);
    popups::SlicedBack(rect, "Kit/Card").raycastTarget = true;
    popups::PlacedPicture(rect, "Icon", "Props/Piece", {0, 16}, 128);
    auto& progress = PlacedLabel(rect, "0/1", {0, -66}, {150, 40}, {.size = 30, .black = true});
    progress.object().SetName("ProgressText");
    progress.SetRichText(true);
    auto& dot = kit::RedDot(rect);
    dot.object().SetName("RedPoint");
    dot.object().SetActive(false);
    root.Add<VukFramework::VukCommButtonView>().buttonName = "PieceBtn";
}

// The view of a set being collected: what it does in short, its pieces, and the unlock button.
void Collecting(GameCollectPropItem& item, RectTransform& row)
{
    auto& view = PlacedBox(row, "Root2", {0, 0}, RowSize);
    item.Root2 = &view.object();
    auto& simple = PlacedLabel(view, "", {36, 138}, {560, 84}, {.size = 32, .color = palette::SoftInk}, true);
    simple.SetWrap(true);
    item.SimpleDesText = &simple;
    auto& bonus =
        PlacedLabel(view, "", {36, 200}, {560, 48}, {.size = 36, .color = palette::Header, .black = true}, true);
    item.AttributeText2 = &bonus;

    auto& grid = PlacedBox(view, "IconParent", {0, -96}, {PieceColumns * PieceSize.x + 3 * kit::Step, 380});
    auto& layout = grid.object().Add<ui::GridLayout>();
    layout.cellSize = PieceSize;
    layout.spacing = {kit::Step, kit::Step};
    layout.constraint = ui::GridConstraint::FixedColumns;
    layout.constraintCount = PieceColumns;
    layout.childAlignment = ui::Alignment::UpperCenter;
    // The first child is the look every piece's icon is made from; it never shows itself.
    if (Object* prototype = engine::Resources::Instantiate(GameCollectPropItem::IconTemplatePath, &grid.object()))
        prototype->SetActive(false);
    item.IconParent = &grid.object();

    auto& unlock = kit::Button(view, "UnlockBtn", "txt_collect_unlock", {.tone = kit::Tone::Green, .size = {250, 110}});
    unlock.object().Get<RectTransform>()->SetAnchoredPosition({RowSize.x / 2 - 125 - 2 * kit::Step, 200});
    unlock.OnClickAc.Add(&unlock, [i = engine::Ref<GameCollectPropItem>(&item)] {
        if (i)
            i->ClickChildBtn("UnlockBtn");
    });
    item.UnlockBtn = &unlock.object();
    item.UnlockImg = unlock.object().Get<ui::Image>();
    auto& dot = kit::RedDot(*unlock.object().Get<RectTransform>());
    dot.object().SetActive(false);
    item.RedPoint = &dot.object();
}

// The view of an unlocked set: its picture, what it does, and the bonus in force.
void Unlocked(GameCollectPropItem& item, RectTransform& row)
{
    auto& view = PlacedBox(row, "Root1", {0, 0}, RowSize);
    item.Root1 = &view.object();
    popups::PlacedPicture(view, "Glow", "Hud/Glow", {-250, -40}, 420);
    item.Icon = &popups::PlacedPicture(view, "Icon", "Props/Sets", {-250, -40}, 340);
    auto& description = PlacedLabel(view, "", {380, 30}, {470, 200}, {.size = 36, .color = palette::Ink}, true);
    description.SetWrap(true);
    item.DesText = &description;
    auto& badge = PlacedBox(view, "Active", {170, -170}, {480, 96});
    popups::SlicedBack(badge, "Kit/ButtonGreen");
    auto& bonus = PlacedLabel(badge, "", {0, 4}, {450, 70},
                              {.size = 38, .color = palette::White, .black = true, .outline = true});
    item.AttributeText = &bonus;
    PlacedLabel(view, GameLocalization::Get("txt_collect_done"), {380, 186}, {470, 56},
                {.size = 36, .color = palette::Confirm, .black = true}, true);
}

void BuildCollectItem(Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize(RowSize);
    popups::SlicedBack(rect, "Kit/Row");
    auto& item = root.Add<GameCollectPropItem>();
    auto& name = PlacedLabel(rect, "", {36, RowSize.y / 2 - 52}, {560, 64}, {.size = 46, .black = true}, true);
    item.NameText = &name;
    Collecting(item, rect);
    Unlocked(item, rect);
}

void BuildCollectPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<GameCollectPropPopup>(
        root, {.title = "txt_collect_title", .width = 980, .height = 1640, .close = true, .fit = false});
    auto& scroll = popups::ScrollList(body, {920, 1420}, RowSize.x);
    popup.ScrollView = &scroll;
    popup.ItemParent = &scroll.content->object();
}

void BuildRewardPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<GameCollectRewardPopup>(
        root, {.title = "txt_collect_reward_title", .width = 820, .height = 1100, .close = true, .fit = true});
    popup.TitleText = &kit::Literal(body, "", {.size = 52, .black = true, .box = {740, 72}});
    auto& card = kit::Box(body, "Picture", {360, 360});
    popups::SlicedBack(card, "Kit/Card");
    popups::PlacedPicture(card, "Glow", "Hud/Glow", {0, 0}, 340);
    popup.PropIcon = &popups::PlacedPicture(card, "PropIcon", "Props/Piece", {0, 0}, 280);
    popup.CountText = &PlacedLabel(card, "X1", {120, -140}, {120, 56},
                                   {.size = 40, .color = palette::White, .black = true, .outline = true});
    auto& content = kit::Literal(body, "", {.size = 34, .color = palette::SoftInk, .box = {700, 110}});
    content.SetWrap(true);
    popup.ContentText = &content;
    // The gems stand in a row of their own with their icon; the row shows with the claim.
    auto& gems = kit::Box(body, "GemRow", {400, 80});
    popup.GemText =
        &PlacedLabel(gems, "", {40, 0}, {200, 72}, {.size = 52, .color = palette::Gem, .black = true}, true);
    popups::PlacedPicture(gems, "Icons/Gem", {-60, 0}, 72);
    auto& get = kit::Button(body, "GetBtn", "txt_collect_claim",
                            {.tone = kit::Tone::Green, .size = {420, 136}, .popup = &popup});
    popup.GetBtn = &get.object();
}

} // namespace

void RegisterCollectPopups()
{
    engine::Resources::RegisterTemplate(GameCollectPropItem::IconTemplatePath, BuildPieceIcon);
    engine::Resources::RegisterTemplate(GameCollectPropItem::TemplatePath, BuildCollectItem);
    engine::Resources::RegisterTemplate(GameCollectPropPopup::TemplatePath, BuildCollectPopup);
    engine::Resources::RegisterTemplate(GameCollectRewardPopup::TemplatePath, BuildRewardPopup);
}

} // namespace content::props
