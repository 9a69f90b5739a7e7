/*
 * Decides what a box gives by rolling a whole list of employee ids ahead and then reading it out
 * card by card. RollList takes rarities from RollRarities, picks an employee of each rarity with
 * PickId, has Reweigh make a repeat less likely, and saves the joined ids with the pointer at 0.
 * LoadList checks that saved text before it is used, and Draw walks the pointer along it. The pity
 * counters therefore move when a list is rolled, not when its cards are drawn, and PreviewRarities
 * moves the same counters.
 */
#include "progression/gacha/GachaDraws.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/meta/GachaData.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "framework/save/Saved.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>

using VukFramework::VukPlayerPrefs;

namespace gacha {

namespace {

constexpr const char* ShowTaleKey = "ShowTaleValue";
constexpr const char* Separator = "/";
const char* const ExpertBoxId = "10100";

// BuildPools and LoadList both ask this, so a saved list is checked by the rule it was rolled
// under.
bool HasLegends(const GachaData& box)
{
    return box.id != "10000";
}

// The box's pools by rarity, every employee at weight 1, in table order.
struct Pools {
    Weights byRarity[3];
    // Kept equal to the sum of the weights beside it; PickId draws its number from this total.
    float total[3] = {0, 0, 0};
};

Pools BuildPools(const GachaData& box)
{
    Pools pools;
    for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic) {
        // Type is one above Rarity: 1 gives index 0 (Rare) and 3 gives 2 (Legend). Other values
        // join no pool.
        const int index = int(employee->Type) - 1;
        if (index < 0 || index > 2 || (index == int(Rarity::Legend) && !HasLegends(box)))
            continue;
        pools.byRarity[index][id] = 1;
        pools.total[index] += 1;
    }
    return pools;
}

// The ids "a" and "b" become "a/b". No ids give an empty text, which LoadList reads as no saved
// list.
std::string Join(const std::vector<std::string>& ids)
{
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i)
        text += (i ? Separator : "") + ids[i];
    return text;
}

} // namespace

std::string ListKey(const std::string& boxId)
{
    // Only the expert box has a key of its own; every other id shares the free list and, through
    // PointerKey, its pointer.
    return boxId == ExpertBoxId ? "ExpertGachaList" : "FreeGachaList";
}

std::string PointerKey(const std::string& boxId)
{
    return ListKey(boxId) + "_Pointer";
}

std::vector<Rarity> RollRarities(const GachaData& box, int size)
{
    const auto epicCounter = box.nowEpicMinimum(), legendCounter = box.nowTaleMinimum();
    int epicCount = epicCounter.Get(), legendCount = legendCounter.Get();
    std::vector<Rarity> rolled;
    for (int i = 0; i < size; ++i) {
        const float u = engine::Random::Value();
        Rarity r = Rarity::Rare;
        // Legend takes whatever the other two odds leave: with 0.7 rare and 0.25 epic, 0.8 is an
        // epic and 0.96 a legend.
        if (u <= box.rareOdds) {
            r = Rarity::Rare;
        } else if (u <= box.rareOdds + box.epicOdds) {
            r = Rarity::Epic;
            epicCount = 0;
        } else {
            r = Rarity::Legend;
            legendCount = 0;
        }
        // The count goes up after the reset above, so a rolled epic leaves it at 1 while an epic
        // granted here leaves 0. A minimum of 0 switches the pity off.
        if (box.epicMinimum != 0 && ++epicCount >= box.epicMinimum) {
            epicCount = 0;
            if (r != Rarity::Legend) {
                engine::log::Info("史诗保底");
                r = Rarity::Epic;
            }
        }
        // Checked last, so a legend that falls due replaces an epic granted just above, whose
        // counter has been cleared as well.
        if (box.taleMinimum != 0 && ++legendCount >= box.taleMinimum) {
            engine::log::Info("传奇保底");
            legendCount = 0;
            r = Rarity::Legend;
        }
        rolled.push_back(r);
    }
    epicCounter.Set(epicCount);
    legendCounter.Set(legendCount);
    return rolled;
}

std::vector<Rarity> PreviewRarities(const GachaData& box, int count)
{
    std::vector<Rarity> rolled;
    for (int i = 0; i < count; ++i) {
        const float u = engine::Random::Value();
        rolled.push_back(u <= box.rareOdds                  ? Rarity::Rare
                         : u <= box.rareOdds + box.epicOdds ? Rarity::Epic
                                                            : Rarity::Legend);
    }
    auto pity = [&](const VukFramework::Saved<int>& counter, int limit, Rarity rarity, const char* log) {
        if (limit == 0)
            return;
        const int now = counter.Get() + 1;
        const auto rare = std::find(rolled.begin(), rolled.end(), Rarity::Rare);
        if (std::find(rolled.begin(), rolled.end(), rarity) != rolled.end()) {
            counter.Set(0);
        } else if (now >= limit && rare != rolled.end()) {
            engine::log::Info("{}", log);
            *rare = rarity;
            counter.Set(0);
        } else {
            counter.Set(now);
        }
    };
    // The epic goes first and takes the first rare card. With both due on three rares the result
    // is epic, legend, rare; with a single rare the legend stays due.
    pity(box.nowEpicMinimum(), box.epicMinimum, Rarity::Epic, "史诗保底");
    pity(box.nowTaleMinimum(), box.taleMinimum, Rarity::Legend, "传奇保底");
    return rolled;
}

