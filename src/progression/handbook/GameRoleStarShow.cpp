/*
 * Draws a role's level and stars from the shared game data. The level is read from the role's
 * entry in the gate area and turned into a star through the role's level table. When either record
 * is missing, the display keeps what it last showed.
 */
#include "progression/handbook/GameRoleStarShow.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdConfig.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "progression/handbook/HandbookRules.h"

void GameRoleStarShow::OnCreate()
{
    instance = this;
    SetRoleStar();
}

void GameRoleStarShow::OnDestroy()
{
    // A newer display may have registered itself since, so the slot is emptied only by the one it
    // still names.
    if (instance.Get() == this)
        instance = nullptr;
}

void GameRoleStarShow::SetRoleStar()
{
    GameData& game = GameData::Instance();
    auto area = game.AllBdAreaDic.find(handbook::GateAreaId);
    auto table = game.AllBdConfigDic.find(handbook::RoleInfoId);
    if (area == game.AllBdAreaDic.end() || !area->second || table == game.AllBdConfigDic.end() || !table->second)
        return;
    int level = 0;
    for (const auto& info : area->second->BdInfos)
        if (info && info->InfoId == handbook::RoleInfoId) {
            level = info->Lv();
            break;
        }
    const int star = handbook::RoleStar(*table->second, level);
    // With star 2, the icons at index 0 and 1 show and the later ones hide.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            stars[i]->SetActive(int(i) < star);
    if (RoleLevelText)
        RoleLevelText->SetText(engine::Format("Lv:{0}", level));
}
