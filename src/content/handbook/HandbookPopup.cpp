// The handbook popup: the main role's panel over the drawings held and the two lists of car cards.

#include "content/handbook/HandbookContent.h"
#include "content/handbook/HandbookLooks.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "framework/widget/ComUiTab.h"
#include "framework/widget/ComUiTabControl.h"
#include "progression/handbook/GameIllustratedHandbookPopup.h"

namespace content::handbook {

namespace {

using namespace content::popups::names;

constexpr float Width = 968;
constexpr float RoleHeight = 560;
constexpr float StripHeight = 112;
constexpr float ListHeight = 760;
constexpr float PanelHeight = 132 + 36 + RoleHeight + 24 + StripHeight + 24 + ListHeight + 36;
// The panel stands low enough that the currency bars over it leave its header clear.
constexpr float PanelDrop = 120;
constexpr glm::vec2 CardSize{296, 384};
constexpr int Columns = 3;
// Where the star rows of the stopping chances start, and their spacing.
constexpr float RowsTop = 112, RowStep = 46;
// The next level's chances: the confirm green, dark enough to read on cream.
const glm::vec4 RiseInk = ui::Hex("#2E8F2C");
constexpr float BandX = 176, BandWidth = 576;
constexpr float StarX = -84, NowX = 166, ArrowX = 262, NextX = 370;

// A small burst of green sparks at a row whose chance rises.
engine::Object& RiseSparks(RectTransform& parent, const std::string& name, glm::vec2 at)
{
    auto& rect = PlacedBox(parent, name, at, {160, 60});
    auto& sparks = rect.object().Add<ui::UiParticles>();
    sparks.SetSprite(Library<ui::Sprite>::Get("Hud/Spark"));
    engine::ParticleSystem& p = sparks.System();
    p.looping = false;
    p.rate = 0;
    p.duration = 0.1f;
    p.bursts = {{0, 14, 18}};
    p.lifetime = {0.35f, 0.6f};
    p.startSpeed = {160, 320};
    p.startSize = {8, 14};
    p.startColor = {ui::Hex("#B6F08A"), ui::Hex("#4CC24A")};
    p.gravity = {0, -300, 0};
    p.shape = engine::EmitShape::Sphere;
    p.radius = 20;
    p.Seed(0x5A1E5ull);
    rect.object().SetActive(false);
    return rect.object();
}

// The left of the role's panel: the portrait on its stage, its stars and level, and the gate's tip.
void Portrait(GameIllustratedHandbookPopup& popup, RectTransform& card)
{
    auto& stage = PlacedBox(card, "RoleStage", {-300, 70}, {336, 384});
    Sprite(stage, "Handbook/RoleStage", true);
    PlacedPicture(stage, "Kit/Glow", {0, 46}, 320);
    PlacedPicture(stage, "_RoleIcons/icon_role_main", {0, 46}, 256);
    auto& name = PlacedLabel(stage, "", {0, -108}, {320, 50}, {.size = 36, .black = true});
    name.SetText(VukFramework::GameLocalization::Get("txt_illustrated_handbook_role_name"));
    auto& level = PlacedBox(stage, "LevelBadge", {96, 150}, {136, 64});
    Sprite(level, "Hud/TipBack", true);
    popup.LvText = &PlacedLabel(level, "Lv:0", {0, 2}, {124, 52}, OnColour(36, {124, 52}));
    popup.nowLvStar = StarRow(stage, "RoleStars", {0, -156}, 44, true);
    popup.shengJiEffect = &LevelBurst(stage, {0, 46}, 60);

    auto& tip = PlacedBox(card, "TipObj", {-300, -212}, {336, 104});
    Sprite(tip, "Kit/Toast", true).SetColor(palette::Shortage);
    PlacedPicture(tip, "Handbook/Lock", {-134, 0}, 64);
    auto& text = PlacedLabel(tip, "", {34, 0}, {256, 84}, OnColour(30, {256, 84}));
    text.SetWrap(true);
    popup.TipText = &text;
    popup.TipObj = &tip.object();
    tip.object().SetActive(false);
}

// The right of the panel: the chance of stopping a car of each star now, and at the next level.
void Chances(GameIllustratedHandbookPopup& popup, RectTransform& card)
{
    PlacedLabel(card, "", {BandX, 238}, {BandWidth, 48}, {.size = 32, .color = palette::SoftInk, .black = true})
        .SetText(VukFramework::GameLocalization::Get("txt_illustrated_handbook_stop_title"));
    auto& nowHead = PlacedBox(card, "NowHead", {NowX, 186}, {176, 56});
    Sprite(nowHead, "Kit/ButtonBlue", true);
    popup.nowLVText = &PlacedLabel(nowHead, "Lv:0", {0, 4}, {160, 48}, OnColour(32, {160, 48}));
    for (int i = 0; i < 6; ++i) {
        const float y = RowsTop - float(i) * RowStep;
        auto& band = PlacedBox(card, engine::Format("Row{0}", i + 1), {BandX, y}, {BandWidth, 42});
        Sprite(band, "Kit/Row", true).SetColor(i % 2 ? glm::vec4(1, 1, 1, 0.5f) : glm::vec4(1));
        // The car star the row is for, as that many little stars.
        for (int s = 0; s <= i; ++s)
            PlacedPicture(card, "Kit/Star", {StarX + float(s) * 22, y}, 26);
        popup.nowLVObbTexts[size_t(i)] =
            &PlacedLabel(card, "0%", {NowX, y}, {150, 44}, {.size = 34, .color = palette::Ink, .black = true});
    }
    // The next level's column, over the rows: hidden at the top level.
    auto& next = PlacedBox(card, "LestLvObb", {0, 0}, {Width, RoleHeight});
    popup.LestLvObb = &next.object();
    auto& nextHead = PlacedBox(next, "NextHead", {NextX, 186}, {176, 56});
    Sprite(nextHead, "Kit/ButtonGreen", true);
    popup.nextLVText = &PlacedLabel(nextHead, "Lv:1", {0, 4}, {160, 48}, OnColour(32, {160, 48}));
    popup.lestLvStar = StarRow(next, "NextStars", {NextX, 148}, 22, true);
    for (int i = 0; i < 6; ++i) {
        const float y = RowsTop - float(i) * RowStep;
        PlacedPicture(next, "Handbook/Arrow", {ArrowX, y}, 40);
        popup.nextLVObbTexts[size_t(i)] =
            &PlacedLabel(next, "0%", {NextX, y}, {150, 44}, {.size = 34, .color = RiseInk, .black = true});
        // Each burst rides on a holder at its row, so that the start the level-up gives it is the row's.
        auto& holder = PlacedBox(next, engine::Format("RiseAt{0}", i + 1), {NextX, y}, {0, 0});
        popup.nowLVParticleSystem[size_t(i)] = &RiseSparks(holder, engine::Format("RiseEffect{0}", i + 1), {0, 0});
    }
}

// The level-up button with its price, and the note that replaces it at the top level.
void LevelUp(GameIllustratedHandbookPopup& popup, RectTransform& card)
{
    auto price = kit::PriceButton(card, "LevelUpButton", "Cash", "0",
                                  {.size = {420, 124}, .popup = &popup, .verb = "txt_illustrated_handbook_levelup"});
    auto& rect = *price.button->object().Get<RectTransform>();
    rect.SetAnchoredPosition({BandX, -212});
    popup.LevelUpButton = &price.button->object();
    popup.LevelUpButtonImage = price.button->object().Get<ui::Image>();
    popup.ValueText = price.price;
    popup.ValueColors[0] = palette::White;
    popup.ValueColors[1] = palette::Shortage;
    auto& dot = kit::RedDot(rect);
    dot.object().SetActive(false);
    popup.RedImage = &dot.object();
    popup.buttonLockMate = engine::Renderer::GreyUiMaterial();

    auto& top = PlacedBox(card, "MaxLvTip", {BandX, -212}, {420, 120});
    PlacedPicture(top, "Handbook/Crown", {-150, 4}, 96);
    PlacedLabel(top, "", {50, 0}, {300, 100}, {.size = 38, .color = palette::Ink, .black = true})
        .SetText(VukFramework::GameLocalization::Get("txt_illustrated_handbook_maxlv"));
    popup.MaxLvTip = &top.object();
    top.object().SetActive(false);
}

void RolePanel(GameIllustratedHandbookPopup& popup, RectTransform& body)
{
    auto& card = kit::Card(body, {Width, RoleHeight});
    card.object().SetName("RolePanel");
    Portrait(popup, card);
    Chances(popup, card);
    LevelUp(popup, card);
}

// The drawings held of each star, each beside its icon.
void Drawings(GameIllustratedHandbookPopup& popup, RectTransform& body)
{
    auto& strip = kit::Box(body, "Drawings", {Width, StripHeight});
    Sprite(strip, "Kit/Card", true).SetColor(palette::Sky);
    const float cell = Width / 6;
    for (int star = 1; star <= 6; ++star) {
        const float x = -Width / 2 + cell * (float(star) - 0.5f);
        PlacedPicture(strip, DrawingIcon(star), {x - 36, 0}, 76);
        auto& count =
            PlacedLabel(strip, "0", {x + 42, 0}, {76, 56}, {.size = 40, .color = palette::Ink, .black = true});
        count.SetAlignment(engine::TextAlign::Left);
        popup.DrawingSizeText[size_t(star - 1)] = &count;
    }
}

// A page of cards: a scrolling grid, three to a row.
ui::ScrollRect& CardGrid(RectTransform& page, glm::vec2 size, const char* name)
{
    auto& scroll = content::popups::ScrollGrid(page, size, CardSize, Columns);
    scroll.object().SetName(name);
    return scroll;
}

void Cards(GameIllustratedHandbookPopup& popup, RectTransform& body)
{
    auto tabs = kit::Tabs(body, {"txt_illustrated_handbook_tab_cars", "txt_illustrated_handbook_tab_show"},
                          {Width, ListHeight});
    popup.IllustratedTab = tabs.control;
    const glm::vec2 pageSize{Width - 2 * kit::Step, ListHeight - 100 - 2 * kit::Step};
    auto& all = CardGrid(*tabs.pages[0], pageSize, "contentScroll");
    popup.contentScroll = &all;
    popup.contentObj = &all.content->object();
    auto& show = CardGrid(*tabs.pages[1], pageSize, "UnlockScroll");
    popup.UnlockContentObj = &show.content->object();
    // The first tab's mark: some card can be unlocked or levelled.
    if (auto& first = tabs.control->tabs.front()) {
        auto& dot = kit::RedDot(*first->object().Get<RectTransform>());
        dot.object().SetActive(false);
        first->tabTip = &dot;
    }
    // Below the dealer level of the cards, a note stands where they would be.
    auto& note = PlacedBox(*tabs.pages[0], "lv2Tip", {0, 0}, {720, 260});
    Sprite(note, "Kit/Card", true);
    PlacedPicture(note, "Handbook/Lock", {0, 60}, 96);
    auto& text = PlacedLabel(note, "", {0, -56}, {660, 110}, {.size = 38, .color = palette::Ink, .black = true});
    text.SetWrap(true);
    text.SetText(VukFramework::GameLocalization::Get("txt_illustrated_handbook_lv2"));
    popup.lv2Tip = &note.object();
    note.object().SetActive(false);
}

void BuildPopup(engine::Object& root)
{
    auto [popup, body] = kit::Sheet<GameIllustratedHandbookPopup>(
        root, {.title = "txt_illustrated_handbook_title", .width = Width + 72, .height = PanelHeight});
    if (auto* panel = root.Find("Panel"))
        panel->Get<RectTransform>()->SetAnchoredPosition({0, -PanelDrop});
    // The book lies open on its own desk, which fills the screen: the map rests beneath it.
    if (auto* dimmer = root.Find("Dimmer"))
        Sprite(kit::Stretched(*dimmer->Get<RectTransform>(), "Desk"), "Handbook/Desk", false).SetPreserveAspect(false);
    RolePanel(popup, body);
    Drawings(popup, body);
    Cards(popup, body);
}

} // namespace

ui::Image& Sprite(RectTransform& rect, std::string_view path, bool sliced)
{
    auto& image = rect.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(path));
    image.SetType(sliced ? ui::ImageType::Sliced : ui::ImageType::Simple);
    image.SetPreserveAspect(!sliced);
    image.raycastTarget = false;
    return image;
}

