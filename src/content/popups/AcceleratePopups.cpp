// The two popups of the rewarded speed-up: the offer of five minutes at triple speed, and the offer to double it.

#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/localization/GameLocalization.h"
#include "map/speedup/GameAcceleratePopup.h"

namespace content::popups {
namespace {

using ui::RectTransform;
using VukFramework::VukAdsBtnRv;
namespace palette = kit::palette;

// The texts that differ between the two popups, given as localization keys and not as finished
// wording. They are borrowed pointers, which string literals satisfy.
struct Wording {
    const char* title;
    const char* offer;
    const char* minutes;
    const char* watch;
    const char* note; // under the button, or none
};

// The gauge at full speed in a ring of light, the factor beside it, and the minutes on a card.
void Showcase(GameAcceleratePopup& popup, RectTransform& body, const Wording& words)
{
    // Parts are added from back to front: the glow, the dial, then the needle over it. The popup
    // gets the stage and the glow through its fields.
    auto& stage = kit::Box(body, "SpeedUpContent", {600, 300});
    popup.SpeedUpContent = &stage.object();
    popup.RvBgImage = &PlacedPicture(stage, "Kit/Glow", {0, 0}, 460);
    // The pictures are only for show, so they are taken out of the way of taps.
    popup.RvBgImage->raycastTarget = false;
    PlacedPicture(stage, "Hud/SpeedDial", {-60, 10}, 300).raycastTarget = false;
    auto& needle = PlacedPicture(stage, "Hud/SpeedNeedle", {-60, -28}, 120);
    needle.raycastTarget = false;
    // The needle turns about a point on its middle line an eighth of the way up, near its foot,
    // rather than about its centre. The negative angle below leans it clockwise, to the fast side.
    needle.rect().SetPivot({0.5f, 0.125f});
    needle.rect().transform().SetLocalEuler({0, 0, -50});
    PlacedPicture(stage, "Icons/FastForward", {190, 40}, 150).raycastTarget = false;
    PlacedLabel(stage, "x3", {190, -80}, {200, 100},
                {.size = 84, .color = palette::Video, .black = true, .outline = true});

    popup.valueText = &kit::Label(body, words.offer, {.size = 38, .color = palette::SoftInk, .box = {0, 110}});
    popup.valueText->SetWrap(true);
    auto& card = kit::Card(body, {420, 110});
    card.object().SetName("MinutesCard");
    if (auto* back = card.object().Get<ui::Image>())
        popup.RvTextBgImage = back;
    auto& minutes = PlacedLabel(card, "", {0, 0}, {400, 90}, {.size = 60, .color = palette::Confirm, .black = true});
    // PlacedLabel is given its text ready to show, so the key is looked up here, whereas
    // kit::Label above takes the key itself.
    minutes.SetText(VukFramework::GameLocalization::Get(words.minutes));
}

template <class P>
void BuildSpeedUpPopup(engine::Object& root, const Wording& words)
{
    // P has to be GameAcceleratePopup or derive from it, because Showcase fills the fields through
    // that type.
    auto [popup, body] = kit::Sheet<P>(root, {.title = words.title, .height = 1080});
    // The sheet makes the title itself, so it is found by name afterwards; without one the popup's
    // field is left alone.
    if (engine::Object* title = root.FindDeep("Title"))
        popup.title = title->Get<ui::Text>();
    Showcase(popup, body, words);
    auto& rv = kit::RewardedButton(body, "RvBtn", words.watch, {.tone = kit::Tone::Yellow, .size = {520, 140}});
    popup.RvAccelerateBtn = &rv;
    // The word template is needed because the type of rv depends on P through body; without it the
    // < would be read as less-than.
    popup.buttonText = rv.object().template GetInChildren<ui::Text>();
    if (words.note)
        kit::Label(body, words.note, {.size = 32, .color = palette::SoftInk, .box = {0, 50}});
}

} // namespace

// Both popups share one builder and differ in class, path and wording. The last key is the note
// under the button: the first offer passes null and gets none.
void RegisterAcceleratePopups()
{
    engine::Resources::RegisterTemplate(GameAcceleratePopup::TemplatePath, [](engine::Object& root) {
        BuildSpeedUpPopup<GameAcceleratePopup>(
            root, {"txt_speedup_title", "txt_speedup_offer", "txt_speedup_minutes", "txt_speedup_watch", nullptr});
    });
    engine::Resources::RegisterTemplate(GameAccelerateAddPopup::TemplatePath, [](engine::Object& root) {
        BuildSpeedUpPopup<GameAccelerateAddPopup>(root, {"txt_speedup_add_title", "txt_speedup_add_offer",
                                                         "txt_speedup_add_minutes", "txt_speedup_add_watch",
                                                         "txt_speedup_add_skip"});
    });
}

} // namespace content::popups
