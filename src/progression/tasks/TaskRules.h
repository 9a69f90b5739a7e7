#pragma once
// The arithmetic of tasks, apart from the controller that hears the game: how an event moves a task's progress,
// what an achievement shows, which task of the chain comes next and which achievement of each condition is open.
// Everything reads the game data as it stands and is tested as tables.

#include "data/tasks/TaskConfigGld.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace TaskRules {

// What an event carries besides its amount: ids as texts, grades and levels as ints.
using Arg = std::variant<std::string, int>;
using Args = std::vector<Arg>;

// The first tutorial step from which tasks advance; before it events only feed the lifelong totals.
inline constexpr int FirstStep = 50150;

// Task states as they are saved.
enum State : int { New = 0, Running = 1, Accepted = 2, Claimable = 3, Claimed = 4 };

// An amount as it reaches a task: a float truncated toward zero, and what no int holds brought to the nearest.
int WholeAmount(double amount);
// 0 below 0, else at most `target`; sums are made in doubles so that nothing wraps.
int Limit(double value, int target);
// The fill of a bar: progress over target in 0..1, and a full bar for a target of 0 or less.
float Fill(int progress, int target);

// The new progress of a reward or loop task that hears `condition` with `amount` and `args`.
int TaskProgress(const TaskConfigGld& task, double amount, const Args& args);
// What an achievement shows: its lifelong count, or the count the game holds now.
int AchievementProgress(const TaskConfigGld& achievement);

// The features a task of the chain may wait for.
struct Gates {
    bool auction = false;
    bool show = false;
    bool rank = false;
    bool message = false;
    bool refit = false;
    bool atlas = true;
    bool worker = true;
};
bool Passes(TaskCondition condition, const Gates& gates);

using TaskTable = tsl::ordered_map<int, std::shared_ptr<TaskConfigGld>>;
// The reward or loop task of the lowest id that is not claimed and whose gate is open.
std::optional<int> NextTask(const TaskTable& tasks, const Gates& gates);
// The open achievement of each condition, in the order the conditions first occur: the unclaimed one of the lowest
// id, else the claimed one of the highest.
std::vector<int> OpenAchievements(const TaskTable& tasks);

// Whether the go-to has a place for the condition.
bool HasPlace(TaskCondition condition);

} // namespace TaskRules
