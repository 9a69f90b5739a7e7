/*
 * Builds the speech, progress and mood bubbles that hang over cars, customers and workers,
 * entirely from code. Each of the three builders adds its bubble component to the given root,
 * makes one canvas above it through Face, fills that canvas with pictures and texts, and stores
 * references to them in the component. The movable parts start inactive, so a fresh bubble shows
 * nothing until something switches them on. RegisterBubbles ties each builder to the template path
 * of its component.
 */
#include "content/people/ActorBubbles.h"

#include "actors/bubbles/GameCarBubbleUi.h"
#include "actors/bubbles/GameCustomerBubbleUi.h"
#include "actors/bubbles/GameRoleBubbleUi.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/input/GameTappedHandler.h"

namespace content::people {
namespace {

using engine::Library;
using engine::Object;
namespace ui = engine::ui;

// All sizes in the builders are in canvas units; this one scale is shared by the three bubbles, so
// changing it resizes them together.
constexpr float CanvasScale = 0.012f;
const glm::vec4 Ink = ui::Hex("#24324A");

// A canvas in the world above the actor, tilted to face the map camera.
ui::RectTransform& Face(Object& root, float height, glm::vec2 size)
{
    // The lift holds the height; the canvas's own rectangle takes over its object's placement.
    Object& lift = Object::Create("Lift", &root);
    lift.transform().SetLocalPosition({0, height, 0});
    Object& face = Object::Create("Face", &lift);
    return kit::WorldCanvas(face, size, CanvasScale);
}

ui::RectTransform& Box(ui::RectTransform& parent, const char* name, glm::vec2 size, glm::vec2 at = {0, 0})
{
    auto& r = ui::RectTransform::Create(name, parent);
    r.SetSize(size);
    r.SetAnchoredPosition(at);
    return r;
}

ui::Image& Pic(ui::RectTransform& r, const char* sprite, bool sliced = false)
{
    auto& image = r.object().Add<ui::Image>();
    image.SetSprite(Library<ui::Sprite>::Get(sprite));
    if (sliced)
        image.SetType(ui::ImageType::Sliced);
    // Pictures let taps through to whatever is behind them. The worker's rest picture is the one
    // exception and turns this back on after Pic returns.
    image.raycastTarget = false;
    return image;
}

// The text starts empty and takes its box from the parent's size at this moment, so the parent
// must have been given its size first, as Box does.
ui::Text& Words(ui::RectTransform& parent, float size, glm::vec4 colour, bool outline)
{
    auto& t = kit::Literal(parent, "",
                           {.size = size, .color = colour, .black = true, .box = parent.Size(), .outline = outline});
    t.raycastTarget = false;
    return t;
}

// A transparent layer stretched over the whole parent. The car's eight layers lie on top of each
// other, and each can be faded without touching the others.
engine::ui::CanvasGroup& Group(ui::RectTransform& parent, const char* name)
{
    auto& r = ui::RectTransform::Create(name, parent);
    r.SetAnchors({0, 0}, {1, 1});
    r.Stretch(0);
    auto& g = r.object().Add<engine::ui::CanvasGroup>();
    g.SetAlpha(0);
    return g;
}

// A filled bar on a dark back, with the job's icon at its left end.
void Bar(ui::RectTransform& parent, engine::Ref<ui::Image>& fill, engine::Ref<ui::Image>* icon)
{
    auto& holder = Box(parent, "Bar", {260, 44});
    Pic(holder, "Kit/BarBack", true);
    auto& fillRect = Box(holder, "Fill", {0, 0});
    // The anchors tie the fill to its holder and the margin of 6 leaves the back visible around
    // it, so the zero size given above does not matter: in a holder of 260 by 44 the fill is 248
    // by 32.
    fillRect.SetAnchors({0, 0}, {1, 1});
    fillRect.Stretch(6);
    auto& f = Pic(fillRect, "Kit/BarFill");
    f.SetType(ui::ImageType::Filled);
    f.SetFillMethod(ui::FillMethod::Horizontal);
    f.SetFillAmount(0);
    fill = &f;
    // The worker's bar passes null here and gets neither badge nor icon.
    if (icon) {
        auto& badge = Box(holder, "IconBack", {84, 84}, {-150, 0});
        Pic(badge, "Bubbles/Clock");
        auto& iconRect = Box(badge, "Icon", {60, 60});
        auto& i = Pic(iconRect, "Bubbles/Wait");
        i.SetPreserveAspect(true);
        *icon = &i;
    }
    // Switching off the holder hides back, fill and badge at once, so showing the bar means
    // activating the holder and not just raising the fill amount.
    holder.object().SetActive(false);
}

void BuildCarBubble(Object& root)
{
    auto& bubble = root.Add<GameCarBubbleUi>();
    auto& face = Face(root, 3.4f, {420, 240});
    bubble.ShowRoot = &face.object();
    // The position in this list is the index used for rect() and g below and for bubble.Groups, so
    // a name can't be moved without moving its content too.
    static const char* names[] = {"Progress", "Dialog", "RepairInfo", "SellTip",
                                  "ShowTip",  "Wait",   "Countdown",  "Emoji"};
    std::array<engine::ui::CanvasGroup*, 8> g{};
    for (int i = 0; i < 8; ++i) {
        g[i] = &Group(face, names[i]);
        bubble.Groups[i] = g[i];
    }
    // Content goes under the group's own rectangle, so that the group's alpha fades it.
    auto rect = [&](int i) -> ui::RectTransform& { return *g[i]->object().Get<ui::RectTransform>(); };

    Bar(rect(0), bubble.ProgressBar, &bubble.ProgressIcon);

    auto& dialog = Box(rect(1), "DialogBg", {300, 96});
    bubble.DialogBg = &Pic(dialog, "Bubbles/Speech", true);
    bubble.DialogText = &Words(dialog, 38, Ink, false);
    dialog.object().SetActive(false);

    auto& repairs = Box(rect(2), "RepairInfoRoot", {420, 110});
    bubble.RepairInfoRoot = &repairs.object();
    // Five frames of 84 fill the 420 wide root exactly: their centres run from -168 for the first
    // to 168 for the last. RepairTypeImage gets the icons in that order, left to right, and each
    // frame is hidden on its own as well as through the root.
    for (int i = 0; i < 5; ++i) {
        auto& frame = Box(repairs, "Frame", {84, 84}, {(float(i) - 2) * 84, 0});
        Pic(frame, "Kit/Round");
        auto& iconRect = Box(frame, "Icon", {64, 64});
        auto& icon = Pic(iconRect, "Bubbles/Wait");
        icon.SetPreserveAspect(true);
        bubble.RepairTypeImage.emplace_back(&icon);
        frame.object().SetActive(false);
    }
    repairs.object().SetActive(false);

    auto& sell = Box(rect(3), "SellBg", {240, 84});
    bubble.SellBg = &Pic(sell, "Bubbles/Pill", true);
    bubble.SellPriceText = &Words(sell, 40, kit::palette::White, true);
    sell.object().SetActive(false);

    auto& show = Box(rect(4), "ShowBg", {96, 96});
    bubble.ShowBg = &Pic(show, "Kit/Star");
    show.object().SetActive(false);

    auto& wait = Box(rect(5), "WaitRoot", {132, 150});
    Pic(wait, "Bubbles/Bubble");
    auto& waitIcon = Box(wait, "WaitIcon", {80, 80}, {0, 12});
    bubble.WaitIcon = &Pic(waitIcon, "Bubbles/Wait");
    bubble.WaitIcon->SetPreserveAspect(true);
    // Here the group's object itself is switched off while WaitRoot inside it stays active, unlike
    // the dialog or the price. The emoji group below works the same way.
    g[5]->object().SetActive(false);

    auto& time = Box(rect(6), "TimeBg", {200, 76}, {0, -10});
    bubble.TimeBg = &Pic(time, "Kit/Toast", true);
    auto& clock = Box(time, "Clock", {56, 56}, {-68, 0});
    Pic(clock, "Bubbles/Clock");
    auto& digits = Box(time, "Digits", {130, 70}, {24, 0});
    bubble.TimeText = &Words(digits, 40, kit::palette::White, false);
    time.object().SetActive(false);

    auto& emoji = Box(rect(7), "Emoji", {112, 112});
    Pic(emoji, "Bubbles/Angry");
    g[7]->object().SetActive(false);
}

void BuildCustomerBubble(Object& root)
{
    auto& bubble = root.Add<GameCustomerBubbleUi>();
    auto& face = Face(root, 3.2f, {160, 160});
    bubble.ShowRoot = &face.object();
    // The list order fixes the index in EmojiChilds: 0 is Love, 1 is Happy. Both sit at the same
    // spot, so they would cover each other if shown together.
    for (const char* sprite : {"Bubbles/Love", "Bubbles/Happy"}) {
        auto& r = Box(face, "Emoji", {104, 104});
        Pic(r, sprite);
        r.object().SetActive(false);
        bubble.EmojiChilds.emplace_back(&r.object());
    }
}

// The rest picture takes the tap and hands it to whoever listens.
class RestTap : public engine::Component, public ui::IPointerClickHandler {
public:
    // While this is unset a tap on the picture does nothing.
    engine::Ref<VukFramework::GameTappedHandler> handler;
    void OnPointerClick(const ui::PointerEvent&) override
    {
        if (handler)
            handler->ProcessTappedEvent();
    }
};

void BuildWorkerBubble(Object& root)
{
    auto& bubble = root.Add<GameRoleBubbleUi>();
    auto& face = Face(root, 3.4f, {320, 200});
    bubble.ShowRoot = &face.object();
    Bar(face, bubble.ProgressBar, nullptr);
    auto& dialog = Box(face, "DialogBg", {300, 96});
    bubble.DialogBg = &Pic(dialog, "Bubbles/Speech", true);
    bubble.DialogText = &Words(dialog, 36, Ink, false);
    dialog.object().SetActive(false);
    auto& rest = Box(face, "RestBg", {150, 150});
    auto& restImage = Pic(rest, "Bubbles/Zzz");
    // Without this the picture would get no pointer events and RestTap would never be called.
    restImage.raycastTarget = true;
    bubble.RestBg = &restImage;
    auto& handler = rest.object().Add<VukFramework::GameTappedHandler>();
    bubble.RestTapHandler = &handler;
    // The bubble and RestTap share one handler: the bubble exposes it to listeners, RestTap
    // reports the click to it.
    rest.object().Add<RestTap>().handler = &handler;
    rest.object().SetActive(false);
}

} // namespace

// The paths come from the component classes themselves, so registration and lookup can't drift
// apart. This has to run before the first bubble is requested.
void RegisterBubbles()
{
    engine::Resources::RegisterTemplate(GameCarBubbleUi::TemplatePath, BuildCarBubble);
    engine::Resources::RegisterTemplate(GameCustomerBubbleUi::TemplatePath, BuildCustomerBubble);
    engine::Resources::RegisterTemplate(GameRoleBubbleUi::TemplatePath, BuildWorkerBubble);
}

} // namespace content::people
