#pragma once
// Registers every car model's meshes and templates under their resource paths; each is built on first use.

namespace content::cars {

void Register();

} // namespace content::cars
