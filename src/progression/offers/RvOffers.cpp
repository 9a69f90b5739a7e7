/*
 * Turns sheet rows into the offers in force and rations the random ones to the side buttons. Load
 * comes first, then UseLevel, which needs its rows; Advance then runs each frame on the states
 * UseLevel built. A random offer goes from Cooling to Usable, waits in the queue as Await, and is
 * in Duration while on a button, until Tapped cools it again. The claim helpers at the end work on
 * GameData's saved counts and times instead.
 */
#include "progression/offers/RvOffers.h"

#include "data/GameData.h"
#include "data/sheets/GameGldBase.h"
#include "engine/core/Parse.h"

namespace {

// An empty or unreadable cell becomes 0, so a blank maximum level gives a band that holds no level
// above 0.
int Whole(const std::string& cell)
{
    return engine::ParseInt(cell).value_or(0);
}

float Decimal(const std::string& cell)
{
    return engine::ParseFloat(cell).value_or(0);
}

} // namespace

void RvOffers::Load(const GameGldBase& sheet)
{
    // Only the sheet rows are replaced; the rows in force and the offer states keep their old
    // content until UseLevel runs.
    AllRvEventData.clear();
    const int id = sheet.GetStartColumn("事件Id"), showId = sheet.GetStartColumn("显示Id"),
              minLv = sheet.GetStartColumn("最小等级"), maxLv = sheet.GetStartColumn("最大等级"),
              type = sheet.GetStartColumn("类型"), cooling = sheet.GetStartColumn("冷却时间"),
              duration = sheet.GetStartColumn("持续时间"), award = sheet.GetStartColumn("奖励类型"),
              size = sheet.GetStartColumn("数量"), count = sheet.GetStartColumn("次数"),
              building = sheet.GetStartColumn("前置建筑"), buildingLv = sheet.GetStartColumn("前置建筑等级");
    // Row 0 is skipped, so data starts at row 1.
    for (int r = 1; r < sheet.RowCount(); ++r) {
        if (sheet.Cell(r, id).empty())
            continue;
        auto row = std::make_shared<RvEventConfig>();
        row->Id = sheet.Cell(r, id);
        row->ShowId = sheet.Cell(r, showId);
        row->MotorsMinLv = Whole(sheet.Cell(r, minLv));
        row->MotorsMaxLv = Whole(sheet.Cell(r, maxLv));
        row->RVType = sheet.Cell(r, type);
        row->CoolingTimeMin = Decimal(sheet.Cell(r, cooling));
        row->DurationTimeMin = Decimal(sheet.Cell(r, duration));
        row->awardType = sheet.Cell(r, award);
        row->Size = Whole(sheet.Cell(r, size));
        row->Count = Whole(sheet.Cell(r, count));
        row->Preposition = sheet.Cell(r, building);
        row->PrepositionLv = Whole(sheet.Cell(r, buildingLv));
        // Rows of one id stay in sheet order, and where bands overlap the earlier row wins.
        auto& rows = AllRvEventData[row->Id];
        rows.push_back(std::move(row));
    }
}

void RvOffers::UseLevel(int level)
{
    AllRvEventUseData.clear();
    // The queue is set aside, since an id may go back only once it is known to still have an
    // offer.
    std::vector<std::string> waiting(UsableData.begin(), UsableData.end());
    UsableData.clear();
    tsl::ordered_map<std::string, RvEventData> offers;
    for (const auto& [id, rows] : AllRvEventData) {
        Row use;
        for (const Row& row : rows)
            if (row->Holds(level)) {
                use = row;
                break;
            }
        if (!use)
            continue;
        // Stored before the SetType below, which looks the row up here.
        AllRvEventUseData[id] = use;
        if (!use->IsRandom())
            continue;
        if (auto kept = AllRvEvent.find(id); kept != AllRvEvent.end()) {
            // Only the row is swapped. An offer with 40 seconds of cooling left keeps those 40,
            // and the new row's time applies from its next cooling.
            RvEventData offer = kept->second;
            offer.config = use;
            offers[id] = std::move(offer);
        } else {
            RvEventData offer;
            offer.config = use;
            offer.Id = id;
            offer.SetType(RvEventData::Type::Cooling, RowOf());
            offers[id] = std::move(offer);
        }
    }
    // This replaces every stored offer, so a pointer from Offer must not be kept across a level
    // change.
    AllRvEvent = std::move(offers);
    for (const std::string& id : waiting)
        if (AllRvEvent.count(id))
            UsableData.push_back(id);
}

