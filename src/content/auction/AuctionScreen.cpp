// The sale room's interface, on the 1080 x 1920 canvas with its origin in the middle: the back button in the top
// left corner under the cash bar; before the bidding, the lot's card with its opening price and the door into the
// bidding; while bidding, the price board with the going clock beside it, the auctioneer's line under it, the car
// in the middle, the four bidders' cards below it and the two buttons at the bottom; after the sale, the result.

#include "content/auction/AuctionScreen.h"
#include "content/popups/PopupNames.h"

#include "acquisition/auction/GameAuctionBubbleUi.h"
#include "acquisition/auction/GameAuctionSceneManager.h"
#include "content/auction/GoingClock.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/graphics/UiParticles.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"

namespace content::auction {
namespace {

using namespace content::popups::names;
using VukFramework::GameLocalization;

constexpr int ScreenOrder = 20;
constexpr glm::vec2 Screen{1080, 1920};
// The bidders' cards, left to right, the player last; a bubble stands over its card.
constexpr float RolesY = -560;
constexpr float RoleXs[] = {-390, -130, 130, 390};
constexpr glm::vec2 RoleCard{236, 282};
// The faces of the three bidders from the people's portraits, and the player's own: the first bidder's given name is
// always a woman's, the others' a man's.
constexpr const char* RoleFaces[] = {"_RoleIcons/icon_role_013", "_RoleIcons/icon_role_004", "_RoleIcons/icon_role_009",
                                     "Auction/Player"};
constexpr glm::vec2 BidButton{460, 160};
constexpr float ButtonsY = -812;
constexpr glm::vec4 Gold{0.890f, 0.702f, 0.255f, 1};

// Every bid is heard: the board rings whenever the price it shows changes during the bidding.
class BidChime : public engine::Component {
public:
    engine::Ref<ui::Text> Price;

    void Update() override
    {
        if (!Price)
            return;
        const std::string& now = Price->GetText();
        if (now != shown_ && !shown_.empty())
            if (auto* sound = VukFramework::VukSoundManager::Instance)
                sound->PlaySound(BidSound);
        shown_ = now;
    }

private:
    static constexpr const char* BidSound = "_Sounds/auction_bid";
    std::string shown_;
};

// The words of the result, which the banner's picture and the price rows cannot say alone: the banner's title for
// the way the sale went, and what the sell price means when the lot went to another bidder.
class ResultWords : public engine::Component {
public:
    engine::Ref<ui::Text> Title, SellCaption;

    void Update() override
    {
        auto* sale = GameAuctionSceneManager::Instance;
        const int result = sale ? sale->ResultType : 0;
        if (result == shown_)
            return;
        shown_ = result;
        if (Title)
            Title->SetText(GameLocalization::Get(engine::Format("txt_auction_result_title{0}", result)));
        if (SellCaption)
            SellCaption->SetText(GameLocalization::Get(result == GameAuctionSceneManager::ResultLost
                                                           ? "txt_auction_result_missed"
                                                           : "txt_auction_result_sell"));
    }

private:
    int shown_ = -1;
};

// The player's cash in the top bar's pill, kept up to date, for the heads-up display stays away in the sale room.
class CashShown : public engine::Component {
public:
    engine::Ref<ui::Text> Amount;

