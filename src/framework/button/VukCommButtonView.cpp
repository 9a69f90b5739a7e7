/*
 * Pointer down enlarges and repaints the button and may start the repeat; pointer up undoes this
 * through Release. A pointer click plays the sound and goes on to OnButtonClick, where a click by
 * name also arrives, so the gate and the cooldown are checked in one place. An accepted click
 * raises the events and ends in OnBtnClickEvent. Release restores the look that ProcessAwake
 * recorded, so that has to run before the first press.
 */
#include "framework/button/VukCommButtonView.h"

#include "data/GameData.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/VukEvents.h"
#include "framework/service/GlobalSettingData.h"
#include "framework/sound/VukSoundManager.h"

namespace VukFramework {

namespace {
// With a cooldown of 0.1 the repeats come a little over 0.12 seconds apart, so the cooldown of the
// previous click has run out when the next one is checked.
engine::Sequence RepeatWhileHeld(VukCommButtonView* button, double* loopTimer, float coolDown)
{
    *loopTimer = engine::Time::Now() + coolDown + VukCommButtonView::LoopSlack;
    for (;;) {
        co_await engine::EndOfFrame{};
        // Closing the gate ends the repeat for good: opening it again under a held finger does not
        // resume it, a new press does.
        if (!engine::ui::EventSystem::Enabled() || !button->Pressed() || !VukEvents::enableUiTouch)
            co_return;
        if (*loopTimer < engine::Time::Now()) {
            *loopTimer = engine::Time::Now() + coolDown + VukCommButtonView::LoopSlack;
            // Taking the full click path means that a repeat sounds and is gated like a tap.
            button->OnPointerClick({});
        }
    }
}
} // namespace

void VukCommButtonView::OnCreate()
{
    ProcessAwake();
}

void VukCommButtonView::OnDestroy()
{
    ProcessDestroy();
}

// The engine hooks are final, so derived buttons extend this one and ProcessDestroy. An override
// has to call the base, or the button loses its recorded look and its clicks by name.
void VukCommButtonView::ProcessAwake()
{
    if (!IsOverrideAudio)
        audioName = DefaultClickSound;
    recordScale = transform().LocalScale();
    if (auto* image = object().Get<engine::ui::Image>())
        recorImage = image->GetSprite();
    if (auto* raw = object().Get<engine::ui::RawImage>())
        recordTex = raw->GetTexture();
    VukEvents::handleUiButtonEvent.Add(this, &VukCommButtonView::OnHandleUiButton);
    // Filled in before the debug check, so a debug-only button without roots switches its own
    // object.
    if (TargetRoots.empty())
        TargetRoots.emplace_back(&object());
    if (EnableByDebugMode) {
        const bool debug = GlobalSettingData::Instance().isDebugMode;
        for (auto& root : TargetRoots)
            if (root)
                root->SetActive(debug);
    }
}

void VukCommButtonView::ProcessDestroy()
{
    VukEvents::handleUiButtonEvent.Remove(this, &VukCommButtonView::OnHandleUiButton);
}

GameData& VukCommButtonView::gameData()
{
    return GameData::Instance();
}

VukSoundManager* VukCommButtonView::soundManager()
{
    return VukSoundManager::Instance;
}

void VukCommButtonView::OnPointerDown(const engine::ui::PointerEvent& e)
{
    if (!VukEvents::enableUiTouch)
        return;
    if (handleScale)
        engine::tween::Scale(transform(), toScale, PressScaleTime);
    if (handleImage && toImage)
        if (auto* image = object().Get<engine::ui::Image>())
            image->SetSprite(toImage);
    if (handleNameSignal)
        VukEvents::uiButtonPressEvent.Raise(buttonName, true);
    OnBtnPressEvent(true, e);
    // Set before the repeat starts, because the sequence ends as soon as it finds the button not
    // pressed.
    m_Press = true;
    if (EnableLoop)
        StartLoop();
}

void VukCommButtonView::OnPointerUp(const engine::ui::PointerEvent& e)
{
    // A press that was taken is released whatever the gate says now, or the button would stay pressed.
    if (!VukEvents::enableUiTouch && !m_Press)
        return;
    Release(e);
}

void VukCommButtonView::Release(const engine::ui::PointerEvent& e)
{
    if (handleScale)
        engine::tween::Scale(transform(), recordScale, PressScaleTime);
    if (handleImage) {
        if (auto* image = object().Get<engine::ui::Image>(); image && recorImage)
            image->SetSprite(recorImage);
        if (auto* raw = object().Get<engine::ui::RawImage>(); raw && recordTex)
            raw->SetTexture(recordTex);
    }
    if (handleNameSignal)
        VukEvents::uiButtonPressEvent.Raise(buttonName, false);
    OnBtnPressEvent(false, e);
    m_Press = false;
}

void VukCommButtonView::OnPointerClick(const engine::ui::PointerEvent& /*e*/)
{
    // The sound answers every tap, also one that the cooldown then refuses.
    if (handleAudio)
        PlayClickSound();
    OnButtonClick();
}

void VukCommButtonView::PlayClickSound()
{
    if (VukSoundManager* sound = soundManager())
        sound->PlaySound(audioName, SoundLayer::Main);
}

void VukCommButtonView::OnButtonClick()
{
    if (!handleButtonClick || !VukEvents::enableUiTouch)
        return;
    const double now = engine::Time::Now();
    // A refused click leaves ClickTimer alone, so fast tapping does not prolong the cooldown.
    if (ClickTimer > now)
        return;
    // Set before the events are raised, so a listener that clicks this button again at once runs
    // into the cooldown.
    ClickTimer = now + ClickCoolDown;
    if (handleEvent)
        targetEvent.Raise();
    if (handleNameSignal)
        VukEvents::uiButtonClickEvent.Raise(buttonName);
    VukEvents::CommBtnClickAc.Raise();
    OnClickAc.Raise();
    OnClickWithBtnAc.Raise(this);
    OnBtnClickEvent();
}

void VukCommButtonView::OnHandleUiButton(const std::string& name)
{
    // Without the test for an empty name, an empty signal would click all the unnamed buttons.
    if (!name.empty() && name == buttonName)
        OnButtonClick();
}

void VukCommButtonView::StartLoop()
{
    // Ends the repeat of an earlier press, so that two do not run side by side.
    engine::StopSequences(*this);
    engine::StartSequence(*this, RepeatWhileHeld(this, &m_LoopTimer, ClickCoolDown));
}

} // namespace VukFramework
