/*
 * Shows or hides the tip and swaps the press picture, doing nothing for a piece that is not set.
 */
#include "car/GameOpeUiHandler.h"

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"

void GameOpeUiHandler::SetTipUiEnable(bool on)
{
    if (TipTextUi)
        TipTextUi->SetActive(on);
}

void GameOpeUiHandler::SetUiPressed(bool pressed)
{
    if (ImagePress)
        ImagePress->SetSprite(PressSprites[pressed ? 1 : 0]);
}
