/*
 * Runs the loading screen from two sides: Update moves the dots and the picture strip, while the
 * scene switcher sets the fill and awaits the opening and closing animations. IsFirstLoading
 * selects the title-screen behaviour, which skips both animations and shows a start button once
 * the load is done. The screen holds the switcher back through that button's visibility and
 * through SceneController::WaitPrivacyTip, which the button and the age notice share.
 */
#include "flow/loading/GameLoadingPopup.h"

#include "data/GameData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/screen/GameCADPAPopup.h"

#include <algorithm>
#include <cmath>

using VukFramework::GameLocalization;

namespace {

constexpr float StripOffset = 500;
constexpr float StripLeftEdge = -1000;
constexpr float StripLength = 2000;
constexpr const char* StartState = "Start";
constexpr const char* EndState = "End";
constexpr const char* TapStartEvent = "Tap_start_game";
constexpr const char* Dots[] = {"", ".", "..", "..."};

void SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha)
{
    if (group)
        group->SetAlpha(alpha);
}

void Show(const engine::Ref<engine::Object>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

// Interface pieces are placed by their anchored position, which the layout writes into the transform each frame.
void MoveAlongRight(engine::Object& child, float distance)
{
    // The step is turned by the child's own rotation, so the piece moves along its own x axis: one
    // turned 90 degrees about z changes its y instead.
    const glm::vec3 step = child.transform().LocalRotation() * glm::vec3(distance, 0, 0);
    if (auto* rect = child.Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(step));
    else
        child.transform().SetLocalPosition(child.transform().LocalPosition() + step);
}

// Reads the same position that MoveAlongRight writes, so the edge test and the moves agree for
// both kinds of object.
float LocalX(const engine::Object& child)
{
    if (auto* rect = child.Get<engine::ui::RectTransform>())
        return rect->AnchoredPosition().x;
    return child.transform().LocalPosition().x;
}

} // namespace

void GameLoadingPopup::OnStart()
{
    // The first switch replaces the scene this screen was made in.
    engine::Scenes::KeepAcrossLoads(object());
    ShowNextTip();
    if (MoveRoot) {
        // One random offset for the whole strip varies where it starts and keeps the spacing
        // between its pieces.
        const float offset = engine::Random::Float(-StripOffset, StripOffset);
        for (size_t i = 0; i < MoveRoot->ChildCount(); ++i) {
            engine::Object& child = MoveRoot->Child(i);
            MoveAlongRight(child, offset);
            ChildTrans.push_back(child.ref());
        }
    }
    Show(CADPABtn, true);
    Show(StartGameBtn, false);
    SetFill(0);
    if (IsFirstLoading) {
        SetAlpha(AnimCanvas, 0);
        SetAlpha(NormalCanvas, 1);
        // Holds the switch until the start button is pressed, even if the load finishes first.
        SceneController::WaitPrivacyTip = true;
    } else {
        SetAlpha(AnimCanvas, 1);
        SetAlpha(NormalCanvas, 0);
    }
    OverrideStart();
}

// Draws tips without repeats: with ten tips the list holds 1 to 10, loses the one shown, and is
// refilled only when empty. Since the list is static, the draw carries on from one loading screen
// to the next. TotalTipCount must be above zero, or there is nothing to draw from.
void GameLoadingPopup::ShowNextTip()
{
    if (TipIndexList.empty())
        for (int i = 0; i < TotalTipCount; ++i)
            TipIndexList.push_back(TipKeyFirst + i);
    const int at = engine::Random::Index(int(TipIndexList.size()));
    if (TipText)
        TipText->SetText(GameLocalization::Get(engine::Format("txt_tip_{0}", TipIndexList[at])));
    TipIndexList.erase(TipIndexList.begin() + at);
}

void GameLoadingPopup::SetFill(float fill)
{
    // Kept apart from the image so that Fill() still reaches 1 on a template without a bar; the
    // switcher's FinishBar waits for that.
    m_Fill = std::clamp(fill, 0.0f, 1.0f);
    if (FillImage)
        FillImage->SetFillAmount(m_Fill);
    // Rounded down, so 0.999 reads 99% and not 100%.
    if (ProgressTxt)
        ProgressTxt->SetText(engine::Format("{0}%", int(std::floor(m_Fill * 100))));
}

void GameLoadingPopup::Update()
{
    StepDots();
    StepStrip(engine::Time::Delta());
}

