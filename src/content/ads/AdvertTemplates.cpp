/*
 * RegisterAdverts ties five resource paths to the builder functions above it. The full-screen
 * builder puts a canvas and a LocalAdvert on the root, then adds the backdrop, one scene for each
 * shop, the top bar and, for a rewarded advert, the reward note. On the way it stores the pieces
 * in LocalAdvert's fields, and the buttons receive a pointer back to the advert. The banner
 * builder fills the same component with its shop scenes only. The code here just builds: counting
 * down and switching between scenes are not done in it.
 */
#include "content/ads/AdvertTemplates.h"

#include "framework/ads/VukAdsBtnRv.h"

#include "content/ads/AdvertMotion.h"
#include "content/ads/AdvertWidgets.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/GameLocalization.h"
#include "services/ads/LocalAdMediation.h"
#include "services/ads/LocalAdvert.h"
#include "services/ads/MediationAdControl.h"

#include <functional>
#include <string>

namespace content::ads {
namespace {

using namespace engine;
using ui::Hex;
using VukFramework::GameLocalization;
using VukFramework::LocalAdvert;
using VukFramework::LocalAdvertButton;

const glm::vec4 Ink = Hex("#24324A");
const glm::vec4 Slate = Hex("#596273");
// Above every popup, as an outside service's window would be.
constexpr int AdvertOrder = 20000;
// Lower than AdvertOrder, so a full-screen advert covers a banner that is still showing.
constexpr int BannerOrder = 19000;
constexpr float BannerHeight = 170;
// The rewarded unit ships; interstitials and banners are switched off by their empty keys.
constexpr const char* RewardedUnit = "dunmere-rv-main";

// One row of the table below. textId is joined to the key prefixes, so a shop needs its name,
// tagline and address texts under that number. move sets the motion of the product picture and is
// called without a test, so a row has to supply it.
struct Shop {
    const char* front;
    const char* product;
    int textId;
    std::function<void(AdvertMotion&)> move;
};

// Both the full-screen adverts and the banner loop over this table, so a new row appears in all of
// them.
const Shop Shops[] = {
    {"Ads/Bakery", "Ads/Croissant", 1,
     [](AdvertMotion& m) {
         // The croissant moves 14 units up and down and its scale runs between 0.96 and 1.04.
         m.bob = 14;
         m.breathe = 0.04f;
     }},
    {"Ads/Tyres", "Ads/Tyre", 2, [](AdvertMotion& m) { m.spin = -90; }},
    {"Ads/IceCream", "Ads/Cone", 3,
     [](AdvertMotion& m) {
         m.bob = 16;
         m.sway = 6;
     }},
};

std::string Text(const char* key, int id)
{
    // For example, "txt_ad_shop_name_" with id 2 looks up "txt_ad_shop_name_2".
    return GameLocalization::Get(std::string(key) + std::to_string(id));
}

ui::RectTransform& Corner(ui::RectTransform& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size)
{
    auto& rt = Box(parent, name, at, size);
    rt.SetAnchors(anchor, anchor);
    // Set again after the anchors, because the position is measured from them and Box placed the
    // piece by the default ones. With anchor (1, 1) and position (-90, -100) the pivot lies 90
    // units left of the parent's right edge and 100 below its top.
    rt.SetAnchoredPosition(at);
    return rt;
}

ui::Canvas& AdvertCanvas(Object& root, int order)
{
    auto& canvas = root.Add<ui::Canvas>();
    canvas.sortingOrder = order;
    return canvas;
}

void Backdrop(ui::RectTransform& c)
{
    auto& sky = Stretch(c, "Sky").object().Add<ui::Image>();
    sky.SetSprite(Library<ui::Sprite>::Get("Ads/Sky"));
    // The sky takes every tap that misses the advert's buttons, so nothing behind it is touched.
    sky.raycastTarget = true;
    // At 8 degrees per second the rays take 45 seconds for a full turn.
    Picture(c, "Rays", "Ads/Rays", {0, 160}, {1500, 1500}).object().Add<AdvertMotion>().spin = 8;
    // x and y are the place, while z carries the drift speed: at 40 units per second a cloud
    // crosses its 1500 units in 37.5 seconds.
    const glm::vec3 clouds[] = {{-260, 720, 40}, {300, 560, 28}, {0, 860, 22}};
    for (glm::vec3 cloud : clouds) {
        auto& m = Picture(c, "Cloud", "Ads/Cloud", {cloud.x, cloud.y}, {320, 150}).object().Add<AdvertMotion>();
        m.driftSpeed = cloud.z;
        m.drift = 1500;
        m.phase = cloud.x;
    }
}

// One shop's scene: its name on a ribbon, its front, and a card with its product and its line.
Object& ShopScene(ui::RectTransform& c, const Shop& shop, LocalAdvert& advert)
{
    auto& scene = Stretch(c, "Shop");
    auto& ribbon = Picture(scene, "Ribbon", "Ads/Ribbon", {0, 650}, {900, 170}, true);
    Label(ribbon.rect(), Text("txt_ad_shop_name_", shop.textId), {0, 8}, {820, 120}, 84, glm::vec4(1), 7);

    auto& front = Picture(scene, "ShopFront", shop.front, {0, 90}, {900, 760});
    // Picture switches raycastTarget off, so it is switched on again for the button; otherwise the
    // tap would go to the sky behind.
    front.raycastTarget = true;
    auto& body = front.object().Add<LocalAdvertButton>();
    body.role = LocalAdvertButton::Role::Body;
    body.advert = &advert;

    auto& card = Picture(scene, "Card", "Ads/Card", {0, -520}, {960, 330}, true);
    auto& product = Picture(card.rect(), "Product", shop.product, {-300, 10}, {240, 240});
    // The box is square, so art of another shape would be stretched without this.
    product.SetPreserveAspect(true);
    shop.move(product.object().Add<AdvertMotion>());
    Label(card.rect(), Text("txt_ad_shop_tagline_", shop.textId), {130, 40}, {620, 150}, 56, Ink).SetWrap(true);
    Label(card.rect(), Text("txt_ad_shop_address_", shop.textId), {130, -90}, {620, 60}, 36, Slate);
    return scene.object();
}

// The top bar: the "advert" tag on the left; the countdown and the close button on the right.
void TopBar(ui::RectTransform& c, LocalAdvert& advert)
{
    auto& tag = Corner(c, "AdTag", {0, 1}, {170, -90}, {260, 84});
    auto& tagBack = tag.object().Add<ui::Image>();
    tagBack.SetSprite(Library<ui::Sprite>::Get("Ads/Ribbon"));
    tagBack.SetType(ui::ImageType::Sliced);
    tagBack.raycastTarget = false;
    Label(tag, GameLocalization::Get("txt_ad_tag"), {0, 4}, {220, 60}, 36, glm::vec4(1), 4);

    // The timer and the hint share this parent, and CountdownBadge points at it, so both can be
    // shown or hidden through one object.
    auto& countdown = Stretch(c, "Countdown");
    auto& timer = Corner(countdown, "Timer", {1, 1}, {-230, -100}, {120, 120});
    auto& timerBack = timer.object().Add<ui::Image>();
    timerBack.SetSprite(Library<ui::Sprite>::Get("Ads/Timer"));
    timerBack.raycastTarget = false;
    advert.CountdownText = &Label(timer, "3", {0, 0}, {100, 90}, 60, glm::vec4(1), 4);
    Label(countdown,
          GameLocalization::Get(advert.kind == LocalAdvert::Kind::Rewarded ? "txt_ad_watch_hint" : "txt_ad_wait_hint"),
          {0, -800}, {900, 70}, 40, Ink);
    advert.CountdownBadge = &countdown.object();

    // Not made with Picture, which would switch raycastTarget off, and this button needs its taps.
    // Its role is left at the default, unlike the shop fronts, which are given Body.
    auto& close = Corner(c, "AdCloseBtn", {1, 1}, {-90, -100}, {120, 120});
    auto& closeImage = close.object().Add<ui::Image>();
    closeImage.SetSprite(Library<ui::Sprite>::Get("Ads/CloseBtn"));
    close.object().Add<LocalAdvertButton>().advert = &advert;
    advert.CloseButton = &close.object();
}

void RewardNote(ui::RectTransform& c, LocalAdvert& advert)
{
    auto& note = Picture(c, "RewardNote", "Ads/Gold", {0, -810}, {700, 140}, true);
    Label(note.rect(), GameLocalization::Get("txt_ad_reward_earned"), {0, 8}, {620, 100}, 60, glm::vec4(1), 6);
    note.object().Add<AdvertMotion>().breathe = 0.05f;
    // Set only for rewarded adverts, since BuildFullScreen calls this for no other kind.
    advert.RewardNote = &note.object();
}

void BuildFullScreen(Object& root, LocalAdvert::Kind kind)
{
    auto& c = AdvertCanvas(root, AdvertOrder).rect();
    auto& advert = root.Add<LocalAdvert>();
    // Has to come before TopBar, which picks the hint text by the kind.
    advert.kind = kind;
    Backdrop(c);
    // The scenes cover the same area and none is hidden here; advert.Shops holds them in table
    // order so that they can be told apart and switched.
    for (const Shop& shop : Shops)
        advert.Shops.push_back(&ShopScene(c, shop, advert));
    TopBar(c, advert);
    if (kind == LocalAdvert::Kind::Rewarded)
        RewardNote(c, advert);
}

// A strip along the bottom of the screen: the shop's front in small, its name and its line.
void BuildBanner(Object& root)
{
    auto& c = AdvertCanvas(root, BannerOrder).rect();
    auto& advert = root.Add<LocalAdvert>();
    // A banner gets no top bar and no reward note, so the countdown, close button and note fields
    // keep their defaults.
    advert.kind = LocalAdvert::Kind::Banner;
    auto& strip = Box(c, "Strip", {0, BannerHeight / 2}, {0, BannerHeight});
    // Anchored from the left edge to the right, a width of 0 means as wide as the parent. With a
    // centred pivot 85 units up, the 170 unit strip rests on the bottom edge.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetAnchoredPosition({0, BannerHeight / 2});
    auto& back = strip.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Ads/Card"));
    back.SetType(ui::ImageType::Sliced);
    for (const Shop& shop : Shops) {
        auto& scene = Stretch(strip, "Shop");
        auto& front = Picture(scene, "ShopFront", shop.front, {-400, 0}, {170, 144});
        front.raycastTarget = true;
        auto& body = front.object().Add<LocalAdvertButton>();
        body.role = LocalAdvertButton::Role::Body;
        body.advert = &advert;
        Label(scene, Text("txt_ad_shop_name_", shop.textId), {90, 30}, {760, 70}, 48, Ink);
        Label(scene, Text("txt_ad_shop_tagline_", shop.textId), {90, -40}, {760, 50}, 32, Slate);
        advert.Shops.push_back(&scene.object());
    }
}

void BuildAdapter(Object& root)
{
    // The service and its control sit on the same root, so one instance of this template brings
    // both.
    root.Add<VukFramework::LocalAdMediation>();
    root.Add<VukFramework::MediationAdControl>().AdInfo_Android = {RewardedUnit, "", ""};
}

// The ticket badge of rewarded buttons: a ticket and the count held.
void BuildTicketBadge(Object& root)
{
    // This root gets no canvas, so the badge relies on the canvas of the button it is put under,
    // and its position is relative to that parent.
    auto& rt = root.Add<ui::RectTransform>();
    rt.SetSizeDelta({180, 84});
    rt.SetAnchoredPosition({150, 160});
    auto& back = root.Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Ads/BadgeBack"));
    back.SetType(ui::ImageType::Sliced);
    // The badge lies over a button, so it must not take the taps meant for it.
    back.raycastTarget = false;
    Picture(rt, "Ticket", "Ads/Ticket", {-46, 0}, {72, 48});
    Label(rt, "x1", {34, 2}, {90, 64}, 40, Ink);
}

} // namespace

void RegisterAdverts()
{
    using VukFramework::LocalAdMediation;
    // The lambdas fix the kind, since a template builder is given only the root; BuildBanner
    // already has that form.
    Resources::RegisterTemplate(LocalAdMediation::RewardedTemplate,
                                [](Object& root) { BuildFullScreen(root, LocalAdvert::Kind::Rewarded); });
    Resources::RegisterTemplate(LocalAdMediation::InterstitialTemplate,
                                [](Object& root) { BuildFullScreen(root, LocalAdvert::Kind::Interstitial); });
    Resources::RegisterTemplate(LocalAdMediation::BannerTemplate, BuildBanner);
    Resources::RegisterTemplate("Orvane_Prefab", BuildAdapter);
    Resources::RegisterTemplate(VukFramework::VukAdsBtnRv::TicketBadge, BuildTicketBadge);
}

} // namespace content::ads
