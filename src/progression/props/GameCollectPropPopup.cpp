/*
 * Keeps a pool of rows matched by index to the sets in CollectProps. ProcessStart has the sets
 * check their states, collects them and fills the rows while their parent is hidden;
 * ProcessShowFinished reveals them. From ProcessStart until ProcessClose or OnDestroy it listens
 * for claimed rewards and refreshes the piece icons.
 */
#include "progression/props/GameCollectPropPopup.h"

#include "data/GameData.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropData.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/ScrollRect.h"
#include "framework/VukEvents.h"
#include "progression/props/GameCollectPropItem.h"

using namespace VukFramework;

bool GameCollectPropPopup::AnythingToClaim()
{
    for (const auto& [id, set] : GameData::Instance().AllCollectPropDic) {
        if (!set)
            continue;
        if (set->State() == GameCollectPropItem::Complete)
            return true;
        // Pieces count whatever the set's state, so one owned but unclaimed piece is enough.
        for (int piece : set->CollectIdList)
            if (auto owned = GameCollectPropItem::FirstOwned(piece); owned && owned->GetReward == 0)
                return true;
    }
    return false;
}

void GameCollectPropPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    VukEvents::GetCollectRewardAc.Add(this, &GameCollectPropPopup::OnGetCollectReward);
    m_Subscribed = true;
    CollectProps.clear();
    for (const auto& [id, set] : GameData::Instance().AllCollectPropDic)
        if (set) {
            // Has to come before UpdateData, because the rows choose their layout from State().
            set->CheckState();
            CollectProps.push_back(set);
        }
    if (ItemParent)
        ItemParent->SetActive(false);
    UpdateData();
}

void GameCollectPropPopup::UpdateData()
{
    for (auto& row : AllItems)
        if (row)
            row->object().SetActive(false);
    if (!ItemParent)
        return;
    for (size_t i = 0; i < CollectProps.size(); ++i) {
        // Rows are reused, and i is at most the list's size, so one append is enough: three sets
        // over two rows add one. A row that could not be made keeps a null slot, so the indexes
        // still match.
        if (i >= AllItems.size())
            AllItems.emplace_back(GameCollectPropItem::Created(*ItemParent));
        if (GameCollectPropItem* row = AllItems[i].Get()) {
            row->object().SetActive(true);
            row->InitConfig(CollectProps[i]);
        }
    }
}

void GameCollectPropPopup::ProcessShowFinished()
{
    if (ScrollView)
        ScrollView->SetNormalizedPosition({ScrollView->NormalizedPosition().x, 1});
    if (ItemParent)
        ItemParent->SetActive(true);
    VukPopupBase::ProcessShowFinished();
}

void GameCollectPropPopup::OnGetCollectReward()
{
    // A refresh may come from a row's own unlock: walk a copy.
    const auto rows = AllItems;
    for (const auto& row : rows)
        if (row)
            row->UpdateCollectItems();
}

void GameCollectPropPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
    // The flag lets ProcessClose and OnDestroy both unsubscribe, with only the first of them doing
    // it.
    if (m_Subscribed)
        VukEvents::GetCollectRewardAc.Remove(this, &GameCollectPropPopup::OnGetCollectReward);
    m_Subscribed = false;
}

void GameCollectPropPopup::OnDestroy()
{
    VukPopupBase::OnDestroy();
    if (m_Subscribed)
        VukEvents::GetCollectRewardAc.Remove(this, &GameCollectPropPopup::OnGetCollectReward);
    m_Subscribed = false;
}