std::vector<engine::Ref<engine::Object>> StarRow(RectTransform& parent, const char* name, glm::vec2 at, float size,
                                                 bool withEmpty)
{
    constexpr int Count = 6;
    const float gap = size / 10;
    auto& row = PlacedBox(parent, name, at, {Count * size + (Count - 1) * gap, size});
    std::vector<engine::Ref<engine::Object>> stars;
    if (!withEmpty) {
        // The stars a row hides close up, so that those left stand in the middle.
        auto& layout = row.object().Add<ui::HorizontalLayout>();
        layout.spacing = gap;
        layout.controlWidth = layout.controlHeight = false;
        layout.childAlignment = ui::Alignment::MiddleCenter;
        for (int i = 0; i < Count; ++i)
            stars.emplace_back(&kit::Picture(row, "Kit/Star", size).object());
        return stars;
    }
    for (int i = 0; i < Count; ++i) {
        const glm::vec2 place{-(Count - 1) * (size + gap) / 2 + float(i) * (size + gap), 0};
        PlacedPicture(row, "Kit/StarEmpty", place, size);
        auto& full = PlacedPicture(row, "Kit/Star", place, size);
        full.object().SetName(engine::Format("Star{0}", i + 1));
        stars.emplace_back(&full.object());
    }
    return stars;
}

