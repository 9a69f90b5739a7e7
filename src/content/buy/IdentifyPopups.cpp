// The identification popup as the player sees it: the car fills the screen on its stand, with the car's card and
// price at the top, the owner's and the player's speech bubbles, the price chart with the outcome icons over it,
// and the ask, buy and expert buttons at the foot; the papers open as a panel over the car. Also the chart's point,
// the outcome icon, the 3D hood button, the hint glow over a problem and the help popup.

#include "content/buy/BuyContent.h"
#include "content/popups/PopupNames.h"

#include "content/cars/CarGeometry.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/kit/PopupChime.h"
#include "content/popups/PopupParts.h"

#include "acquisition/identify/GameIdentifyCarHelpPopup.h"
#include "acquisition/identify/GameIdentifyCarPopup.h"
#include "acquisition/identify/GameIdentifyLineItem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "engine/ui/layout/VerticalLayout.h"

#include "framework/ads/VukAdsBtnRv.h"
#include "framework/anim/TransformAnim.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/input/GameOperationControl.h"
#include "framework/input/GameTappedHandler.h"
#include "framework/localization/GameLocalization.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::buy {
namespace {

using namespace content::popups::names;
namespace meshkit = engine::meshkit;
using ui::Image;
using ui::Text;

// The layer the 3D hood button answers taps on, and the one its faces are drawn on.
constexpr int ButtonTapLayer = 5;
constexpr int StageDrawLayer = 9;
// ChartHeight is used twice and both uses must agree: it spaces the window's three rules here, and
// BuildLineItem hands it to each point as PosMaxY. Change it in one place only and the points no
// longer match the grid.
constexpr float ChartHeight = 170;
// Seven spacings hold eight points, one at each end and six between.
constexpr float ChartWidth = GameIdentifyLineItem::Spacing * 7;

// Its size before its offset, as the identification's panels are laid out.
RectTransform& Place(RectTransform& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at)
{
    // AnchoredBox takes the offset before the size, so the two are swapped here. Both are
    // glm::vec2, so the compiler accepts a call with them in the wrong order.
    return content::popups::AnchoredBox(parent, std::move(name), anchor, at, size);
}

using kit::Stretched;

// Lays the children of `rect` out in a line, `spacing` apart, at their own sizes.
template <class Layout>
void Line(RectTransform& rect, float spacing, ui::Alignment align)
{
    // The caller picks the direction through Layout: HorizontalLayout for the stars and the
    // outcome icons, VerticalLayout for the papers.
    auto& layout = rect.object().Add<Layout>();
    layout.spacing = spacing;
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = align;
}

// Puts a picture on an existing box. Sliced is for panels and buttons whose corners must keep
// their shape at any size; otherwise the picture keeps its proportions inside the box. The image
// is returned so that a caller can change it further, as the select ring does with its fill.
Image& Sprite(RectTransform& rect, std::string_view path, bool sliced = false)
{
    auto& image = rect.object().Add<Image>();
    image.SetSprite(Library<ui::Sprite>::Get(path));
    if (sliced)
        image.SetType(ui::ImageType::Sliced);
    else
        image.SetPreserveAspect(true);
    // Pictures let touches through by default, so that an icon doesn't take the tap meant for its
    // button. The car card, the chart card and the papers turn this back on, because they lie over
    // the touch area and a drag on them must not turn the car.
    image.raycastTarget = false;
    return image;
}

// Adds a label to a box that already has its size. Labels made with an empty string are the ones
// handed to the popup or item as a field, to be filled in at run time.
Text& Words(RectTransform& rect, std::string text, float size, glm::vec4 colour, bool black = true,
            engine::TextAlign align = engine::TextAlign::Center)
{
    auto& label = rect.object().Add<Text>();
    label.SetText(std::move(text));
    label.SetFont(black ? engine::FontStyle::Black : engine::FontStyle::Bold);
    label.SetFontSize(size);
    label.SetColor(colour);
    label.SetAlignment(align);
    // The text shrinks to fit its box, down to kit::MinText. The std::min keeps the lower limit
    // from rising above the asked size when a caller wants text smaller than kit::MinText.
    label.SetBestFit(true, std::min(size, kit::MinText));
    label.raycastTarget = false;
    return label;
}

// A round button of the popup with a picture on it.
VukFramework::VukCommButtonView& RoundButton(RectTransform& parent, GameIdentifyCarPopup& popup, std::string name,
                                             std::string_view picture, glm::vec2 at)
{
    // The box hangs from the top right corner of its parent, so both parts of `at` are negative.
    // The name is copied here because it is needed again below.
    auto& rect = Place(parent, name, {1, 1}, {132, 132}, at);
    auto& face = rect.object().Add<Image>();
    face.SetSprite(Library<ui::Sprite>::Get("Kit/ButtonBlue"));
    face.SetType(ui::ImageType::Sliced);
    auto& button = rect.object().Add<VukFramework::VukCommButtonView>();
    // The same string names the object, names the button and is what ClickChildBtn receives, so
    // renaming a button means changing the popup's handling of that name as well.
    button.buttonName = name;
    button.handleEvent = true;
    // The name is captured by value because the parameter is gone once this function returns. The
    // popup is held by plain pointer; the button sits in the tree under the popup's own object.
    button.targetEvent.Add(&button, [p = &popup, name] { p->ClickChildBtn(name); });
    auto& icon = Place(rect, "Icon", {0.5f, 0.5f}, {96, 96}, {0, 4});
    Sprite(icon, picture);
    return button;
}

// The car's card: its name and stars on the left, the price on the right, the papers and help buttons below.
void BuildHeader(RectTransform& panel, GameIdentifyCarPopup& popup)
{
    // The offset gives the centre of the box: 228 high and centred 292 below the top, the card
    // ends at 406. The papers button, 132 high and centred at 490, starts at 424, just under it.
    auto& card = Place(panel, "CarCard", {0.5f, 1}, {1032, 228}, {0, -292});
    Sprite(card, "Kit/Panel", true).raycastTarget = true;
    auto& name = Place(card, "CarNameText", {0, 1}, {600, 76}, {336, -62});
    popup.CarNameText = &Words(name, "", 56, palette::Ink, true, engine::TextAlign::Left);
    auto& stars = Place(card, "StarRoot", {0, 1}, {600, 56}, {336, -132});
    Line<ui::HorizontalLayout>(stars, 6, ui::Alignment::MiddleLeft);
    // Seven stars are made up front and all start active. They take 7 * 52 + 6 * 6 = 400 of the
    // row's 600, so the row never has to squeeze them.
    for (int k = 0; k < 7; ++k) {
        auto& star = RectTransform::Create("Star", stars);
        star.SetSize({52, 52});
        Sprite(star, "Kit/Star");
    }
    popup.StarRoot = &stars.object();
    auto& tag = Place(card, "PriceTag", {1, 0.5f}, {400, 150}, {-232, -4});
    Sprite(tag, "Kit/Card", true);
    auto& caption = Place(tag, "Caption", {0.5f, 1}, {360, 44}, {0, -32});
    // Fixed captions are looked up once, while the template is built; only labels kept in a popup
    // field can change later through the popup.
    Words(caption, VukFramework::GameLocalization::Get("txt_identifycar_price"), 32, palette::SoftInk, false);
    // The label is set off centre to leave room for the banknote: the icon covers 20 to 92 from
    // the tag's left edge and the price starts at 110.
    auto& price = Place(tag, "CurPriceText", {0.5f, 0}, {260, 80}, {40, 48});
    popup.CurPriceText = &Words(price, "", 64, palette::Confirm, true, engine::TextAlign::Left);
    popup.CurPriceText->SetOutline(palette::Ink, 3);
    auto& cash = Place(tag, "Cash", {0, 0}, {72, 72}, {56, 48});
    Sprite(cash, "Icons/Cash");
    auto& close = kit::CloseButton(card);
    close.handleEvent = true;
    // Closing goes through ClickChildBtn like the round buttons, so the popup handles all three in
    // one place.
    close.targetEvent.Add(&close, [p = &popup] { p->ClickChildBtn("CloseBtn"); });
    popup.CloseBtn = &close;

    // These two are children of the panel, not of the card, since they stand below it. Centres 150
    // apart with a height of 132 leave a gap of 18.
    popup.CertificateBtn = &RoundButton(panel, popup, "CertificateBtn", "_Identify/papers", {-96, -490});
    // The dot is a child of the papers button and moves with it; the popup gets the dot's object
    // so that it can show or hide it.
    auto& dot = kit::RedDot(*popup.CertificateBtn->object().Get<RectTransform>());
    popup.CertificateRedPoint = &dot.object();
    popup.HelpBtn = &RoundButton(panel, popup, "HelpBtn", "_Identify/help", {-96, -640});
}

// A speech bubble that pops in; `face` puts a portrait at its side.
Object& Bubble(RectTransform& panel, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, ui::Text*& text,
               Image** face)
{
    // The label and the portrait go back through `text` and `face`, while the return value is the
    // bubble as a whole. A null `face` means no portrait, and the text then takes nearly the full
    // width.
    auto& bubble = Place(panel, name, anchor, size, at);
    Sprite(bubble, "_Identify/bubble", true);
    // With a portrait the text gives up 200 of the width and moves 70 to the right. For the
    // owner's bubble, 780 wide, that leaves 580, running from 170 to 750, clear of the portrait
    // that ends at 165.
    auto& words = Place(bubble, "Text", {0.5f, 0.5f}, size - glm::vec2(face ? 200 : 60, 40), {face ? 70 : 0, 0});
    text = &Words(words, "", 40, palette::Ink, false);
    text->SetWrap(true);
    if (face) {
        auto& ring = Place(bubble, "Face", {0, 0.5f}, {150, 150}, {90, 0});
        Sprite(ring, "_Identify/portrait_frame");
        // The portrait lies over its ring at the same size and starts with the ring's own picture,
        // so it has a sprite until the popup sets a face.
        auto& portrait = Place(ring, "Portrait", {0.5f, 0.5f}, {150, 150}, {0, 0});
        *face = &Sprite(portrait, "_Identify/portrait_frame");
    }
    return bubble.object();
}

// The chart card: the outcome icons, the asks left, and the price line under its grid.
void BuildChart(RectTransform& panel, GameIdentifyCarPopup& popup)
{
    auto& card = Place(panel, "ChartCard", {0.5f, 0}, {1032, 400}, {0, 470});
    Sprite(card, "Kit/Panel", true).raycastTarget = true;
    // The row starts empty and takes icons built by BuildStateItem. Each is 72 wide with 8
    // between, so eight of them need 632 of the 640.
    auto& icons = Place(card, "CheckStateRoot", {0, 1}, {640, 80}, {356, -60});
    Line<ui::HorizontalLayout>(icons, 8, ui::Alignment::MiddleLeft);
    popup.CheckStateRoot = &icons.object();
    auto& asks = Place(card, "AskNumText", {1, 1}, {320, 60}, {-190, -60});
    popup.AskNumText = &Words(asks, "", 38, palette::Header);

    // The window is 120 larger than the chart both ways, which leaves 60 on every side for dots,
    // tags and price changes that reach past the outermost points.
    auto& window = Place(card, "ChartWindow", {0.5f, 0}, {ChartWidth + 120, ChartHeight + 120}, {0, 140});
    Sprite(window, "Kit/Card", true);
    // Clips whatever is drawn under LineRoot to the window, so a segment or label that runs
    // outside doesn't spill over the card.
    window.object().Add<ui::RectMask>();
    for (int k = 0; k < 3; ++k) {
        // The rules mark the bottom, middle and top of the chart's range: 60, 145 and 230 above
        // the window's lower edge.
        auto& rule = Place(window, "Rule", {0.5f, 0}, {ChartWidth + 80, 4}, {0, 60 + ChartHeight * 0.5f * float(k)});
        rule.object().Add<Image>().SetColor(palette::Inset * glm::vec4(0.85f, 0.85f, 0.85f, 1));
    }
    // Half the chart's size is added because the offset is that of the centre. The lower left
    // corner thus lands at (60, 60), level with the lowest rule, and points measure their
    // positions from there.
    auto& line =
        Place(window, "LineRoot", {0, 0}, {ChartWidth, ChartHeight}, {60 + ChartWidth / 2, 60 + ChartHeight / 2});
    popup.LineRoot = &line.object();
}

// Fills the foot with three buttons side by side: ask, buy and the expert check, which is a
// rewarded button and so is made by a different kit call.
void BuildButtons(RectTransform& panel, GameIdentifyCarPopup& popup)
{
    auto& foot = Place(panel, "Buttons", {0.5f, 0}, {1032, 168}, {0, 150});
    const auto pill = [&](std::string name, std::string_view key, kit::Tone tone,
                          float x) -> VukFramework::VukCommButtonView& {
        // The key is the caption's text key. The popup goes along in the options, so these buttons
        // need no targetEvent of their own as the round ones do.
        auto& b = kit::Button(foot, std::move(name), key, {.tone = tone, .size = {320, 144}, .popup = &popup});
        b.object().Get<RectTransform>()->SetAnchoredPosition({x, 0});
        return b;
    };
    // The centres are chosen for equal gaps: ask ends at -184, buy runs from -160 to 160 and the
    // expert button starts at 184, 24 apart each time. A new width for one of them means moving
    // its neighbours.
    popup.AskBtn = &pill("AskBtn", "txt_identifycar_ask", kit::Tone::Blue, -344);
    // The root is the button's own object, not a wrapper, so switching AskBtnRoot off switches the
    // button off with it. The same goes for BuyBtnRoot.
    popup.AskBtnRoot = &popup.AskBtn->object();
    popup.BuyBtn = &pill("BuyBtn", "txt_identifycar_buy", kit::Tone::Green, 0);
    popup.BuyBtnRoot = &popup.BuyBtn->object();
    // Anchored to the top edge of the buy button and centred 30 above it, so the line moves and
    // hides together with the button.
    auto& buyTip = Place(*popup.BuyBtn->object().Get<RectTransform>(), "BuyText", {0.5f, 1}, {420, 48}, {0, 30});
    popup.BuyText = &Words(buyTip, "", 32, palette::White);
    popup.BuyText->SetOutline(palette::Ink, 3);
    // While the expert works, a banner over the buttons says so.
    auto& expert = Place(panel, "ExpertTip", {0.5f, 0}, {760, 96}, {0, 730});
    Sprite(expert, "Kit/ButtonYellow", true);
    auto& expertText = Place(expert, "Text", {0.5f, 0.5f}, {700, 70}, {0, 4});
    Words(expertText, VukFramework::GameLocalization::Get("txt_identifycar_expert_busy"), 40, palette::White)
        .SetOutline(palette::Ink, 3);
    // Hidden until the popup switches it on through ExpertTip.
    expert.object().SetActive(false);
    popup.ExpertTip = &expert.object();
    auto& rv = kit::RewardedButton(foot, "RvCheckBtn", "txt_identifycar_expert", {.size = {332, 144}});
    rv.object().Get<RectTransform>()->SetAnchoredPosition({350, 0});
    popup.RvCheckBtn = &rv;
}

// The papers: the owner's portrait and name, the car's years and kilometres, and a line for each paper.
void BuildPapers(RectTransform& panel, GameIdentifyCarPopup& popup)
{
    // A tall sheet anchored to the foot, reaching from 245 to 1495 above it, so it covers the
    // chart card but leaves the row of buttons, which ends at 234, free.
    auto& sheet = Place(panel, "CertificateRoot", {0.5f, 0}, {1000, 1250}, {0, 870});
    Sprite(sheet, "Kit/Panel", true).raycastTarget = true;
    auto& header = RectTransform::Create("Header", sheet);
    // Anchored to both top corners with a width delta of 0, the header follows the sheet's width
    // and keeps its height of 132.
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, 132});
    Sprite(header, "Kit/Header", true);
    auto& title = Stretched(header, "Title");
    // The title is inset by 120 on both sides, not just one, so that it stays centred on the
    // sheet.
    title.SetOffsetMin({120, 18});
    title.SetOffsetMax({-120, -12});
    Words(title, VukFramework::GameLocalization::Get("txt_identifycar_papers"), 60, palette::White)
        .SetOutline(palette::Ink, 3);
    auto& close = kit::CloseButton(sheet);
    close.handleEvent = true;
    // Sends the name of the papers button, not one of its own: to the popup, this cross and the
    // round button are the same press, so ClickChildBtn must treat that name as both opening and
    // closing.
    close.targetEvent.Add(&close, [p = &popup] { p->ClickChildBtn("CertificateBtn"); });

    auto& owner = Place(sheet, "Owner", {0.5f, 1}, {940, 220}, {0, -262});
    Sprite(owner, "Kit/Card", true);
    auto& frame = Place(owner, "RoleFrame", {0, 0.5f}, {180, 180}, {116, 0});
    Sprite(frame, "_Identify/portrait_frame");
    auto& face = Place(frame, "RoleIcon", {0.5f, 0.5f}, {180, 180}, {0, 0});
    // The picture starts as the frame itself, as in the speech bubble, until the popup puts the
    // owner's portrait here.
    popup.RoleIcon = &Sprite(face, "_Identify/portrait_frame");
    auto& caption = Place(owner, "Caption", {0, 1}, {640, 44}, {546, -42});
    Words(caption, VukFramework::GameLocalization::Get("txt_identify_car_Certificate_Name"), 32, palette::SoftInk,
          false, engine::TextAlign::Left);
    auto& name = Place(owner, "OwnerNameText", {0, 1}, {640, 70}, {546, -100});
    popup.OwnerNameText = &Words(name, "", 52, palette::Ink, true, engine::TextAlign::Left);
    auto& years = Place(owner, "CarYearText", {0, 0}, {300, 50}, {396, 44});
    popup.CarYearText = &Words(years, "", 36, palette::Header, true, engine::TextAlign::Left);
    auto& km = Place(owner, "CarKmText", {0, 0}, {330, 50}, {726, 44});
    popup.CarKmText = &Words(km, "", 36, palette::Header, true, engine::TextAlign::Left);

    // Left empty for the popup to fill with rows. It spans 400 to 1200 below the sheet's top,
    // between the owner's card, which ends at 372, and the sheet's lower edge at 1250.
    auto& grid = Place(sheet, "Grid", {0.5f, 1}, {960, 800}, {0, -800});
    Line<ui::VerticalLayout>(grid, 12, ui::Alignment::UpperCenter);
    popup.CertificateGrid = &grid.object();
    popup.CertificateRoot = &sheet.object();
    // The sheet starts closed in two ways, at scale 0 and inactive. Opening it takes both:
    // activating it alone would show nothing.
    sheet.object().transform().SetLocalScale(glm::vec3(0));
    sheet.object().SetActive(false);
}

