#pragma once
// Everything the game looks and sounds like, registered under its resource paths.

namespace content {

// Registers every builder of this line: sounds, pictures, templates and scenes. Call once at boot.
void RegisterAll();

} // namespace content
