#pragma once
// The draws of the two recruiting boxes, apart from the popup that shows them: the rarity roll with its pity
// counters, the weighting that keeps an employee from coming up again soon, and the saved lists of a hundred
// pre-rolled ids with their pointers.

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class GachaData;

namespace gacha {

enum class Rarity { Rare = 0, Epic = 1, Legend = 2 };

// Ids in a pre-rolled list, of the staff boxes and of the shop's boxes alike.
inline constexpr int ListLength = 100;

// Employee id -> weight, in the order of the employee table.
using Weights = tsl::ordered_map<std::string, float>;

// Rolls `size` rarities with the box's odds, counting and saving its epic and legend pity on the way. An epic
// pity that falls due on a rolled legend keeps the legend.
std::vector<Rarity> RollRarities(const GachaData& box, int size);

// The box preview's opening of `count` cards, rolled on the spot: its pity counts openings, not cards. An opening
// that holds an epic (a legend) resets that counter; one on which the pity falls due turns its first rare card,
// and one without a rare card to turn keeps it due for the next opening.
std::vector<Rarity> PreviewRarities(const GachaData& box, int count);

// The weighted pick: a whole number in [0, total - 1] walked through the pool in order; "" from an empty pool.
std::string PickId(const Weights& pool, float total);
// The pick drops to weight 1 and every other employee gains 1.
void Reweigh(Weights& pool, const std::string& id, float& total);

// Rolls a list of `size` ids for the box, saves it with its pointer at 0 and returns it. A box without legends
// in its pool (the free box) turns a rolled legend into an epic.
std::vector<std::string> RollList(const GachaData& box, int size);
// The saved list of the box; one that is missing is rolled, and one that cannot be drawn from (a wrong length,
// an unknown id, a pointer out of range) is logged and rolled anew.
std::vector<std::string> LoadList(const GachaData& box);
// Takes the next `size` ids from `list`, advancing the saved pointer and rolling a new list when it reaches the
// end. The expert box counts down the legend countdown the player sees.
std::vector<std::string> Draw(const GachaData& box, std::vector<std::string>& list, int size);

// The expert draws left until a legend, as shown; brought into 0 .. the box's legend pity when the save holds
// something else.
int ShowTaleValue();

// The saved keys of a box's list and pointer.
std::string ListKey(const std::string& boxId);
std::string PointerKey(const std::string& boxId);

} // namespace gacha