std::string PickId(const Weights& pool, float total)
{
    if (pool.empty())
        return "";
    // Weights 1, 3 and 1 total 5: a 0 picks the first id, 1 to 3 the second and 4 the third.
    const int r = engine::Random::Int(0, std::max(0, int(total) - 1));
    float reach = 0;
    for (const auto& [id, weight] : pool) {
        reach += weight;
        if (float(r) < reach)
            return id;
    }
    // Reached only when `total` is larger than the weights really add up to; the last id then
    // stands in.
    return std::prev(pool.end())->first;
}

void Reweigh(Weights& pool, const std::string& id, float& total)
{
    total = 0;
    for (auto it = pool.begin(); it != pool.end(); ++it) {
        // The map's iterators give read-only pairs, so the weight is written through value().
        // Picking B from A1 B1 C1 leaves A2 B1 C2 with total 5, and B's chance falls from 1/3 to
        // 1/5.
        it.value() = it->first == id ? 1.0f : it->second + 1.0f;
        total += it->second;
    }
}

std::vector<std::string> RollList(const GachaData& box, int size)
{
    // Built afresh for each list, so the reweighing does not carry over from one list to the next.
    Pools pools = BuildPools(box);
    std::vector<std::string> ids;
    for (Rarity rarity : RollRarities(box, size)) {
        // The free box has no legends to give: its rolled legend is an epic.
        if (rarity == Rarity::Legend && pools.byRarity[int(Rarity::Legend)].empty())
            rarity = Rarity::Epic;
        const int r = int(rarity);
        const std::string id = PickId(pools.byRarity[r], pools.total[r]);
        Reweigh(pools.byRarity[r], id, pools.total[r]);
        ids.push_back(id);
    }
    VukPlayerPrefs::SetString(ListKey(box.id), Join(ids));
    // A new list has to start at its first id, so the pointer is reset together with the text;
    // Draw relies on this when it crosses into a new list.
    VukPlayerPrefs::SetInt(PointerKey(box.id), 0);
    return ids;
}

std::vector<std::string> LoadList(const GachaData& box)
{
    const std::string key = ListKey(box.id);
    const std::string text = VukPlayerPrefs::GetString(key);
    if (text.empty())
        return RollList(box, ListLength);
    std::vector<std::string> ids = engine::Split(text, *Separator);
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    // A legend in a box that gives none counts as unknown too.
    const auto unknown = std::find_if(ids.begin(), ids.end(), [&](const std::string& id) {
        const auto it = employees.find(id);
        return it == employees.end() || (it->second->Type == RarityType::Legend && !HasLegends(box));
    });
    const int pointer = VukPlayerPrefs::GetInt(PointerKey(box.id), 0);
    if (int(ids.size()) != ListLength || unknown != ids.end()) {
        engine::log::Warn("the saved list {} holds {} ids, not {} known ones; it is rolled anew", key, ids.size(),
                          ListLength);
        return RollList(box, ListLength);
    }
    if (pointer < 0 || pointer >= ListLength) {
        engine::log::Warn("the saved pointer {} of {} points nowhere; the list is rolled anew", pointer, key);
        return RollList(box, ListLength);
    }
    return ids;
}

int ShowTaleValue()
{
    const auto& boxes = GameData::Instance().AllGachaData;
    const auto it = boxes.find(ExpertBoxId);
    const int limit = it == boxes.end() ? 0 : it->second->taleMinimum;
    // With nothing saved yet the countdown starts full, at the limit.
    const int shown = VukPlayerPrefs::GetInt(ShowTaleKey, limit);
    if (shown >= 0 && shown <= limit)
        return shown;
    engine::log::Warn("the saved {} {} is out of 0..{}; it reads as {}", ShowTaleKey, shown, limit, limit);
    VukPlayerPrefs::SetInt(ShowTaleKey, limit);
    return limit;
}

std::vector<std::string> Draw(const GachaData& box, std::vector<std::string>& list, int size)
{
    const std::string pointerKey = PointerKey(box.id);
    // A caller may pass an empty list: it is filled here and stays with the caller for later
    // draws.
    if (int(list.size()) != ListLength)
        list = LoadList(box);
    std::vector<std::string> cards;
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    for (int i = 0; i < size; ++i) {
        // Read again for each card, because a list rolled in the previous pass has put the saved
        // pointer back to 0.
        int pointer = VukPlayerPrefs::GetInt(pointerKey, 0);
        if (pointer < 0 || pointer >= ListLength) {
            engine::log::Warn("the saved pointer {} of {} points nowhere; the list is rolled anew", pointer,
                              pointerKey);
            list = RollList(box, ListLength);
            pointer = 0;
        }
        // A reference into the list, so its uses must stay above the reassignment at the end of
        // the loop.
        const std::string& id = list[size_t(pointer)];
        cards.push_back(id);
        if (box.id == ExpertBoxId) {
            const auto it = employees.find(id);
            const bool legend = it != employees.end() && it->second->Type == RarityType::Legend;
            // With a minimum of 50 and 30 shown, a card that is no legend shows 29 and a legend
            // shows 50 again.
            VukPlayerPrefs::SetInt(ShowTaleKey, legend ? box.taleMinimum : std::max(0, ShowTaleValue() - 1));
        }
        // Ten cards from pointer 95 take ids 95 to 99 of the old list and 0 to 4 of the new one.
        if (++pointer >= ListLength)
            list = RollList(box, ListLength);
        else
            VukPlayerPrefs::SetInt(pointerKey, pointer);
    }
    return cards;
}

} // namespace gacha
