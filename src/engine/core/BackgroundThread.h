#pragma once
// The game's work threads (saves, sounds, the walking surface) run beside the frame, never ahead of it. A thread
// that is woken is normally let onto the core of the thread that woke it, so on a busy machine a save handed over
// would stall the frame that handed it over; a background thread is not let do that.

namespace engine {

// Marks the calling thread as background work: it runs on what time the game's own frame leaves.
void RunInBackground();

} // namespace engine