// Builds the whole tree and hands the popup pointers to the parts it drives. The order of building
// is the order of drawing: the touch area comes first, under everything, then the cards, the
// papers over them, the bubbles over the papers, and the flying icons on top.
void BuildIdentifyPopup(Object& root)
{
    auto& rootRect = root.Add<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.Stretch();
    auto& canvas = root.Add<ui::Canvas>();
    // Gives the popup a sorting order of its own instead of its parent canvas's; SelfCanvas is how
    // the popup reaches it.
    canvas.SetOverrideSorting(true);
    auto& popup = root.Add<GameIdentifyCarPopup>();
    popup.SelfCanvas = &canvas;
    // The stage grows in behind the popup; the panel fades rather than pops.
    popup.useScale = false;
    root.Add<kit::PopupChime>();

    auto& dimmer = Stretched(rootRect, "Dimmer");
    dimmer.object().Add<Image>().SetColor(palette::Dimmer);
    // The dimmer and the panel each have a CanvasGroup, so the background can fade at its own
    // pace, apart from the content.
    popup.bgCanvas = &dimmer.object().Add<ui::CanvasGroup>();

    auto& panel = Stretched(rootRect, "Panel");
    popup.scaleParent = &panel.object().Add<ui::CanvasGroup>();

    // The touch area under everything: drags turn the car, taps pick its problems.
    auto& touch = Stretched(panel, "OpeCtrl");
    // Fully transparent, yet needed: the image is the surface that touches hit, and without it the
    // control would have nothing to receive them on.
    touch.object().Add<Image>().SetColor(glm::vec4(1, 1, 1, 0));
    popup.OpeCtrl = &touch.object().Add<VukFramework::GameOperationControl>();

    auto& engineRoot = Stretched(panel, "EngineRoot");
    // Starts at scale 0, so nothing under it shows until the popup scales it up.
    engineRoot.object().transform().SetLocalScale(glm::vec3(0));
    popup.EngineRoot = &engineRoot.object();

    auto& ring = Place(panel, "BrokenSelectUi", {0.5f, 0.5f}, {200, 200}, {0, 0});
    auto& ringImage = Sprite(ring, "_Identify/select_ring");
    // Sprite leaves the image as a plain picture, so the type is changed afterwards. With a radial
    // fill the ring is drawn round as the amount goes from 0 to 1; at 0 it is invisible, so the
    // object can stay active.
    ringImage.SetType(ui::ImageType::Filled);
    ringImage.SetFillMethod(ui::FillMethod::Radial360);
    ringImage.SetFillAmount(0);
    popup.BrokenSelectUi = &ringImage;

    BuildHeader(panel, popup);
    BuildChart(panel, popup);
    BuildButtons(panel, popup);
    BuildPapers(panel, popup);
    // Bubble writes its label and portrait into these locals, which are then copied to the popup's
    // fields.
    ui::Text* ownerText = nullptr;
    ui::Text* playerText = nullptr;
    Image* face = nullptr;
    popup.OwnerDialog = &Bubble(panel, "OwnerDialog", {0, 1}, {420, -500}, {780, 200}, ownerText, &face);
    popup.OwnerDialogText = ownerText;
    popup.OwnerFace = face;
    popup.PlayerDialog = &Bubble(panel, "PlayerDialog", {1, 0}, {-330, 770}, {600, 150}, playerText, nullptr);
    popup.PlayerDialogText = playerText;

    auto& arrow = Place(panel, "ArrowTip", {0.5f, 0.5f}, {420, 330}, {0, 80});
    auto& hand = Place(arrow, "Hand", {0.5f, 1}, {420, 262}, {0, -131});
    Sprite(hand, "_Identify/drag_hint");
    auto& hint = Place(arrow, "Text", {0.5f, 0}, {640, 60}, {0, 30});
    Words(hint, VukFramework::GameLocalization::Get("txt_identifycar_drag"), 40, palette::White)
        .SetOutline(palette::Ink, 4);
    auto& sway = hand.object().Add<VukFramework::TransformAnim>();
    sway.AnimType = VukFramework::TransformAnimType::MoveRect;
    // The points are positions, not offsets from where the hand was placed, so their y must repeat
    // the -131 given above. Change one without the other and the hand jumps when the animation
    // starts.
    sway.PointList = {{-60, -131, 0}, {60, -131, 0}};
    // One time range for each point of the list. Both ends of a range are equal, so every swing
    // takes the same time.
    sway.AnimTimeRangeList = {{0.8f, 0.8f}, {0.8f, 0.8f}};
    sway.StartAnim = true;
    arrow.object().SetActive(false);
    popup.ArrowTip = &arrow.object();

    // Made last, so that icons flying to the outcome row pass over all the other parts.
    popup.FlyRoot = &Stretched(panel, "FlyRoot").object();
}

