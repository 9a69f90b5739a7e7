#pragma once
// The ace cars' skins: for each model's ace cars, "_Trump/Trump_{id}_{n}/Materials/Trump_{id}_{n}", a deep candy or
// pearl paint with metal flake; the dearest models' aces are gilded.

namespace content::cars {

void RegisterAceSkins();

} // namespace content::cars
