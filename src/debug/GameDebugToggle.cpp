/*
 * Both ways of changing the state end in Show, but a tap also raises onValueChanged, after the
 * looks have switched.
 */
#include "debug/GameDebugToggle.h"

#include "engine/scene/Object.h"

void GameDebugToggle::SetIsOnWithoutNotify(bool on)
{
    on_ = on;
    Show();
}

void GameDebugToggle::OnBtnClickEvent()
{
    on_ = !on_;
    Show();
    onValueChanged(on_);
}

void GameDebugToggle::Show()
{
    if (enableUi)
        enableUi->SetActive(on_);
    if (disableUi)
        disableUi->SetActive(!on_);
}