// A point of the chart: the segment to the next point, the dot, the outcome tag above it and the change below.
void BuildLineItem(Object& root)
{
    auto& rect = root.Add<RectTransform>();
    // Anchor and pivot are both the lower left corner, so an item's position is simply its point's
    // place in LineRoot, with no half sizes to add.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSize({GameIdentifyLineItem::Spacing, ChartHeight});
    auto& item = root.Add<GameIdentifyLineItem>();
    // Tells the item how high the chart is, so that its highest value falls on the top rule.
    item.PosMaxY = ChartHeight;
    auto& segment = RectTransform::Create("LineTrans", rect);
    segment.SetAnchors({0, 0}, {0, 0});
    // The pivot is the middle of the left end, so the segment turns about its own point and
    // reaches towards the next one. Its length and angle aren't set here; LineTrans gives the item
    // access to them.
    segment.SetPivot({0, 0.5f});
    segment.object().Add<Image>().SetColor(palette::Header);
    segment.object().Get<Image>()->raycastTarget = false;
    item.LineTrans = &segment;
    // Made after the segment, so the dot covers the joint. The dot, tag and change share one x,
    // with the tag 44 above and the change 44 below; whatever moves the point up must move all
    // three.
    auto& dot = Place(rect, "PointUi", {0, 0}, {40, 40}, {0, 0});
    Sprite(dot, "_Identify/chart_dot");
    item.PointUi = &dot.object();
    auto& tag = Place(rect, "TagUi", {0, 0}, {60, 60}, {0, 44});
    item.TagUi = &Sprite(tag, "_Identify/price_hold");
    auto& change = Place(rect, "PriceText", {0, 0}, {150, 44}, {0, -44});
    item.PriceText = &Words(change, "", 32, palette::Ink);
    item.PriceText->SetOutline(palette::White, 3);
}

