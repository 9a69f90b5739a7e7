// The staff popup: a tab with the roster and a tab with the two recruiting boxes, each a card with its chest, odds
// and draw buttons; the reveal, a stage over the dimmed map where the chest bursts open and the cards fly out and
// turn; and the box preview, which opens four cards at once.

#include "content/gacha/GachaContent.h"
#include "content/handbook/HandbookLooks.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/localization/GameLocalization.h"
#include "framework/widget/ComUiTab.h"
#include "framework/widget/ComUiTabControl.h"
#include "progression/gacha/GameGachaGetPopup.h"
#include "progression/gacha/GameGachaPopup.h"
#include "progression/gacha/GameGachaTipPopup.h"

namespace content::gacha {

namespace {

using namespace content::popups::names;
using content::handbook::OnColour;

// The tab pages' width, from which the rest follows: cards and lists are 48 narrower, the sheet
// around them 60 wider.
constexpr float Width = 900;
constexpr float PageHeight = 1360;
const glm::vec4 LegendGold = ui::Hex("#E08E00");

// The wording is looked up once, when the template is built, and stays a plain string from then
// on.
std::string Text(std::string_view key)
{
    return VukFramework::GameLocalization::Get(key);
}

// Unlike PlacedPicture it takes a width and a height, which the cards need. It is not a raycast
// target, so a tap goes through to what lies behind.
ui::Image& Art(RectTransform& parent, std::string name, std::string_view path, glm::vec2 at, glm::vec2 size)
{
    auto& rect = PlacedBox(parent, std::move(name), at, size);
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(path));
    image.raycastTarget = false;
    return image;
}

// A small badge over a button's upper left corner: the recruit cards a draw takes.
ui::Text& CardBadge(RectTransform& button, const char* name)
{
    // A child of the button, so it comes and goes with it. The count is returned for the popup to
    // overwrite; "X1" is just a start value.
    auto& badge = PlacedBox(button, name, {-120, 90}, {150, 60});
    content::popups::SlicedBack(badge, "Kit/Card");
    auto& count = PlacedLabel(badge, "X1", {22, 0}, {90, 52}, {.size = 34, .color = palette::Ink, .black = true});
    kit::IconBefore(count, "Icons/RecruitCard", 48, 4).raycastTarget = false;
    return count;
}

// One line of odds: the three rarities in their colours, each with its share.
void Odds(RectTransform& card, glm::vec2 at, engine::Ref<ui::Text>& rare, engine::Ref<ui::Text>& epic,
          engine::Ref<ui::Text>& legend, bool legends)
{
    auto& row = PlacedBox(card, "Odds", at, {560, 56});
    const struct {
        const char* key;
        glm::vec4 color;
        engine::Ref<ui::Text>* text;
    } parts[] = {{"txt_gacha_odds_rare", palette::Header, &rare},
                 {"txt_gacha_odds_epic", palette::Gem, &epic},
                 {"txt_gacha_odds_legend", LegendGold, &legend}};
    // The third pair is built and bound even when it isn't shown, so the popup's reference to the
    // legend share is set on both cards.
    const int shown = legends ? 3 : 2;
    for (int i = 0; i < 3; ++i) {
        // Centres the shown columns, 190 apart: two stand at -95 and 95, three at -190, 0 and 190.
        // The name and its share sit to the left and right of that point.
        const float x = (float(i) - float(shown - 1) / 2) * 190;
        auto& name = PlacedLabel(row, Text(parts[i].key), {x - 40, 0}, {110, 50},
                                 {.size = 30, .color = parts[i].color, .black = true});
        auto& value = PlacedLabel(row, "0%", {x + 50, 0}, {90, 50}, {.size = 30, .color = palette::Ink, .black = true});
        *parts[i].text = &value;
        if (i >= shown) {
            name.object().SetActive(false);
            value.object().SetActive(false);
        }
    }
}

// The card of a box: its chest and name, what it holds and at what odds, a look inside, and its draw buttons below.
// `top` is the height of the card's upper half, where the chest and the texts stand.
struct BoxLooks {
    const char* name;
    const char* chest;
    const char* title;
    const char* description;
    // The object name of the look-inside button, different for each box; its caption is the same
    // on both.
    const char* preview;
    float height;
};

// `y` is the height of the card's middle on the page. The card is returned so that the caller can
// add its odds and buttons to the lower part.
RectTransform& BoxCard(RectTransform& page, const BoxLooks& looks, float y, GameGachaPopup& popup)
{
    auto& card = PlacedBox(page, looks.name, {0, y}, {Width - 48, looks.height});
    content::popups::SlicedBack(card, "Kit/Row");
    // Positions count from the card's middle, so hanging the head from the top edge gives both
    // heights the same head: the chest stands at 90 on the 500 high card and at 180 on the 680
    // high one, 160 below the edge in each case.
    const float top = looks.height / 2;
    // The glow is made before the chest, so it lies behind it.
    PlacedPicture(card, "Glow", "Kit/Glow", {-250, top - 150}, 340).raycastTarget = false;
    PlacedPicture(card, "Chest", looks.chest, {-250, top - 160}, 250).raycastTarget = false;
    PlacedLabel(card, Text(looks.title), {150, top - 64}, {500, 76},
                {.size = 50, .color = palette::Header, .black = true});
    auto& des = PlacedLabel(card, Text(looks.description), {150, top - 150}, {500, 100},
                            {.size = 32, .color = palette::SoftInk});
    des.SetWrap(true);
    auto& look = kit::Button(card, looks.preview, "txt_gacha_preview",
                             {.tone = kit::Tone::Blue, .size = {300, 96}, .popup = &popup});
    // On the free card this puts the button at 6, with its lower edge at -42, just above the odds
    // row that starts at -46. Lowering either means moving the other.
    look.object().Get<RectTransform>()->SetAnchoredPosition({150, top - 244});
    return card;
}

// Together the two cards take 1180 of the 1260 that BuildStaffPopup counts for a page, so 80 is
// left for the gaps above, between and below them.
constexpr float FreeHeight = 500;
constexpr float ExpertHeight = 680;

void FreeBoxCard(GameGachaPopup& popup, RectTransform& page, float y)
{
    auto& card = BoxCard(
        page,
        {"FreeBoxCard", "Gacha/BoxFree", "txt_gacha_free_box", "txt_gacha_free_box_des", "OpenFreeBox", FreeHeight}, y,
        popup);
    // No legends here: their label is still handed to the popup, but hidden.
    Odds(card, {0, -74}, popup.rareOddsText1, popup.epicOddsText1, popup.taleOddsText1, false);
    auto& buttons = PlacedBox(card, "Buttons", {0, -172}, {Width - 96, 150});
    // The controls in this row share one space and are alternatives: the free draw, the rewarded
    // draw with its count of draws left, or the end button. The popup gets a handle to each;
    // switching between them is left to it, as nothing is hidden here.
    auto& free = kit::Button(buttons, "FreeBox", "txt_gacha_free", {.size = {440, 136}, .popup = &popup});
    popup.FreeButton = &free.object();
    auto& rv = kit::RewardedButton(buttons, "RvBox", "txt_gacha_rv_draw", {.size = {440, 136}});
    // The rewarded button and the count stand side by side: 440 wide around -120, the button ends
    // at 100, where the 300 wide box around 250 begins.
    rv.object().Get<RectTransform>()->SetAnchoredPosition({-120, 0});
    popup.RvButton = &rv;
    auto& left = PlacedBox(buttons, "sizeBackground", {250, 0}, {300, 120});
    content::popups::SlicedBack(left, "Kit/Card");
    auto& leftLabel =
        PlacedLabel(left, Text("txt_gacha_left"), {0, 24}, {280, 56}, {.size = 30, .color = palette::SoftInk});
    // The translated phrase has to fit a fixed box, so the text may shrink.
    leftLabel.SetBestFit(true);
    popup.sizeText = &PlacedLabel(left, "1", {0, -24}, {280, 56}, {.size = 44, .color = palette::Ink, .black = true});
    popup.sizeBackground = &left.object();
    auto& end =
        kit::Button(buttons, "EndBut", "txt_gacha_end", {.tone = kit::Tone::Grey, .size = {500, 136}, .popup = &popup});
    popup.EndButton = &end.object();
}

void ExpertBoxCard(GameGachaPopup& popup, RectTransform& page, float y)
{
    auto& card = BoxCard(page,
                         {"ExpertBoxCard", "Gacha/BoxExpert", "txt_gacha_expert_box", "txt_gacha_expert_box_des",
                          "OpenExpertBox", ExpertHeight},
                         y, popup);
    // What the player holds of recruit cards, under the chest.
    auto& owned = PlacedBox(card, "CardCount", {-250, ExpertHeight / 2 - 330}, {180, 64});
    content::popups::SlicedBack(owned, "Kit/Card");
    popup.CardButtonText =
        &PlacedLabel(owned, "X0", {26, 0}, {110, 56}, {.size = 36, .color = palette::Ink, .black = true});
    kit::IconBefore(*popup.CardButtonText, "Icons/RecruitCard", 52, 4).raycastTarget = false;
    Odds(card, {0, -56}, popup.rareOddsText2, popup.epicOddsText2, popup.taleOddsText2, true);
    // Empty until the popup writes it.
    popup.minimumSizeText =
        &PlacedLabel(card, "", {0, -108}, {760, 50}, {.size = 32, .color = LegendGold, .black = true});

    auto& buttons = PlacedBox(card, "Buttons", {0, -256}, {Width - 96, 150});
    auto one =
        kit::PriceButton(buttons, "GemBox", "Gem", "100",
                         {.tone = kit::Tone::Blue, .size = {380, 136}, .popup = &popup, .verb = "txt_gacha_draw_one"});
    auto& oneRect = *one.button->object().Get<RectTransform>();
    // At -200 and 200 with a width of 380, the two draw buttons leave 20 between them.
    oneRect.SetAnchoredPosition({-200, 0});
    // One button carries both prices: the gems in its own price label and the recruit cards in the
    // badge. CardButton, GemButtonValueText and RollButtonValueText therefore all belong to this
    // button.
    popup.CardButton = &one.button->object();
    popup.GemButtonValueText = one.price;
    popup.RollButtonValueText = &CardBadge(oneRect, "CardCost");
    auto& dot = kit::RedDot(oneRect);
    // The dot starts hidden and is handed over as an object, so the popup can turn it on.
    dot.object().SetActive(false);
    popup.GemButtonRedImage = &dot.object();
    auto ten = kit::PriceButton(
        buttons, "10GemBox", "Gem", "1000",
        {.tone = kit::Tone::Yellow, .size = {380, 136}, .popup = &popup, .verb = "txt_gacha_draw_ten"});
    auto& tenRect = *ten.button->object().Get<RectTransform>();
    tenRect.SetAnchoredPosition({200, 0});
    popup.Gem10Button = &ten.button->object();
    popup.Gem10ButtonValueText = ten.price;
    popup.Roll10ButtonValueText = &CardBadge(tenRect, "CardCost");
}

// The roster's page: a scrolling list the roster fills with a header and a grid of rows per kind of area, copied
// from the hidden group below it.
void RosterPage(GameGachaPopup& popup, RectTransform& page)
{
    auto& scroll = content::popups::ScrollList(page, {Width - 24, PageHeight - 124}, Width - 48);
    scroll.object().SetName("roleScrollRect");
    popup.roleScrollRect = &scroll;
    // Both fields point to the same object, the scroll list's content; clearing or filling one
    // does the same to the other.
    popup.ScrollRectContent = &scroll.content->object();
    popup.roleUnlockContent = &scroll.content->object();

    auto& prototypes = PlacedBox(page, "Prototypes", {0, 0}, {Width - 48, 100});
    auto& group = PlacedBox(prototypes, "ClassifyItemParent", {0, 0}, {Width - 48, 88});
    content::popups::SlicedBack(group, "Kit/Header");
    // The popup gets no reference to the two labels, just to the group they belong to, so in a
    // copy they have to be found by these names. Renaming them here means changing the lookup too.
    PlacedLabel(group, "", {-120, 0}, {560, 70}, {.size = 40, .color = palette::White, .black = true, .outline = true})
        .object()
        .SetName("ClassifyText");
    PlacedLabel(group, "0/0", {330, 0}, {160, 70},
                {.size = 36, .color = palette::White, .black = true, .outline = true})
        .object()
        .SetName("ClassifySize");
    auto& grid = PlacedBox(prototypes, "Content", {0, 0}, {Width - 48, 360});
    auto& layout = grid.object().Add<ui::GridLayout>();
    // Three cells of 264 take 792 of the 852 wide grid, so 60 remains for the two gaps between
    // them.
    layout.cellSize = {264, 340};
    layout.constraint = ui::GridConstraint::FixedColumns;
    layout.constraintCount = 3;
    layout.spacing = {kit::Step, kit::Step};
    layout.childAlignment = ui::Alignment::UpperCenter;
    // Moved under the group so that one copy of the group brings its header and its grid along.
    grid.object().SetParent(&group.object());
    popup.ClassifyItemParent = &group.object();
    // The holder is switched off, not the group itself, so a copy placed under an active parent
    // shows at once.
    prototypes.object().SetActive(false);
}

// Builds the sheet first and then fills the popup's fields from the parts, page by page. The order
// of the text keys fixes the order of tabs and pages: index 0 is the roster, 1 the boxes.
void BuildStaffPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameGachaPopup>(root, {.title = "txt_gacha_title", .width = Width + 60, .height = PageHeight + 240});
    auto tabs = kit::Tabs(body, {"txt_gacha_tab_roster", "txt_gacha_tab_boxes"}, {Width, PageHeight});
    popup.contentTabControl = tabs.control;
    for (size_t i = 0; i < tabs.control->tabs.size(); ++i)
        if (auto& tab = tabs.control->tabs[i]) {
            auto& dot = kit::RedDot(*tab->object().Get<RectTransform>());
            dot.object().SetActive(false);
            // Each tab keeps its own hidden dot as its tip; empty entries in the tab list are
            // skipped.
            tab->tabTip = &dot;
        }
    popup.managerTab = tabs.control->tabs[0];
    popup.recruitTab = tabs.control->tabs[1];
    RosterPage(popup, *tabs.pages[0]);
    // Offsets from the page's middle: with half a page at 630, the free card's middle lies at 380
    // - gap and the expert card's at -290 + gap. The space between the cards is 80 - 2 * gap, so a
    // gap over 40 would make them overlap.
    const float page = PageHeight - 100, gap = 2 * kit::Step;
    FreeBoxCard(popup, *tabs.pages[1], page / 2 - gap - FreeHeight / 2);
    ExpertBoxCard(popup, *tabs.pages[1], -page / 2 + gap + ExpertHeight / 2);
}

