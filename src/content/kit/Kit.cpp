/*
 * Assembles popups and their controls in code: framed panels, labels, buttons, bars, tabs, fields
 * and list rows. PopupFrame builds the window, wires it to its popup and returns the body, whose
 * vertical layout stacks what callers then add with the other functions. Buttons of most kinds
 * pass through Pill, which names them and reports clicks to the popup by that name. Price buttons
 * also carry a ShortShade, which reads the price text's colour after the popup has set it and
 * swaps the button's picture. Children are added back to front, since later ones draw over earlier
 * ones.
 */
#include "content/kit/Kit.h"

#include "content/kit/Palette.h"
#include "content/kit/PopupChime.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/EmptyGraphic.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/input/Choice.h"
#include "engine/ui/input/InputField.h"
#include "engine/ui/layout/HorizontalLayout.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "framework/widget/ComUiTab.h"
#include "framework/widget/ComUiTabControl.h"
#include "framework/widget/GameProgressBar.h"

#include <tuple>

namespace content::kit {

using engine::Library;
using engine::Object;
using ui::Image;
using ui::RectTransform;
using ui::Sprite;
using ui::Text;

namespace {

constexpr float HeaderHeight = 132;
constexpr float ShadowSpread = 28;
constexpr float ShadowDrop = 18;
// Besides the close button's size, this is the room the title leaves free at both ends of the
// header.
constexpr float CloseSize = 112;
// Literal subtracts this twice to find its default width, so the body's layout padding and the
// labels' width have to change together.
constexpr float BodyPadding = 3 * Step;
constexpr float LabelOutline = 3;
// The sound a price button makes when it cannot be paid.
constexpr const char* ShortageSound = "_Sounds/shortage";

// Indexes by the tone's integer value with no range check, so the pictures must stay in the order
// of Tone's values and a new tone needs a picture here.
const char* ButtonPicture(Tone tone)
{
    static const char* const pictures[] = {"Kit/ButtonGreen", "Kit/ButtonBlue", "Kit/ButtonYellow", "Kit/ButtonRed",
                                           "Kit/ButtonGrey"};
    return pictures[int(tone)];
}

// Leaves raycastTarget as it is: button faces need it to catch taps, and callers switch it off on
// pictures that are only decoration.
Image& Sliced(RectTransform& rect, std::string_view picture, glm::vec4 color = palette::White)
{
    auto& image = rect.object().Add<Image>();
    image.SetSprite(Library<Sprite>::Get(picture));
    image.SetType(ui::ImageType::Sliced);
    image.SetColor(color);
    return image;
}

// A child stretched over its parent, `inset` inside it.
RectTransform& Fill(RectTransform& parent, std::string name, float inset = 0)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    rect.SetAnchors({0, 0}, {1, 1});
    // A negative inset grows the child past its parent, which is how the popup's shadow gets its
    // spread.
    rect.Stretch(inset);
    return rect;
}

Text& MakeText(RectTransform& rect, std::string text, const LabelStyle& style)
{
    auto& label = rect.object().Add<Text>();
    label.SetText(std::move(text));
    label.SetFont(style.black ? engine::FontStyle::Black : engine::FontStyle::Bold);
    label.SetFontSize(style.size);
    label.SetColor(style.color);
    label.SetAlignment(engine::TextAlign::Center);
    // The lower bound of the shrinking must not exceed the font size itself: size 44 may go down
    // to 30, while size 26 stays at 26.
    label.SetBestFit(true, std::min(style.size, 30.0f));
    label.raycastTarget = false;
    if (style.outline)
        label.SetOutline(palette::Ink, LabelOutline);
    return label;
}

// The white, edged label of a button, filling the part of it not taken by an icon on the left. It keeps to one line,
// shrinking down to the smallest text, and wraps only a label that one line cannot hold at that size.
Text& ButtonText(RectTransform& button, std::string text, float leftInset)
{
    auto& rect = Fill(button, "Label");
    // An icon stands 2 steps in from the left; the label keeps a step clear of it.
    rect.SetOffsetMin({leftInset > 0 ? leftInset + 3 * Step : 2 * Step, Step});
    rect.SetOffsetMax({-2 * Step, -Step - 6});
    auto& label =
        MakeText(rect, std::move(text), {.size = 44, .color = palette::White, .black = true, .outline = true});
    // The one-line test needs the rect and font already set, and it runs once, on the text given
    // here. A label that starts empty keeps the default wrapping, and text set later does not
    // repeat the test.
    if (!label.GetText().empty()) {
        label.SetWrap(false);
        if (label.Overflowed())
            label.SetWrap(true);
    }
    return label;
}

// Makes a click call the popup's ClickChildBtn with the button's name. The name is copied here, so
// buttonName must be set before and a later rename does not change what is reported. The popup is
// held by bare pointer and has to outlive the button's clicks. With a null popup the button is
// left unwired.
void ReportTo(VukCommButtonView& button, VukPopupBase* popup)
{
    if (!popup)
        return;
    button.handleEvent = true;
    const std::string name = button.buttonName;
    button.targetEvent.Add(&button, [popup, name] { popup->ClickChildBtn(name); });
}

// A picture at the left end of a button or tip, centred on its height.
Image& LeftIcon(RectTransform& host, std::string_view picture, float size, float lift = 4)
{
    auto& rect = Box(host, "Icon", {size, size});
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The icon's left edge lands 2 steps in whatever its size, because half the size is added to
    // reach its centre. ButtonText's inset counts on this.
    rect.SetAnchoredPosition({2 * Step + size / 2, lift});
    auto& image = rect.object().Add<Image>();
    image.SetSprite(Library<Sprite>::Get(picture));
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    return image;
}

VukCommButtonView& Pill(RectTransform& parent, std::string name, const ButtonOptions& o)
{
    auto& rect = Box(parent, name, o.size);
    Sliced(rect, ButtonPicture(o.tone));
    // A caller's `make` may put a class derived from VukCommButtonView on the object;
    // RewardedButton uses this. Without it a plain button is added.
    auto& button = o.make ? o.make(rect.object()) : rect.object().Add<VukCommButtonView>();
    // The name is moved only now, after Box has taken its copy, and before ReportTo reads it back
    // from the button.
    button.buttonName = std::move(name);
    ReportTo(button, o.popup);
    return button;
}

// Watches a button's prices: each frame, after the popup has coloured them, the pill takes the grey face while any
// of them is short.
class ShortShade : public engine::Component {
public:
    engine::Ref<Image> face;
    std::vector<engine::Ref<Text>> prices;
    // The face to return to once everything can be paid.
    Tone tone = Tone::Green;

