#pragma once

namespace VukFramework {

// The sound layers, muted and paused as one. Saved as numbers.
enum class SoundLayer { Music = 0, Main = 1, All = 2 };

} // namespace VukFramework
