// The new-prop popup: the item turning on its stage over a glow, the hint bubble and the reward over it, and below
// the panel with its name and the sale (sell, or ten times for a video) or the box (check, open with a crowbar or
// for a video), discard, and after an opening the collect button. Also its help page.

#include "content/hud/HudTemplates.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "content/props/PropPopupsContent.h"
#include "engine/core/Format.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/input/GameOperationControl.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "progression/props/GameNewPropPopup.h"
#include "progression/props/GamePropHelpPopup.h"

namespace content::props {
namespace {

using namespace content::popups::names;
using Popup = GameNewPropPopup;
using VukFramework::VukKeys;

constexpr float PanelWidth = 960, PanelHeight = 820;
constexpr float PanelY = -400;
// The body of the panel under its header, placed by hand about its middle.
constexpr float BodyHeight = PanelHeight - 132 - 2 * 3 * kit::Step;
constexpr float StageSize = 860, StageY = 420;
constexpr glm::vec2 ButtonSize{400, 150};
constexpr float ButtonsY = -66, ButtonsX = 214;

// The item's stage: a warm glow and its rays behind the picture the stage camera draws, which is also what a
// finger turns the item by. The backdrop and the glow stand on the dimmer, so that they go with it once a box's
// content is taken.
void Stage(Popup& popup, RectTransform& root)
{
    if (auto* dimmer = root.object().Find("Dimmer"))
        if (auto* back = dimmer->Get<RectTransform>()) {
            // A room of its own: the stage fills the screen, and the map beneath is not drawn while it shows.
            auto& room = kit::Stretched(*back, "Backdrop").object().Add<ui::Image>();
            room.SetSprite(engine::Library<ui::Sprite>::Get("Props/Backdrop"));
            room.SetPreserveAspect(false);
            room.raycastTarget = false;
            auto& rays = popups::PlacedPicture(*back, "Rays", "Props/Rays", {0, StageY}, StageSize + 140);
            rays.SetColor({1, 1, 1, 0.6f});
            popups::PlacedPicture(*back, "Glow", "Hud/Glow", {0, StageY}, StageSize * 0.9f);
        }
    auto& picture = PlacedBox(root, "PropImage", {0, StageY}, {StageSize, StageSize});
    popup.PropImage = &picture.object().Add<ui::RawImage>();
    auto& control = picture.object().Add<VukFramework::GameOperationControl>();
    control.SelfName = "PropImage";
    popup.OpeCtrl = &control;
}

// What a box held, over the stage: one slot a kind of reward, each a picture with its amount under it.
void Rewards(Popup& popup, RectTransform& root)
{
    auto& rewards = PlacedBox(root, "RewardRoot", {0, StageY - 20}, {StageSize, StageSize});
    popup.RewardRoot = &rewards.object();
    const char* pictures[Popup::RewardSlots] = {"Icons/Cash",        "Icons/Gem",          "Icons/Exp",
                                                "Icons/RecruitCard", "Icons/IdentifyCard", "Icons/BuyCarCard",
                                                "Buy/Drawing1",      "Props/EmptyBox"};
    for (int k = 0; k < Popup::RewardSlots; ++k) {
        auto& icon = popups::PlacedPicture(rewards, engine::Format("Reward_{0}", k), pictures[k], {0, 60}, 300);
        auto& amount = PlacedLabel(icon.rect(), "", {0, -200}, {420, 96},
                                   {.size = 80, .color = palette::White, .black = true, .outline = true});
        popup.RewardIcons[size_t(k)] = &icon.object();
        popup.RewardTexts[size_t(k)] = &amount;
        icon.object().SetActive(false);
    }
    auto& empty = PlacedLabel(*popup.RewardIcons[7]->Get<RectTransform>(), "", {0, -200}, {600, 80},
                              {.size = 48, .color = palette::White, .black = true, .outline = true});
    empty.SetText(VukFramework::GameLocalization::Get("txt_new_prop_empty"));
    rewards.object().SetActive(false);
    for (int star = 1; star <= 6; ++star)
        popup.DrawingSprites.push_back(engine::Library<ui::Sprite>::Get(engine::Format("Buy/Drawing{0}", star)));
}

// The hint a check bought: a bubble over the stage's upper left.
void Hint(Popup& popup, RectTransform& root)
{
    auto& bubble = PlacedBox(root, "DialogRoot", {-150, StageY + 330}, {660, 170});
    popups::SlicedBack(bubble, "Hud/TipBack");
    popups::PlacedPicture(bubble, "Props/Lens", {-262, 0}, 104);
    auto& text = PlacedLabel(bubble, "", {56, 0}, {500, 140}, {.size = 36, .color = palette::White, .black = true});
    text.SetWrap(true);
    popup.DialogText = &text;
    popup.DialogRoot = &bubble.object();
    bubble.object().SetActive(false);
}

kit::PriceParts PanelButton(RectTransform& body, Popup& popup, std::string name, std::string_view currency,
                            std::string_view verb, kit::Tone tone, float x)
{
    auto parts = kit::PriceButton(body, std::move(name), currency, "0",
                                  {.tone = tone, .size = ButtonSize, .popup = &popup, .make = nullptr, .verb = verb});
    parts.button->object().Get<RectTransform>()->SetAnchoredPosition({x, ButtonsY});
    return parts;
}

// A rewarded button of the panel, with its play mark at its left.
VukFramework::VukAdsBtnRv& VideoPriceButton(RectTransform& body, std::string name, std::string_view verb, float x,
                                            engine::Ref<ui::Text>& price)
{
    auto parts = kit::PriceButton(body, std::move(name), VukKeys::AssetKey_Cash, "0",
                                  {.tone = kit::Tone::Yellow,
                                   .size = ButtonSize,
                                   .popup = nullptr,
                                   .make = kit::Make<VukFramework::VukAdsBtnRv>,
                                   .verb = verb});
    auto& rect = *parts.button->object().Get<RectTransform>();
    rect.SetAnchoredPosition({x, ButtonsY});
    popups::PlacedPicture(rect, "Kit/Play", {-ButtonSize.x / 2 + 44, 0}, 60);
    price = parts.price;
    return static_cast<VukFramework::VukAdsBtnRv&>(*parts.button);
}

// The sale: sell at the price, or ten times it for a video.
void SalePanel(Popup& popup, RectTransform& body)
{
    auto& sale = PlacedBox(body, "Root1", {0, 0}, {PanelWidth, BodyHeight});
    popup.Root1 = &sale.object();
    auto sell =
        PanelButton(sale, popup, "SellBtn", VukKeys::AssetKey_Cash, "txt_new_prop_sell", kit::Tone::Green, -ButtonsX);
    popup.SellBtn = &sell.button->object();
    popup.PropPriceText = sell.price;
    popup.RvBtn = &VideoPriceButton(sale, "RvBtn", "txt_new_prop_sell_ten", ButtonsX, popup.MulPriceText);
    auto& tip = PlacedBox(sale, "Tip", {0, 80}, {PanelWidth - 120, 104});
    popups::SlicedBack(tip, "Kit/Card");
    popups::PlacedPicture(tip, "Kit/Play", {-(PanelWidth - 120) / 2 + 60, 0}, 64);
    PlacedLabel(tip, VukFramework::GameLocalization::Get("txt_new_prop_sell_tip"), {40, 0}, {PanelWidth - 260, 90},
                {.size = 32, .color = palette::SoftInk, .black = true})
        .SetWrap(true);
}

// The box: the crowbars held, the check for a hint, and the opening by crowbar or by video.
void BoxPanel(Popup& popup, RectTransform& body)
{
    auto& box = PlacedBox(body, "Root2", {0, 0}, {PanelWidth, BodyHeight});
    popup.Root2 = &box.object();
    auto& tools = PlacedBox(box, "Tools", {0, 80}, {PanelWidth - 120, 104});
    popups::SlicedBack(tools, "Kit/Card");
    PlacedLabel(tools, VukFramework::GameLocalization::Get("txt_new_prop_crowbars"), {-230, 0}, {340, 60},
                {.size = 36, .color = palette::SoftInk, .black = true}, false)
        .SetAlignment(engine::TextAlign::Right);
    if (Object* bar = engine::Resources::Instantiate(engine::Format(hud::PowerBarPath, VukKeys::AssetKey_BoxTool),
                                                     &tools.object()))
        if (auto* rect = bar->Get<RectTransform>()) {
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            rect->SetAnchoredPosition({200, 12});
            popup.ToolCountText = bar;
        }
    popup.ToolTimeText = &tools.object();
    auto check =
        PanelButton(box, popup, "CheckBtn", VukKeys::AssetKey_Cash, "txt_new_prop_check", kit::Tone::Blue, -ButtonsX);
    popup.CheckBtn = &check.button->object();
    popup.CheckPriceText = check.price;
    popup.CheckPriceColors = {palette::White, palette::Shortage};
    auto open =
        PanelButton(box, popup, "OpenBtn", VukKeys::AssetKey_BoxTool, "txt_new_prop_open", kit::Tone::Green, ButtonsX);
    open.price->SetText("1");
    popup.OpenBtn = &open.button->object();
    auto video = kit::VideoButton(box, "OpenRvBtn", "txt_new_prop_open_now",
                                  {.size = ButtonSize, .make = kit::Make<VukFramework::VukAdsBtnRv>, .verb = {}});
    video.button->object().Get<RectTransform>()->SetAnchoredPosition({ButtonsX, ButtonsY});
    popup.OpenRvBtn = static_cast<VukFramework::VukAdsBtnRv*>(video.button);
    video.button->object().SetActive(false);
}

void HelpButton(RectTransform& panel, Popup& popup)
{
    auto& rect = RectTransform::Create("HelpBtn", panel);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetSize({112, 112});
    rect.SetAnchoredPosition({56 - kit::Step, -56 + kit::Step});
    rect.object().Add<ui::Image>().SetSprite(engine::Library<ui::Sprite>::Get("Props/Help"));
    auto& button = rect.object().Add<VukFramework::VukCommButtonView>();
    button.buttonName = "HelpBtn";
    button.OnClickAc.Add(&button, [p = &popup] { p->ClickChildBtn("HelpBtn"); });
}

void BuildNewPropPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<Popup>(
        root, {.title = "txt_new_prop_title", .width = PanelWidth, .height = PanelHeight, .close = true, .fit = false});
    auto& rootRect = *root.Get<RectTransform>();
    Object* panel = root.Find("Panel");
    auto& panelRect = *panel->Get<RectTransform>();
    panelRect.SetAnchoredPosition({0, PanelY});
    popup.Root = panel;
    popup.ReturnButton = root.Find("Panel/CloseBtn");
    HelpButton(panelRect, popup);
    Stage(popup, rootRect);
    Rewards(popup, rootRect);
    Hint(popup, rootRect);