// ---- The reveal ----

constexpr glm::vec2 LargeCard{440, 586};
// Both sizes are about 3 to 4, the shape that RevealCard's fractions of the card's size rely on.
constexpr glm::vec2 SmallCard{180, 240};

// Makes one card, large or small, with its parts as fractions of `size`. The order of creation is
// the order of drawing: glow, back, face, then the sparks on top. It starts hidden with its back
// showing, which is the state before the turn.
GameGachaGetCardItem& RevealCard(RectTransform& parent, std::string name, glm::vec2 at, glm::vec2 size)
{
    auto& rect = PlacedBox(parent, std::move(name), at, size);
    auto& card = rect.object().Add<GameGachaGetCardItem>();
    // Frames and colours share one order, rare, epic, legend; a rarity added to one list needs its
    // entry at the same place in the other.
    card.roleBgSprite = {Library<ui::Sprite>::Get("Gacha/CardRare"), Library<ui::Sprite>::Get("Gacha/CardEpic"),
                         Library<ui::Sprite>::Get("Gacha/CardLegend")};
    card.roleTypeTextColor = {palette::Header, palette::Gem, LegendGold};
    auto& glow = Art(rect, "Glow", "Gacha/Burst", {0, 0}, size * 1.7f);
    card.Glow = &glow.object();
    glow.object().SetActive(false);
    auto& back = Art(rect, "CardBack", "Gacha/CardBack", {0, 0}, size);
    card.CardBack = &back.object();
    auto& face = Art(rect, "Card", "Gacha/CardRare", {0, 0}, size);
    card.Card = &face.object();
    // The picture on the same object as `Card`, kept apart so that the frame can be changed to the
    // drawn rarity.
    card.roleBackground = &face;
    auto& faceRect = *face.object().Get<RectTransform>();
    // The bust stands in the upper window of the frame, the rarity on the band below it.
    auto& bust = Art(faceRect, "roleImage", "Gacha/CardBack", {0, size.y * 0.1f}, {size.x * 0.8f, size.y * 0.66f});
    // Portraits differ in shape, so the picture keeps its proportions inside the window. The card
    // back is just a first sprite.
    bust.SetPreserveAspect(true);
    card.roleImage = &bust;
    // The band's middle stands 0.372 of the card's height below its centre (the frame's own proportions).
    card.roleName = &PlacedLabel(faceRect, "", {0, -size.y * 0.372f}, {size.x * 0.8f, size.y * 0.13f},
                                 {.size = std::max(30.0f, size.y * 0.085f), .color = palette::Header, .black = true});
    // On the small card 0.085 of the height is about 20, so the floor of 30 applies, in a box just
    // 31 high and 144 wide; a longer word has to shrink to fit. The large card gets about 50 in a
    // box 76 high.
    card.roleName->SetBestFit(true);
    // Who it is, on the large card: a tag over the foot of the bust.
    if (size.x >= LargeCard.x) {
        // Small cards skip this, so their `nameText` is never set here and has to be tested before
        // use.
        auto& tag = PlacedBox(faceRect, "NameTag", {0, -size.y * 0.22f}, {size.x * 0.82f, 60});
        content::popups::SlicedBack(tag, "Hud/TipBack");
        card.nameText = &PlacedLabel(tag, "", {0, 2}, {size.x * 0.78f, 54}, OnColour(38, {size.x * 0.78f, 54}));
    }
    // Sparks as the face of an epic or a legend shows.
    card.Sparks = &content::handbook::LevelBurst(rect, {0, 0}, size.x * 0.35f);
    // The face goes off by itself and then the whole card: showing the card later brings up its
    // back, and the face waits for its own switch.
    face.object().SetActive(false);
    rect.object().SetActive(false);
    return card;
}

