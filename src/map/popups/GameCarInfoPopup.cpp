/*
 * Fills the popup in one pass at start, working from the car's initial profit and a ratio per
 * stage: the ratio already booked on the car when there is one, otherwise what the building would
 * add now. Yard, sales floor and licence office have one instance each and go through Ratio.
 * Repair and clean rooms can be several, so RoomRange reduces them to a low and a high end for
 * ShowRange to print. Both paths test that a building is open before they read its record, and a
 * closed one ends in the locked line.
 */
#include "map/popups/GameCarInfoPopup.h"

#include "car/GameCarHandler.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/areas/GameBdAreaClean.h"
#include "map/areas/GameBdAreaCollection.h"
#include "map/areas/GameBdAreaLicense.h"
#include "map/areas/GameBdAreaRepair.h"
#include "map/areas/GameBdAreaSell.h"

#include <algorithm>
#include <cmath>

using engine::Format;
using VukFramework::GameLocalization;
using VukFramework::VukKeys;

namespace {

std::string Amount(float value)
{
    return VukKeys::GetStringStr(value, 2);
}

// The ratio a building adds to the car: what it booked, else what it would add now.
float Ratio(CarData& car, int stage, const GameBdArea& area, const char* key, InfoType kind)
{
    // A booked ratio wins over the building's present one, so later upgrades don't change what is
    // shown for a stage the car has been through. Zero or less counts as not booked.
    if (const float booked = car.GetProfit(stage); booked > 0)
        return booked;
    // SelfArea is dereferenced unchecked, so callers test Open first; in ProcessStart the
    // conditional operator sees to that by evaluating only the chosen branch.
    return area.SelfArea->GetPropertyValue(key, kind, true) * area.SelfArea->GetProfitMultiplier();
}

bool Open(const GameBdArea* area)
{
    return area && area->CanWork();
}

} // namespace

std::string GameCarInfoPopup::Line(const char* colour, const std::string& text)
{
    return Format("<color={0}>{1}</color>", colour, text);
}

std::string GameCarInfoPopup::Locked()
{
    return Line(Grey, GameLocalization::Get("txt_carinfo_unlock_info"));
}

std::string GameCarInfoPopup::SellLine(const CarData& car, float value)
{
    // Only the two named sources show the PriceAdd part; a car from elsewhere gets the plain green
    // amount, whatever PriceAdd holds.
    if (car.SourceIndex != CarData::FromBuyScene && car.SourceIndex != CarData::FromCarShow)
        return Line(Green, Amount(value));
    const std::string unit = GameLocalization::Get("txt_carinfo_sell_info");
    if (car.PriceAdd >= 0)
        return Format("<color={0}>{1}</color>+<color={2}>+{3}{4}</color>", Green, Amount(value), Red,
                      Amount(car.PriceAdd), unit);
    // The minus sign is part of the format, hence the absolute value: a PriceAdd of -50 is printed
    // as 50 behind that sign.
    return Format("<color={0}>{1}</color>+<color={2}>-{3}{4}</color>", Green, Amount(value), Green,
                  Amount(std::abs(car.PriceAdd)), unit);
}

std::optional<GameCarInfoPopup::Range> GameCarInfoPopup::RoomRange(const std::vector<Room>& rooms,
                                                                   const std::vector<InfoType>& kinds, float booked)
{
    // This test comes before the booked one, so a kind with no open room yields nullopt, and thus
    // the locked line, even when the car has a booked ratio.
    if (std::none_of(rooms.begin(), rooms.end(), [](const Room& r) { return Open(r.area); }))
        return std::nullopt;
    // Equal ends make ShowRange print one amount instead of a span.
    if (booked > 0)
        return Range{booked, booked};
    Range range;
    for (const Room& room : rooms) {
        if (!Open(room.area) || !room.additions)
            continue;
        const BdArea& record = *room.area->SelfArea;
        float s = 0;
        // A room's sum takes only the items whose kind the car asks for and the room has an
        // addition for, each scaled by the area's multiplier: additions of 0.1 and 0.2 under a
        // multiplier of 1.5 give 0.45.
        for (const auto& info : record.BdInfos) {
            if (!info || std::find(kinds.begin(), kinds.end(), info->Type) == kinds.end())
                continue;
            if (auto it = room.additions->find(info->Type); it != room.additions->end())
                s += it->second * record.GetProfitMultiplier();
        }
        // Zero stands for an end not set yet, so the first sum seeds both ends: rooms of 0.2 and
        // then 0.5 give 0.2 to 0.5.
        range.low = range.low == 0 ? s : std::min(range.low, s);
        range.high = range.high == 0 ? s : std::max(range.high, s);
    }
    return range;
}

void GameCarInfoPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    // Mirrors the call in ProcessStart, with only the first argument flipped; change the two
    // together.
    ChangeCanvas(true, true, 1, -1);
}

void GameCarInfoPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    // Placed after the base call and the canvas change, so a popup without a complete car still
    // opens and closes as usual, with its texts left as they were.
    if (!SelfCar || !SelfCar->SelfData || !SelfCar->SelfConfig)
        return;
    CarData& car = *SelfCar->SelfData;
    ShowHeader(car, SelfCar->SelfConfig->CarStar, SelfCar->SelfConfig->CarName());
    const float ip = car.GetInitProfit();

    const GameBdArea* yard = GameBdAreaCollection::Instance;
    if (CarIdentifyPrice)
        CarIdentifyPrice->SetText(
            Open(yard) ? Line(Green, Amount(ip * Ratio(car, CarData::CollectionStage, *yard, VukKeys::Bd_IncomeIncrease,
                                                       InfoType::RecycleCarPrice)))
                       : Locked());
    const GameBdArea* sell = GameBdAreaSell::Instance;
    // Unlike the other stages, the sale shows the profit itself plus its share: an initial profit
    // of 1000 and a ratio of 0.3 give 1300.
    if (CarSellPrice)
        CarSellPrice->SetText(Open(sell) ? SellLine(car, ip * Ratio(car, CarData::SellStage, *sell,
                                                                    VukKeys::Bd_IncomeIncrease, InfoType::SellPrice) +
                                                             ip)
                                         : Locked());
    const GameBdArea* license = GameBdAreaLicense::Instance;
    if (CarLicensePrice)
        CarLicensePrice->SetText(Open(license)
                                     ? Line(Green, Amount(ip * Ratio(car, CarData::LicenseStage, *license,
                                                                     VukKeys::Bd_IncomeIncrease, InfoType::SellPrice)))
                                     : Locked());

    std::vector<Room> repairs, cleans;
    // A null entry becomes a room without area, which Open rejects, so the list needs no filtering
    // here.
    for (const GameBdAreaRepair* room : GameBdAreaRepair::Instances)
        repairs.push_back({room, room ? &room->SellAddPriceDic : nullptr});
    for (const GameBdAreaClean* room : GameBdAreaClean::Instances)
        cleans.push_back({room, room ? &room->SellAddPriceDic : nullptr});
    ShowRange(RoomRange(repairs, car.Repairs, car.GetProfit(CarData::RepairStage)), ip, CarRepairMinPrice,
              CarRepairMaxPrice);
    ShowRange(RoomRange(cleans, car.Cleans, car.GetProfit(CarData::CleanStage)), ip, CarCleanMinPrice,
              CarCleanMaxPrice);
}

void GameCarInfoPopup::ShowHeader(const CarData& car, int stars, const std::string& name)
{
    // With 3 stars the objects 0, 1 and 2 are on and the rest are switched off.
    for (size_t i = 0; i < CarStarArray.size(); ++i)
        if (CarStarArray[i])
            CarStarArray[i]->SetActive(int(i) < stars);
    if (CarName)
        CarName->SetText(name);
    if (CarSource) {
        const char* key = car.SourceIndex == CarData::FromBuyScene  ? "txt_carinfo_source_info1"
                          : car.SourceIndex == CarData::FromCarShow ? "txt_carinfo_source_info3"
                                                                    : "txt_carinfo_source_info2";
        CarSource->SetText(GameLocalization::Get(key));
    }
}

void GameCarInfoPopup::ShowRange(const std::optional<Range>& range, float base, engine::Ref<engine::ui::Text>& min,
                                 engine::Ref<engine::ui::Text>& max)
{
    if (!range) {
        if (min)
            min->object().SetActive(false);
        if (max)
            max->SetText(Locked());
        return;
    }
    // The ratios become money only here: 0.2 to 0.5 on a base of 1000 reads as 200 to 500.
    const float low = range->low * base, high = range->high * base;
    if (min) {
        // The low label carries the tilde, so it is hidden when both ends match and the high label
        // then stands alone.
        min->object().SetActive(low != high);
        min->SetText(Format("<color={0}>{1}  ~</color>", Green, Amount(low)));
    }
    if (max)
        max->SetText(Line(Green, Amount(high)));
}