// m_DotTime is the moment after which the next change is due. It starts at 0, so the first update
// past time zero already shows one dot; after that the index runs 0 to 3 and wraps, matching the
// four entries of Dots.
void GameLoadingPopup::StepDots()
{
    const float now = float(engine::Time::Now());
    if (now <= m_DotTime)
        return;
    m_DotTime = now + DotAnimTime;
    m_DotIndex = (m_DotIndex + 1) % 4;
    if (DotText)
        DotText->SetText(Dots[m_DotIndex]);
}

// Pieces drift left by MoveSpeed units a second. An unrotated one found at -1003 is moved by 2000
// to 997, so it keeps its overshoot rather than landing on a fixed edge.
void GameLoadingPopup::StepStrip(float dt)
{
    for (auto& child : ChildTrans) {
        if (!child)
            continue;
        if (LocalX(*child) < StripLeftEdge)
            MoveAlongRight(*child, StripLength);
        else
            MoveAlongRight(*child, -MoveSpeed * dt);
    }
}

// Turns the finished title screen into one that waits: the wheel and the progress display give way
// to the start button, whose visibility keeps the switcher's ScreenHeld true.
void GameLoadingPopup::CheckIsFirstLoading()
{
    if (!IsFirstLoading)
        return;
    Show(WheelAnim, false);
    SetAlpha(ProgressCanvas, 0);
    Show(StartGameBtn, true);
    // Only now: anything made before the first load went down with the scene the load replaced.
    TitleShown();
}

engine::Sequence GameLoadingPopup::StartLoadingAnim()
{
    if (IsFirstLoading || !LoadingAnim)
        co_return;
    LoadingAnim->Play(StartState);
    co_await engine::NextFrame{};
    // The length is read a frame after Play, and the reference is tested again because it may have
    // emptied in that frame. A 0.5 s state gives a wait of 0.6 s with the default extra time.
    co_await engine::Seconds(LoadingAnim ? LoadingAnim->StateLength() + WaitMoreTime : WaitMoreTime);
}

engine::Sequence GameLoadingPopup::EndLoadingAnim(bool destroy)
{
    // On the title screen this returns before the destroy argument is looked at, so the caller has
    // to remove the screen itself.
    if (IsFirstLoading)
        co_return;
    OverrideEnd();
    if (LoadingAnim) {
        LoadingAnim->Play(EndState);
        co_await engine::NextFrame{};
        co_await engine::Seconds(LoadingAnim ? LoadingAnim->StateLength() + WaitMoreTime : WaitMoreTime);
    }
    if (destroy)
        object().Destroy();
}

void GameLoadingPopup::ClickChildBtn(const std::string& buttonName)
{
    if (buttonName != StartButton)
        return;
    VukFramework::VukAnalysisManager::SendEvent(TapStartEvent);
    // Both this flag and the button's visibility hold the switch, so both are released here.
    SceneController::WaitPrivacyTip = false;
    Show(StartGameBtn, false);
    // Remembered for WaitForNotice, which may have raised the flag and must then lower it when the
    // notice closes.
    m_StartPressed = true;
    GameData::TotalLoginNum.Set(GameData::TotalLoginNum.Get() + 1);
}

void GameLoadingPopup::ClosePopup()
{
    SceneController::WaitPrivacyTip = false;
}

void GameLoadingPopup::ShowCADPAPopup()
{
    if (m_NoticeOpen)
        return;
    // Raised before the sequence starts, so the switch cannot slip through while the notice is
    // being made.
    SceneController::WaitPrivacyTip = true;
    engine::StartSequence(*this, WaitForNotice());
}

engine::Sequence GameLoadingPopup::WaitForNotice()
{
    using VukFramework::GameCADPAPopup;
    engine::Ref<engine::Object> notice;
    // The popup manager makes the notice when there is one; otherwise it is instantiated directly
    // from its template.
    if (VukFramework::VukDialogManager::Instance)
        notice = VukFramework::VukDialogManager::Instance
                     ->CreateNewDialog(GameCADPAPopup::TemplatePath, GameManager::Instance != nullptr, false)
                     .ref();
    else
        notice = engine::Resources::Instantiate(GameCADPAPopup::TemplatePath);
    m_NoticeOpen = true;
    // The wait ends as soon as the notice is being destroyed or its reference is empty.
    while (notice && !notice->Destroying())
        co_await engine::NextFrame{};
    m_NoticeOpen = false;
    // On the title screen the start button releases it, unless the player already pressed it while the notice
    // was open: then nothing else ever would.
    if (!IsFirstLoading || m_StartPressed)
        SceneController::WaitPrivacyTip = false;
}