    void LateUpdate() override
    {
        bool shortNow = false;
        // A price that is gone or hidden does not count, so a button showing one of several prices
        // is judged by the visible one alone.
        for (const auto& p : prices)
            shortNow = shortNow || (p && p->object().ActiveInHierarchy() && Short(*p));
        // The sprite is looked up and set only when the state changes, not on each frame. A
        // missing face leaves shown_ untouched.
        if (shortNow == shown_ || !face)
            return;
        shown_ = shortNow;
        face->SetSprite(Library<Sprite>::Get(ButtonPicture(shortNow ? Tone::Grey : tone)));
    }

private:
    // A price is short when the whole label has the shortage colour or when its text holds a
    // colour tag with that red. The tag is matched without its closing bracket, so a form with
    // alpha digits after the six also counts. The colour test is exact: a blended or faded red is
    // not recognised.
    static bool Short(const Text& t)
    {
        constexpr std::string_view tag = "<color=#F0524F";
        return t.Color() == palette::Shortage || t.GetText().find(tag) != std::string::npos;
    }
    // Starts false because Pill gives the button its normal face; the first short price is then
    // seen as a change.
    bool shown_ = false;
};

} // namespace

// Needs a button that already has its Image, as Pill's do. `tone` should be the one the button was
// built with, because the shade assumes that face at the start and restores it afterwards. Call it
// once per button: each call adds another watcher on the same picture.
void GreyWhenShort(VukCommButtonView& button, std::vector<ui::Text*> prices, Tone tone)
{
    auto& shade = button.object().Add<ShortShade>();
    shade.face = button.object().Get<Image>();
    for (Text* p : prices)
        shade.prices.emplace_back(p);
    shade.tone = tone;
}

RectTransform& Box(RectTransform& parent, std::string name, glm::vec2 size)
{
    auto& rect = RectTransform::Create(std::move(name), parent);
    rect.SetSize(size);
    return rect;
}

