/*
 * Runs the three displays of a worker's bubble. Showing or hiding one sets the shared CanShow
 * flag, and OnUpdate follows the target only while it is set. Timers and bar tweens are tied to
 * DialogText and ProgressBar, so later calls and OnDestroy can cancel them there.
 */
#include "actors/bubbles/GameRoleBubbleUi.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>

GameRoleBubbleUi* GameRoleBubbleUi::Created(engine::Object& parent)
{
    engine::Object* made = engine::Resources::Instantiate(TemplatePath, &parent);
    return made ? made->Get<GameRoleBubbleUi>() : nullptr;
}

void GameRoleBubbleUi::OnUpdate()
{
    if (CanShow && FollowTarget)
        transform().SetPosition(FollowTarget->transform().Position());
}

void GameRoleBubbleUi::ChangeProgress(bool on)
{
    if (ProgressBar) {
        if (ProgressBar->object().Parent())
            ProgressBar->object().Parent()->SetActive(on);
        ProgressBar->SetFillAmount(0);
    }
    CanShow = on;
    OnUpdate();
}

void GameRoleBubbleUi::UpdateProgress(float value, float total, float speed, bool force)
{
    if (!ProgressBar)
        return;
    // A zero total counts as an empty bar and avoids dividing by zero.
    float target = total != 0 ? value / total : 0;
    float fill = ProgressBar->FillAmount();
    if (force) {
        // A smoothing step toward the target each call.
        ProgressBar->SetFillAmount(fill + (target - fill) * engine::Time::Delta() * 20);
        return;
    }
    // Ends the earlier tween, so that two do not write the fill at once.
    engine::tween::Kill(*ProgressBar);
    engine::ui::Image* bar = ProgressBar.Get();
    // The length grows with the gap: from 0.25 to 0.75 at speed 2 it is 0.5 * 2 = 1.
    engine::tween::Value(*bar, fill, target, std::fabs(target - fill) * speed,
                         [bar](float v) { bar->SetFillAmount(v); });
}

void GameRoleBubbleUi::ChangeRestBg(bool on)
{
    CanShow = on;
    if (RestBg)
        RestBg->object().SetActive(on);
    OnUpdate();
}

void GameRoleBubbleUi::ShowDialogText(const std::string& text, float delay)
{
    CanShow = true;
    // A pending hide from the previous line would otherwise close this one early.
    if (DialogText)
        engine::tween::Kill(*DialogText);
    if (DialogBg)
        DialogBg->object().SetActive(true);
    if (DialogText) {
        DialogText->SetText(text);
        // The width follows the text just set, 160 giving 200, and the height stays.
        if (DialogBg)
            if (auto* rect = DialogBg->object().Get<engine::ui::RectTransform>())
                rect->SetSizeDelta({DialogText->PreferredSize().x + 40, rect->SizeDelta().y});
        // With a delay of zero or less the line stays until HideDialog is called.
        if (delay > 0)
            engine::tween::Delay(*DialogText, delay, [this] { HideDialog(); });
    }
    OnUpdate();
}

void GameRoleBubbleUi::HideDialog()
{
    CanShow = false;
    if (DialogText)
        engine::tween::Kill(*DialogText);
    if (DialogBg)
        DialogBg->object().SetActive(false);
}

void GameRoleBubbleUi::OnDestroy()
{
    // The pending callbacks hold raw pointers to this bubble and its bar, so they must end here.
    if (DialogText)
        engine::tween::Kill(*DialogText);
    if (ProgressBar)
        engine::tween::Kill(*ProgressBar);
}
