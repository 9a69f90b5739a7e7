#pragma once
// The tasks' looks: the task and achievement popups with the achievement row. The task bar is the display's.

namespace content::tasks {

// The popups and the row.
void RegisterTasks();

} // namespace content::tasks