// Returns the fill rather than the bar, so the caller sets the filled amount itself. Bar gives a
// similar look driven by a GameProgressBar with a text.
Image& FillBar(RectTransform& parent, std::string name, glm::vec2 size, float inset, std::string fillName)
{
    auto& bar = Box(parent, std::move(name), size);
    Sliced(bar, "Kit/BarBack").raycastTarget = false;
    auto& fillRect = RectTransform::Create(std::move(fillName), bar);
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.Stretch(inset);
    auto& fill = fillRect.object().Add<Image>();
    fill.SetSprite(Library<Sprite>::Get("Kit/BarFill"));
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetFillOrigin(ui::FillOrigin::Left);
    fill.raycastTarget = false;
    return fill;
}

// Gives callers outside this file the same stretched child that Fill makes for the functions here.
RectTransform& Stretched(RectTransform& parent, std::string name, float inset)
{
    return Fill(parent, std::move(name), inset);
}

RectTransform& Row(RectTransform& parent, glm::vec2 size, float spacing)
{
    auto& row = Box(parent, "Row", size);
    auto& layout = row.object().Add<ui::HorizontalLayout>();
    layout.spacing = spacing;
    // Children keep the sizes they were made with; the layout only places them, centred in the
    // row's box.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::MiddleCenter;
    return row;
}

namespace {

// Keeps a panel as tall as its header and its body's content: what the popup hides leaves no hole at the foot.
class FitToBody : public engine::Component {
public:
    engine::Ref<RectTransform> body;

    void LateUpdate() override
    {
        auto* panel = object().Get<RectTransform>();
        if (!panel || !body)
            return;
        // Axis 1 is the height. A body whose content prefers 600 gives a panel of 732 with the 132
        // header, and the body, stretched under the header, then comes out at exactly 600.
        const float height = HeaderHeight + ui::LayoutUtility::Sizes(*body, 1).preferred;
        // The half-unit tolerance keeps rounding differences from resizing the panel, and so
        // laying it out again, on every frame.
        if (std::abs(panel->Size().y - height) > 0.5f)
            panel->SetSize({panel->Size().x, height});
    }
};

} // namespace

// Builds dimmer, shadow, back, header, body and close button in that order, which is also their
// drawing order. It fills in the popup's SelfCanvas, bgCanvas and scaleParent along the way. The
// returned body is where the caller adds the popup's content.
RectTransform& PopupFrame(Object& root, VukPopupBase& popup, const SheetOptions& o)
{
    // An object that already has a RectTransform keeps it; one is added only when there is none.
    auto& rootRect = root.Get<RectTransform>() ? *root.Get<RectTransform>() : root.Add<RectTransform>();
    rootRect.SetAnchors({0, 0}, {1, 1});
    rootRect.Stretch();
    auto& canvas = root.Add<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    popup.SelfCanvas = &canvas;
    root.Add<PopupChime>();

    auto& dimmer = Fill(rootRect, "Dimmer");
    // Unlike the shadow, the dimmer keeps its raycast target, so taps beside the panel stop here
    // instead of reaching what lies behind the popup.
    dimmer.object().Add<Image>().SetColor(palette::Dimmer);
    // The dimmer and the panel get separate groups, so the popup can treat the backdrop apart from
    // the window.
    popup.bgCanvas = &dimmer.object().Add<ui::CanvasGroup>();

    auto& panel = Box(rootRect, "Panel", {o.width, o.height});
    popup.scaleParent = &panel.object().Add<ui::CanvasGroup>();
    auto& shadow = Fill(panel, "Shadow", -ShadowSpread);
    // Added to the stretched rect's own position, which moves the shadow down by 18 without
    // changing its size.
    shadow.SetAnchoredPosition(shadow.AnchoredPosition() + glm::vec2(0, -ShadowDrop));
    Sliced(shadow, "Kit/Shadow").raycastTarget = false;
    Sliced(Fill(panel, "Back"), "Kit/Panel");

    auto& header = RectTransform::Create("Header", panel);
    header.SetAnchors({0, 1}, {1, 1});
    // With the pivot at the top and both anchors on the panel's upper edge, the header hangs down
    // from that edge at full width and stays there when FitToBody changes the panel's height.
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, HeaderHeight});
    Sliced(header, "Kit/Header");
    auto& title = Fill(header, "Title");
    // Room for the close button is left on both sides, though it stands only on the right, so that
    // the title stays centred in the panel.
    title.SetOffsetMin({CloseSize, Step + 6});
    title.SetOffsetMax({-CloseSize, -Step});
    MakeText(title, VukFramework::GameLocalization::Get(o.title),
             {.size = 60, .color = palette::White, .black = true, .outline = true});

    auto& body = Fill(panel, "Body");
    body.SetOffsetMax({0, -HeaderHeight});
    auto& layout = body.object().Add<ui::VerticalLayout>();
    layout.padding = {BodyPadding, BodyPadding, BodyPadding, BodyPadding};
    layout.spacing = 2 * Step;
    // Content keeps its own width and height, so what a caller adds must come with a size, as Box
    // and Literal provide.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;

    // Added after the header so that it draws over it. Its click closes the popup directly and
    // does not go through ClickChildBtn.
    if (o.close)
        CloseButton(panel).OnClickAc.Add(&popup, [p = &popup] { p->ClosePopup(); });
    // With `fit` the given height lasts only until the first LateUpdate; without it the panel
    // keeps that height whatever the body holds.
    if (o.fit)
        panel.object().Add<FitToBody>().body = &body;
    return body;
}