// An icon of the outcome row, and the copy that flies into it with the change beneath.
void BuildStateItem(Object& root)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetSize({72, 72});
    auto& image = root.Add<Image>();
    image.SetSprite(Library<ui::Sprite>::Get("_Identify/price_hold_small"));
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    // Hangs just beneath the icon, outside its 72 by 72 box, so it doesn't affect the spacing of
    // the row. It starts hidden because only the flying copy shows it.
    auto& change = Place(rect, "Change", {0.5f, 0}, {160, 40}, {0, -20});
    auto& label = Words(change, "", 30, palette::Ink);
    label.SetOutline(palette::White, 3);
    change.object().SetActive(false);
}

// The path is both the cache key and the mesh's name. `build` runs only if the library has no mesh
// under that path, so two different shapes must never share one, and a changed shape isn't picked
// up while the old mesh is held.
std::shared_ptr<engine::Mesh> CachedMesh(const char* path, const std::function<engine::MeshBuilder()>& build)
{
    return Library<engine::Mesh>::GetOrMake(path, [&] { return build().Build(path); });
}

// Meshes are shared, but each call makes its own material, so a change to one object's look
// doesn't reach the others. The material stays white so that the colours given to the mesh's parts
// come through unchanged.
void Show(Object& o, std::shared_ptr<engine::Mesh> mesh, float emission)
{
    auto& r = o.Add<engine::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.castShadows = false;
    auto mat = engine::Material::Create(nullptr, o.Name());
    mat->SetColor(glm::vec4(1));
    mat->SetGlossiness(0.6f);
    if (emission > 0)
        mat->SetColor("_EmissionColor", glm::vec4(emission, emission, emission, 1));
    r.SetMaterial(mat);
}

