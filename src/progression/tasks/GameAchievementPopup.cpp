/*
 * Keeps the achievement rows in step with the controller's task list while the popup is open.
 * ProcessStart subscribes to the progress event, each raise collects the achievements anew and
 * redraws the rows by index, and closing unsubscribes.
 */
#include "progression/tasks/GameAchievementPopup.h"

#include "engine/scene/Object.h"
#include "flow/GameManager.h"
#include "framework/VukEvents.h"
#include "progression/tasks/GameAchievementItem.h"
#include "progression/tasks/TaskController.h"

#include <algorithm>

using namespace VukFramework;

void GameAchievementPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    VukEvents::UpdateProgressAc.Add(this, &GameAchievementPopup::UpdateUi);
    UpdateUi();
}

void GameAchievementPopup::UpdateUi()
{
    Configs.clear();
    if (TaskController::Instance)
        for (const auto& task : TaskController::Instance->ProgressTaskList)
            if (task->Type == TaskType::Achievement)
                Configs.push_back(task);
    if (!ItemParent)
        return;
    // Rows are created only when the list outgrows them, so the redraw after a claim reuses those
    // there. A failed creation still fills its slot, which keeps Items and Configs matched by
    // index.
    for (size_t i = 0; i < Configs.size(); ++i) {
        if (i >= Items.size())
            Items.emplace_back(GameAchievementItem::Created(*ItemParent));
        if (GameAchievementItem* item = Items[i].Get())
            item->UpdateUi(Configs[i]);
    }
}

void GameAchievementPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    VukEvents::UpdateProgressAc.RemoveAllOf(this);
    ChangeCanvas(true, true, 1, -1);
    // The flag outlasts redraws, so several claims in one visit still lead to one ad.
    const bool claimed =
        std::any_of(Items.begin(), Items.end(), [](const auto& item) { return item && item->CanGetReward; });
    if (claimed && GameManager::Instance)
        GameManager::Instance->PlayPageAds(AdKey, 0);
}

void GameAchievementPopup::DestroyPopup()
{
    VukEvents::UpdateProgressAc.RemoveAllOf(this);
    VukPopupBase::DestroyPopup();
}