Text& Literal(RectTransform& parent, std::string text, LabelStyle style)
{
    // A box width of 0, as Heading passes, means the parent's width less the body padding on both
    // sides. The parent must therefore have its size before the label is made.
    const float width = style.box.x > 0 ? style.box.x : parent.Size().x - 2 * BodyPadding;
    return MakeText(Box(parent, "Label", {width, style.box.y}), std::move(text), style);
}

Text& Label(RectTransform& parent, std::string_view key, LabelStyle style)
{
    return Literal(parent, VukFramework::GameLocalization::Get(key), style);
}

Text& Heading(RectTransform& parent, std::string_view key)
{
    return Label(parent, key, {.size = 52, .black = true, .box = {0, 72}});
}

Image& Picture(RectTransform& parent, std::string_view path, float size)
{
    auto& image = Box(parent, "Picture", {size, size}).object().Add<Image>();
    image.SetSprite(Library<Sprite>::Get(path));
    image.SetPreserveAspect(true);
    image.raycastTarget = false;
    return image;
}

// The currency's key is also its picture's name under "Icons/", so a new currency needs a picture
// named after its key.
Image& CurrencyIcon(RectTransform& parent, std::string_view currency, float size)
{
    return Picture(parent, "Icons/" + std::string(currency), size);
}

// Hangs the icon on the text itself, so it moves and hides with it. It stands outside the text's
// box, and the caller has to leave that room.
Image& IconBefore(Text& text, std::string_view path, float size, float gap)
{
    Image& image = Picture(*text.object().Get<RectTransform>(), path, size);
    image.object().SetName("Icon");
    auto& rect = *image.object().Get<RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    // Measured from the left edge of the box, not from the first letter: size 48 with gap 8 puts
    // the centre at -32 and the icon's right edge at -8. Centred text narrower than its box starts
    // further away.
    rect.SetAnchoredPosition({-size / 2 - gap, 0});
    return image;
}

VukCommButtonView& Button(RectTransform& parent, std::string name, std::string_view key, ButtonOptions o)
{
    auto& button = Pill(parent, std::move(name), o);
    ButtonText(*button.object().Get<RectTransform>(), VukFramework::GameLocalization::Get(key), 0);
    return button;
}

// Colours the price, and through that colour also greys the button, since ShortShade looks for
// exactly palette::Shortage. The button is not disabled: a click still goes through, with the
// shortage sound. Either part may be null.
void PriceParts::SetAffordable(bool affordable) const
{
    if (price)
        price->SetColor(affordable ? palette::White : palette::Shortage);
    if (button) {
        button->IsOverrideAudio = !affordable;
        button->audioName = affordable ? VukCommButtonView::DefaultClickSound : ShortageSound;
    }
}

// The room for a price under a button's verb.
constexpr float PriceWidth = 150;

