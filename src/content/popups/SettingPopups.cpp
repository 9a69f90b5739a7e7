// The settings popup, the rating popup and the consent popup.

#include "content/debug/DebugContent.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "content/popups/Popups.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/VerticalLayout.h"
#include "framework/button/VukAudioToggleBtn.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"
#include "framework/service/GlobalSettingData.h"
#include "services/settings/GameAdSetToggle.h"
#include "services/settings/GamePolicyPopup.h"
#include "services/settings/GameRateUsPopup.h"
#include "services/settings/GameSettingPopup.h"
#include "services/settings/GameShakeToogleBtn.h"
#include "services/settings/GameSystemServiceBtn.h"

#include <tuple>

namespace content::popups {
namespace {

using engine::Library;
using ui::RectTransform;
using VukFramework::SoundLayer;
using VukFramework::VukAudioToggleBtn;
using VukFramework::VukCommButtonView;
namespace palette = kit::palette;

// Stands over every popup, just below the toasts and the age notice.
constexpr int ConsentSortOrder = 29990;
// The star row builds this many stars, with indexes running from 0 to 4.
constexpr int Stars = 5;
// The settings popup's grid of links takes its card height and button positions from this size, so
// a change here moves them all; the consent popup's link row has a fixed size of its own.
constexpr glm::vec2 LinkSize{372, 112};

// A link button: a small picture at its left and its label beside it.
VukCommButtonView& LinkButton(RectTransform& parent, std::string name, std::string_view key, std::string_view icon,
                              kit::ButtonOptions o)
{
    // The options come by value, and the tone and size are overwritten whatever the caller gave;
    // the remaining fields, such as popup and make, go through as passed.
    o.tone = kit::Tone::Blue;
    o.size = LinkSize;
    auto& button = kit::Button(parent, std::move(name), key, o);
    auto& rect = *button.object().Get<RectTransform>();
    auto& picture = PlacedPicture(rect, icon, {0, 4}, 72);
    auto& pictureRect = *picture.object().Get<RectTransform>();
    // Both anchors go to the middle of the button's left edge, so the offset below is counted from
    // that edge and not from the button's centre.
    pictureRect.SetAnchors({0, 0.5f}, {0, 0.5f});
    pictureRect.SetAnchoredPosition({kit::Step + 40, 4});
    // The label is moved clear of the picture. With its pivot in the middle, the picture ends at
    // Step + 40 + 36 = Step + 76, and the label starts at Step + 88, which leaves 12 between them.
    // A button without a child named "Label" is left as it is.
    if (engine::Object* label = rect.object().Find("Label"))
        label->Get<RectTransform>()->SetOffsetMin({88 + kit::Step, kit::Step});
    return button;
}

void BuildSettingPopup(engine::Object& root)
{
    // The rating button is for debug builds only; the others keep the panel shorter.
    const bool debug = VukFramework::GlobalSettingData::Instance().isDebugMode;
    // Debug builds get 140 more height for the rating button, which is 112 tall, plus the
    // developer row. The version line is counted in both cases. Anything added to the body needs
    // its height added here too.
    auto [popup, body] = kit::Sheet<GameSettingPopup>(
        root, {.title = "txt_setting_title",
               .height = (debug ? 1310.0f + debug::DeveloperRowHeight : 1170.0f) + debug::VersionLineHeight});

    // The music and effects switches differ only in these four values, so one loop body builds
    // both; the layer is what tells each button which sound it governs.
    for (auto [layer, icon, key, name] :
         {std::tuple{SoundLayer::Music, "Popups/Music", "txt_setting_music", "MusicBtn"},
          std::tuple{SoundLayer::Main, "Popups/Effects", "txt_setting_effects", "EffectsBtn"}}) {
        auto parts = SwitchRow(body, icon, key, name, kit::Make<VukAudioToggleBtn>);
        // The cast holds only because SwitchRow was given the maker of this same class just above.
        // Change the two together; the same goes for the vibration and advert rows below.
        auto& audio = static_cast<VukAudioToggleBtn&>(*parts.button);
        audio.selfLayer = layer;
        audio.enableUi = parts.on;
        audio.disableUi = parts.off;
    }
    auto shake =
        SwitchRow(body, "Popups/Vibration", "txt_setting_vibration", "VibrationBtn", kit::Make<GameShakeToogleBtn>);
    auto& shakeButton = static_cast<GameShakeToogleBtn&>(*shake.button);
    shakeButton.enableUi = shake.on;
    shakeButton.disableUi = shake.off;
    auto ads = SwitchRow(body, "Popups/Adverts", "txt_setting_ads", "PersonalAdsBtn", kit::Make<GameAdSetToggle>);
    auto& adsButton = static_cast<GameAdSetToggle&>(*ads.button);
    adsButton.EnableUi = ads.on;
    adsButton.DisableUi = ads.off;

    auto& links = kit::Card(body, {828, 2 * LinkSize.y + 5 * kit::Step});
    // Offsets of half a button plus one step from the card's centre give a two by two grid with
    // two steps between neighbours. Across, the centres lie at 186 + Step on either side; down, at
    // 56 + Step.
    const float x = LinkSize.x / 2 + kit::Step, y = LinkSize.y / 2 + kit::Step;
    auto place = [](VukCommButtonView& b, glm::vec2 at) { b.object().Get<RectTransform>()->SetAnchoredPosition(at); };
    auto& privacy = LinkButton(links, "PolicyBtn", "txt_setting_privacy", "Popups/Privacy",
                               {.popup = &popup, .make = kit::Make<GameSystemServiceBtn>});
    // The privacy and terms buttons share one class, so this type is what sets their actions
    // apart. The cast relies on the make option given above.
    static_cast<GameSystemServiceBtn&>(privacy).m_CurBtnType = SystemBtnType::PrivacyPolicy;
    place(privacy, {-x, y});
    auto& terms = LinkButton(links, "ServiceBtn", "txt_setting_terms", "Popups/Terms",
                             {.popup = &popup, .make = kit::Make<GameSystemServiceBtn>});
    static_cast<GameSystemServiceBtn&>(terms).m_CurBtnType = SystemBtnType::Service;
    place(terms, {x, y});
    // These two links pass no make option, so they are not GameSystemServiceBtn objects and must
    // not be cast to it.
    place(LinkButton(links, "Btn_InfoList", "txt_setting_data", "Popups/DataList", {.popup = &popup}), {-x, -y});
    place(LinkButton(links, "Btn_SDK", "txt_setting_services", "Popups/Services", {.popup = &popup}), {x, -y});

    // This button is built whether or not debug is on; only the panel height depends on the flag.
    // The popup receives the object below.
    auto& rate = kit::Button(body, "RateUsBtn", "txt_setting_rate",
                             {.tone = kit::Tone::Yellow, .size = {420, 112}, .popup = &popup});
    popup.RateUsBtn = &rate.object();
    popup.VersionText = &kit::Literal(body, "", {.size = 32, .color = palette::SoftInk, .box = {0, 44}});
    debug::DeveloperControls(body);
}

// A star of the rating: the empty star, and over it the filled one that the popup counts.
void RatingStar(GameRateUsPopup& popup, RectTransform& row, int index)
{
    auto& star = kit::Box(row, "TapStar", {132, 132});
    // The empty star takes the touches because it stays active throughout, while the filled one
    // above it starts hidden.
    kit::Picture(star, "Kit/StarEmpty", 132).raycastTarget = true;
    auto& filled = kit::Picture(star, "Kit/Star", 132);
    filled.object().SetName("Filled");
    filled.object().SetActive(false);
    auto& button = star.object().Add<GameRateStarBtn>();
    button.buttonName = "TapStar";
    button.Popup = &popup;
    // Every star reports the same name, "TapStar", so the name alone cannot tell which one was
    // pressed; the index and the popup pointer on the button carry that.
    button.Index = index;
    button.handleEvent = true;
    button.targetEvent.Add(&button, [p = &popup] { p->ClickChildBtn("TapStar"); });
    // Stars are added in rising index, so the entry at position i belongs to the star whose Index
    // is i. Building them in another order would break that match.
    popup.StarUis.emplace_back(&filled.object());
}

// Makes a box that stacks its children from the top, centred across, with three steps between
// them. The layout controls neither width nor height, so each child must bring its own size.
RectTransform& Column(RectTransform& parent, const char* name, glm::vec2 size)
{
    auto& column = kit::Box(parent, name, size);
    auto& layout = column.object().Add<ui::VerticalLayout>();
    layout.spacing = 3 * kit::Step;
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;
    return column;
}

void BuildRateUsPopup(engine::Object& root)
{
    // The sheet is told to make no close button, because this popup wires its own.
    auto [popup, body] =
        kit::Sheet<GameRateUsPopup>(root, {.title = "txt_rateus_title", .height = 830, .close = false});
    // The close button reports to the popup, which closes itself.
    auto& panel = *body.object().Parent()->Get<RectTransform>();
    auto& close = kit::CloseButton(panel);
    close.handleEvent = true;
    close.targetEvent.Add(&close, [p = &popup] { p->ClickChildBtn("CloseBtn"); });

    auto& rating = Column(body, "RatePanel", {828, 520});
    kit::Label(rating, "txt_rateus_ask", {.size = 42, .box = {780, 120}}).SetWrap(true);
    // Five stars of 132 take 660 of the 780 width, and the four gaps of one step must fit in the
    // remaining 120.
    auto& stars = kit::Row(rating, {780, 150}, kit::Step);
    for (int i = 0; i < Stars; ++i)
        RatingStar(popup, stars, i);
    kit::Button(rating, "SubmitBtn", "txt_rateus_submit", {.size = {420, 128}, .popup = &popup});
    // The slot order matters: 0 is the rating panel and 1 the thanks panel. Both are 828 by 520.
    popup.UiPanels[0] = &rating.object();

    auto& thanks = Column(body, "ThanksPanel", {828, 520});
    kit::Picture(thanks, "Kit/Star", 180);
    kit::Heading(thanks, "txt_rateus_thanks");
    kit::Label(thanks, "txt_rateus_thanks_tip", {.size = 38, .color = palette::SoftInk, .box = {780, 110}})
        .SetWrap(true);
    // No popup option is passed here, so this handler is what makes the button close the popup.
    kit::Button(thanks, "OkBtn", "txt_rateus_ok", {.size = {360, 128}}).OnClickAc.Add(&popup, [p = &popup] {
        p->TryForceClose();
    });
    // Only the rating panel is active at the start.
    thanks.object().SetActive(false);
    popup.UiPanels[1] = &thanks.object();
}

void BuildPolicyPopup(engine::Object& root)
{
    // This popup is built straight on an overlay root with a sort order of its own, not through
    // kit::Sheet, so its dimmer, card and body are all made by hand below.
    auto& rect = kit::OverlayRoot(root, ConsentSortOrder);
    auto& policy = root.Add<GamePolicyPopup>();

    // The dimmer is created before the card so that it lies behind it, and its corner anchors make
    // it cover the whole overlay.
    auto& dimmer = RectTransform::Create("Dimmer", rect);
    dimmer.SetAnchors({0, 0}, {1, 1});
    dimmer.Stretch();
    dimmer.object().Add<ui::Image>().SetColor(palette::Dimmer);

    auto& card = kit::Box(rect, "Panel", {900, 1010});
    auto& back = card.object().Add<ui::Image>();
    back.SetSprite(Library<ui::Sprite>::Get("Kit/Panel"));
    back.SetType(ui::ImageType::Sliced);
    auto& body = RectTransform::Create("Body", card);
    body.SetAnchors({0, 0}, {1, 1});
    body.Stretch(3 * kit::Step);
    auto& layout = body.object().Add<ui::VerticalLayout>();
    layout.spacing = 3 * kit::Step;
    layout.controlWidth = layout.controlHeight = false;
    layout.childAlignment = ui::Alignment::UpperCenter;

    kit::Picture(body, "Popups/Privacy", 200);
    kit::Heading(body, "txt_policy_title");
    kit::Label(body, "txt_policy_body", {.size = 36, .color = palette::SoftInk, .box = {800, 260}}).SetWrap(true);
    // Sends a button's click to the popup under the button's own name. The name is copied when the
    // handler is added, so it must be set by then, and a later change to buttonName would not
    // reach the popup.
    auto report = [p = &policy](VukCommButtonView& button) {
        const std::string name = button.buttonName;
        button.OnClickAc.Add(p, [p, name] { p->ClickChildBtn(name); });
    };
    auto& pages = kit::Row(body, {828, 112}, 3 * kit::Step);
    // These links carry the same names as two in the settings popup but are plain buttons, so the
    // consent popup itself handles their clicks.
    report(LinkButton(pages, "PolicyBtn", "txt_policy_privacy", "Popups/Privacy", {}));
    report(LinkButton(pages, "ServiceBtn", "txt_policy_terms", "Popups/Terms", {}));
    auto& answers = kit::Row(body, {828, 136}, 4 * kit::Step);
    report(kit::Button(answers, "CancelBtn", "txt_policy_decline", {.tone = kit::Tone::Grey, .size = {360, 128}}));
    report(kit::Button(answers, "AgreeBtn", "txt_policy_agree", {.size = {360, 128}}));
}

} // namespace

// Ties each template path to its builder. A popup's objects are made when its builder runs, so
// this must be called before one of these paths is instantiated.
void RegisterSettingPopups()
{
    engine::Resources::RegisterTemplate(GameSettingPopup::TemplatePath, BuildSettingPopup);
    engine::Resources::RegisterTemplate(GameRateUsPopup::TemplatePath, BuildRateUsPopup);
    engine::Resources::RegisterTemplate(GamePolicyPopup::TemplatePath, BuildPolicyPopup);
}

} // namespace content::popups
