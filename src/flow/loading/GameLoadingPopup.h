#pragma once
// The screen that covers a scene switch: a bar that follows the load, a tip, three dots and a scrolling strip of
// pictures. The first switch of the process shows it as the title screen, which waits for the start button (and
// for the age notice to close). It is made through the popup manager but is no managed popup: the switcher owns it
// from the first frame of the switch to the last.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Object;
namespace ui {
class CanvasGroup;
class Image;
class Text;
} // namespace ui
} // namespace engine

class GameLoadingPopup : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameLoadingPopup";
    static constexpr const char* StartButton = "StartBtn";
    static constexpr int TipKeyFirst = 1;

    engine::Ref<engine::ui::Image> FillImage;
    engine::Ref<engine::ui::Text> ProgressTxt, TipText, DotText;
    engine::Ref<engine::Object> WheelAnim, MoveRoot, StartGameBtn, CADPABtn;
    engine::Ref<engine::Animator> LoadingAnim;
    engine::Ref<engine::ui::CanvasGroup> AnimCanvas, NormalCanvas, ProgressCanvas;

    float DotAnimTime = 0.5f;
    int TotalTipCount = 10;
    float MoveSpeed = 100;
    float WaitMoreTime = 0.1f;

    // Set by the switcher between creation and start.
    bool IsFirstLoading = false;

    // The title screen shows its start button: the privacy consent stands over it until the player agrees.
    // Connected in app/.
    static inline std::function<void()> TitleShown = [] {};

    // The tip numbers not yet shown in this process.
    static inline std::vector<int> TipIndexList;

    // The bar and its percentage; the fill is clamped to 0..1 (the switch's own sums may pass 1).
    void SetFill(float fill);
    float Fill() const { return m_Fill; }

    engine::Sequence StartLoadingAnim();
    engine::Sequence EndLoadingAnim(bool destroy);
    void CheckIsFirstLoading();

    // Bound to the screen's controls.
    void ClickChildBtn(const std::string& buttonName);
    void ClosePopup();
    void ShowCADPAPopup();
    // Whether the age notice is open over this screen.
    bool NoticeOpen() const { return m_NoticeOpen; }

    void Update() override;

protected:
    void OnStart() override;
    virtual void OverrideStart() {}
    virtual void OverrideEnd() {}

private:
    engine::Sequence WaitForNotice();
    void ShowNextTip();
    void StepDots();
    void StepStrip(float dt);

    std::vector<engine::Ref<engine::Object>> ChildTrans;
    float m_DotTime = 0;
    int m_DotIndex = 0;
    float m_Fill = 0;
    bool m_NoticeOpen = false;
    bool m_StartPressed = false;
};