PriceParts PriceButton(RectTransform& parent, std::string name, std::string_view currency, std::string amount,
                       ButtonOptions o)
{
    PriceParts parts;
    parts.button = &Pill(parent, std::move(name), o);
    auto& rect = *parts.button->object().Get<RectTransform>();
    // With a verb the button has two lines, the verb above and the icon with the price below.
    // Without one, the icon and the price share the full height.
    if (!o.verb.empty()) {
        auto& verb = Fill(rect, "Label");
        verb.SetOffsetMin({2 * Step, o.size.y / 2 - Step});
        verb.SetOffsetMax({-2 * Step, -Step - 6});
        MakeText(verb, VukFramework::GameLocalization::Get(o.verb),
                 {.size = 40, .color = palette::White, .black = true, .outline = true});
        const float iconSize = o.size.y / 2 - 2 * Step;
        auto& row = Row(rect, {iconSize + PriceWidth, iconSize}, Step / 2);
        // A quarter of the height below the centre is the middle of the lower half; half a step
        // then lifts the row off the button's lower edge.
        row.SetAnchoredPosition({0, -o.size.y / 4 + Step / 2});
        parts.icon = &CurrencyIcon(row, currency, iconSize);
        parts.price = &MakeText(Box(row, "Amount", {PriceWidth, iconSize}), std::move(amount),
                                {.size = 36, .color = palette::White, .black = true, .outline = true});
        // Left alignment keeps the amount next to its icon however few digits it has.
        parts.price->SetAlignment(engine::TextAlign::Left);
        // Both layouts end here with the price made and `o.tone` still the tone Pill used, which
        // is what the shade needs to restore the face.
        GreyWhenShort(*parts.button, {parts.price}, o.tone);
        return parts;
    }
    const float iconSize = o.size.y - 3 * Step;
    parts.icon = &LeftIcon(rect, "Icons/" + std::string(currency), iconSize);
    // The icon's size goes in as the inset, which makes the label start a step to the right of the
    // icon.
    parts.price = &ButtonText(rect, std::move(amount), iconSize);
    GreyWhenShort(*parts.button, {parts.price}, o.tone);
    return parts;
}

VideoParts VideoButton(RectTransform& parent, std::string name, std::string_view key, ButtonOptions o)
{
    // The tone given by the caller is overridden; `o` is a copy, so the caller's own options are
    // unchanged.
    o.tone = Tone::Yellow;
    VideoParts parts;
    parts.button = &Pill(parent, std::move(name), o);
    auto& rect = *parts.button->object().Get<RectTransform>();
    const float iconSize = o.size.y - 4 * Step;
    // RewardedButton finds this icon by the name "Play", so the two must be renamed together.
    LeftIcon(rect, "Kit/Play", iconSize).object().SetName("Play");
    ButtonText(rect, VukFramework::GameLocalization::Get(key), iconSize);

    // The badge sits over the upper right corner: a ticket and how many are left.
    auto& badge = Box(rect, "TicketBadge", {132, 64});
    badge.SetAnchors({1, 1}, {1, 1});
    // The 132 by 64 badge is centred 36 left of the corner and 4 above it, so it sticks out 30 to
    // the right and 36 above the button.
    badge.SetAnchoredPosition({-36, 4});
    Sliced(badge, "Kit/Toast").raycastTarget = false;
    auto& ticket = Box(badge, "Ticket", {60, 60});
    ticket.SetAnchors({0, 0.5f}, {0, 0.5f});
    // The 60 wide ticket fills the badge's first 60 units, and the count's rect begins where it
    // ends.
    ticket.SetAnchoredPosition({30, 0});
    auto& ticketImage = ticket.object().Add<Image>();
    ticketImage.SetSprite(Library<Sprite>::Get("Icons/RvTicket"));
    ticketImage.raycastTarget = false;
    auto& count = Fill(badge, "Count");
    count.SetOffsetMin({60, 0});
    count.SetOffsetMax({-Step, 0});
    // The count is only a starting text; the label is returned in the parts so that its owner can
    // set the real number.
    parts.tickets = &MakeText(count, "x0", {.size = 34, .color = palette::White, .black = true});
    parts.badge = &badge;
    return parts;
}

VukFramework::VukAdsBtnRv& RewardedButton(RectTransform& parent, std::string name, std::string_view key,
                                          ButtonOptions o)
{
    // Replaces any `make` the caller gave. The static_cast below is valid only because Pill
    // creates the button through this function.
    o.make = Make<VukFramework::VukAdsBtnRv>;
    const VideoParts video = VideoButton(parent, std::move(name), key, o);
    auto& rv = static_cast<VukFramework::VukAdsBtnRv&>(*video.button);
    rv.RvTicketRoot = &video.badge->object();
    rv.RvTicketText = video.tickets;
    rv.RvIcon = rv.object().FindDeep("Play");
    return rv;
}