RvOffers::Row RvOffers::UseRow(const std::string& id) const
{
    const auto it = AllRvEventUseData.find(id);
    return it == AllRvEventUseData.end() ? nullptr : it->second;
}

RvEventData* RvOffers::Offer(const std::string& id)
{
    auto it = AllRvEvent.find(id);
    return it == AllRvEvent.end() ? nullptr : &it.value();
}

// The function holds a plain `this`, so it must not outlive this object.
std::function<RvOffers::Row(const std::string&)> RvOffers::RowOf() const
{
    return [this](const std::string& id) { return UseRow(id); };
}

RvOffers::Step RvOffers::Advance(float dt, const std::function<int()>& freeSlot,
                                 const std::function<bool(const std::string&)>& shown)
{
    using Type = RvEventData::Type;
    for (auto it = AllRvEvent.begin(); it != AllRvEvent.end(); ++it) {
        RvEventData& offer = it.value();
        if (offer.nowType == Type::Usable) {
            UsableData.push_back(offer.Id);
            // Await keeps the offer from being queued again on the next frame; an id enters the
            // queue once per cooling.
            offer.SetType(Type::Await, RowOf());
        } else if (offer.nowType == Type::Cooling) {
            offer.NowTime -= dt * TestSpeed;
            if (offer.NowTime < 0)
                offer.SetType(Type::Usable, RowOf());
        }
    }
    CDTime -= dt * TestSpeed;
    Step step;
    // The gap keeps running below 0 while nothing waits or no slot is free, so the next offer
    // appears as soon as both are there.
    if (CDTime >= 0 || UsableData.empty())
        return step;
    const int slot = freeSlot();
    if (slot < 0)
        return step;
    // Spent as soon as an id is taken, even if the id then turns out to be on a button already and
    // shows nothing.
    CDTime = OfferGap;
    const std::string id = UsableData.front();
    UsableData.pop_front();
    RvEventData* offer = Offer(id);
    if (!offer)
        return step;
    // An offer already on a button is not shown twice; it cools and has to queue again.
    if (shown(id)) {
        offer->SetType(Type::Cooling, RowOf());
        return step;
    }
    offer->SetType(Type::Duration, RowOf());
    offer->ContentId = slot;
    step.show = id;
    step.slot = slot;
    return step;
}

// The gap restarts even when the id has no offer.
void RvOffers::Tapped(const std::string& id)
{
    if (RvEventData* offer = Offer(id))
        offer->SetType(RvEventData::Type::Cooling, RowOf());
    CDTime = OfferGap;
}

int RvOffers::ClaimsLeft(const RvEventConfig& row)
{
    return row.Count - GameData::GetRvGetAssetsSize(row.Id);
}

double RvOffers::CooldownLeft(const RvEventConfig& row)
{
    // CoolingTimeMin counts as seconds here: with 300 in the row and a claim 100 seconds ago, 200
    // are left.
    return double(row.CoolingTimeMin) - (GameData::NowTime() - GameData::GetRvGetAssetsTime(row.Id)).TotalSeconds();
}

// Count and time are saved together, since ClaimsLeft reads the one and CooldownLeft the other.
void RvOffers::CountClaim(const std::string& id)
{
    GameData::SetRvGetAssetsSize(id, GameData::GetRvGetAssetsSize(id) + 1);
    GameData::SetRvGetAssetsTime(id, GameData::NowTime());
}