engine::Object& LevelBurst(RectTransform& parent, glm::vec2 at, float radius)
{
    auto& rect = PlacedBox(parent, "shengJiEffect", at, {300, 300});
    auto& sparks = rect.object().Add<ui::UiParticles>();
    sparks.SetSprite(Library<ui::Sprite>::Get("Kit/Star"));
    engine::ParticleSystem& p = sparks.System();
    p.looping = false;
    p.rate = 0;
    p.duration = 0.1f;
    p.bursts = {{0, 22, 26}};
    p.lifetime = {0.6f, 1.0f};
    p.startSpeed = {260, 520};
    p.startSize = {18, 34};
    p.startColor = {ui::Hex("#FFE27A"), ui::Hex("#FFB627")};
    p.gravity = {0, -700, 0};
    p.drag = 1.2f;
    p.shape = engine::EmitShape::Sphere;
    p.radius = radius;
    p.Seed(0xB0057ull);
    rect.object().SetActive(false);
    return rect.object();
}

std::vector<std::shared_ptr<ui::Sprite>> CardBacks()
{
    std::vector<std::shared_ptr<ui::Sprite>> backs;
    for (int i = 0; i <= 6; ++i)
        backs.push_back(Library<ui::Sprite>::Get(engine::Format("Handbook/CardBack{0}", i)));
    backs.push_back(Library<ui::Sprite>::Get("Handbook/CardBackTop"));
    return backs;
}

std::string DrawingIcon(int star)
{
    return engine::Format("Icons/icon_drawing_{0}", star);
}

std::vector<std::shared_ptr<ui::Sprite>> DrawingIcons()
{
    std::vector<std::shared_ptr<ui::Sprite>> icons;
    for (int star = 1; star <= 6; ++star)
        icons.push_back(Library<ui::Sprite>::Get(DrawingIcon(star)));
    return icons;
}

void RegisterPopup()
{
    engine::Resources::RegisterTemplate(GameIllustratedHandbookPopup::TemplatePath, BuildPopup);
}

} // namespace content::handbook