// Sets up the look and the name only; the caller adds what a click does, as PopupFrame does with
// ClosePopup.
VukCommButtonView& CloseButton(RectTransform& panel)
{
    auto& rect = RectTransform::Create("CloseBtn", panel);
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetSize({CloseSize, CloseSize});
    // Half its size in from the corner would put the button flush with the panel; the extra step
    // lets it stand out by that much on both sides.
    rect.SetAnchoredPosition({-CloseSize / 2 + Step, -CloseSize / 2 + Step});
    auto& image = rect.object().Add<Image>();
    image.SetSprite(Library<Sprite>::Get("Kit/Round"));
    auto& button = rect.object().Add<VukCommButtonView>();
    button.buttonName = "CloseBtn";
    return button;
}

VukFramework::GameProgressBar& Bar(RectTransform& parent, float width, float value)
{
    auto& back = Box(parent, "Bar", {width, 56});
    Sliced(back, "Kit/BarBack").raycastTarget = false;
    auto& fillRect = Fill(back, "Fill", 5);
    auto& fill = Sliced(fillRect, "Kit/BarFill");
    // Sliced is used for its setup, then the type changes to Filled, so that progress cuts the
    // picture from the right instead of squeezing it.
    fill.SetType(ui::ImageType::Filled);
    fill.SetFillMethod(ui::FillMethod::Horizontal);
    fill.SetFillOrigin(ui::FillOrigin::Left);
    fill.raycastTarget = false;
    auto& text =
        MakeText(Fill(back, "Percent"), "", {.size = 34, .color = palette::White, .black = true, .outline = true});
    auto& bar = back.object().Add<VukFramework::GameProgressBar>();
    bar.ProgressFillImage = &fill;
    bar.ProgressText = &text;
    // Comes last because the bar needs its fill image and its text in place to show the value.
    bar.SetProgress(value);
    return bar;
}

// Builds one tab and one page for each key and opens the first. The returned pages are in the
// order of the keys, ready for the caller to fill.
TabParts Tabs(RectTransform& parent, const std::vector<std::string>& keys, glm::vec2 size)
{
    TabParts parts;
    auto& root = Box(parent, "Tabs", size);
    const float tabHeight = 100;
    auto& strip = RectTransform::Create("Strip", root);
    strip.SetAnchors({0, 1}, {1, 1});
    strip.SetPivot({0.5f, 1});
    strip.SetSizeDelta({0, tabHeight});
    auto& layout = strip.object().Add<ui::HorizontalLayout>();
    layout.spacing = Step;
    // The strip sizes its tabs itself and shares the width among them, so any number of keys fills
    // it from end to end.
    layout.controlWidth = layout.controlHeight = true;
    layout.expandWidth = layout.expandHeight = true;
    auto& pageArea = Fill(root, "Pages");
    pageArea.SetOffsetMax({0, -tabHeight});
    Sliced(pageArea, "Kit/Card").raycastTarget = false;

    auto& control = root.object().Add<VukFramework::ComUiTabControl>();
    control.IsSwitchTabSprite = true;
    // The picture of the open tab comes first, then that of the others.
    control.TabSprite = {Library<Sprite>::Get("Kit/TabOn"), Library<Sprite>::Get("Kit/Tab")};
    control.IsClickScaleValue = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        auto& tabRect = RectTransform::Create("Tab" + std::to_string(i + 1), strip);
        auto& background = Sliced(tabRect, "Kit/Tab");
        auto& tab = tabRect.object().Add<VukFramework::ComUiTab>();
        tab.tabControlParent = &control;
        // Ids count from 0 while object names count from 1: the first key gives nowId 0 with
        // "Tab1" and "Page1".
        tab.nowId = int(i);
        tab.tabBackground = &background;
        tab.IsClickSounds = true;
        tab.SoundsUrl = VukCommButtonView::DefaultClickSound;
        auto& label = Fill(tabRect, "Label", Step);
        MakeText(label, VukFramework::GameLocalization::Get(keys[i]), {.size = 40, .black = true});
        control.tabs.emplace_back(&tab);
        auto& page = Fill(pageArea, "Page" + std::to_string(i + 1), Step);
        // Tabs and contents are filled in the same pass so that a tab's nowId is also its page's
        // index; skipping an entry in one list would pair tabs with the wrong pages.
        control.contents.emplace_back(&page.object());
        parts.pages.push_back(&page);
    }
    // The strip's layout sizes the tabs again after the pictures change.
    control.setNowTab(0);
    parts.control = &control;
    return parts;
}

