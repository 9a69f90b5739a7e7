#pragma once
// The bookkeeping of the rewarded-video offers, apart from anything on screen: the sheet's rows by offer id, the row
// in force at the player's level, the random offers' states, their queue for a side-button slot and the gap between
// two offers shown, and the daily claims of the shortage offers.

#include "progression/offers/RvEventConfig.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class RvOffers {
public:
    using Row = std::shared_ptr<const RvEventConfig>;

    // Seconds between two offers taken from the queue (and after a tap on an offer).
    static constexpr float OfferGap = 30;

    tsl::ordered_map<std::string, std::vector<Row>> AllRvEventData;
    tsl::ordered_map<std::string, Row> AllRvEventUseData;
    tsl::ordered_map<std::string, RvEventData> AllRvEvent;
    std::deque<std::string> UsableData;
    float CDTime = OfferGap;
    float TestSpeed = 1;

    // Reads every row with an offer id; numbers that do not parse read 0.
    void Load(const GameGldBase& sheet);
    // Picks each offer's row for `level` (the first band in sheet order that holds it). Random offers that keep a
    // row keep their state; those left without one are dropped; new ones start cooling. Offers that were waiting
    // for a slot are queued again, so a level-up loses none.
    void UseLevel(int level);

    Row UseRow(const std::string& id) const;
    RvEventData* Offer(const std::string& id);

    // What a frame of the random offers decided.
    struct Step {
        // The offer to put on `slot`, or empty.
        std::string show;
        int slot = -1;
    };
    // Counts the offers down by `dt`. `freeSlot` gives a free side-button slot or -1; `shown` tells whether an
    // offer's id is on a button already.
    Step Advance(float dt, const std::function<int()>& freeSlot, const std::function<bool(const std::string&)>& shown);
    // A tap on the offer's button: it cools again and the next offer waits a full gap.
    void Tapped(const std::string& id);

    // Claims of a daily-limited offer left today.
    static int ClaimsLeft(const RvEventConfig& row);
    // Seconds until the next claim may be made; 0 or less once it may.
    static double CooldownLeft(const RvEventConfig& row);
    // Counts one claim made now.
    static void CountClaim(const std::string& id);

private:
    std::function<Row(const std::string&)> RowOf() const;
};
