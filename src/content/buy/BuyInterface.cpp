// The buy scene's interface over the roadside: the owner's car card on the right, the speech box at the foot with
// the stopping character's face, the floating tag over the passing car, the market board and the main role's card
// at the top, the stop panel with its stamina price, the stopping bar, the caught and got-away panels with their
// video offers, the skip button and the challenge conversation. Also the exit confirmation.

#include "acquisition/buy/GameBuySceneUI.h"
#include "acquisition/buy/GameExitPerspectiveAffirmPopup.h"
#include "content/buy/BuyContent.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/core/Curve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiParticles.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"

#include <fmt/format.h>

namespace content::buy {
namespace {

using namespace engine;
using ui::CanvasGroup;
using ui::Image;
using namespace content::popups::names;
using popups::AnchoredBox;
using popups::SlicedBack;
using ui::Text;
using VukFramework::VukAdsBtnRv;
using VukFramework::VukCommButtonView;

// Below the popups, above the world; the heads-up display's top bar stays above it.
constexpr int InterfaceOrder = 20;

// Adds a new group at each call, so call it once per object. Most sections store the result in the
// scene's UI component, which can then fade a whole panel through one alpha.
CanvasGroup& Group(RectTransform& r)
{
    return r.object().Add<CanvasGroup>();
}

// Pins both anchors to one point, so the element keeps its size, and replaces the position it was
// built with. The component's object must have a RectTransform.
void Move(Component& c, glm::vec2 anchor, glm::vec2 at)
{
    auto* r = c.object().Get<RectTransform>();
    r->SetAnchors(anchor, anchor);
    r->SetAnchoredPosition(at);
}

std::shared_ptr<ui::Sprite> Picture(const std::string& path)
{
    return Library<ui::Sprite>::Get(path);
}

// Dark text without an outline, for words that stand directly on a card or panel.
kit::LabelStyle Ink(float size, bool black = true)
{
    return {.size = size, .color = palette::Ink, .black = black};
}

// Outlined black-weight text, for words on coloured strips, headers and pictures.
kit::LabelStyle Bold(float size, glm::vec4 color = palette::White)
{
    return {.size = size, .color = color, .black = true, .outline = true};
}

VukAdsBtnRv& Video(RectTransform& parent, std::string name, std::string_view key, glm::vec2 size)
{
    return kit::RewardedButton(parent, std::move(name), key, {.size = size});
}

// Builds an emitter that stays still until it is played: it does not play on start and its rate is
// 0, so its particles come from the single burst at time 0. The callers may override the values on
// the returned system. A negative gravity pulls down, as for the stars (-1600); a positive one
// lifts, as for the dust (300).
ParticleSystem& Burst(RectTransform& parent, const char* name, glm::vec4 a, glm::vec4 b, float gravity,
                      const char* sprite = "Hud/Spark", glm::vec2 size = {14, 28})
{
    auto& rect = AnchoredBox(parent, name, {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& particles = rect.object().Add<ui::UiParticles>();
    particles.SetSprite(Picture(sprite));
    ParticleSystem& p = particles.System();
    p.playOnStart = false;
    p.rate = 0;
    p.looping = false;
    p.duration = 0.2f;
    p.bursts = {{0, 60, 70}};
    p.lifetime = {0.7f, 1.2f};
    p.startSpeed = {500, 900};
    // The two parts of size are the smallest and largest start size, a range like the lifetime and
    // speed above, not a width and a height.
    p.startSize = {size.x, size.y};
    p.startColor = {a, b};
    p.gravity = {0, gravity, 0};
    p.drag = 1.5f;
    p.shape = EmitShape::Sphere;
    p.radius = 30;
    p.sizeOverLife = Curve::Linear(1, 0.2f);
    // Full opacity for the first 70% of a particle's life, then a fade to nothing: one that lives
    // 1 second starts to fade at 0.7.
    p.colorOverLife = Gradient({{0, glm::vec4(1)}, {0.7f, glm::vec4(1)}, {1, glm::vec4(1, 1, 1, 0)}});
    return p;
}

// The car card: name strip by star, the stars, age, value, profit and market trend, the stop-chance bar in its
// three parts, and the rewards of a bought car.
void CarCard(GameBuySceneUI& ui, RectTransform& root)
{
    auto& card = AnchoredBox(root, "CarDataPopup", {1, 0.5f}, {-44, 120}, {600, 780});
    // With the pivot on the right edge, the offset of -44 is measured from that edge, so the card
    // stands 44 in from the root's right side whatever its width.
    card.SetPivot({1, 0.5f});
    ui.CarDataPopup = &Group(card);
    SlicedBack(card, "Kit/Panel");

    auto& name = AnchoredBox(card, "NameGroup", {0.5f, 1}, {0, -66}, {560, 100});
    ui.CarDataNameGroup = &Group(name);
    auto& strip = name.object().Add<Image>();
    strip.SetType(ui::ImageType::Sliced);
    strip.SetSprite(Picture("Buy/NameStrip1"));
    strip.raycastTarget = false;
    ui.CarDataNameSprite = &strip;
    // The pictures are numbered from 1 but stored from 0: NameStrip1 is at index 0 and NameStrip6
    // at index 5. The fill, drawing and tag lists below are filled the same way, so their order
    // must stay ascending.
    for (int s = 1; s <= 6; ++s)
        ui.NameSprites.push_back(Picture(fmt::format("Buy/NameStrip{}", s)));
    ui.CarDataNameText = &PlacedLabel(name, "???", {0, 4}, {520, 76}, Bold(46));
    ui.CarDataNameText->SetBestFit(true, 30);

    // Six stars of 56 with gaps of 6 make 366. Their centres are 62 apart and run from -155 to
    // 155, and 155 + 28 = 183 is half of that width.
    auto& stars = AnchoredBox(card, "Stars", {0.5f, 1}, {0, -150}, {6 * 56 + 5 * 6, 56});
    for (int i = 0; i < 6; ++i) {
        auto& star = PlacedPicture(stars, "Kit/Star", {-155 + i * 62.0f, 0}, 56);
        star.raycastTarget = false;
        star.object().SetName(fmt::format("Star{}", i + 1));
        ui.Stras.push_back(&star.object());
    }

    // One row of figures. The value points at the field of the UI component that is to receive the
    // row's label, so one loop can fill three differently named fields. A null icon marks a row
    // without the cash note, which also changes where the value stands and how it is aligned.
    struct Line {
        const char* icon;
        const char* key;
        Ref<Text>* value;
        float y;
    };
    // Amounts of money stand after the cash note; the age stands on its own at the row's end.
    const Line lines[] = {{nullptr, "txt_buycar_card_age", &ui.CarDataYearText, -226},
                          {"Icons/Cash", "txt_buycar_card_value", &ui.CarDataMoneyValueText, -306},
                          {"Icons/Cash", "txt_buycar_card_profit", &ui.CarDataProfitText, -386}};
    for (const Line& line : lines) {
        auto& row = AnchoredBox(card, "Row", {0.5f, 1}, {0, line.y}, {548, 70});
        SlicedBack(row, "Kit/Card");
        PlacedLabel(row, VukFramework::GameLocalization::Get(line.key), {24, 0}, {200, 56}, Ink(32, false), true)
            .SetBestFit(true, 30);
        if (line.icon)
            PlacedPicture(row, line.icon, {-2, 0}, 48).raycastTarget = false;
        auto& value = line.icon ? PlacedLabel(row, "???", {300, 0}, {234, 56}, Ink(38), true)
                                : PlacedLabel(row, "???", {100, 0}, {320, 56}, Ink(38));
        value.SetAlignment(line.icon ? TextAlign::Left : TextAlign::Right);
        value.SetRichText(true);
        value.SetBestFit(true, 30);
        *line.value = &value;
    }
    // The loop above fills these two fields through line.value, so they can be coloured only after
    // it. The age keeps the ink colour.
    ui.CarDataMoneyValueText->SetColor(ui::Hex("#2E9E3A"));
    ui.CarDataProfitText->SetColor(ui::Hex("#2E9E3A"));

    auto& market = AnchoredBox(card, "Market", {0.5f, 1}, {0, -458}, {548, 60});
    ui.CarDataMarketGroup = &Group(market);
    ui.CarDataMarketText = &PlacedLabel(market, "", {20, 0}, {440, 56}, Ink(30));
    ui.CarDataMarketText->SetBestFit(true, 30);
    // Both arrows stand on the same spot and both are left active here, so whoever fills the card
    // has to hide at least one.
    auto& fall = PlacedPicture(market, "Buy/ArrowDown", {-240, 0}, 52);
    auto& rise = PlacedPicture(market, "Buy/ArrowUp", {-240, 0}, 52);
    // Here 1 is the falling arrow and 2 the rising one; in the market board's FluctuateImage1 and
    // FluctuateImage2 it is the other way round.
    ui.CarDataMarketArrows1 = &fall.object();
    ui.CarDataMarketArrows2 = &rise.object();

    auto& chance = AnchoredBox(card, "Chance", {0.5f, 1}, {0, -538}, {548, 84});
    PlacedLabel(chance, VukFramework::GameLocalization::Get("txt_buycar_card_chance"), {24, 22}, {300, 40},
                Ink(30, false), true);
    auto& bar = kit::FillBar(chance, "ChanceBar", {380, 48});
    // The fill bar comes back as its inner fill image, so it is the parent, the bar's box, that
    // has to be moved; moving the image itself would shift the fill out of its box.
    Move(*bar.object().Parent()->Get<RectTransform>(), {0.5f, 0.5f}, {-70, -20});
    bar.SetSprite(Picture("Buy/ChanceFill1"));
    bar.SetFillAmount(0);
    ui.CarDataFill = &bar;
    for (int i = 1; i <= 3; ++i)
        ui.FillSprite.push_back(Picture(fmt::format("Buy/ChanceFill{}", i)));
    ui.CarDataRatebtnText = &PlacedLabel(chance, "0%", {200, -14}, {150, 56}, Ink(40));

    auto& awards = AnchoredBox(card, "Awards", {0.5f, 0}, {0, 84}, {548, 120});
    ui.CarDataAwardData = &Group(awards);
    SlicedBack(awards, "Kit/Card");
    // Builds one reward slot, a picture with an amount beside it, under a group of its own, and
    // returns the amount's label. The image argument may be null: only the drawing's picture is
    // kept, because it is the one with a list of sprites to choose from, while the gem and
    // experience icons are fixed.
    auto award = [&](const char* name, const char* icon, glm::vec2 at, Ref<Image>* image) -> Text& {
        auto& slot = AnchoredBox(awards, name, {0.5f, 0.5f}, at, {170, 100});
        Group(slot);
        auto& picture = PlacedPicture(slot, icon, {-44, 0}, 84);
        if (image)
            *image = &picture;
        auto& amount = PlacedLabel(slot, "0", {44, 0}, {96, 70}, Bold(42));
        amount.SetAlignment(TextAlign::Left);
        return amount;
    };
    ui.CarDrawingAwardText = &award("DrawingAward", "Buy/Drawing1", {-170, 0}, &ui.CarDrawingAwardImage);
    ui.CarGemAwardText = &award("GemAward", "Icons/Gem", {0, 0}, nullptr);
    ui.CarXpAwardText = &award("XpAward", "Icons/Exp", {170, 0}, nullptr);
    for (int s = 1; s <= 6; ++s)
        ui.DrawingSprites.push_back(Picture(fmt::format("Buy/Drawing{}", s)));
    // The title is a child of the awards card, so it fades with it, but at 84 above the middle it
    // stands clear of the card's upper edge at 60.
    PlacedLabel(awards, VukFramework::GameLocalization::Get("txt_buycar_card_awards"), {0, 84}, {400, 40},
                Ink(30, false));

    // The flying texts start over the speech box and land on the card's fields.
    ui.TextAnim1 = &PlacedLabel(root, "", {-120, -560}, {420, 70}, Bold(44, ui::Hex("#FFE27A")));
    ui.TextAnim2 = &PlacedLabel(root, "", {-120, -560}, {420, 70}, Bold(44, ui::Hex("#FFE27A")));
    // Both labels hang from the root, not from the car card, so the card's alpha does not touch
    // them. They are empty and inactive until a flight is started.
    for (Text* t : {ui.TextAnim1.Get(), ui.TextAnim2.Get()}) {
        t->SetRichText(true);
        t->object().SetActive(false);
    }
}

// The speech box of the stopping character, the tutorial's box, the talk button and the skip button.
void Speech(GameBuySceneUI& ui, RectTransform& root)
{
    auto& box = AnchoredBox(root, "DialogRoot", {0.5f, 0}, {0, 330}, {1000, 300});
    Group(box);
    ui.DialogRoot = &box.object();
    auto& back = box.object().Add<Image>();
    back.SetType(ui::ImageType::Sliced);
    back.SetSprite(Picture("Buy/Speech"));
    auto& face = AnchoredBox(box, "Face", {0, 0.5f}, {120, 20}, {190, 190});
    SlicedBack(face, "Kit/Card");
    PlacedPicture(face, "Buy/Spotter", {0, 0}, 170).raycastTarget = false;
    ui.DialogText = &PlacedLabel(box, "", {240, 26}, {720, 200}, Ink(40, false), true);
    ui.DialogText->SetWrap(true);
    ui.DialogText->SetBestFit(true, 30);
    ui.DialogText->SetRichText(true);

    auto& next = kit::Button(box, "DialogBtn", "txt_buycar_next", {.tone = kit::Tone::Blue, .size = {240, 104}});
    Move(next, {1, 0}, {-150, 40});
    // The field holds the button's CanvasGroup, not the button, and the group is added here by
    // hand. The skip button below is kept the same way, whereas the talk button is kept as a plain
    // object and switched by its active flag.
    ui.DialogButton = &next.object().Add<CanvasGroup>();

    // The tutorial's box hangs from the top edge, away from the character's speech box at the
    // foot, so the two can be on screen together.
    auto& ftue = AnchoredBox(root, "FtueDialogRoot", {0.5f, 1}, {0, -520}, {1000, 260});
    Group(ftue);
    ui.FtueDialogRoot = &ftue.object();
    SlicedBack(ftue, "Buy/Speech");
    ui.FtueDialogText = &PlacedLabel(ftue, "", {0, 14}, {900, 190}, Ink(40, false), true);
    ui.FtueDialogText->SetWrap(true);
    ui.FtueDialogText->SetRichText(true);
    ftue.object().SetActive(false);

    auto& talk = kit::Button(root, "DialogOpenBtn", "txt_buycar_talk", {.tone = kit::Tone::Green, .size = {480, 150}});
    Move(talk, {0.5f, 0}, {0, 620});
    // The icon's left edge is at -190 - 48 = -238, just inside the button's half width of 240.
    PlacedPicture(*talk.object().Get<RectTransform>(), "Buy/Talk", {-190, 6}, 96).raycastTarget = false;
    ui.dialogOpenButton = &talk.object();
    talk.object().SetActive(false);

    auto& skip = kit::Button(root, "SkipDialogBtn", "txt_buycar_skip", {.tone = kit::Tone::Blue, .size = {260, 104}});
    Move(skip, {1, 1}, {-170, -290});
    PlacedPicture(*skip.object().Get<RectTransform>(), "Buy/Skip", {84, 4}, 56).raycastTarget = false;
    ui.SkipDialogButton = &skip.object().Add<CanvasGroup>();
}

// The tag that rides over the passing car: its stars on the star's colour.
void FloatingTag(GameBuySceneUI& ui, RectTransform& root)
{
    auto& tag = AnchoredBox(root, "CarDialogRoot", {0.5f, 0.5f}, {0, 0}, {200, 112});
    ui.CarDialogRoot = &Group(tag);
    auto& back = tag.object().Add<Image>();
    back.SetSprite(Picture("Buy/Tag1"));
    back.raycastTarget = false;
    ui.starsBgImage = &back;
    // The list runs from Tag1 at index 0 to Tag6 at index 5; Tag1 is also the picture the tag
    // starts with.
    for (int s = 1; s <= 6; ++s)
        ui.starsBg.push_back(Picture(fmt::format("Buy/Tag{}", s)));
    PlacedPicture(tag, "Kit/Star", {-36, 12}, 50).raycastTarget = false;
    PlacedLabel(tag, "?", {30, 12}, {80, 60}, Bold(44));
    // Hidden by its alpha and not by deactivating it, so the object stays active and raising the
    // alpha is enough to show it.
    ui.CarDialogRoot->SetAlpha(0);
}

// The market board: three models, two rising and one falling.
void MarketBoard(GameBuySceneUI& ui, RectTransform& root)
{
    // On the right, over the fields: the cars come down the near lane on the left.
    auto& board = AnchoredBox(root, "MarketPanel", {1, 1}, {-240, -560}, {408, 420});
    SlicedBack(board, "Kit/Panel");
    // The field has the same name as this function; it holds the board's group, through which the
    // board fades as a whole.
    ui.MarketBoard = &Group(board);
    auto& head = AnchoredBox(board, "Header", {0.5f, 1}, {0, -44}, {408, 88});
    SlicedBack(head, "Kit/Header");
    PlacedLabel(head, VukFramework::GameLocalization::Get("txt_buycar_market"), {0, 4}, {370, 64}, Bold(40))
        .SetBestFit(true, 30);
    // Fills the entries of MarketItems in place, so the array must have room for at least three.
    for (int i = 0; i < 3; ++i) {
        MarketItem& item = ui.MarketItems[i];
        // The row centres lie at -150, -250 and -350 from the board's top. At a height of 90 that
        // leaves 10 between rows, and the last one ends at -395, inside the board's 420. A fourth
        // row would need a taller board.
        auto& row =
            AnchoredBox(board, fmt::format("MarketItem{}", i + 1), {0.5f, 1}, {0, -150 - i * 100.0f}, {380, 90});
        SlicedBack(row, "Kit/Card");
        item.ItemObj = &row.object();
        item.CarImage = &PlacedPicture(row, "Icons/Cash", {-146, 0}, 76);
        item.CarText = &PlacedLabel(row, "", {92, 0}, {160, 76}, Ink(30), true);
        item.CarText->SetWrap(true);
        item.CarText->SetBestFit(true, 22);
        // The rising and falling arrows share one spot and both start active, so one has to be
        // hidden when the row is filled. 1 is up and 2 is down, the reverse of the car card's
        // arrows.
        item.FluctuateImage1 = &PlacedPicture(row, "Buy/ArrowUp", {92, 0}, 44).object();
        item.FluctuateImage2 = &PlacedPicture(row, "Buy/ArrowDown", {92, 0}, 44).object();
        item.FluctuateText = &PlacedLabel(row, "0%", {146, 0}, {80, 56}, Bold(34));
    }
}

// The main role's card: face, level and stars; it shows with the stop panel.
void RoleCard(GameBuySceneUI& ui, RectTransform& root)
{
    auto& card = AnchoredBox(root, "RoleDataPopup", {0, 0.5f}, {200, -190}, {340, 320});
    ui.RoleDataPopup = &Group(card);
    SlicedBack(card, "Kit/Panel");
    PlacedPicture(card, "Buy/Spotter", {0, 38}, 130).raycastTarget = false;
    ui.RoleLevelText = &PlacedLabel(card, "Lv:1", {0, -64}, {280, 56}, Ink(40));
    auto& stars = AnchoredBox(card, "RoleStars", {0.5f, 0}, {0, 38}, {300, 44});
    // Star centres run from -125 to 125 in steps of 50, so stars of 44 have 6 between them.
    for (int i = 0; i < 6; ++i)
        ui.RoleStars.push_back(&PlacedPicture(stars, "Kit/Star", {-125 + i * 50.0f, 0}, 44).object());
    auto& back = kit::Button(card, "RoleReturnBtn", "txt_buycar_role", {.tone = kit::Tone::Blue, .size = {200, 96}});
    ui.returnButton = &back.object();
    back.object().SetActive(false);
    // This text is a label on the card and not the caption of the return button, so it shows
    // although the button is inactive. It takes its words from the same key.
    ui.returnButton_BText =
        &PlacedLabel(card, VukFramework::GameLocalization::Get("txt_buycar_role"), {0, 132}, {300, 44}, Ink(30, false));
}

// The way on beneath a panel, one of three by the cars still to come: the next car, a swap by video (with the tip
// of what it brings), or letting the last car go.
struct WayOn {
    // The three objects are laid on the same spot, so at most one should be active at a time. The
    // video is the component on the swap object, and the tip is a child of that object, so hiding
    // the swap hides both.
    Ref<Object> next, swap, letGo;
    Ref<VukAdsBtnRv> video;
    Ref<Text> tip;
};
// Builds the three buttons at the same height y above the panel's foot and leaves all of them
// active. The prefix makes the object names differ between panels: "StopCarLoseBtn" gives
// StopCarLoseBtn_B, StopCarLoseBtnRV_B and StopCarLoseBtnLetGo.
WayOn WayOnButtons(RectTransform& panel, const std::string& prefix, float y)
{
    WayOn way;
    auto& next = kit::Button(panel, "NoBuyBtn", "txt_buycar_next_car", {.tone = kit::Tone::Blue, .size = {420, 110}});
    // The button is created as NoBuyBtn, like the let-go button below, and renamed afterwards. A
    // search by object name therefore has to use the prefixed name, not the one handed to
    // kit::Button.
    next.object().SetName(prefix + "_B");
    Move(next, {0.5f, 0}, {0, y});
    way.next = &next.object();
    auto& video = Video(panel, prefix + "ChangeRvBtn", "txt_buycar_change_car", {420, 110});
    video.object().SetName(prefix + "RV_B");
    Move(video, {0.5f, 0}, {0, y});
    way.video = &video;
    way.swap = &video.object();
    // The tip floats over the button: its centre is 92 above the button's, so it spans 72 to 112
    // while the button ends at 55. Check the space above the row when changing y; on the got-away
    // panel the tip's top is at 76 + 112 = 188 and the video button above begins at 190.
    way.tip = &PlacedLabel(*video.object().Get<RectTransform>(), "", {0, 92}, {900, 40}, Ink(30, false));
    auto& leave = kit::Button(panel, "NoBuyBtn", "txt_buycar_let_go", {.tone = kit::Tone::Grey, .size = {420, 110}});
    leave.object().SetName(prefix + "LetGo");
    Move(leave, {0.5f, 0}, {0, y});
    way.letGo = &leave.object();
    return way;
}

// The stop panel: the chance, the stop button with its stamina price, the expert's video, and the way on.
void StopPanel(GameBuySceneUI& ui, RectTransform& root)
{
    auto& panel = AnchoredBox(root, "StopCarButtonCenter", {0.5f, 0}, {0, 300}, {1000, 470});
    ui.StopCarButtonCenter = &Group(panel);
    SlicedBack(panel, "Kit/Panel");
    ui.RateProbabilltyText = &PlacedLabel(panel, "", {0, 180}, {900, 64}, Ink(44));
    ui.RateProbabilltyText->SetBestFit(true, 30);

    // The price button comes back as two parts, the button and the label of its price. The label
    // is kept as StaminaText, so the "-5" given here is just the first text and can be rewritten.
    auto price = kit::PriceButton(panel, "StopCarBtn", "Stamina", "-5",
                                  {.tone = kit::Tone::Green, .size = {460, 170}, .verb = "txt_buycar_stop"});
    // The stop button is renamed to StopCarAttempt and has no field of its own. The field
    // StopCarBtn, set further down, holds the let-go button instead.
    price.button->object().SetName("StopCarAttempt");
    Move(*price.button, {0.5f, 0.5f}, {-240, 60});
    ui.StaminaText = price.price;

    ui.StopCarBtnRv = &Video(panel, "StopCarRvBtn", "txt_buycar_expert_stop", {420, 170});
    Move(*ui.StopCarBtnRv, {0.5f, 0.5f}, {240, 60});
    // This group is not stored in a field, so code that wants to fade the video button alone has
    // to get it from the button's object.
    ui.StopCarBtnRv->object().Add<CanvasGroup>();

    WayOn way = WayOnButtons(panel, "StopCarBtnNormal", 80);
    ui.StopCarBtnNormal_B = way.next;
    ui.StopCarBtnNormalRV_B = way.swap;
    ui.StopCarBtnNormalRV = way.video;
    ui.StopCarBtnNormalRV_Tip = way.tip;
    // Despite its name this is the button that lets the last car go, not the one that tries to
    // stop it. StopCarLoseBtn on the got-away panel follows the same pattern.
    ui.StopCarBtn = way.letGo;

    ui.SurplusCarSizeText = &PlacedLabel(panel, "", {0, -220}, {600, 40}, Ink(30, false));
    // The notice is a child of the root and not of the stop panel, so it can be shown whatever the
    // panel's alpha is.
    auto& notice = AnchoredBox(root, "CollectPropContent", {0.5f, 0.5f}, {0, 200}, {760, 120});
    SlicedBack(notice, "Kit/Toast");
    PlacedLabel(notice, VukFramework::GameLocalization::Get("txt_buycar_free_retry"), {0, 0}, {700, 80}, Bold(40));
    ui.CollectPropContent = &notice.object();
    notice.object().SetActive(false);

    // The five-second bar while the character flags the car down.
    auto& stopping = AnchoredBox(root, "BuyCarLoging", {0.5f, 0}, {0, 420}, {820, 180});
    ui.BuyCarLoging = &Group(stopping);
    SlicedBack(stopping, "Kit/Panel");
    PlacedLabel(stopping, VukFramework::GameLocalization::Get("txt_buycar_stopping"), {0, 40}, {760, 60}, Ink(44));
    auto& fill = kit::FillBar(stopping, "StoppingBar", {720, 56});
    // As with the chance bar, the parent of the returned fill image is the bar's box, and that is
    // what moves.
    Move(*fill.object().Parent()->Get<RectTransform>(), {0.5f, 0.5f}, {0, -36});
    ui.BuyCarLogingFill = &fill;
}

// The caught panel: identify, or the expert's check by video.
void SucceedPanel(GameBuySceneUI& ui, RectTransform& root)
{
    auto& panel = AnchoredBox(root, "StopCarSucceedBtnNormal", {0.5f, 0}, {0, 300}, {1000, 400});
    ui.StopCarSucceedBtnNormal = &Group(panel);
    SlicedBack(panel, "Kit/Panel");
    auto& head = AnchoredBox(panel, "Header", {0.5f, 1}, {0, -50}, {1000, 100});
    SlicedBack(head, "Kit/Header");
    PlacedLabel(head, VukFramework::GameLocalization::Get("txt_buycar_stopped"), {0, 4}, {900, 70}, Bold(50));
    // No field keeps this button, so its name is what identifies it outside this function;
    // renaming it here means changing whatever looks for that name.
    auto& identify =
        kit::Button(panel, "IdentifyCar", "txt_buycar_identify", {.tone = kit::Tone::Green, .size = {440, 160}});
    Move(identify, {0.5f, 0.5f}, {-240, -30});
    ui.StopCarSucceedBtnRv = &Video(panel, "StopCarSucceedRvBtn", "txt_buycar_expert_identify", {440, 160});
    Move(*ui.StopCarSucceedBtnRv, {0.5f, 0.5f}, {240, -30});
    // Stars thrown up from the panel's top as the car pulls over, falling back behind the road.
    auto& stars = Burst(panel, "VictoryEffect", palette::White, palette::Video, -1600, "Kit/Star", {34, 60});
    // From here the defaults set by Burst are replaced: 24 to 30 large stars in an upward cone in
    // place of 60 to 70 sparks in all directions. Thrown straight up at 900 to 1300 against a pull
    // of 1600, and leaving drag aside, a star stops rising after about 0.56 to 0.81 seconds, so
    // lifetimes of 0.6 to 0.9 end near the top or on the way down.
    stars.bursts = {{0, 24, 30}};
    stars.shape = EmitShape::Cone;
    stars.coneAngle = 40;
    stars.radius = 120;
    stars.startSpeed = {900, 1300};
    stars.lifetime = {0.6f, 0.9f};
    stars.drag = 0.4f;
    // Burst anchors its box to the middle of the parent; this moves it to the middle of the
    // panel's upper edge.
    stars.object().Get<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    ui.VictoryEffect = &stars;
}

// The got-away panel: the expert's stop by video, or the way on.
void LosePanel(GameBuySceneUI& ui, RectTransform& root)
{
    auto& panel = AnchoredBox(root, "StopCarLoseBtnNormal", {0.5f, 0}, {0, 300}, {1000, 440});
    ui.StopCarLoseBtnNormal = &Group(panel);
    SlicedBack(panel, "Kit/Panel");
    auto& head = AnchoredBox(panel, "Header", {0.5f, 1}, {0, -50}, {1000, 100});
    SlicedBack(head, "Kit/Header");
    PlacedLabel(head, VukFramework::GameLocalization::Get("txt_buycar_got_away"), {0, 4}, {900, 70}, Bold(50));
    ui.StopCarLoseBtnRv = &Video(panel, "StopCarLoseRvBtn", "txt_buycar_expert_stop", {520, 140});
    Move(*ui.StopCarLoseBtnRv, {0.5f, 0.5f}, {0, 40});
    // The same three ways on as in the stop panel, under another prefix, so that each panel has
    // its own set of objects and can switch them independently.
    WayOn way = WayOnButtons(panel, "StopCarLoseBtn", 76);
    ui.StopCarLoseBtn_B = way.next;
    ui.StopCarLoseBtnRV_B = way.swap;
    ui.StopCarLoseBtnRV = way.video;
    ui.StopCarLoseBtnRV_Tip = way.tip;
    ui.StopCarLoseBtn = way.letGo;
    // A puff of road dust as the car drives on.
    ui.FailEffect = &Burst(panel, "FailEffect", palette::Disabled, ui::Hex("#DDD6C6"), 300);
}

// A challenge conversation: lines scrolling up in a card, the next button, two choices and the way to the check.
void ChallengeView(GameBuySceneUI& ui, RectTransform& root)
{
    auto& view = AnchoredBox(root, "ChallengeScroll", {0.5f, 0}, {0, 560}, {1000, 900});
    ui.ChallengeScroll = &Group(view);
    SlicedBack(view, "Kit/Panel");
    auto& list = AnchoredBox(view, "Lines", {0.5f, 1}, {0, -330}, {960, 620});
    auto& scroll = popups::ScrollList(list, {940, 600}, 900);
    // The field holds the scroll's content and not the scroll itself: lines of the conversation
    // belong under this object to be laid out and scrolled.
    ui.ChallengeScrollContent = &scroll.content->object();
    // The next button, the two options and the identify button all sit 100 above the card's foot
    // and overlap, for instance 360 wide at the middle against options that span 10 to 470 on
    // either side. All start active, so the conversation has to show one set and hide the others.
    auto& next =
        kit::Button(view, "ChallengeDialogBtn", "txt_buycar_next", {.tone = kit::Tone::Blue, .size = {360, 120}});
    Move(next, {0.5f, 0}, {0, 100});
    ui.ChallengeDialogButton = &next.object();
    // Builds a choice button and hands its caption out through text. The caption is looked up
    // among the children because kit::Button returns just the button; the key used here is a first
    // text until the choice's own words are set.
    auto option = [&](const char* name, float x, Ref<Text>* text) -> Object& {
        auto& b = kit::Button(view, name, "txt_buycar_next", {.tone = kit::Tone::Yellow, .size = {460, 130}});
        Move(b, {0.5f, 0}, {x, 100});
        *text = b.object().GetInChildren<Text>();
        (*text)->SetWrap(true);
        return b.object();
    };
    ui.ChallengeOptionButton1 = &option("ChallengeDialogOption1", -240, &ui.ChallengeOptionText1);
    ui.ChallengeOptionButton2 = &option("ChallengeDialogOption2", 240, &ui.ChallengeOptionText2);
    auto& go = kit::Button(view, "IdentifyCar", "txt_buycar_identify", {.tone = kit::Tone::Green, .size = {440, 140}});
    // Created as IdentifyCar, like the button on the caught panel, then renamed, so the two
    // objects can be told apart by name.
    go.object().SetName("ChallengeButton");
    Move(go, {0.5f, 0}, {0, 100});
    ui.ChallengeButton = &go.object();
    // The whole view is deactivated, so raising the alpha of its group alone does not show it; the
    // object must be activated as well.
    view.object().SetActive(false);
}

// One line of a challenge conversation: a face, the name and the words, the player's lines on the right.
void DialogLine(Object& root, bool mine)
{
    // The template's root gets its own RectTransform and a fixed size of 900 by 200. The parts
    // that are filled in later are renamed to RoleImage, NameText and DialogText, since the
    // helpers that create them take no name; those names are how the parts can be found in an
    // instance.
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({900, 200});
    auto& image = AnchoredBox(rect, "Image", {mine ? 1.0f : 0.0f, 0.5f}, {mine ? -90.0f : 90.0f, 0}, {160, 160});
    SlicedBack(image, "Kit/Card");
    PlacedPicture(image, "Kit/Round", {0, 0}, 140).object().SetName("RoleImage");
    auto& name = AnchoredBox(rect, "NameContent", {0.5f, 1}, {mine ? -90.0f : 90.0f, -28}, {700, 50});
    auto& who = PlacedLabel(name, "", {mine ? -12.0f : 12.0f, 0}, {676, 50}, Ink(32), true);
    who.object().SetName("NameText");
    // The label was placed from the left edge. For the player's lines the anchor and pivot go to
    // the right edge, so the offset of -12 becomes an inset from the right and the name grows
    // leftwards.
    if (mine) {
        who.rect().SetAnchors({1, 0.5f}, {1, 0.5f});
        who.rect().SetPivot({1, 0.5f});
        who.SetAlignment(TextAlign::Right);
    }
    // Shifted 90 away from the face. On a line from the left the face takes 10 to 170 of the 900
    // and the bubble 190 to 890; the player's line is the mirror image.
    auto& bubble = AnchoredBox(rect, "ImageBg", {0.5f, 0}, {mine ? -90.0f : 90.0f, 74}, {700, 130});
    SlicedBack(bubble, mine ? "Kit/Row" : "Kit/Card");
    auto& text = PlacedLabel(bubble, "", {20, 0}, {660, 118}, Ink(34, false), true);
    text.object().SetName("DialogText");
    text.SetWrap(true);
    text.SetBestFit(true, 30);
}

// The canvas root and the UI component come first, because each section hangs its elements under
// the root and writes its references into the component. The order of the calls is also the order
// of the siblings, so a section that must lie over others has to be built after them.
void BuildInterface(Object& root)
{
    auto& rect = kit::OverlayRoot(root, InterfaceOrder);
    auto& ui = root.Add<GameBuySceneUI>();
    ui.UiCanvas = &root.Add<CanvasGroup>();

    MarketBoard(ui, rect);
    auto& exit =
        kit::Button(rect, "ExitPerspectiveAffirmBtn", "txt_buycar_leave", {.tone = kit::Tone::Red, .size = {240, 104}});
    // Stands beside the skip button at the same height: this one spans -570 to -330 from the right
    // edge and the skip button -300 to -40, which leaves 30 between them.
    Move(exit, {1, 1}, {-450, -290});
    RoleCard(ui, rect);
    CarCard(ui, rect);
    Speech(ui, rect);
    StopPanel(ui, rect);
    SucceedPanel(ui, rect);
    LosePanel(ui, rect);
    ChallengeView(ui, rect);
    // Over the rest: it rides with the car wherever the car is on screen.
    FloatingTag(ui, rect);
}

// The sheet supplies the popup component and the body that the parts are stacked in. The text for
// the cars left starts empty and is kept in ResidueSizeText to be filled in. Staying closes the
// popup directly, while leaving is passed on by the popup.
void BuildExitPopup(Object& root)
{
    auto [popup, body] =
        kit::Sheet<GameExitPerspectiveAffirmPopup>(root, {.title = "txt_popup_buycar_title", .height = 760});
    kit::Picture(body, "Buy/Spotter", 200);
    popup.ResidueSizeText = &kit::Literal(body, "", {.size = 42, .box = {0, 200}});
    popup.ResidueSizeText->SetWrap(true);
    auto& row = kit::Row(body, {820, 140});
    kit::Button(row, "CloseBtn", "txt_popup_buycar_stay", {.tone = kit::Tone::Green, .size = {380, 130}})
        .OnClickAc.Add(&popup, [p = &popup] { p->ClosePopup(); });
    auto& leave = kit::Button(row, GameExitPerspectiveAffirmPopup::LeaveButton, "txt_popup_buycar_leave",
                              {.tone = kit::Tone::Red, .size = {380, 130}, .popup = &popup});
    // The leave reaches the scene through the popup alone, so that the name signal cannot leave twice.
    leave.handleNameSignal = false;
}

} // namespace

// Has to run before anything asks for these templates by path. Both kinds of conversation line use
// DialogLine, where the flag alone decides the side: true puts the face on the right, false on the
// left.
void RegisterInterface()
{
    Resources::RegisterTemplate(GameBuySceneUI::TemplatePath, BuildInterface);
    Resources::RegisterTemplate(GameBuySceneUI::MainDialogItem, [](Object& o) { DialogLine(o, true); });
    Resources::RegisterTemplate(GameBuySceneUI::ElseDialogItem, [](Object& o) { DialogLine(o, false); });
    Resources::RegisterTemplate(GameExitPerspectiveAffirmPopup::TemplatePath, BuildExitPopup);
}

} // namespace content::buy