ui::InputField& TextField(RectTransform& parent, std::string name, std::string_view hintKey, glm::vec2 size,
                          FieldKind kind)
{
    auto& box = Box(parent, std::move(name), size);
    // Keeps its raycast target, so the whole box can take the tap that starts typing.
    Sliced(box, "Kit/Field");
    auto& area = Fill(box, "Text");
    area.SetOffsetMin({2 * Step, Step});
    area.SetOffsetMax({-2 * Step, -Step});
    auto& text = MakeText(area, "", {.size = 40});
    text.SetAlignment(engine::TextAlign::Left);
    // What is typed stays on one line.
    text.SetWrap(false);
    auto& field = box.object().Add<ui::InputField>();
    field.label = &text;
    field.textColor = palette::Ink;
    field.placeholderColor = palette::Disabled;
    field.placeholder = VukFramework::GameLocalization::Get(hintKey);
    field.content = kind == FieldKind::Integer   ? ui::InputField::Content::Integer
                    : kind == FieldKind::Decimal ? ui::InputField::Content::Decimal
                                                 : ui::InputField::Content::Any;
    return field;
}

ui::Choice& Picker(RectTransform& parent, std::string name, glm::vec2 size)
{
    auto& box = Box(parent, name, size);
    Sliced(box, "Kit/Field").raycastTarget = false;
    // The arrows are square and at least MinTap, so a picker lower than that still has full-sized
    // tap areas, which then reach past its box above and below.
    const float arrow = std::max(MinTap, size.y);
    auto& area = Fill(box, "Text");
    // The value's text leaves an arrow's width free at each end, so long values shrink instead of
    // running under the arrows.
    area.SetOffsetMin({arrow, Step});
    area.SetOffsetMax({-arrow, -Step});
    auto& text = MakeText(area, "", {.size = 36, .color = palette::Ink});
    auto& choice = box.object().Add<ui::Choice>();
    choice.label = &text;
    // One pass per end: `side` is the horizontal anchor, 0 for left and 1 for right, and `by` is
    // the step a click makes. A picker named "Size" gets "SizePrev" and "SizeNext".
    for (auto [suffix, picture, side, by] :
         {std::tuple{"Prev", "Kit/ArrowLeft", 0.0f, -1}, std::tuple{"Next", "Kit/ArrowRight", 1.0f, 1}}) {
        auto& end = Box(box, name + suffix, {arrow, arrow});
        end.SetAnchors({side, 0.5f}, {side, 0.5f});
        end.SetAnchoredPosition({side == 0 ? arrow / 2 : -arrow / 2, 0});
        // An invisible graphic makes the whole square tappable, while the arrow drawn in it is
        // only 56 wide and takes no taps.
        end.object().Add<ui::EmptyGraphic>();
        auto& picture_ = Picture(end, picture, 56);
        picture_.raycastTarget = false;
        auto& button = end.object().Add<VukCommButtonView>();
        button.buttonName = end.object().Name();
        // The button is a child of the box that holds the choice, so the captured pointer lasts as
        // long as the button does.
        button.OnClickAc.Add(&button, [c = &choice, by] { c->Step(by); });
    }
    return choice;
}

RectTransform& Card(RectTransform& parent, glm::vec2 size)
{
    auto& card = Box(parent, "Card", size);
    Sliced(card, "Kit/Card").raycastTarget = false;
    return card;
}

// With 2 filled of 3 the row shows two full stars and an empty one. A count at or above the total
// fills them all, and zero or less leaves all empty.
void Stars(RectTransform& parent, int filled, int total, float size)
{
    auto& row = Row(parent, {size * float(total) + Step * float(total - 1), size}, Step / 2);
    for (int i = 0; i < total; ++i)
        Picture(row, i < filled ? "Kit/Star" : "Kit/StarEmpty", size);
}

// Sits a step in from the target's upper right corner and lets taps through to the target. The
// image is returned so that the caller can show or hide the dot.
Image& RedDot(RectTransform& target)
{
    auto& dot = RectTransform::Create("RedDot", target);
    dot.SetAnchors({1, 1}, {1, 1});
    dot.SetSize({48, 48});
    dot.SetAnchoredPosition({-Step, -Step});
    auto& image = dot.object().Add<Image>();
    image.SetSprite(Library<Sprite>::Get("Kit/RedDot"));
    image.raycastTarget = false;
    return image;
}

