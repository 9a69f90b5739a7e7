// The shop's popup: under the header the player's video tickets and four tabs, then a scrolled list of sections,
// each a band with its title over its rows. A row is a card with the goods' picture, name, amount and the span of
// takings it stands for, and at its right the ways to pay: gems, the day's free box, or a video.

#include "content/store/StoreContent.h"

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "progression/RewardFlight.h"
#include "services/store/GameStoreChildItem.h"
#include "services/store/GameStoreControl.h"
#include "services/store/GameStoreItem.h"
#include "services/store/GameStorePopup.h"

namespace content::store {

namespace {

using namespace content::popups::names;
using VukFramework::VukCommButtonView;

constexpr float PanelWidth = 1020;
constexpr float ListWidth = 960;
constexpr float RowWidth = 920;
constexpr float RowHeight = 228;
constexpr float BandHeight = 84;
constexpr float ViewHeight = 1188;
constexpr float ButtonWidth = 272;

std::string Text(std::string_view key)
{
    return VukFramework::GameLocalization::Get(key);
}

// The section of the list that holds a kind of goods.
int SectionOf(const GameStoreItem& item)
{
    if (item.IsBox())
        return GameStorePopup::Boxes;
    if (item.RewardType == "Cash")
        return GameStorePopup::Cash;
    if (item.RewardType == "Steel")
        return GameStorePopup::Steel;
    return GameStorePopup::Gems;
}

struct SectionLook {
    int section;
    const char* tab;
    const char* title;
    const char* label;
    const char* icon;
    const char* band;
};
const SectionLook Sections[] = {
    {GameStorePopup::Boxes, "BoxBtn", "txt_store_section_boxes", "txt_store_tab_boxes", "Gacha/BoxFree",
     "Kit/ButtonYellow"},
    {GameStorePopup::Gems, "GemBtn", "txt_store_section_gems", "txt_store_tab_gems", "Icons/Gem", "Kit/ButtonBlue"},
    {GameStorePopup::Cash, "CashBtn", "txt_store_section_cash", "txt_store_tab_cash", "Icons/Cash", "Kit/ButtonGreen"},
    {GameStorePopup::Steel, "SteelBtn", "txt_store_section_steel", "txt_store_tab_steel", "Icons/Steel",
     "Kit/ButtonGrey"},
};

// A button that tells `report` its name.
template <class F>
VukCommButtonView& Tappable(RectTransform& rect, std::string name, F report)
{
    auto& button = rect.object().Add<VukCommButtonView>();
    button.buttonName = name;
    button.handleEvent = true;
    button.targetEvent.Add(&button, [report, name] { report(name); });
    return button;
}

// The tab of a section: its picture over its name, lit while the list stands at it.
void Tab(RectTransform& row, GameStorePopup& popup, const SectionLook& look)
{
    auto& rect = kit::Box(row, look.tab, {228, 124});
    content::popups::SlicedBack(rect, "Kit/Tab").raycastTarget = true;
    auto& on = kit::Stretched(rect, "On");
    content::popups::SlicedBack(on, "Kit/TabOn");
    on.object().SetActive(false);
    PlacedPicture(rect, look.icon, {-62, 4}, 76).raycastTarget = false;
    PlacedLabel(rect, Text(look.label), {38, 2}, {132, 60}, {.size = 34, .color = palette::Ink, .black = true})
        .SetBestFit(true);
    engine::Ref<GameStorePopup> self(&popup);
    Tappable(rect, look.tab, [self](const std::string& name) {
        if (self)
            self->ClickChildBtn(name);
    });
}

// The ways to pay, stacked at the right of a row: gems, the free box, and videos.
// How a row is had: for gems, by videos, and a box's free opening of the day.
struct Ways {
    bool gems, video, free;
};

Ways WaysOf(const GameStoreItem& goods)
{
    return {.gems = goods.GemPrice > 0 || (!goods.IsBox() && goods.RvMaxNum < 1),
            .video = goods.RvMaxNum > 0 || (goods.IsBox() && goods.GemPrice <= 0),
            .free = goods.IsBox() && goods.GemPrice <= 0};
}

// The line under a currency row says how it is had.
const char* WaysKey(const Ways& ways)
{
    if (ways.gems && ways.video)
        return "txt_store_no_money_tip";
    return ways.video ? "txt_store_watch_tip" : "txt_store_gems_tip";
}

void Buttons(RectTransform& row, GameStoreChildItem& item, const GameStoreItem& goods)
{
    engine::Ref<GameStoreChildItem> self(&item);
    auto report = [self](const std::string& name) {
        if (self)
            self->ClickChildBtn(name);
    };
    const auto [gems, video, free] = WaysOf(goods);
    const float height = gems && video ? 96 : 120;
    const float x = RowWidth / 2 - ButtonWidth / 2 - 24;
    float y = gems && video ? 54 : 0;
    if (gems) {
        auto parts = kit::PriceButton(row, "GemPriceBtn", "Gem", goods.GetPriceStr(),
                                      {.tone = kit::Tone::Green, .size = {ButtonWidth, height}});
        parts.button->handleEvent = true;
        parts.button->targetEvent.Add(parts.button, [report] { report("GemPriceBtn"); });
        parts.button->object().Get<RectTransform>()->SetAnchoredPosition({x, y});
        item.GemPriceBtn = &parts.button->object();
        item.GemPriceText = parts.price;
        item.PriceColor = palette::White;
        item.ShortColor = palette::Shortage;
        y = -54;
    }
    if (free) {
        auto& button =
            kit::Button(row, "FreeBtn", "txt_store_free", {.tone = kit::Tone::Green, .size = {ButtonWidth, height}});
        button.handleEvent = true;
        button.targetEvent.Add(&button, [report] { report("FreeBtn"); });
        button.object().Get<RectTransform>()->SetAnchoredPosition({x, y});
        item.FreeBtn = &button.object();
    }
    if (video) {
        auto& rv = kit::RewardedButton(row, "RvBtn", "txt_store_pop_rv_btn", {.size = {ButtonWidth, height}});
        rv.object().Get<RectTransform>()->SetAnchoredPosition({x, y});
        item.RvBtn = &rv;
        // The row shows and hides the play mark with the button's state, so the button leaves it alone.
        item.RvCntIcon = rv.RvIcon;
        rv.RvIcon = nullptr;
        if (auto* label = rv.object().FindDeep("Label"))
            if (auto* text = label->Get<ui::Text>()) {
                item.RvCntText = text;
                // The caption keeps its place beside the play mark, and takes the middle when the mark hides.
                const glm::vec2 at = label->Get<RectTransform>()->AnchoredPosition();
                item.CaptionWithIcon = at;
                item.CaptionAlone = {0, at.y};
            }
        item.BtnSps = {Library<ui::Sprite>::Get("Kit/ButtonYellow"), Library<ui::Sprite>::Get("Kit/ButtonGrey")};
    }
}

// A row of the catalogue.
void Row(RectTransform& section, GameStorePopup& popup, const GameStoreItem& goods, float y)
{
    auto& row = PlacedBox(section, "Row_" + goods.ProductId, {0, y}, {RowWidth, RowHeight});
    content::popups::SlicedBack(row, "Kit/Row");
    auto& item = row.object().Add<GameStoreChildItem>();
    item.StoreId = goods.ProductId;
    const float iconX = -RowWidth / 2 + 120;
    auto& glow = PlacedPicture(row, "LightIcon", "Hud/Glow", {iconX, 0}, 230);
    glow.object().SetActive(false);
    item.LightIcon = &glow;
    const std::string picture = goods.IsBox() ? (goods.GemPrice > 0 ? "Gacha/BoxExpert" : "Gacha/BoxFree")
                                              : RewardFlight::IconOf(goods.RewardType);
    auto& icon = PlacedPicture(row, "Icon", picture, {iconX, 0}, goods.IsBox() ? 176 : 150);
    item.Icon = &icon;
    if (goods.IsBox()) {
        item.IconSps = {Library<ui::Sprite>::Get(picture), Library<ui::Sprite>::Get("Gacha/BoxOpen")};
        auto& help = PlacedBox(row, "HelpBtn", {iconX + 80, 64}, {96, 96});
        auto& face = help.object().Add<ui::Image>();
        face.SetSprite(Library<ui::Sprite>::Get("Store/Help"));
        engine::Ref<GameStoreChildItem> self(&item);
        Tappable(help, "HelpBtn", [self](const std::string& name) {
            if (self)
                self->ClickChildBtn(name);
        });
    }
    // The texts stand left-aligned from here, measured from the row's left edge.
    constexpr float textLeft = 256, textWidth = RowWidth - textLeft - ButtonWidth - 60;
    item.NameText = &PlacedLabel(row, goods.ProductId, {textLeft, 64}, {textWidth, 60},
                                 {.size = 40, .color = palette::Ink, .black = true}, true);
    item.NameText->SetBestFit(true);
    // The amount beside its currency; a box counts its cards.
    auto& reward = PlacedPicture(row, "RewardIcon", goods.IsBox() ? "Icons/StaffCard" : picture,
                                 {-RowWidth / 2 + textLeft + 30, -2}, 60);
    item.RewardIcon = goods.IsBox() ? nullptr : &reward;
    item.RewardText = &PlacedLabel(row, "0", {textLeft + 72, -2}, {textWidth - 72, 64},
                                   {.size = 48, .color = palette::Ink, .black = true}, true);
    const bool span = goods.RewardType == "Cash" || goods.RewardType == "Steel";
    auto& line = PlacedLabel(row, span ? "" : Text(goods.IsBox() ? "txt_store_box_tip" : WaysKey(WaysOf(goods))),
                             {textLeft, -72}, {textWidth, 72}, {.size = 30, .color = palette::SoftInk}, true);
    line.SetWrap(true);
    line.SetBestFit(true);
    line.SetLineSpacing(0.9f);
    if (span)
        item.DesText = &line;
    Buttons(row, item, goods);
    (void)popup;
}

// A section: its band, then its rows. Returns its root, sized to hold them.
engine::Object& Section(RectTransform& list, GameStorePopup& popup, const SectionLook* look)
{
    std::vector<const GameStoreItem*> rows;
    if (look)
        for (const auto& [id, item] : GameStoreControl::ItemByStoreIdDic)
            if (item && SectionOf(*item) == look->section)
                rows.push_back(item.get());
    const float height = look ? BandHeight + float(rows.size()) * (RowHeight + kit::Step) : 10;
    auto& root = kit::Box(list, look ? std::string("Section_") + look->tab : "Section", {RowWidth, height});
    if (!look) {
        root.object().SetActive(false);
        return root.object();
    }
    auto& band = PlacedBox(root, "Band", {0, height / 2 - BandHeight / 2}, {RowWidth, BandHeight - kit::Step});
    content::popups::SlicedBack(band, look->band);
    PlacedPicture(band, look->icon, {-RowWidth / 2 + 56, 0}, 64).raycastTarget = false;
    PlacedLabel(band, Text(look->title), {108, 0}, {RowWidth - 160, 60},
                {.size = 40, .color = palette::White, .black = true, .outline = true}, true);
    float y = height / 2 - BandHeight - RowHeight / 2;
    for (const GameStoreItem* goods : rows) {
        Row(root, popup, *goods, y);
        y -= RowHeight + kit::Step;
    }
    return root.object();
}

// The bubble that tells what a box holds, over a full-screen catch that closes it when pressed.
void Detail(Object& root, GameStorePopup& popup)
{
    auto& screen = *root.Get<RectTransform>();
    auto& catcher = kit::Stretched(screen, GameStorePopup::CloseDetail);
    catcher.object().Add<ui::Image>().SetColor({1, 1, 1, 0});
    catcher.object().Add<VukCommButtonView>().buttonName = GameStorePopup::CloseDetail;
    popup.DetailRoot = &catcher.object();
    auto& bubble = PlacedBox(catcher, "DetailInfo", {0, 0}, {760, 150});
    content::popups::SlicedBack(bubble, "Kit/Toast");
    popup.DetailInfo = &bubble.object();
    auto& text = PlacedLabel(bubble, "", {0, 0}, {700, 110}, {.size = 36, .color = palette::White, .black = true});
    text.SetWrap(true);
    text.SetBestFit(true);
    popup.DetailText = &text;
    text.SetRichText(true);
    popup.CardSps = {"StaffCard", "RecruitCard"};
    catcher.object().SetActive(false);
}

void BuildStorePopup(Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameStorePopup>(root, {.title = "txt_store_title", .width = PanelWidth, .height = ViewHeight + 420});
    // The tickets the videos can be paid with.
    auto& tickets = kit::Box(body, "Tickets", {ListWidth, 72});
    auto& badge = PlacedBox(tickets, "TicketBadge", {0, 0}, {420, 68});
    content::popups::SlicedBack(badge, "Kit/Card");
    PlacedPicture(badge, "Icons/RvTicket", {-160, 0}, 56).raycastTarget = false;
    PlacedLabel(badge, Text("txt_store_tickets"), {90, 0}, {230, 56}, {.size = 32, .color = palette::SoftInk}, true)
        .SetBestFit(true);
    popup.TicketText = &PlacedLabel(badge, "0", {160, 0}, {90, 56}, {.size = 40, .color = palette::Ink, .black = true});

    auto& tabs = kit::Row(body, {ListWidth, 124}, kit::Step);
    popup.Btns.assign(GameStorePopup::Places, nullptr);
    for (const SectionLook& look : Sections)
        Tab(tabs, popup, look);

    auto& scroll = content::popups::ScrollList(body, {ListWidth, ViewHeight}, RowWidth);
    popup.Content = scroll.content;
    popup.ContentLayout = scroll.content->object().Get<ui::VerticalLayout>();
    popup.ViewHeight = ViewHeight;
    for (int place = 1; place <= GameStorePopup::Places; ++place) {
        const SectionLook* look = nullptr;
        for (const SectionLook& s : Sections)
            if (s.section == place)
                look = &s;
        popup.Contents.push_back(&Section(*scroll.content, popup, look));
        if (look)
            popup.Btns[size_t(place - 1)] = tabs.object().Find(look->tab);
    }
    Detail(root, popup);
}

} // namespace

void RegisterPopup()
{
    engine::Resources::RegisterTemplate(GameStorePopup::TemplatePath, BuildStorePopup);
}

} // namespace content::store