// A face of the hood button: a blue disc with a white chevron, up to open and down to shut.
engine::MeshBuilder CoverFace(bool up)
{
    engine::MeshBuilder b;
    b.Append(meshkit::RoundedCylinder(0.26f, 0.05f, 0.015f, 32), glm::mat4(1), cars::Colour("#24324A"));
    // Narrower and taller than the dark disc, so the dark one remains visible as a rim around it.
    b.Append(meshkit::RoundedCylinder(0.22f, 0.07f, 0.015f, 32), glm::mat4(1), cars::Colour("#2F8FE8"));
    // A chevron, its point towards +z (the top of the face as the camera sees it) to open, away to shut.
    const float point = up ? 1.0f : -1.0f;
    for (float side : {-1.0f, 1.0f}) {
        glm::mat4 m = glm::translate(glm::mat4(1), {side * 0.055f, 0.09f, -point * 0.0f});
        // The two bars turn by opposite angles, -45 and 45 degrees when `point` is 1, which makes
        // the V. A `point` of -1 swaps the angles, and the same two bars make the chevron facing
        // the other way.
        m = glm::rotate(m, glm::radians(side * point * 45.0f), {0, 1, 0});
        b.Append(meshkit::BevelBox({0.06f, 0.04f, 0.2f}, 0.012f), m, cars::Colour("#FFFFFF"));
    }
    return b;
}

