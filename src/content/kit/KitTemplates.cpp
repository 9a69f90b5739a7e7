// The kit's own templates: the yes/no question, the toast and the age notice.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/popup/VukConfirmPopup.h"
#include "framework/screen/GameCADPAPopup.h"

#include <tuple>

namespace content::kit {

using engine::Library;
using engine::Object;
using ui::RectTransform;

namespace {

// Toasts stand over every popup and take no taps.
constexpr int ToastSortOrder = 30000;

// The popup component is added by Sheet, and this builder only hands it the text it needs and
// wires its two answers. The options left out keep their defaults, so the panel is 900 wide and
// has the corner close button besides No and Yes.
void BuildConfirmPopup(Object& root)
{
    auto [popup, body] = Sheet<VukFramework::VukConfirmPopup>(root, {.title = "txt_confirm_title", .height = 620});
    // Width 0 takes the body's width less the margins. The height of 220, together with wrapping,
    // leaves room for a question of several lines.
    popup.TipsTxt = &Label(body, "txt_confirm_tips", {.size = 44, .box = {0, 220}});
    popup.TipsTxt->SetWrap(true);
    // Two buttons of the default 360 width and the gap of 48 take 768, which fits the row's 780. A
    // wider button or gap needs a wider row.
    auto& buttons = Row(body, {780, 128}, 4 * Step);
    // Both answers close the question once they have been reported.
    for (auto [name, key, tone] :
         {std::tuple{"NoBtn", "txt_confirm_no", Tone::Grey}, std::tuple{"YesBtn", "txt_confirm_yes", Tone::Green}}) {
        // Passing the popup makes a click report "NoBtn" or "YesBtn" to ClickChildBtn, so these
        // names are what tells the answers apart; renaming one changes what is reported.
        auto& button = Button(buttons, name, key, {.tone = tone, .popup = &popup});
        // The pointer is captured by value because the click comes long after this builder and its
        // local names are gone.
        button.OnClickAc.Add(&popup, [p = &popup] { p->ClosePopup(); });
    }
}

void BuildToast(Object& root)
{
    auto& rect = OverlayRoot(root, ToastSortOrder);
    auto& tip = root.Add<VukFramework::VukTipMessage>();

    auto& bg = Box(rect, "Bg", {400, 110});
    tip.BgCanvas = &bg.object().Add<ui::CanvasGroup>();
    tip.BgCanvas->blocksRaycasts = false;
    auto& bgImage = bg.object().Add<ui::Image>();
    bgImage.SetSprite(Library<ui::Sprite>::Get("Kit/Toast"));
    bgImage.SetType(ui::ImageType::Sliced);
    bgImage.raycastTarget = false;
    tip.BgRectTrans = &bg;

    auto& label = Box(bg, "TipText", {1000, 60});
    auto& text = label.object().Add<ui::Text>();
    text.SetFont(engine::FontStyle::Black);
    text.SetFontSize(42);
    text.SetAlignment(engine::TextAlign::Center);
    text.SetColor(palette::White);
    text.SetWrap(true);
    text.raycastTarget = false;
    // With Step at 12 this is 96 by 48.
    tip.TipText = &text;
    // The toast measures the text at its natural width, so the label is as wide as the widest toast.
    tip.OffsetSizeVec = {4 * Step * 2, 4 * Step};

    auto& icon = Box(bg, "Icon", {96, 96});
    tip.IconImage = &icon.object().Add<ui::Image>();
    tip.IconImage->raycastTarget = false;
    // Built inactive, so a toast has no picture until its icon is switched on.
    icon.object().SetActive(false);
}

void BuildAgeNotice(Object& root)
{
    // One below the toasts, at 29999, so a toast still shows over the notice.
    auto& rect = OverlayRoot(root, ToastSortOrder - 1);
    auto& notice = root.Add<VukFramework::GameCADPAPopup>();
    auto& dimmer = RectTransform::Create("Dimmer", rect);
    dimmer.SetAnchors({0, 0}, {1, 1});
    dimmer.Stretch();
    dimmer.object().Add<ui::Image>().SetColor(palette::Dimmer);

    auto& card = Box(rect, "Panel", {840, 760});
    auto& back = card.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Kit/Panel"));
    back.SetType(ui::ImageType::Sliced);
    auto& body = RectTransform::Create("Body", card);
    body.SetAnchors({0, 0}, {1, 1});
    // An inset of 36 leaves 768 by 688 of the card's 840 by 760, just enough for the notice text's
    // 760 width. Badge, text, button and three gaps of 24 use 600 of the height, which leaves 88
    // for the heading.
    body.Stretch(3 * Step);
    auto& layout = body.object().Add<engine::ui::VerticalLayout>();
    layout.spacing = 2 * Step;
    // The layout only places the children; each keeps the size it was built with.
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;

    auto& badge = Box(body, "AgeBadge", {200, 200});
    auto& badgeImage = badge.object().Add<ui::Image>();
    badgeImage.SetSprite(Library<ui::Sprite>::Get("Kit/ButtonGreen"));
    badgeImage.SetType(ui::ImageType::Sliced);
    Literal(badge, "8+", {.size = 88, .color = palette::White, .black = true, .box = {200, 180}, .outline = true});
    Heading(body, "txt_cadpa_title");
    Label(body, "txt_cadpa_notice", {.size = 36, .color = palette::SoftInk, .box = {760, 200}}).SetWrap(true);
    // No popup is passed in the options, so the click goes only to this listener, which closes the
    // notice.
    Button(body, "CADPAOkBtn", "txt_cadpa_ok").OnClickAc.Add(&notice, [n = &notice] { n->ClosePopup(); });
}

} // namespace

// The size stays in canvas units and the scale shrinks the whole face: 300 units at 0.01 are 3
// world units.
RectTransform& WorldCanvas(Object& face, glm::vec2 size, float scale)
{
    constexpr float ViewPitch = 50; // the map camera's
    // A label read from the widest view may grow this much over its own size, and no more.
    constexpr float MostGrowth = 5;
    auto& canvas = face.Add<ui::Canvas>();
    canvas.mode = ui::CanvasMode::World;
    canvas.readableText = MinText;
    canvas.readableGrowth = MostGrowth;
    // Scale and tilt are local and replace what the face had, so a turned or scaled parent changes
    // both the size and the angle to the camera.
    face.transform().SetLocalScale(scale);
    face.transform().SetLocalEuler({ViewPitch, 0, 0});
    auto& rect = canvas.rect();
    rect.SetSize(size);
    return rect;
}

// Adds the rectangle and the canvas to the root itself, so it is meant to run once per root,
// before children are built under the returned rectangle.
RectTransform& OverlayRoot(Object& root, int order)
{
    auto& rect = root.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.Stretch();
    auto& canvas = root.Add<ui::Canvas>();
    canvas.SetOverrideSorting(true);
    canvas.sortingOrder = order;
    return rect;
}

void Register()
{
    engine::Resources::RegisterTemplate(VukFramework::VukConfirmPopup::TemplatePath, BuildConfirmPopup);
    engine::Resources::RegisterTemplate(VukFramework::VukTipMessage::TemplatePath, BuildToast);
    engine::Resources::RegisterTemplate(VukFramework::GameCADPAPopup::TemplatePath, BuildAgeNotice);
    RegisterSheetPictures();
}

} // namespace content::kit
