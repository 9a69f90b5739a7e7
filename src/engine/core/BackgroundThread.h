#pragma once
// The game's work threads (the saves, the sounds rendered ahead) take only what time the frame leaves. On a busy
// machine a save or a sound that competed as an equal would delay the very step that asked for it; a background
// thread runs at a lower priority and does not preempt the thread that woke it.

namespace engine {

// Marks the calling thread as background work.
void RunInBackground();

} // namespace engine