// The 3D hood button: a tap box on the button layer, and its two faces on the stage's drawn layer.
void BuildCoverOpenBtn(Object& root)
{
    // The layer differs from that of the faces on purpose: the root carries only the tap box and
    // the handler, and the visible parts are its children.
    root.SetLayer(ButtonTapLayer);
    auto& box = root.Add<engine::BoxCollider>();
    // Wide enough for the face at its largest: a disc of radius 0.26 scaled by 1.15 is 0.598
    // across, just inside 0.6.
    box.SetSize({0.6f, 0.2f, 0.6f});
    // A trigger can be found by a tap without pushing anything that touches it.
    box.isTrigger = true;
    root.Add<VukFramework::GameTappedHandler>();
    // The order matters: "Open" becomes child 0 and "Shut" child 1, and the line after the loop
    // relies on those indices.
    for (bool up : {true, false}) {
        Object& face = Object::Create(up ? "Open" : "Shut", &root);
        face.SetLayer(StageDrawLayer);
        Show(face,
             CachedMesh(up ? "_Identify/Mesh/CoverUp" : "_Identify/Mesh/CoverDown", [up] { return CoverFace(up); }),
             0.25f);
        // The animation scales the face, not the root, so the tap box keeps its size and the
        // root's own scale stays free.
        auto& bob = face.Add<VukFramework::TransformAnim>();
        bob.AnimType = VukFramework::TransformAnimType::Scale;
        bob.PointList = {glm::vec3(1), glm::vec3(1.15f)};
        bob.AnimTimeRangeList = {{0.5f, 0.5f}, {0.5f, 0.5f}};
        bob.StartAnim = true;
        bob.InitAngle = false; // the face turns with its button
    }
    // Hides "Shut", so a new button starts by offering to open the hood.
    root.Child(1).SetActive(false);
}

