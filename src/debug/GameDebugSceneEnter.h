#pragma once
// A scene-jump button of a debug build: it enters its scene through the scene switcher, the test scenes included.

#include "framework/SceneId.h"
#include "framework/button/VukCommButtonView.h"

class GameDebugSceneEnter : public VukFramework::VukCommButtonView {
public:
    VukFramework::SceneId TargetScene = VukFramework::SceneId::Map;

    GameDebugSceneEnter() { EnableByDebugMode = true; }

protected:
    void OnBtnClickEvent() override;
};
