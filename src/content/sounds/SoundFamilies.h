#pragma once
// The tables of each family of sounds, gathered by Sounds.cpp.

#include "content/sounds/Sounds.h"

#include <span>

namespace content::sounds {

std::span<const Sound> InterfaceSounds();
std::span<const Sound> RewardSounds();
std::span<const Sound> DealSounds();
std::span<const Sound> WorkshopSounds();
std::span<const Sound> VehicleSounds();
std::span<const Sound> MusicLoops();
std::span<const Sound> SpeedUpSounds();

} // namespace content::sounds
