/*
 * Turns the shop sheet into shared catalogue items and answers lookups by product id. The map is
 * static, so Find works without an instance, but it finds nothing until InitStoreItems has run.
 */
#include "services/store/GameStoreControl.h"

#include "data/GameData.h"
#include "data/sheets/GameGldBase.h"
#include "engine/core/Parse.h"
#include "engine/scene/Object.h"
#include "services/store/GameStoreItem.h"

void GameStoreControl::OnCreate()
{
    // Only the controller that claims the single instance loads the sheet.
    if (ClaimInstance())
        InitStoreItems();
}

void GameStoreControl::InitStoreItems()
{
    GameGldBase sheet;
    sheet.Init(GameData::GetGldPath(SheetName));
    InitStoreItems(sheet);
}

void GameStoreControl::InitStoreItems(const GameGldBase& sheet)
{
    // Items already handed out survive a rebuild through their shared pointers, but keep the old
    // values.
    ItemByStoreIdDic.clear();
    const int id = sheet.GetStartColumn("安卓内购包Id"), price = sheet.GetStartColumn("售价(GEM)"),
              limit = sheet.GetStartColumn("广告上限"), type = sheet.GetStartColumn("道具类型"),
              reward = sheet.GetStartColumn("道具ID"), count = sheet.GetStartColumn("道具数量");
    // Starts below row 0; rows without an id are skipped, and numbers that cannot be read become
    // 0.
    for (int r = 1; r < sheet.RowCount(); ++r) {
        if (sheet.Cell(r, id).empty())
            continue;
        auto item = std::make_shared<GameStoreItem>();
        item->ProductId = sheet.Cell(r, id);
        item->GemPrice = engine::ParseFloat(sheet.Cell(r, price)).value_or(0);
        item->RvMaxNum = engine::ParseInt(sheet.Cell(r, limit)).value_or(0);
        item->RewardType = sheet.Cell(r, type);
        item->RewardId = sheet.Cell(r, reward);
        item->RewardCnt = engine::ParseInt(sheet.Cell(r, count)).value_or(0);
        ItemByStoreIdDic[item->ProductId] = std::move(item);
    }
}

std::shared_ptr<GameStoreItem> GameStoreControl::Find(const std::string& id)
{
    auto it = ItemByStoreIdDic.find(id);
    return it == ItemByStoreIdDic.end() ? nullptr : it->second;
}

bool GameStoreControl::FreeBoxOpen()
{
    auto item = Find(FreeBoxId);
    if (!item)
        return false;
    // Without this, yesterday's used opening would still count this morning.
    item->UpdateWatchRvNum();
    return item->FreeRvDaily();
}
