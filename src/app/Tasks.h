#pragma once

namespace app {

// Connects the task controller: its first build once the game manager has loaded the tables, and what the buy
// scene, the idle hand and the dealer sale read of the current task.
void ConnectTasks();

} // namespace app
