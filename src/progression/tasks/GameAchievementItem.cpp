/*
 * Draws one achievement row from a task record and pays its reward on a claim. Created
 * instantiates the row, UpdateUi binds a record to it and redraws everything, and GetReward works
 * on the record last bound, so a claim needs an earlier UpdateUi. TextOf ties a currency key to
 * the label of its amount, for the drawing and the payout alike. A claim does not redraw the row
 * itself: the controller rebuilds its list, and the new picture arrives through UpdateUi.
 */
#include "progression/tasks/GameAchievementItem.h"

#include "data/tasks/TaskConfigGld.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "progression/tasks/TaskController.h"
#include "progression/tasks/TaskRewards.h"

using namespace VukFramework;

namespace {

constexpr const char* ClaimSound = "_Sounds/BuyCar_Succeed";

// Counts read as amounts do ("10M", "1,000"), so that a goal of ten million fits its tag and its bar.
std::string Count(int n)
{
    return VukKeys::GetStringStr(n, 0);
}

// An unset reference is skipped, so a template without one of these objects just shows less.
void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

} // namespace

// Null when the template cannot be instantiated or the new object yields no GameAchievementItem,
// so the caller has to check.
GameAchievementItem* GameAchievementItem::Created(engine::Object& parent)
{
    engine::Object* o = engine::Resources::Instantiate(TemplatePath, &parent);
    return o ? o->Get<GameAchievementItem>() : nullptr;
}

// The result points at the member reference, not at the label. Null means that the currency has no
// chip in this row, while a non-null result may still lead to an unset reference; callers test
// both.
engine::Ref<engine::ui::Text>* GameAchievementItem::TextOf(const std::string& currency)
{
    if (currency == VukKeys::AssetKey_Cash)
        return &CashText;
    if (currency == VukKeys::AssetKey_Gem)
        return &GemText;
    if (currency == "Exp")
        return &ExpText;
    if (currency == VukKeys::AssetKey_RecruitCard)
        return &RecruitCardText;
    if (currency == VukKeys::AssetKey_IdentifyCard)
        return &IdentifyCardText;
    if (currency == VukKeys::AssetKey_BuyCarCard)
        return &BuyCarCardText;
    return nullptr;
}

void GameAchievementItem::UpdateUi(std::shared_ptr<TaskConfigGld> config)
{
    // Kept even when null: the old picture then stays, and GetReward refuses the claim.
    SelfConfig = std::move(config);
    if (!SelfConfig)
        return;
    const TaskConfigGld& task = *SelfConfig;
    const bool claimable = task.CanFinish(), claimed = task.CanAlreadyReward();
    // Two separate pairs: the roots follow claimable, the button and the mark follow claimed. A
    // row still in progress therefore shows NoFinishRoot together with GetBtn, and GetReward has
    // to cope with a call that has nothing to claim.
    Show(FinishRoot, claimable);
    Show(NoFinishRoot, !claimable);
    Show(MaxTip, claimed);
    Show(GetBtn, !claimed);
    const int progress = task.TaskProgress();
    if (Progress)
        Progress->SetFillAmount(TaskRules::Fill(progress, task.FinishNum));
    if (GetImg && BtnSprites[claimable ? 0 : 1])
        GetImg->SetSprite(BtnSprites[claimable ? 0 : 1]);
    if (Icon)
        Icon->SetSprite(engine::Library<engine::ui::Sprite>::Get(TaskController::IconOf(task.ConditionType)));
    const std::string id = std::to_string(task.TaskId);
    if (NameText)
        NameText->SetText(GameLocalization::Get("txt_task_name_" + id));
    if (DesText)
        DesText->SetText(GameLocalization::Get("txt_task_describe_" + id));
    if (CountText)
        CountText->SetText(Count(task.FinishNum));
    if (ProgressText)
        ProgressText->SetText(Count(progress) + "/" + Count(task.FinishNum));
    // Each reward text stands in a chip with its icon, its parent, shown only for what this achievement pays.
    for (auto* text : {&CashText, &GemText, &ExpText, &RecruitCardText, &IdentifyCardText, &BuyCarCardText})
        if (*text && (*text)->object().Parent())
            (*text)->object().Parent()->SetActive(false);
    // A currency without a chip is skipped here but still paid by GetReward.
    for (const auto& [currency, amount] : task.Rewards)
        if (auto* text = TextOf(currency); text && *text) {
            if ((*text)->object().Parent())
                (*text)->object().Parent()->SetActive(true);
            (*text)->SetText(VukKeys::GetStringStr(amount, 2));
        }
}

void GameAchievementItem::GetReward()
{
    if (!SelfConfig || !SelfConfig->CanFinish()) {
        VukTipMessage::Show(GameLocalization::Get("txt_task_achieve2"), {}, ToastHeight);
        return;
    }
    // UpdateUi replaces SelfConfig, so the claim holds its own reference: a redraw set off during
    // the payout cannot swap the record under the loop.
    const auto task = SelfConfig;
    // The popup reads this when it closes, to decide on the ad.
    CanGetReward = true;
    // Claimed and paid in one frame, saved together at its end.
    task->SetTaskState(4);
    for (const auto& [currency, amount] : task->Rewards) {
        const auto* text = TextOf(currency);
        TaskRewards::Pay(currency, amount, RewardReason, text && *text ? &(*text)->object() : nullptr);
    }
    TaskController::SendTaskEvent(TaskController::AchievementType, task->TaskId, TaskController::Claimed, -1);
    SaveCadence::Now();
    if (VukSoundManager::Instance)
        VukSoundManager::Instance->PlaySound(ClaimSound, SoundLayer::Main);
    // The rebuild redraws this row, through the popup, with the next achievement of its condition.
    if (TaskController::Instance)
        TaskController::Instance->UpdateProgressTaskList();
}
