#pragma once
// The one place where the game is wired together: what the window build and the script driver both run.

namespace app {

// Begins what needs neither the window nor the resources, so that it runs beside their opening. Call first.
void StartEarly();

// Registers every scene, template and asset builder and asks for the first scene. Call once, with the platform
// and renderer up.
void Boot();

} // namespace app
