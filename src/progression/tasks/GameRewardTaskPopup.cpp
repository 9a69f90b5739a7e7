/*
 * Shows the current task of the chain and serves its claim and go-to buttons. The popup holds no
 * record of its own: each step asks the controller through Current. A claim moves the controller
 * to the next task at once, while the popup waits for a delayed UpdateUi, and m_GetReward blocks
 * both buttons in between. The top bar raised at the start is put back once, by whichever of
 * closing and destroying comes first.
 */
#include "progression/tasks/GameRewardTaskPopup.h"

#include "acquisition/buy/GameBuySceneManager.h"
#include "data/GameData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "map/speedup/HandTipController.h"
#include "progression/tasks/TaskController.h"
#include "progression/tasks/TaskRewards.h"

using namespace VukFramework;

namespace {

const glm::vec3 HandFinger{50, -100, 0};

// Null without a controller and also while the controller has no current record, so every caller
// checks it.
std::shared_ptr<TaskConfigGld> Current()
{
    return TaskController::Instance ? TaskController::Instance->RewardTaskConfig : nullptr;
}

void ShowRow(const engine::Ref<engine::ui::Text>& text, bool shown)
{
    if (text)
        if (engine::Object* row = text->object().Parent())
            row->SetActive(shown);
}

} // namespace

void GameRewardTaskPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    VukUiLayer::SetAsTopLayerByGroup(TopBarGroup, SortOrder + 10);
    m_Raised = true;
    m_GetReward = false;
    UpdateUi();
}

// Null for a currency without a row here. Claim still pays such a currency, passing null in place
// of the row's object.
engine::Ref<engine::ui::Text>* GameRewardTaskPopup::RowOf(const std::string& currency)
{
    if (currency == VukKeys::AssetKey_Cash)
        return &CashRewardText;
    if (currency == VukKeys::AssetKey_Steel)
        return &SteelRewardText;
    if (currency == VukKeys::AssetKey_Gem)
        return &GemRewardText;
    if (currency == VukKeys::AssetKey_Stamina)
        return &StaminaRewardText;
    if (currency == "Exp")
        return &ExpRewardText;
    return nullptr;
}

void GameRewardTaskPopup::UpdateUi()
{
    const auto task = Current();
    // All rows are hidden before the task is looked at: rows of the previous task would otherwise
    // stay, also when there is no task at all.
    for (auto* row : {&CashRewardText, &SteelRewardText, &GemRewardText, &StaminaRewardText, &ExpRewardText})
        ShowRow(*row, false);
    if (!task) {
        ShowButtons(false, false);
        return;
    }
    // This is the target that the controller's ReachTarget compares with, so the bar and the claim
    // agree on when the task is done.
    const int progress = task->TaskProgress(), target = task->ShowFinishNum();
    if (ContentText)
        ContentText->SetText(task->GetTaskDesc());
    if (TaskIcon)
        TaskIcon->SetSprite(engine::Library<engine::ui::Sprite>::Get(TaskController::IconOf(task->ConditionType)));
    if (ProgressText)
        ProgressText->SetText(std::to_string(progress) + "/" + std::to_string(target));
    if (ProgressImg)
        ProgressImg->SetFillAmount(TaskRules::Fill(progress, target));
    for (const auto& [currency, amount] : task->Rewards)
        if (auto* text = RowOf(currency); text && *text) {
            ShowRow(*text, true);
            (*text)->SetText(VukKeys::GetStringStr(amount, 2));
        }
    // At most one button shows: the claim for a claimable task, otherwise the way to its place,
    // and neither when the task has no place that can be opened now.
    const bool claimable = task->CanFinish();
    ShowButtons(claimable, !claimable && TaskController::CanGoToTask(task->ConditionType));
}

void GameRewardTaskPopup::ShowButtons(bool claim, bool goTo)
{
    if (GetRewardBtn)
        GetRewardBtn->SetActive(claim);
    if (GoToBtn)
        GoToBtn->SetActive(goTo);
    // The buttons' row goes with its last button, so that the popup closes up under the rewards.
    engine::Object* row = GetRewardBtn ? GetRewardBtn->Parent() : nullptr;
    // With separate parents only the buttons themselves are switched.
    if (row && GoToBtn && GoToBtn->Parent() == row)
        row->SetActive(claim || goTo);
}

