/*
 * Forwards the data model's red point refresh to the challenge popup's static method.
 */
#include "app/Challenge.h"

#include "acquisition/challenge/GameChallengeLevelPopup.h"
#include "data/DataHooks.h"

namespace app {

void ConnectChallenge()
{
    DataHooks::RefreshChallengeRedPoint = [] { GameChallengeLevelPopup::SetRedImage(); };
}

} // namespace app
