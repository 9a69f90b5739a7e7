/*
 * Shows the state of a running sale, taken from a callback, as lamp colours, the angle of a hand
 * and a word. BuildGoingClock creates the pictures and the label once and stores them in the
 * component; from then on Update asks Source for the state and recolours, turns and rewrites those
 * same objects. LampsLit and HandAngle depend on their arguments alone. With no Source, or no
 * state from it, the clock draws stage 0: no lamp lit and the hand at twelve.
 */
#include "content/auction/GoingClock.h"

#include "content/kit/Palette.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content::auction {
namespace {

using engine::ui::RectTransform;
namespace ui = engine::ui;
namespace palette = kit::palette;

// The lamps reach 84 + 46 / 2 = 107 from the centre, just inside the dial's half width of 110.
constexpr float Dial = 220;
// The lamps stand on the dial's upper arc, from ten o'clock to two.
constexpr float LampArc = 120, LampRadius = 84, LampSize = 46;
constexpr int SoldStage = 5;
// Indexed by the stage, so it needs SoldStage + 1 entries, in stage order.
constexpr const char* StageKeys[] = {"txt_auction_clock_open",     "txt_auction_aside_bid_tip0",
                                     "txt_auction_aside_bid_tip1", "txt_auction_aside_bid_tip2",
                                     "txt_auction_aside_bid_tip3", "txt_auction_aside_bid_tip4"};

} // namespace

int GoingClock::LampsLit(int stage)
{
    return std::clamp(stage, 0, Lamps);
}

float GoingClock::HandAngle(int stage, float left, float length)
{
    // Testing the length here keeps the division below from running on zero.
    if (stage >= SoldStage || length <= 0)
        return 0;
    // A full turn over the stage: the hand starts at twelve and comes round to it as the stage runs out.
    const float share = std::clamp(left / length, 0.0f, 1.0f);
    // With 2 of 8 seconds left the share is 0.25 and the hand stands at 270 degrees.
    return 360.0f * (1 - share);
}

void GoingClock::Update()
{
    const std::optional<GoingState> state = Source ? Source() : std::nullopt;
    const GoingState s = state.value_or(GoingState{});
    const int lit = LampsLit(s.stage);
    for (int i = 0; i < Lamps; ++i)
        if (auto& lamp = LampImages[size_t(i)]) {
            const bool on = i < lit;
            const bool sold = s.stage >= SoldStage;
            lamp->SetColor(!on              ? palette::Disabled
                           : sold           ? palette::Shortage
                           : i == Lamps - 1 ? palette::Video
                                            : palette::Confirm);
        }
    if (Hand)
        Hand->object().transform().SetLocalEuler({0, 0, -HandAngle(s.stage, s.left, s.length)});
    // The word is set just when the stage changes; shownStage_ starts at -1, so stage 0 is written
    // too.
    if (StageText && shownStage_ != s.stage) {
        shownStage_ = s.stage;
        StageText->SetText(VukFramework::GameLocalization::Get(StageKeys[std::clamp(s.stage, 0, SoldStage)]));
    }
}

GoingClock& BuildGoingClock(RectTransform& box)
{
    auto& clock = box.object().Add<GoingClock>();
    auto& face = popups::PlacedBox(box, "Dial", {0, 30}, {Dial, Dial});
    auto& faceImage = face.object().Add<ui::Image>();
    faceImage.SetSprite(engine::Library<ui::Sprite>::Get("Auction/Dial"));
    faceImage.raycastTarget = false;
    for (int i = 0; i < GoingClock::Lamps; ++i) {
        // Five lamps over 120 degrees stand at -60, -30, 0, 30 and 60, measured from twelve, hence
        // sine for x and cosine for y.
        const float deg = -LampArc / 2 + LampArc * float(i) / float(GoingClock::Lamps - 1);
        const float a = glm::radians(deg);
        auto& lamp = popups::PlacedPicture(face, i == GoingClock::Lamps - 1 ? "Auction/LampHammer" : "Auction/Lamp",
                                           {std::sin(a) * LampRadius, std::cos(a) * LampRadius}, LampSize);
        clock.LampImages[size_t(i)] = &lamp;
    }
    auto& hand = RectTransform::Create("Hand", face);
    hand.SetSize({20, 130});
    hand.SetPivot({0.5f, 0.12f});
    hand.SetAnchoredPosition({0, -8});
    auto& handImage = hand.object().Add<ui::Image>();
    handImage.SetSprite(engine::Library<ui::Sprite>::Get("Auction/Hand"));
    handImage.raycastTarget = false;
    clock.Hand = &hand;
    popups::PlacedPicture(face, "Auction/Gavel", {0, -40}, 64);
    auto& word = popups::PlacedLabel(box, "", {0, -116}, {260, 56},
                                     {.size = 34, .color = palette::White, .black = true, .outline = true});
    clock.StageText = &word;
    return clock;
}

} // namespace content::auction
