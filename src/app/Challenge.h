#pragma once
// Connects the challenge button's red point to the rental cars' owned flags, which re-light it when written.

namespace app {

void ConnectChallenge();

} // namespace app
