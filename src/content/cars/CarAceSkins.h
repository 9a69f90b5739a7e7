#pragma once
// The ace cars' skins: for each model's ace cars, "_Trump/Trump_{id}_{n}/Materials/Trump_{id}_{n}", a deep candy or
// pearl paint with metal flake; the dearest models' aces are gilded.

namespace content::cars {

// Each model's ace editions are numbered 1 to this.
inline constexpr int AcesPerModel = 2;

void RegisterAceSkins();

} // namespace content::cars
