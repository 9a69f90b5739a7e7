#pragma once
// The arithmetic of the handbook, apart from its popups so that tables can test it: the main role's star bands, its
// gates, costs and stop chances, the order of the car cards, the state a card starts in, and the rules by which the
// map's handbook buttons light their red points.

#include "progression/handbook/IllustratedhandbookType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class BdConfig;
class BdAreaLv;
class CarConfig;
class CarIllustratedHandbook;
class GameData;

namespace handbook {

// The main role: one upgrade item of the check area, and the area whose level counts the star gates passed.
inline constexpr const char* RoleInfoUniqueId = "90000_90001_0";
inline constexpr const char* RoleInfoId = "90001";
inline constexpr const char* GateAreaId = "90000";
inline constexpr int MaxGateLevel = 10;
// The dealer level from which the handbook shows its cards.
inline constexpr int CardsFromLevel = 2;
inline constexpr int CarStars = 6;

// The level table's key of the chance that a passing car of `star` (1 .. 6) is stopped.
const char* StopKey(int star);

// The last level of the table whose role star is `star`; none when no level has it (the table's own "none" is the
// smallest int, which is never subtracted from here).
std::optional<int> StarEnd(const BdConfig& role, int star);

// How far level `level` has come through its star's band, 0 .. 1. The first star's band starts at level 0, a later
// one at the end of the star below it. A band of no length is full. `ownStarEnd` measures a first-star level
// against the end of its own star rather than the first's, as the map's red points do. A level outside the table
// reads as its nearest row.
float BandFill(const BdConfig& role, int level, bool ownStarEnd = false);

// A gate holds the role back when it has come far enough through its band for the gate and the dealer level is
// below what the gate asks. No gate record holds nothing back.
bool GateHolds(float fill, const BdAreaLv* gate, int dealerLevel);

// Cash from `level` to the next; 0 when the level has no row or no cash price.
double RoleCost(const BdConfig& role, int level);
// The chance of stopping a car of `star` at `level` (clamped into the table).
float StopChance(const BdConfig& role, int level, int star);
// The role's star at `level` (clamped into the table); 0 for a table without rows.
int RoleStar(const BdConfig& role, int level);
// Rows in the table; the role's top level is one less.
int RoleLevels(const BdConfig& role);

// Whether the role could go up a level as the map's red points see it: below a gate's band point when the cash
// covers the cost; at or past it when the dealer level reaches the gate's, cash or not.
bool RoleRedPoint(const BdConfig& role, int level, const BdAreaLv* gate, int dealerLevel, double cash);

// The cards' order: the models that take part, by the level at which the handbook shows them, ties in table order.
std::vector<std::shared_ptr<CarConfig>> CardOrder(const GameData& game);

// The state a card picks for itself: known models by their handbook level, unknown ones as not met; any other lock
// state leaves the card as it is built (none).
std::optional<IllustratedhandbookType> StartType(int lockState, int level, int levelCount);

// Whether a known model could be unlocked or levelled with the drawings held.
bool CarRedPoint(const CarConfig& car, const CarIllustratedHandbook& book, int lockState, int drawings);

// The drawings that leave the handbook's current level; none at the top level or without a row.
std::optional<int> NextExpend(const CarIllustratedHandbook& book);

// The first model, in table order, that lights the handbook buttons' red point; empty when none does.
std::string FirstCarToLevel(const GameData& game);

} // namespace handbook

class BdArea;

namespace handbook {

// The gate area starts at level 1: one from 0 is raised, with its level event.
void OpenGates(const BdArea& gates);
// One gate passed: the gate area up a level, never past MaxGateLevel; true when it rose.
bool PassGate(const BdArea& gates);

} // namespace handbook