    void Update() override
    {
        const float cash = VukFramework::VukKeys::GetCurrency(VukFramework::VukKeys::AssetKey_Cash);
        if (Amount && cash != shown_) {
            shown_ = cash;
            Amount->SetText(VukFramework::VukKeys::GetStringStr(cash, 2));
        }
    }

private:
    float shown_ = -1;
};

RectTransform& Group(RectTransform& parent, std::string name)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.Stretch();
    return rect;
}

ui::Text& Caption(RectTransform& parent, std::string_view key, glm::vec2 at, glm::vec2 size, float textSize,
                  glm::vec4 colour, bool outline = false)
{
    return PlacedLabel(parent, GameLocalization::Get(key), at, size,
                       {.size = textSize, .color = colour, .black = true, .outline = outline});
}

void Report(SaleScreen& s, kit::VukCommButtonView& button)
{
    s.buttons.push_back(&button);
}

void CashPill(RectTransform& c)
{
    auto& pill = RectTransform::Create("CashPill", c);
    pill.SetAnchors({1, 1}, {1, 1});
    pill.SetSize({380, 100});
    pill.SetAnchoredPosition({-232, -120});
    popups::SlicedBack(pill, "Hud/BarPill");
    auto& amount = PlacedLabel(pill, "", {30, 0}, {270, 70},
                               {.size = 48, .color = palette::White, .black = true, .outline = true});
    PlacedPicture(pill, "Icons/Cash", {-150, 0}, 96);
    pill.object().Add<CashShown>().Amount = &amount;
}

void BackButton(SaleScreen& s, RectTransform& c)
{
    auto& back = RectTransform::Create("BackBtn", c);
    back.SetAnchors({0, 1}, {0, 1});
    back.SetSize({132, 132});
    back.SetAnchoredPosition({96, -120});
    back.object().Add<ui::Image>().SetSprite(Library<ui::Sprite>::Get("Hud/BackBtn"));
    auto& button = back.object().Add<VukFramework::VukCommButtonView>();
    button.buttonName = "BackBtn";
    Report(s, button);
    s.backBtn = &back.object();
}

// Before the bidding: the lot's name, the price the bidding opens at, the period's clock and the door in.
void StartGroup(SaleScreen& s, RectTransform& c)
{
    auto& group = Group(c, "AuctionStart");
    s.start = &group.object();
    auto& card = PlacedBox(group, "LotCard", {0, -560}, {920, 560});
    popups::SlicedBack(card, "Kit/Panel");
    auto& plate = PlacedBox(card, "NamePlate", {0, 230}, {760, 110});
    popups::SlicedBack(plate, "Auction/Plate");
    s.auctionTitle = &PlacedLabel(plate, "", {0, 4}, {700, 80},
                                  {.size = 52, .color = palette::White, .black = true, .outline = true});
    Caption(card, "txt_auction_scene_opening", {-270, 100}, {440, 60}, 38, palette::SoftInk)
        .SetAlignment(engine::TextAlign::Right);
    s.startPrice = &PlacedLabel(card, "", {150, 100}, {260, 70}, {.size = 52, .color = palette::Ink, .black = true});
    s.startPrice->SetAlignment(engine::TextAlign::Left);
    kit::IconBefore(*s.startPrice, "Icons/Cash", 64, kit::Step);
    Caption(card, "txt_auction_popup_surplus_tips", {-270, 20}, {440, 60}, 38, palette::SoftInk)
        .SetAlignment(engine::TextAlign::Right);
    s.auctionTime = &PlacedLabel(card, "", {190, 20}, {260, 70}, {.size = 48, .color = palette::Header, .black = true});
    s.auctionTime->SetAlignment(engine::TextAlign::Left);
    auto& join =
        kit::Button(card, "JoinBtn", "txt_auction_scene_join",
                    {.tone = kit::Tone::Green, .size = {520, 140}, .popup = nullptr, .make = nullptr, .verb = {}});
    join.object().Get<RectTransform>()->SetAnchoredPosition({0, -150});
    Report(s, join);
}

// The price board: the lot's name on a plate, the standing bid in gold on dark wood, and the going clock.
void PriceBoard(SaleScreen& s, RectTransform& group)
{
    auto& board = PlacedBox(group, "PriceBoard", {-100, 650}, {720, 250});
    popups::SlicedBack(board, "Auction/Board");
    s.carName = &PlacedLabel(board, "", {0, 78}, {640, 60},
                             {.size = 40, .color = palette::White, .black = true, .outline = true});
    Caption(board, "txt_auction_scene_current", {0, 22}, {640, 48}, 32, Gold);
    s.curPrice = &PlacedLabel(board, "", {40, -50}, {520, 100},
                              {.size = 84, .color = palette::White, .black = true, .outline = true});
    kit::IconBefore(*s.curPrice, "Icons/Cash", 84, kit::Step);
    board.object().Add<BidChime>().Price = s.curPrice;

    auto& clock = PlacedBox(group, "GoingClock", {350, 650}, {260, 300});
    s.goingClock = &clock.object();
    BuildGoingClock(clock);
}

// The auctioneer's line: his portrait on the left and what he says beside it; it slides in from the left.
void Aside(SaleScreen& s, RectTransform& group)
{
    auto& aside = PlacedBox(group, "AsideRoot", {0, 400}, {960, 170});
    s.asideRoot = &aside.object();
    auto& dialog = PlacedBox(aside, "AsideDialog", {0, 0}, {960, 170});
    auto& speech = PlacedBox(dialog, "Speech", {80, 0}, {780, 140});
    popups::SlicedBack(speech, "Auction/Speech");
    s.asideText = &PlacedLabel(speech, "", {20, 0}, {700, 110}, {.size = 44, .color = palette::Ink, .black = true});
    s.asideText->SetWrap(true);
    auto& face = PlacedPicture(dialog, "Auction/Auctioneer", {-380, 0}, 170);
    face.object().SetName("Auctioneer");
    // The sequence moves the dialog itself: the box under AsideRoot is what slides.
    s.asideRoot = &dialog.object();
    aside.object().SetName("AsideRoot");
}

// The countdown before the first bid: a big number on a round badge in the middle.
void Countdown(SaleScreen& s, RectTransform& group)
{
    auto& root = PlacedBox(group, "StartRoot", {0, 60}, {360, 360});
    s.startRoot = &root.object();
    popups::SlicedBack(root, "Auction/CountBadge");
    s.startText = &PlacedLabel(root, "3", {0, 0}, {300, 300},
                               {.size = 220, .color = palette::White, .black = true, .outline = true});
    root.object().SetActive(false);
}

// The four bidders' cards, the player's last; over each the bubble of its lines.
void Bidders(SaleScreen& s, RectTransform& group)
{
    auto& roles = Group(group, "RoleRoot");
    s.roleRoot = &roles.object();
    for (size_t i = 0; i < 4; ++i) {
        const bool player = i == 3;
        auto& card = PlacedBox(roles, "Role" + std::to_string(i + 1), {RoleXs[i], RolesY}, RoleCard);
        auto& back = card.object().Add<ui::Image>();
        back.SetSprite(Library<ui::Sprite>::Get(player ? "Auction/RoleCardPlayer" : "Auction/RoleCard"));
        back.SetType(ui::ImageType::Sliced);
        back.raycastTarget = false;
        s.roles.push_back(&back);
        PlacedPicture(card, RoleFaces[i], {0, 36}, 176);
        // The bidder's paddle, numbered, held up at the card's corner.
        auto& paddle = PlacedPicture(card, "Auction/Paddle", {RoleCard.x / 2 - 34, 70}, 84);
        PlacedLabel(paddle.rect(), std::to_string(i + 1), {0, 14}, {60, 44},
                    {.size = 34, .color = palette::Ink, .black = true});
        auto& plate = PlacedBox(card, "NamePlate", {0, -100}, {RoleCard.x - 12, 64});
        popups::SlicedBack(plate, player ? "Auction/PlatePlayer" : "Auction/Plate");
        auto& name =
            PlacedLabel(plate, player ? GameLocalization::Get("txt_main_name") : "", {0, 2}, {RoleCard.x - 28, 52},
                        {.size = 32, .color = palette::White, .black = true, .outline = true});
        // The player's card shows "you"; the name drawn for it stays out of sight.
        if (player) {
            auto& drawn = PlacedLabel(card, "", {0, 0}, {10, 40}, {.size = 30});
            drawn.object().SetActive(false);
            s.roleNames[i] = &drawn;
        } else {
            s.roleNames[i] = &name;
        }
    }
    // The bubbles' parent: the whole screen, over the cards.
    auto& bubbles = Group(group, "UiRoot2D");
    s.uiRoot2D = &bubbles.object();
}

void Buttons(SaleScreen& s, RectTransform& group)
{
    auto& bottom = PlacedBox(group, "BottomRoot", {-250, ButtonsY}, BidButton);
    s.bottomRoot = &bottom.object();
    auto bid = kit::PriceButton(bottom, "BidBtn", "Cash", "0",
                                {.tone = kit::Tone::Green,
                                 .size = BidButton,
                                 .popup = nullptr,
                                 .make = nullptr,
                                 .verb = "txt_auction_scene_bid"});
    bid.button->object().Get<RectTransform>()->SetAnchoredPosition({0, 0});
    s.bidBtn = &bid.button->object();
    s.bidText = bid.price;
    Report(s, *bid.button);

    auto& right = PlacedBox(group, "RightRoot", {250, ButtonsY}, BidButton);
    s.rightRoot = &right.object();
    auto direct = kit::PriceButton(right, "DirectBtn", "Cash", "0",
                                   {.tone = kit::Tone::Yellow,
                                    .size = BidButton,
                                    .popup = nullptr,
                                    .make = nullptr,
                                    .verb = "txt_auction_scene_direct"});
    direct.button->object().Get<RectTransform>()->SetAnchoredPosition({0, 0});
    s.directBtn = &direct.button->object();
    s.directText = direct.price;
    Report(s, *direct.button);
    bottom.object().SetActive(false);
    right.object().SetActive(false);
}

void AuctionGroup(SaleScreen& s, RectTransform& c)
{
    auto& group = Group(c, "Auction");
    s.auction = &group.object();
    PriceBoard(s, group);
    Aside(s, group);
    Bidders(s, group);
    Countdown(s, group);
    Buttons(s, group);
    s.roleRoot->SetActive(false);
    group.object().SetActive(false);
}

// After the sale: the banner, the car's result picture, the price it went for, what it sells on for and the tip.
void ResultGroup(SaleScreen& s, RectTransform& c)
{
    auto& group = Group(c, "AuctionResult");
    s.result = &group.object();
    auto& dim = Group(group, "Dimmer");
    dim.object().Add<ui::Image>().SetColor(palette::Dimmer);
    auto& panel = PlacedBox(group, "ResultPanel", {0, -80}, {940, 1180});
    popups::SlicedBack(panel, "Kit/Panel");
    // The bursts come from behind the banner.
    const auto bursts = popups::ResultEffects(panel, {0, 520}, {0, 520});
    s.victory = bursts.win;
    s.fail = bursts.lose;
    auto& banner = PlacedBox(panel, "Banner", {0, 560}, {900, 260});
    s.resultImage = &banner.object().Add<ui::Image>();
    s.resultImage->SetPreserveAspect(true);
    s.resultImage->raycastTarget = false;
    auto& words = group.object().Add<ResultWords>();
    words.Title = &PlacedLabel(panel, "", {0, 400}, {860, 84}, {.size = 66, .color = palette::Header, .black = true});
    s.resultCarName =
        &PlacedLabel(panel, "", {0, 326}, {860, 64}, {.size = 44, .color = palette::SoftInk, .black = true});
    auto& picture = PlacedBox(panel, "CarResult", {0, 130}, {560, 300});
    s.carResultImage = &picture.object().Add<ui::Image>();
    s.carResultImage->SetPreserveAspect(true);
    s.carResultImage->raycastTarget = false;

    auto& paid = PlacedBox(panel, "PriceRow", {0, -80}, {860, 84});
    popups::SlicedBack(paid, "Kit/Card");
    Caption(paid, "txt_auction_result_price", {-280, 0}, {420, 60}, 36, palette::SoftInk)
        .SetAlignment(engine::TextAlign::Right);
    s.resultPrice = &PlacedLabel(paid, "", {170, 0}, {280, 64}, {.size = 48, .color = palette::Ink, .black = true});
    s.resultPrice->SetAlignment(engine::TextAlign::Left);
    kit::IconBefore(*s.resultPrice, "Icons/Cash", 60, kit::Step);

    auto& sell = PlacedBox(panel, "SellBox", {0, -250}, {860, 220});
    auto& sellRow = PlacedBox(sell, "SellRow", {0, 60}, {860, 84});
    s.resultSellPrice =
        &PlacedLabel(sellRow, "", {170, 0}, {280, 64}, {.size = 48, .color = palette::Confirm, .black = true});
    s.resultSellPrice->SetAlignment(engine::TextAlign::Left);
    kit::IconBefore(*s.resultSellPrice, "Icons/Cash", 60, kit::Step).object().SetName("SellIcon");
    // The caption belongs to the price, so that both go when the price is hidden.
    auto& caption =
        Caption(s.resultSellPrice->rect(), "txt_auction_result_sell", {-450, 0}, {420, 60}, 36, palette::SoftInk);
    caption.SetAlignment(engine::TextAlign::Right);
    words.SellCaption = &caption;
    s.resultTip = &PlacedLabel(sell, "", {0, -50}, {820, 110}, {.size = 38, .color = palette::Ink, .black = true});
    s.resultTip->SetWrap(true);

    auto& button =
        kit::Button(panel, "ResultBtn", "txt_auction_popup_result_btn2",
                    {.tone = kit::Tone::Green, .size = {480, 140}, .popup = nullptr, .make = nullptr, .verb = {}});
    button.object().Get<RectTransform>()->SetAnchoredPosition({0, -480});
    if (Object* label = button.object().Find("Label"))
        s.resultBtnText = label->Get<ui::Text>();
    Report(s, button);
    group.object().SetActive(false);
}

// A bidder's bubble: three layouts, each a rounded card that grows to its line and a tail down to its bidder's card:
// the first grows to the right of its tail, the last to the left, the middle ones both ways. The scene's driver puts
// a bubble at its bidder and lifts the card by BubbleLift; each layout stands so that its tail then meets the top
// of the card below it.
void BuildBubble(Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({0, 0});
    auto& bubble = root.Add<GameAuctionBubbleUi>();
    constexpr glm::vec2 Size{420, 104};
    constexpr glm::vec2 BubbleLift{-85, 500};
    constexpr float TailIn = 70;
    // Where the card is lifted from, so that it ends just over the bidder's card with its tail on the card.
    const float restY = RoleCard.y / 2 + Size.y / 2 + 48 - BubbleLift.y;
    struct Layout {
        const char* tail;
        float pivotX;  // the side the card grows from
        float tailX;   // the tail's place along the card's foot, from the pivot's side
        float anchorX; // the tail's anchor along the foot
    };
    const Layout layouts[] = {{"Auction/TailLeft", 0, TailIn, 0},
                              {"Auction/TailMiddle", 0.5f, 0, 0.5f},
                              {"Auction/TailRight", 1, -TailIn, 1}};
    for (int i = 0; i < 3; ++i) {
        const Layout& l = layouts[i];
        auto& back = RectTransform::Create("Bubble" + std::to_string(i), rect);
        back.SetSize(Size);
        back.SetPivot({l.pivotX, 0.5f});
        back.SetAnchoredPosition({-BubbleLift.x - l.tailX, restY});
        auto& image = back.object().Add<ui::Image>();
        image.SetSprite(Library<ui::Sprite>::Get("Auction/Bubble"));
        image.SetType(ui::ImageType::Sliced);
        image.raycastTarget = false;
        auto& tail = RectTransform::Create("Tail", back);
        tail.SetAnchors({l.anchorX, 0}, {l.anchorX, 0});
        tail.SetSize({64, 48});
        tail.SetAnchoredPosition({l.tailX, -18});
        auto& tailImage = tail.object().Add<ui::Image>();
        tailImage.SetSprite(Library<ui::Sprite>::Get(l.tail));
        tailImage.raycastTarget = false;
        auto& text = RectTransform::Create("Line", back);
        text.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        text.SetSize({900, 72});
        text.SetAnchoredPosition({0, 4});
        auto& label = kit::Literal(text, "", {.size = 38, .color = palette::Ink, .black = true, .box = {900, 72}});
        label.rect().SetAnchoredPosition({0, 0});
        bubble.DialogText.emplace_back(&label);
        bubble.DialogBg.emplace_back(&image);
        back.object().SetActive(false);
    }
}

} // namespace

SaleScreen BuildScreen(Object& parent)
{
    SaleScreen s;
    Object& root = Object::Create("AuctionCanvas", &parent);
    auto& canvas = root.Add<ui::Canvas>();
    canvas.sortingOrder = ScreenOrder;
    auto& c = canvas.rect();
    s.root = &root;
    StartGroup(s, c);
    AuctionGroup(s, c);
    ResultGroup(s, c);
    BackButton(s, c);
    CashPill(c);
    (void)Screen;
    return s;
}

void RegisterBubble()
{
    engine::Resources::RegisterTemplate(GameAuctionBubbleUi::TemplatePath, BuildBubble);
}

} // namespace content::auction