// A glowing ring that pulses over the first problem worth finding.
void BuildBrokenTip(Object& root)
{
    root.SetLayer(StageDrawLayer);
    Object& ring = Object::Create("Glow", &root);
    // The layer is set on the ring as well as on the root, since the ring is the object that gets
    // drawn.
    ring.SetLayer(StageDrawLayer);
    Show(ring,
         CachedMesh("_Identify/Mesh/TipRing",
                    [] {
                        engine::MeshBuilder b;
                        std::vector<glm::vec2> profile;
                        // The profile is a circle of radius 0.03 centred 0.3 from the axis: k = 0
                        // gives (0.33, 0) and k = 5 gives (0.27, 0). The eleventh point repeats
                        // the first to close the outline, and turning it about the axis makes a
                        // ring.
                        for (int k = 0; k <= 10; ++k) {
                            const float a = float(k) / 10.0f * 6.2831853f;
                            profile.push_back({0.3f + 0.03f * std::cos(a), 0.03f * std::sin(a)});
                        }
                        // The lathe turns the profile about the y axis, which leaves the ring
                        // lying flat; a quarter turn about x stands it up to face along z.
                        b.Append(meshkit::Lathe(profile, 40), glm::rotate(glm::mat4(1), glm::radians(90.0f), {1, 0, 0}),
                                 cars::Colour("#FFB627"));
                        return b;
                    }),
         0.8f);
    // The pulse is on the child, so whoever places the tip can set the root's position and scale
    // without the animation overwriting them.
    auto& pulse = ring.Add<VukFramework::TransformAnim>();
    pulse.AnimType = VukFramework::TransformAnimType::Scale;
    pulse.PointList = {glm::vec3(0.8f), glm::vec3(1.2f)};
    pulse.AnimTimeRangeList = {{0.6f, 0.6f}, {0.6f, 0.6f}};
    pulse.StartAnim = true;
}