void BuildRevealPopup(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameGachaGetPopup>(
        root, {.title = "txt_gacha_title", .width = 1080, .height = 1800, .close = false});
    // The stage: a deep blue light over the whole screen, in front of which the cards show.
    auto& dimmer = *root.Find("Dimmer")->Get<RectTransform>();
    // Stretched inside the dimmer, which fills the screen, and so behind the panel with the cards.
    // The lookup goes by the name that the sheet gives the part and is not tested, so "Dimmer"
    // must exist; the same holds for "Panel" below.
    auto& back = kit::Stretched(dimmer, "StageBack");
    auto& backImage = back.object().Add<ui::Image>();
    backImage.SetSprite(Library<ui::Sprite>::Get("Gacha/Stage"));
    backImage.raycastTarget = false;
    popup.StageBack = &back.object();
    engine::Object* panel = root.Find("Panel");
    for (const char* part : {"Shadow", "Back", "Header"})
        if (engine::Object* o = panel->Find(part))
            o->SetActive(false);
    // With its shadow, back and header switched off, the panel is an invisible frame whose middle
    // is the origin of everything below.
    auto& stage = *panel->Get<RectTransform>();
    // Made first, so that the chest and the cards are drawn over it.
    auto& burst = Art(stage, "Burst", "Gacha/Burst", {0, 100}, {1000, 1000});
    popup.Burst = &burst.object();
    burst.object().SetActive(false);
    auto& open = Art(stage, "BoxOpen", "Gacha/BoxOpen", {0, -560}, {340, 340});
    popup.BoxOpen = &open.object();
    open.object().SetActive(false);
    // The closed chest has the open one's place and size and is the one visible at the start, so
    // swapping the two looks like the chest opening.
    popup.BoxLock = &Art(stage, "BoxLock", "Gacha/BoxExpert", {0, -560}, {340, 340}).object();
    // An empty marker, there for its position alone. At 980 it lies 80 above the top edge of the
    // 1800 high panel.
    popup.CardEndPosition = &PlacedBox(stage, "CardEndPosition", {0, 980}, {10, 10}).object();

    popup.item = &RevealCard(stage, "item", {0, 130}, LargeCard);
    // Two rows of five; the first cards of a smaller draw take the middle of the upper row.
    const float xs[] = {0, -200, 200, -400, 400};
    // `Items` keeps this order, so a draw of three stands at 0, -200 and 200. Card 7 (i = 6) takes
    // the second place of the lower row, at -200. The cards are 180 wide, which leaves 20 between
    // neighbours.
    for (int i = 0; i < 10; ++i) {
        const float y = i < 5 ? 300 : -20;
        popup.Items.push_back(&RevealCard(stage, "Card" + std::to_string(i + 1), {xs[i % 5], y}, SmallCard));
    }
    popup.TipText = &PlacedLabel(stage, "", {0, -300}, {800, 70},
                                 {.size = 44, .color = palette::White, .black = true, .outline = true});
    auto& collect = kit::Button(stage, "EndGet", "txt_gacha_collect", {.size = {440, 140}, .popup = &popup});
    // Near the foot of the panel: 140 high around -820, it ends at -890, just inside the edge at
    // -900.
    collect.object().Get<RectTransform>()->SetAnchoredPosition({0, -820});
    popup.EndButton = &collect.object();
    // The tap that sends the cards off is offered once they have all turned.
    collect.object().SetActive(false);
    popup.TipText->object().SetActive(false);
}