    auto& content = kit::Box(body, "Content", {PanelWidth, BodyHeight});
    auto& name = PlacedLabel(content, "", {0, 262}, {PanelWidth - 100, 72}, {.size = 56, .black = true});
    popup.PropNameText = &name;
    auto& description =
        PlacedLabel(content, "", {0, 188}, {PanelWidth - 120, 80}, {.size = 34, .color = palette::SoftInk});
    description.SetWrap(true);
    popup.PropTipText = &description;
    SalePanel(popup, content);
    BoxPanel(popup, content);
    // The box panel's crowbars stand where the sale's description is long: the description is kept to one line.
    auto& discard = kit::Button(content, "DiscardBtn", "txt_new_prop_discard",
                                {.tone = kit::Tone::Grey, .size = {320, 104}, .popup = &popup});
    discard.object().Get<RectTransform>()->SetAnchoredPosition({0, -236});
    popup.DiscardBtn = &discard.object();
    auto& ok = kit::Button(content, "OkBtn", "txt_new_prop_ok",
                           {.tone = kit::Tone::Green, .size = {480, 150}, .popup = &popup});
    ok.object().Get<RectTransform>()->SetAnchoredPosition({0, ButtonsY});
    // Over the collect button, where the box's buttons stood: what the box held is the player's now.
    auto& found = PlacedBox(*ok.object().Get<RectTransform>(), "Found", {0, 146}, {PanelWidth - 120, 104});
    popups::SlicedBack(found, "Kit/Card");
    PlacedLabel(found, VukFramework::GameLocalization::Get("txt_new_prop_found"), {0, 0}, {PanelWidth - 180, 90},
                {.size = 36, .color = palette::Ink, .black = true})
        .SetWrap(true);
    popup.OkBtn = &ok.object();
    ok.object().SetActive(false);
}

void BuildHelpPopup(Object& root)
{
    auto [popup, body] = kit::Sheet<GamePropHelpPopup>(root, {.title = "txt_prop_help_title", .height = 900});
    const std::pair<const char*, const char*> rows[] = {
        {"PropIcons/ico_Prop_20003", "txt_prop_help_find"},
        {"PropIcons/ico_Box_10001", "txt_prop_help_box"},
        {"Props/Lens", "txt_prop_help_check"},
        {"Props/Sets", "txt_prop_help_sets"},
    };
    for (auto [icon, key] : rows) {
        auto row = kit::ListRow(body, icon, std::string(key) + "_title",
                                VukFramework::GameLocalization::Get(std::string(key) + "_des"), 820);
        row.detail->SetWrap(true);
        row.detail->rect().SetWidth(820 - 4 * kit::Step - 104 - 2 * kit::Step);
    }
}

} // namespace

void RegisterPropPopups()
{
    engine::Resources::RegisterTemplate(Popup::TemplatePath, BuildNewPropPopup);
    engine::Resources::RegisterTemplate(GamePropHelpPopup::TemplatePath, BuildHelpPopup);
    RegisterCollectPopups();
}

} // namespace content::props
