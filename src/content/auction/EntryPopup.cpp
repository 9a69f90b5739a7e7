// The auction's entry popup: the lot turning on its turntable in a dark sale-room frame under a "lot" tag, its
// name and description, the clock of the period, and either the threshold with the door into the sale room or,
// while the room is shut, the closed card with the video that opens it again. Also the turntable the preview
// stands on.

#include "acquisition/auction/GameAuctionPopup.h"
#include "content/auction/AuctionContent.h"
#include "content/auction/AuctionLooks.h"
#include "content/kit/Kit.h"
#include "content/kit/Palette.h"
#include "content/popups/PopupNames.h"
#include "content/popups/PopupParts.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/localization/GameLocalization.h"

#include <glm/gtc/matrix_transform.hpp>

namespace content::auction {
namespace {

using namespace content::popups::names;
using Popup = GameAuctionPopup;

constexpr float Width = 900;
constexpr glm::vec2 FrameSize{Width, 600};
constexpr glm::vec2 EnterSize{520, 136};
// From the middle of the closed card up to the middle of the lot's picture: the picture, the name, the description
// and the clock stand between them, a layout step apart.
constexpr float VeilRise = 600.0f / 2 + 76 + 100 + 84 + 300.0f / 2 + 4 * 2 * kit::Step;

// The lot in its frame: the stage's picture, the curtain swags over it and the lot tag in the corner.
void LotFrame(Popup& popup, RectTransform& body)
{
    auto& frame = kit::Box(body, "CarFrame", FrameSize);
    popups::SlicedBack(frame, "Auction/LotFrame");
    auto& picture = popups::PlacedBox(frame, "CarIcon", {0, 0}, FrameSize - glm::vec2(2 * kit::Step + 12));
    popup.CarIcon = &picture.object().Add<ui::RawImage>();
    // The stage's camera sees the car from the front and a little above; the frame keeps the middle of it.
    popup.CarIcon->SetUvRect({0, 0.2f, 1, 0.66f});
    popup.CarIcon->raycastTarget = false;
    auto& curtain = popups::PlacedBox(frame, "Curtain", {0, FrameSize.y / 2 - 60}, {FrameSize.x - 24, 120});
    popups::SlicedBack(curtain, "Auction/Curtain");
    auto& tag = popups::PlacedBox(frame, "LotTag", {-FrameSize.x / 2 + 120, FrameSize.y / 2 - 100}, {200, 84});
    popups::SlicedBack(tag, "Auction/LotTag");
    PlacedLabel(tag, VukFramework::GameLocalization::Get("txt_auction_popup_lot"), {0, 2}, {170, 60},
                {.size = 36, .color = palette::White, .black = true, .outline = true});
}

// The period's clock: what it counts to, then the time; in its place, while the room has no lot, when it opens.
void Clock(Popup& popup, RectTransform& body)
{
    auto& row = kit::Box(body, "ClockRow", {Width, 84});
    popups::SlicedBack(row, "Kit/Card");
    PlacedPicture(row, "Auction/Clock", {-Width / 2 + 60, 0}, 64);
    auto& title = PlacedLabel(row, "", {-110, 0}, {440, 60}, {.size = 36, .color = palette::SoftInk, .black = true});
    title.SetAlignment(engine::TextAlign::Right);
    popup.TimeTitleText = &title;
    auto& time = PlacedLabel(row, "", {250, 0}, {240, 64}, {.size = 48, .color = palette::Header, .black = true});
    time.SetAlignment(engine::TextAlign::Left);
    popup.TimeText = &time;
    auto& opens = PlacedLabel(row, "", {40, 0}, {Width - 200, 64}, {.size = 38, .color = palette::Ink, .black = true});
    opens.SetWrap(true);
    popup.OpensText = &opens;
    opens.object().SetActive(false);
}

// While open: the cash a bidder must hold, and the door.
void StartCanvas(Popup& popup, RectTransform& body)
{
    auto& canvas = kit::Box(body, "StartCanvas", {Width, 300});
    popup.StartCanvas = &canvas.object();
    auto& need = popups::PlacedBox(canvas, "Threshold", {0, 96}, {Width, 84});
    PlacedLabel(need, VukFramework::GameLocalization::Get("txt_auction_popup_threshold"), {-130, 0}, {460, 60},
                {.size = 36, .color = palette::SoftInk, .black = true})
        .SetAlignment(engine::TextAlign::Right);
    auto& price = PlacedLabel(need, "", {310, 0}, {240, 64}, {.size = 48, .color = palette::Ink, .black = true});
    price.SetAlignment(engine::TextAlign::Left);
    kit::IconBefore(price, "Icons/Cash", 64, kit::Step);
    popup.PriceText = &price;
    auto& enter =
        kit::Button(canvas, "EnterBtn", "txt_auction_popup_enter",
                    {.tone = kit::Tone::Green, .size = EnterSize, .popup = &popup, .make = nullptr, .verb = {}});
    enter.object().Get<RectTransform>()->SetAnchoredPosition({0, -52});
    popup.EnterBtn = &enter.object();
}

// While shut: the closed card, and once a period the video that opens the room again with a new lot.
void EndCanvas(Popup& popup, RectTransform& body)
{
    auto& canvas = kit::Box(body, "EndCanvas", {Width, 300});
    popup.EndCanvas = &canvas.object();
    auto& card = popups::PlacedBox(canvas, "ClosedCard", {0, 78}, {Width, 132});
    popups::SlicedBack(card, "Kit/Card");
    PlacedPicture(card, "Auction/Gavel", {-Width / 2 + 80, 0}, 100);
    PlacedLabel(card, VukFramework::GameLocalization::Get("txt_auction_popup_closed"), {50, 0}, {Width - 220, 112},
                {.size = 36, .color = palette::Ink, .black = true})
        .SetWrap(true);
    // Over the lot's picture while the room is shut: a veil and the closed stamp, so that the car the next sale may
    // bring is not shown as this one's.
    auto& veil = popups::PlacedBox(canvas, "ClosedVeil", {0, VeilRise}, FrameSize - glm::vec2(2 * kit::Step + 12));
    veil.object().Add<ui::Image>().SetColor(palette::Dimmer);
    auto& stamp = popups::PlacedBox(veil, "Stamp", {0, 0}, {420, 150});
    popups::SlicedBack(stamp, "Auction/Stamp");
    stamp.object().transform().SetLocalEuler({0, 0, 8});
    PlacedLabel(stamp, VukFramework::GameLocalization::Get("txt_auction_popup_closed_stamp"), {0, 0}, {360, 100},
                {.size = 72, .color = palette::Shortage, .black = true});
    auto& video = kit::RewardedButton(canvas, "RvBtn", "txt_auction_popup_reopen", {.size = EnterSize});
    video.object().Get<RectTransform>()->SetAnchoredPosition({0, -72});
    popup.RvBtn = &video;
}

void BuildEntryPopup(Object& root)
{
    auto [popup, body] =
        kit::Sheet<Popup>(root, {.title = "txt_auction_popup_title", .width = 980, .height = 1560, .fit = true});
    if (Object* close = root.Find("Panel/CloseBtn"))
        popup.BackBtn = close;
    LotFrame(popup, body);
    auto& name = kit::Literal(body, "", {.size = 56, .black = true, .box = {Width, 76}});
    popup.CarNameText = &name;
    auto& description =
        kit::Literal(body, "", {.size = 34, .color = palette::SoftInk, .black = false, .box = {Width, 100}});
    description.SetWrap(true);
    popup.CarDesText = &description;
    Clock(popup, body);
    StartCanvas(popup, body);
    EndCanvas(popup, body);
    popup.EndCanvas->SetActive(false);
}

// A cylinder of unit radius 0.5 standing from -1 up to a little over 1, so that scaled by the popup its top rises
// just above the stage's own floor: a polished wooden deck with a gold rim.
std::shared_ptr<engine::Mesh> TurntableMesh()
{
    engine::MeshBuilder b;
    b.Append(engine::meshkit::RoundedCylinder(0.5f, 2.04f, 0, 64), glm::translate(glm::mat4(1), {0, 0.02f, 0}),
             looks::TurntableRim);
    b.Append(engine::meshkit::RoundedCylinder(0.47f, 2.05f, 0.004f, 64), glm::translate(glm::mat4(1), {0, 0.02f, 0}),
             looks::TurntableDeck);
    return b.Build(Popup::TurntableMesh);
}

} // namespace

void RegisterEntryPopup()
{
    engine::Library<engine::Mesh>::Register(Popup::TurntableMesh, TurntableMesh);
    engine::Library<engine::Material>::Register(Popup::TurntableMaterial, [] {
        auto material = engine::Material::Create(nullptr, "Turntable_D_002");
        material->SetGlossiness(0.6f);
        return material;
    });
    engine::Resources::RegisterTemplate(Popup::TemplatePath, BuildEntryPopup);
}

} // namespace content::auction
