#pragma once
// A scene that shows the engine at work before the game's own scenes exist: lit and shadowed shapes beside a road,
// text in five scripts, and a button that answers taps. Its moving parts draw on the random source, so two runs
// with one seed show the same thing.

namespace content::scenes {

void RegisterEngineTest();

} // namespace content::scenes
