#pragma once
// The going-going-gone clock over the sale: five lamps round a dial that light one by one as the sale goes once,
// twice, to the last call and the final "any more?", the last turning red when the hammer falls, and a hand that
// sweeps down the time left in the stage, so that a glance tells how near the sale is to its end. A word under the
// dial names the stage.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <array>
#include <functional>
#include <optional>

namespace content::auction {

// Where the sale stands: its going stage (0 before anyone bids, 1 to 4 going once, twice, the last call and the
// last second, 5 sold), the seconds left of the stage and the stage's whole length.
struct GoingState {
    int stage = 0;
    float left = 0;
    float length = 0;
};

class GoingClock : public engine::Component {
public:
    static constexpr int Lamps = 5;
    // What the clock shows; nothing while no sale runs.
    std::function<std::optional<GoingState>()> Source;

    std::array<engine::Ref<engine::ui::Image>, Lamps> LampImages;
    engine::Ref<engine::ui::RectTransform> Hand;
    engine::Ref<engine::ui::Text> StageText;

    // What a state shows: the lamps lit, the hand's angle (degrees clockwise from twelve) and the stage's word.
    static int LampsLit(int stage);
    static float HandAngle(int stage, float left, float length);

    void Update() override;

private:
    int shownStage_ = -1;
};

// Lays the clock into `box` and adds its component.
GoingClock& BuildGoingClock(engine::ui::RectTransform& box);

} // namespace content::auction
