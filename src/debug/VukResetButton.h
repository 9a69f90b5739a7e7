#pragma once
// The save-erase button of a debug build: it erases the saved game (only the files the game made, in its own data
// folder), writes nothing more for the rest of the run, and takes every touch away until the game is started again,
// which then starts afresh.

#include "framework/button/VukCommButtonView.h"

class VukResetButton : public VukFramework::VukCommButtonView {
public:
    VukResetButton() { EnableByDebugMode = true; }

    static void EraseSavedGame();

protected:
    void OnBtnClickEvent() override;
};
