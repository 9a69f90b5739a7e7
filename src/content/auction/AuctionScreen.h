#pragma once
// The sale room's interface, gathered while it is built and handed to the scene's driver: the three screen groups
// (before the bidding, the bidding, the result), the price board and going clock, the auctioneer's line, the
// bidders' cards, the bid and buy-out buttons, and the result screen with its effects.

#include "engine/ui/Forward.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine
namespace VukFramework {
class VukCommButtonView;
} // namespace VukFramework

namespace content::auction {

struct SaleScreen {
    using Label = engine::ui::Text*;
    engine::Object* root = nullptr;
    engine::Object *backBtn = nullptr, *bidBtn = nullptr, *directBtn = nullptr;
    engine::Object *start = nullptr, *auction = nullptr, *result = nullptr;
    engine::Object *rightRoot = nullptr, *bottomRoot = nullptr, *roleRoot = nullptr, *startRoot = nullptr,
                   *asideRoot = nullptr, *uiRoot2D = nullptr, *goingClock = nullptr;
    Label auctionTitle = nullptr, startPrice = nullptr, auctionTime = nullptr, resultBtnText = nullptr,
          resultCarName = nullptr, resultPrice = nullptr, resultSellPrice = nullptr, resultTip = nullptr,
          carName = nullptr, startText = nullptr, curPrice = nullptr, asideText = nullptr, bidText = nullptr,
          directText = nullptr;
    engine::ui::Image *resultImage = nullptr, *carResultImage = nullptr;
    std::vector<engine::ui::Image*> roles;
    std::array<Label, 4> roleNames{};
    engine::ParticleSystem *victory = nullptr, *fail = nullptr;
    // Every button of the screen, to report its name to the driver.
    std::vector<VukFramework::VukCommButtonView*> buttons;
};

// Lays the interface on a canvas of its own under `parent`.
SaleScreen BuildScreen(engine::Object& parent);

// The localisation keys whose texts name the result pictures: the banner won and lost, and the car's picture for
// the two scrap kinds, a first ace win, and otherwise.
inline const std::array<std::string, 2> BannerKeys = {"img_auction_result_won", "img_auction_result_lost"};
inline const std::array<std::string, 4> CarResultKeys = {"img_auction_result_scrap1", "img_auction_result_scrap2",
                                                         "img_auction_result_ace", "img_auction_result_sold"};

// The bubble template of a bidder's line.
void RegisterBubble();

} // namespace content::auction
