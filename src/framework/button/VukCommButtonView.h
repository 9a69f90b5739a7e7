#pragma once
// The base of every button: it grows while pressed, may show a pressed picture, plays the click sound, refuses
// clicks during a short cooldown or while the game has closed the touch gate, may repeat while held, and reports
// its name on the hub. Concrete buttons put their action in OnBtnClickEvent.
//
// A press that was taken is always released, even when the touch gate closed in between, so a button never stays
// enlarged or held.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "engine/ui/IProbeName.h"
#include "engine/ui/events/PointerHandlers.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
} // namespace engine

class GameData;

namespace VukFramework {

class VukSoundManager;

class VukCommButtonView : public engine::Component,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IPointerClickHandler,
                          public engine::ui::IProbeName {
public:
    static constexpr const char* DefaultClickSound = "_Sounds/click_001";
    static constexpr float PressScaleTime = 0.1f;
    // Added to the cooldown between repeats of a held button.
    static constexpr float LoopSlack = 0.02f;

    // When set, TargetRoots are active only in debug mode.
    bool EnableByDebugMode = false;
    // Empty means the button's own object.
    std::vector<engine::Ref<engine::Object>> TargetRoots;
    // Raised on every accepted click.
    engine::Event<> OnClickAc;
    engine::Event<VukCommButtonView*> OnClickWithBtnAc;

    bool handleButtonClick = true;
    // When set, an accepted click raises targetEvent: how a template binds the button to a popup's ClickChildBtn.
    bool handleEvent = false;
    engine::Event<> targetEvent;
    bool handleNameSignal = true;
    std::string buttonName;
    bool handleScale = true;
    glm::vec3 toScale{1.1f};
    glm::vec3 recordScale{1};
    bool handleImage = false;
    std::shared_ptr<engine::ui::Sprite> toImage, recorImage;
    bool handleAudio = true;
    // Keeps a template's own click sound; otherwise the default replaces it.
    bool IsOverrideAudio = false;
    std::string audioName = DefaultClickSound;
    float ClickCoolDown = 0.1f;
    // Game time before which clicks are refused.
    double ClickTimer = 0;
    std::shared_ptr<engine::Texture> recordTex;
    bool EnableLoop = false;

    void OnPointerDown(const engine::ui::PointerEvent& e) override;
    void OnPointerUp(const engine::ui::PointerEvent& e) override;
    void OnPointerClick(const engine::ui::PointerEvent& e) override;
    // The click with its gates; also what a click by name runs (without the sound).
    virtual void OnButtonClick();

    bool Pressed() const { return m_Press; }
    std::string ProbeName() const override { return buttonName.empty() ? Name() : buttonName; }

protected:
    void OnCreate() final;
    void OnDestroy() final;

    virtual void ProcessAwake();
    virtual void ProcessDestroy();
    // The button's action, at the end of every accepted click.
    virtual void OnBtnClickEvent() {}
    virtual void OnBtnPressEvent(bool /*down*/, const engine::ui::PointerEvent& /*e*/) {}

    // Shortcuts for derived buttons: the game data model and the sound service.
    static GameData& gameData();
    static VukSoundManager* soundManager();

    bool m_Press = false;
    double m_LoopTimer = 0;

private:
    void OnHandleUiButton(const std::string& name);
    void PlayClickSound();
    void StartLoop();
    void Release(const engine::ui::PointerEvent& e);
};

} // namespace VukFramework