// How identification goes, in four steps.
void BuildHelpPopup(Object& root)
{
    // kit::Sheet makes the frame and title and returns both the popup component and the body that
    // the cards and the button go into.
    auto [popup, body] =
        kit::Sheet<GameIdentifyCarHelpPopup>(root, {.title = "txt_identifycar_help_title", .height = 1160});
    // The cards are added in this order, so it is the order the player reads them in. Each step is
    // a picture and a text key.
    const std::pair<const char*, const char*> steps[] = {
        {"_Identify/drag_hint", "txt_identifycar_help_1"},
        {"_Identify/select_ring", "txt_identifycar_help_2"},
        {"_Identify/price_fall", "txt_identifycar_help_3"},
        {"_Identify/papers", "txt_identifycar_help_4"},
    };
    for (const auto& [picture, key] : steps) {
        auto& card = kit::Card(body, {800, 200});
        auto& icon = Place(card, "Icon", {0, 0.5f}, {150, 150}, {100, 0});
        Sprite(icon, picture);
        auto& words = Place(card, "Text", {0, 0.5f}, {580, 170}, {480, 0});
        Words(words, VukFramework::GameLocalization::Get(key), 38, palette::Ink, false, engine::TextAlign::Left)
            .SetWrap(true);
    }
    // The click is wired here to ClosePopup, so this button closes the popup without going through
    // a button name.
    kit::Button(body, "OkBtn", "txt_identifycar_help_ok", {.popup = &popup, .verb = {}})
        .OnClickAc.Add(&popup, [p = &popup] { p->ClosePopup(); });
}

} // namespace

// Only ties each path to its builder; the builders are passed, not run. The paths are constants of
// the game classes that ask for them, so this must have run before the first identification popup,
// chart point or hood button is created.
void RegisterIdentifyPopups()
{
    engine::Resources::RegisterTemplate(GameIdentifyCarPopup::TemplatePath, BuildIdentifyPopup);
    engine::Resources::RegisterTemplate(GameIdentifyLineItem::TemplatePath, BuildLineItem);
    engine::Resources::RegisterTemplate(GameIdentifyCarPopup::StateItemPath, BuildStateItem);
    engine::Resources::RegisterTemplate(GameIdentifyCarPopup::CoverOpenBtnPath, BuildCoverOpenBtn);
    engine::Resources::RegisterTemplate(GameIdentifyCarPopup::BrokenTipEffectPath, BuildBrokenTip);
    engine::Resources::RegisterTemplate(GameIdentifyCarHelpPopup::TemplatePath, BuildHelpPopup);
}

} // namespace content::buy
