// Every picture that the shipped sheets name is there to be drawn: the currencies' icons under the sheets' own file
// names, and the icons of the building areas, their upgrade items and the side businesses.

#include "ShippedContent.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Sprite.h"

#include <gtest/gtest.h>

namespace {

using engine::Library;
using engine::ui::Sprite;

// Loaded, not just named: a name that stands for another picture must find it.
bool Drawn(const std::string& path)
{
    return Library<Sprite>::Get(path) != nullptr;
}

using SheetPictures = ShippedContent;

TEST_F(SheetPictures, EveryCurrencyAreaAndUpgradeItemHasItsPicture)
{
    const GameData& game = GameData::Instance();
    ASSERT_FALSE(GameData::AssetDic.empty());
    for (const auto& [id, asset] : GameData::AssetDic)
        EXPECT_TRUE(Drawn(asset->GetAssetIcon())) << id << ": " << asset->GetAssetIcon();
    for (const char* currency : {"Cash", "现金", "Gem", "Steel", "钢材", "RvTicket", "RecruitCard"})
        EXPECT_TRUE(Drawn(GameData::GetAssetIcon(currency))) << currency;
    ASSERT_FALSE(game.AllBdAreaDic.empty());
    for (const auto& [id, area] : game.AllBdAreaDic) {
        EXPECT_TRUE(Drawn("_AreaIcons/icon_area_" + id)) << id;
        for (const auto& info : area->BdInfos)
            EXPECT_TRUE(Drawn(info->GetIconPath())) << id << ": " << info->GetIconPath();
    }
    ASSERT_FALSE(game.AllByworkConfigDic.empty());
    for (const auto& [id, bywork] : game.AllByworkConfigDic)
        EXPECT_TRUE(Drawn("_AreaIcons/icon_area_" + id)) << id;
}

} // namespace
