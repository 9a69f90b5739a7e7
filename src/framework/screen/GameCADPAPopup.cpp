/*
 * Closes the notice by destroying the whole object it sits on.
 */
#include "framework/screen/GameCADPAPopup.h"

#include "engine/scene/Object.h"

namespace VukFramework {

void GameCADPAPopup::ClosePopup()
{
    object().Destroy();
}

} // namespace VukFramework
