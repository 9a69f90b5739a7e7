#pragma once
// The bubble over a worker: a progress bar, a dialog line, or the rest picture the player taps to wake the worker.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui
namespace VukFramework {
class GameTappedHandler;
}

class GameRoleBubbleUi : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameRoleBubbleUi";

    engine::Ref<engine::Object> ShowRoot;
    engine::Ref<engine::Object> FollowTarget;
    // The rest picture's tap source; the worker listens to it.
    engine::Ref<VukFramework::GameTappedHandler> RestTapHandler;
    engine::Ref<engine::ui::Text> DialogText, ExpText;
    engine::Ref<engine::ui::Image> ProgressBar;
    engine::Ref<engine::ui::Image> DialogBg, RestBg, DialogueBg;
    bool CanShow = false;

    static GameRoleBubbleUi* Created(engine::Object& parent);
    void OnUpdate();
    void ChangeProgress(bool on);
    void UpdateProgress(float value, float total, float speed, bool force);
    void ChangeRestBg(bool on);
    void ShowDialogText(const std::string& text, float delay);
    void HideDialog();

protected:
    void OnDestroy() override;
};