RowParts ListRow(RectTransform& parent, std::string_view iconPath, std::string_view titleKey, std::string detail,
                 float width)
{
    RowParts parts;
    auto& row = Box(parent, "Row", {width, 144});
    Sliced(row, "Kit/Row").raycastTarget = false;
    auto& icon = Box(row, "Icon", {104, 104});
    icon.SetAnchors({0, 0.5f}, {0, 0.5f});
    icon.SetAnchoredPosition({2 * Step + 52, 0});
    auto& iconImage = icon.object().Add<Image>();
    iconImage.SetSprite(Library<Sprite>::Get(iconPath));
    iconImage.SetPreserveAspect(true);
    iconImage.raycastTarget = false;
    // The text starts 2 steps after the icon, which itself begins 2 steps in and is 104 wide. The
    // 300 on the right stays free for the caller's button or amount, so a row must be wider than
    // 404 plus 4 steps to have any text room.
    const float textLeft = 4 * Step + 104, textWidth = width - textLeft - 300;
    auto place = [&](const char* name, float y, float height) -> RectTransform& {
        auto& rect = Box(row, name, {textWidth, height});
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        // The left pivot makes the x position the text's left edge, so title and detail line up
        // whatever their width.
        rect.SetPivot({0, 0.5f});
        rect.SetAnchoredPosition({textLeft, y});
        return rect;
    };
    // The detail may wrap: it has room for two lines under the title.
    parts.title =
        &MakeText(place("Title", 40, 52), VukFramework::GameLocalization::Get(titleKey), {.size = 40, .black = true});
    parts.title->SetAlignment(engine::TextAlign::Left);
    // The detail spans -70 to 14 from the row's centre and the title 14 to 66, so they meet
    // without overlapping inside the 144 high row.
    parts.detail = &MakeText(place("Detail", -28, 84), std::move(detail), {.size = 32, .color = palette::SoftInk});
    parts.detail->SetAlignment(engine::TextAlign::Left);
    parts.row = &row;
    return parts;
}

// Returns the number's text, not the row, so the caller can update the amount in place.
Text& Amount(RectTransform& parent, std::string_view currency, std::string amount, float iconSize)
{
    auto& row = Row(parent, {iconSize + 180, iconSize}, Step / 2);
    CurrencyIcon(row, currency, iconSize);
    auto& text = MakeText(Box(row, "Amount", {180, iconSize}), std::move(amount), {.size = 40, .black = true});
    text.SetAlignment(engine::TextAlign::Left);
    return text;
}

RectTransform& FlyIcon(RectTransform& parent, std::string_view currency, float size)
{
    // The root is larger than the icon to give the glow a rim: an icon of 100 gets a root of 160,
    // with 30 of glow on each side.
    auto& root = Box(parent, "FlyIcon", {size * 1.6f, size * 1.6f});
    auto& glow = Fill(root, "Glow");
    auto& glowImage = glow.object().Add<Image>();
    glowImage.SetSprite(Library<Sprite>::Get("Kit/Glow"));
    glowImage.raycastTarget = false;
    auto& icon = Box(root, "Icon", {size, size});
    auto& iconImage = icon.object().Add<Image>();
    iconImage.SetSprite(Library<Sprite>::Get("Icons/" + std::string(currency)));
    iconImage.SetPreserveAspect(true);
    iconImage.raycastTarget = false;
    return root;
}

// The amount is shown in the shortage colour as it is given, so the caller supplies any minus
// sign.
RectTransform& SpendTip(RectTransform& parent, std::string_view currency, std::string amount)
{
    auto& tip = Box(parent, "SpendTip", {240, 80});
    Sliced(tip, "Kit/Toast").raycastTarget = false;
    LeftIcon(tip, "Icons/" + std::string(currency), 60, 0);
    auto& text = Fill(tip, "Amount");
    text.SetOffsetMin({84, 0});
    text.SetOffsetMax({-Step, 0});
    MakeText(text, std::move(amount), {.size = 40, .color = palette::Shortage, .black = true, .outline = true});
    return tip;
}

} // namespace content::kit
