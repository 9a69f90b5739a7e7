#pragma once
// The heads-up display's pieces: a pill for every currency and energy, the reward fly icon, the flying star and the
// spend tip, registered as templates.

namespace content::hud {

// "_Hud/CurrencyBar_{key}" for every currency, "_Hud/PowerBar_{key}" for the two energies.
constexpr const char* CurrencyBarPath = "_Hud/CurrencyBar_{0}";
constexpr const char* PowerBarPath = "_Hud/PowerBar_{0}";

void RegisterHud();

} // namespace content::hud
