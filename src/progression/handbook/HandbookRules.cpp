/*
 * Works out the state of the main role and the car cards from the tables it is handed, keeping
 * nothing between calls. BandFill is the base of the role's side: RoleStar picks the band, StarEnd
 * gives its edges, and GateHolds and RoleRedPoint compare the fill with the gate's
 * UpgradeProgress. On the cards' side NextExpend gives the price, CarRedPoint compares it with the
 * drawings held, and FirstCarToLevel applies that to the whole table. The two gate functions at
 * the end write the gate area's level and send its events.
 */
#include "progression/handbook/HandbookRules.h"

#include "data/GameData.h"
#include "data/building/BdAreaLv.h"
#include "data/building/BdConfig.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"

#include <algorithm>
#include <climits>

namespace handbook {

namespace {

constexpr const char* StopKeys[CarStars] = {"Bd_OneStarStop",  "Bd_TwoStarStop",  "Bd_ThreeStarStop",
                                            "Bd_FourStarStop", "Bd_FiveStarStop", "Bd_SixStarStop"};
constexpr const char* CashKey = "Cash";
// The lock state of a model the player has met in the buy scene.
constexpr int Known = 3;
constexpr int NotMet = 0;

} // namespace

const char* StopKey(int star)
{
    // Star 1 reads index 0 and star 6 index 5. The range test keeps a star of 0, which RoleStar
    // can return, from indexing before the array.
    return star >= 1 && star <= CarStars ? StopKeys[star - 1] : "";
}

std::optional<int> StarEnd(const BdConfig& role, int star)
{
    const int end = role.GetStarMaxLv(StarType(star));
    if (end == INT_MIN)
        return std::nullopt;
    return end;
}

float BandFill(const BdConfig& role, int level, bool ownStarEnd)
{
    // Without rows the clamp below would get an upper bound of -1 under its lower bound of 0,
    // which std::clamp does not allow.
    if (role.BdLvDic.empty())
        return 0;
    // A saved level outside the table reads as its nearest row.
    level = std::clamp(level, 0, RoleLevels(role) - 1);
    const int star = RoleStar(role, level);
    // The flag matters only below star 2: a level of star 0 is measured against the end of star 1,
    // or with ownStarEnd against the end of star 0.
    const std::optional<int> end = StarEnd(role, star < 2 && !ownStarEnd ? 1 : star);
    if (!end)
        return 0;
    // The band starts where the nearest star below with levels ends; the first star's starts at 0.
    int start = 0;
    // Stars without levels are stepped over: if no level has star 3, the band of star 4 starts at
    // the end of star 2.
    for (int below = star - 1; below >= 1 && star >= 2; --below)
        if (auto lower = StarEnd(role, below)) {
            start = *lower;
            break;
        }
    // If star 1 ends at level 9 and star 2 at level 19, level 14 lies in a band of length 10 that
    // starts at 9, so the fill is 5 / 10 = 0.5.
    const double length = double(*end) - start;
    if (length <= 0)
        return 1;
    return float((double(level) - start) / length);
}

bool GateHolds(float fill, const BdAreaLv* gate, int dealerLevel)
{
    return gate && fill >= gate->UpgradeProgress && dealerLevel < gate->LimitLv;
}

double RoleCost(const BdConfig& role, int level)
{
    auto row = role.BdLvDic.find(level);
    if (row == role.BdLvDic.end() || !row->second)
        return 0;
    auto cash = row->second->CostDic.find(CashKey);
    return cash != row->second->CostDic.end() ? double(cash->second) : 0.0;
}

float StopChance(const BdConfig& role, int level, int star)
{
    return role.GetProperty(level, StopKey(star));
}

int RoleStar(const BdConfig& role, int level)
{
    auto row = role.GetBdLv(level);
    return row ? int(row->SelfStar) : 0;
}

int RoleLevels(const BdConfig& role)
{
    return int(role.BdLvDic.size());
}

bool RoleRedPoint(const BdConfig& role, int level, const BdAreaLv* gate, int dealerLevel, double cash)
{
    // A table of 50 rows holds levels 0 .. 49, so level 49 has nothing above it and gives no red
    // point.
    if (level >= RoleLevels(role) - 1)
        return false;
    const float fill = BandFill(role, level, true);
    if (!gate || fill < gate->UpgradeProgress)
        return cash >= RoleCost(role, level);
    return dealerLevel >= gate->LimitLv;
}

std::vector<std::shared_ptr<CarConfig>> CardOrder(const GameData& game)
{
    std::vector<std::shared_ptr<CarConfig>> order;
    for (const auto& [id, car] : game.AllCarConfigDic) {
        if (!car || !car->CanUse())
            continue;
        // The strict comparison puts a car behind those of equal level: unlock levels 3, 1, 3
        // become 1, 3, 3, with the earlier 3 still first.
        auto at = std::find_if(order.begin(), order.end(), [&](const std::shared_ptr<CarConfig>& placed) {
            return placed->IllustratedUnlockLv > car->IllustratedUnlockLv;
        });
        order.insert(at, car);
    }
    return order;
}

std::optional<IllustratedhandbookType> StartType(int lockState, int level, int levelCount)
{
    if (lockState == NotMet)
        return IllustratedhandbookType::NoLock;
    if (lockState != Known)
        return std::nullopt;
    // Tested before the top level, so that a book with a single row at level 0 is Lock and not
    // Defeat. With five rows, levels 1 .. 3 are LevelUp and 4 is Defeat.
    if (level <= 0)
        return IllustratedhandbookType::Lock;
    return level >= levelCount - 1 ? IllustratedhandbookType::Defeat : IllustratedhandbookType::LevelUp;
}

std::optional<int> NextExpend(const CarIllustratedHandbook& book)
{
    // The size becomes an int before the subtraction, so an empty list gives -1 and ends here
    // instead of wrapping to a huge unsigned number.
    if (book.Lv() >= int(book.AllLvData.size()) - 1)
        return std::nullopt;
    auto row = book.NowLvData();
    if (!row)
        return std::nullopt;
    return row->ExpendValue;
}

bool CarRedPoint(const CarConfig& car, const CarIllustratedHandbook& book, int lockState, int drawings)
{
    if (!car.CanUse() || lockState != Known)
        return false;
    const auto expend = NextExpend(book);
    return expend && drawings >= *expend;
}

std::string FirstCarToLevel(const GameData& game)
{
    for (const auto& [id, car] : game.AllCarConfigDic) {
        auto book = game.AllCarIllustratedHandbookDic.find(id);
        if (!car || book == game.AllCarIllustratedHandbookDic.end() || !book->second)
            continue;
        if (CarRedPoint(*car, *book->second, GameData::GetCarLock(id), GameData::GetDrawingSize(car->CarStar)))
            return id;
    }
    return {};
}

} // namespace handbook

#include "data/building/BdArea.h"
#include "engine/core/Log.h"

namespace handbook {

namespace {
constexpr int LevelEventRole = 2;
}

void OpenGates(const BdArea& gates)
{
    if (gates.Lv() != 0)
        return;
    GameData::SendLevelEvent(LevelEventRole, gates.AreaId, gates.GetAreaName(), 0, 1, false);
    gates.SetLv(1);
}

bool PassGate(const BdArea& gates)
{
    // A gate area still at 0 goes up twice in this call, 0 to 1 and then 1 to 2, with an event for
    // each step. At MaxGateLevel nothing is written or sent.
    OpenGates(gates);
    const int before = gates.Lv();
    if (before >= MaxGateLevel)
        return false;
    const int after = before + 1;
    gates.SetLv(after);
    engine::log::Info("the main role passed a star gate: gate level {}", after);
    GameData::SendLevelEvent(LevelEventRole, gates.AreaId, gates.GetAreaName(), before, after, false);
    return true;
}

} // namespace handbook