// ---- The preview ----

const SpecialEmployee* FirstOfRarity(int rarity)
{
    // "First" means first in the table's own order. The pointer belongs to GameData and isn't to
    // be deleted or kept beyond the table's entry.
    for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic)
        if (int(employee->Type) == rarity)
            return employee.get();
    // No employee of this rarity; the caller then leaves the frame's window empty.
    return nullptr;
}

void BuildPreviewPopup(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameGachaTipPopup>(root, {.title = "txt_gacha_preview", .width = 860, .height = 1100, .fit = true});
    // The body's boxes are given sizes but no positions, so their order in this function matters:
    // picture, line of text, frames, buttons, foot.
    auto& stage = kit::Box(body, "Stage", {780, 380});
    PlacedPicture(stage, "Glow", "Gacha/Burst", {0, 0}, 420).raycastTarget = false;
    PlacedPicture(stage, "Chest", "Gacha/BoxOpen", {0, 0}, 320).raycastTarget = false;
    kit::Label(body, "txt_gacha_tip_four", {.size = 38, .color = palette::SoftInk, .black = true, .box = {760, 60}});
    auto& frames = kit::Box(body, "Frames", {780, 220});
    const struct {
        const char* picture;
        const char* key;
        glm::vec4 color;
    } kinds[] = {{"Gacha/CardRare", "txt_gacha_odds_rare", palette::Header},
                 {"Gacha/CardEpic", "txt_gacha_odds_epic", palette::Gem},
                 {"Gacha/CardLegend", "txt_gacha_odds_legend", LegendGold}};
    for (int i = 0; i < 3; ++i) {
        auto& kind =
            PlacedBox(frames, std::string("Kind") + std::to_string(i + 1), {float(i - 1) * 220, 0}, {180, 220});
        // 126 by 168 is 3 to 4 again, so the frames keep the proportions they have in the reveal.
        auto& frame = Art(kind, "Frame", kinds[i].picture, {0, 24}, {126, 168});
        // Who may come out: the first employee of the rarity in the window of its frame.
        if (const SpecialEmployee* sample = FirstOfRarity(i + 1))
            Art(*frame.object().Get<RectTransform>(), "Sample", sample->GetRoleBusts(), {0, 14}, {106, 106});
        // The loop index picks picture, caption and colour, while the rarity asked of
        // FirstOfRarity is one higher: index 0 is the rare kind with the value 1.
        PlacedLabel(kind, Text(kinds[i].key), {0, -88}, {180, 48},
                    {.size = 32, .color = kinds[i].color, .black = true});
        // The whole column is handed over, so frame, portrait and caption can be hidden as one.
        // The other two have fixed places at -220 and 0 and don't move to fill the gap.
        if (i == 2)
            popup.LegendPreview = &kind.object();
    }
    auto& buttons = kit::Box(body, "Buttons", {780, 150});
    // Three buttons of one size in one box, none of them moved or hidden here: the popup has to
    // show the one that fits how it was opened.
    popup.FreeButton =
        &kit::Button(buttons, "TipFreeBtn", "txt_gacha_free", {.size = {460, 136}, .popup = &popup}).object();
    popup.RvButton = &kit::RewardedButton(buttons, "TipRvBtn", "txt_gacha_rv_draw", {.size = {460, 136}});
    auto buy =
        kit::PriceButton(buttons, "TipBuyBtn", "Gem", "100",
                         {.tone = kit::Tone::Blue, .size = {460, 136}, .popup = &popup, .verb = "txt_gacha_tip_buy"});
    popup.BuyButton = &buy.button->object();
    popup.BuyPriceText = buy.price;
    // An empty strip one step high, which keeps the buttons off the sheet's lower edge.
    kit::Box(body, "Foot", {780, kit::Step});
}

} // namespace

// Ties each popup class's own template path to its builder, so a popup and its looks can't drift
// apart by a mistyped path. Call it before one of the three is opened.
void RegisterPopups()
{
    engine::Resources::RegisterTemplate(GameGachaPopup::TemplatePath, BuildStaffPopup);
    engine::Resources::RegisterTemplate(GameGachaGetPopup::TemplatePath, BuildRevealPopup);
    engine::Resources::RegisterTemplate(GameGachaTipPopup::TemplatePath, BuildPreviewPopup);
}

} // namespace content::gacha
