#pragma once
// The developer's test scenes: a car with any one defect, the two mesh-painting benches and the rings of figures.
// The game never opens them; the debug panel's scene list does.

namespace content::debug {

void RegisterTestScenes();

} // namespace content::debug