void GameRewardTaskPopup::ProcessShowFinished()
{
    VukPopupBase::ProcessShowFinished();
    const auto task = Current();
    auto* hand = HandTipController::Instance;
    // Claim raises ShowTaskHand, so the hand points at the button only as long as that count is 0.
    if (!task || !task->CanFinish() || HandTipController::ShowTaskHand.Get() > 0 || !hand || !GetRewardBtn)
        return;
    // ProcessClose moves the hand back out of this popup.
    if (scaleParent)
        hand->SetParent(scaleParent->object().transform());
    hand->TargetUi = GetRewardBtn;
    if (hand->HandTip && hand->HandTip->ChildCount() > 0)
        hand->HandTip->Child(0).transform().SetLocalPosition(HandFinger);
    hand->ShowHandTips(HandTipController::HintSeconds);
}

void GameRewardTaskPopup::ClickChildBtn(const std::string& name)
{
    if (name == "GetRewardBtn")
        Claim();
    else if (name == "GoToBtn")
        GoTo();
    else
        VukPopupBase::ClickChildBtn(name);
}

void GameRewardTaskPopup::Claim()
{
    const auto task = Current();
    // A second tap in the claim's second, or a task that is not (or no longer) claimable, pays nothing.
    if (m_GetReward || !task || !task->CanFinish())
        return;
    // Set before the payout, and released by the delayed redraw below or by the next ProcessStart.
    m_GetReward = true;
    if (HandTipController::Instance)
        HandTipController::Instance->StopHandTip();
    HandTipController::ShowTaskHand.Set(HandTipController::ShowTaskHand.Get() + 1);

    // The state and the payout are written in this one frame and saved together at its end: a kill keeps both or
    // neither.
    task->SetTaskState(TaskRules::Claimed);
    for (const auto& [currency, amount] : task->Rewards) {
        const auto* row = RowOf(currency);
        TaskRewards::Pay(currency, amount, RewardReason, row && *row ? &(*row)->object() : nullptr);
    }
    TaskController::SendTaskEvent(TaskController::ChainType, task->TaskId, TaskController::Claimed, -1);
    // The claimed state has to be written by now: when nothing else is open, UpdateCurTaskId
    // restarts the loop tasks it finds claimed, this one included.
    if (TaskController::Instance)
        TaskController::Instance->UpdateCurTaskId();
    SaveCadence::Now();
    if (VukSoundManager::Instance)
        VukSoundManager::Instance->PlaySound(Sound, SoundLayer::Main);

    // The next task is already current; only its picture waits. The lock opens together with the
    // redraw, so a tap cannot act on the new task while the old one is still shown.
    engine::tween::Delay(*this, RefreshDelay, [this] {
        m_GetReward = false;
        UpdateUi();
    });
    // The saved count runs from 0 to AdEvery - 1. With 3 saved, a claim stores 4 and plays
    // nothing; with 4 saved, claims is 5, so 0 is stored and the ad is requested.
    const int claims = GameData::GetTaskRewardNum.Get() + 1;
    GameData::GetTaskRewardNum.Set(claims >= AdEvery ? 0 : claims);
    if (claims >= AdEvery && GameManager::Instance)
        GameManager::Instance->PlayPageAds("GetTaskReward_" + std::to_string(AdEvery), 1);
}

void GameRewardTaskPopup::GoTo()
{
    const auto task = Current();
    // During the claim's delay the current task is no longer the one on screen, so going there
    // would surprise the player.
    if (!task || m_GetReward)
        return;
    if (GameBuySceneManager::Instance) {
        VukTipMessage::Show(GameLocalization::Get("txt_task_Tip"), {}, ToastHeight);
        return;
    }
    // Closed before GoToTask opens anything; the local reference keeps hold of the record
    // meanwhile.
    ClosePopup();
    if (TaskController::Instance)
        TaskController::Instance->GoToTask(*task);
}

// Both closing and destroying call this. The flag lets only the first call through, so a late
// destroy cannot lower a bar that another popup has raised since.
void GameRewardTaskPopup::Lower()
{
    if (!m_Raised)
        return;
    m_Raised = false;
    VukUiLayer::SetAsLowLayerByGroup(TopBarGroup);
}

void GameRewardTaskPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    // The hand may hang under this popup since ProcessShowFinished. It is shared, so it goes back
    // to the dialogs' parent before the popup disappears.
    if (auto* hand = HandTipController::Instance) {
        hand->StopHandTip();
        if (VukDialogManager::Instance && VukDialogManager::Instance->uiParent)
            hand->SetParent(VukDialogManager::Instance->uiParent->transform());
    }
    Lower();
}

void GameRewardTaskPopup::DestroyPopup()
{
    Lower();
    VukPopupBase::DestroyPopup();
}
