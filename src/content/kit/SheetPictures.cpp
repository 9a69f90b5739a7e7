// The sheets name their pictures by file names of their own. The currencies' pictures are ours, named by currency,
// and an upgrade item that several areas have (the work time, the bays, the price rise, a second room's tools) has
// one picture, drawn for the first area that has it.

#include "content/kit/Kit.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Sprite.h"

#include <string>
#include <utility>

namespace content::kit {

namespace {

using engine::Library;
using engine::ui::Sprite;

constexpr std::pair<const char*, const char*> SheetIconNames[] = {
    {"Icons/resources_money", "Icons/Cash"},
    {"Icons/resources_diamond", "Icons/Gem"},
    {"Icons/resources_RoleExp", "Icons/RoleExp"},
    {"Icons/resources_StaffCard", "Icons/StaffCard"},
    {"Icons/resources_LevelStar", "Icons/LevelStar"},
    {"Icons/resources_Stamina", "Icons/Stamina"},
    {"Icons/resources_Steel", "Icons/Steel"},
    {"Icons/resources_RecruitCard", "Icons/RecruitCard"},
    {"Icons/resources_IdentifyCard", "Icons/IdentifyCard"},
    {"Icons/resources_BuyCarCard", "Icons/BuyCarCard"},
    {"Icons/resources_Exp", "Icons/Exp"},
    {"Icons/resources_BoxTool", "Icons/BoxTool"},
    {"Icons/store_ic_ad_001", "Icons/RvTicket"},
};

// Upgrade items drawn once: item id, the item whose picture it shows.
constexpr std::pair<const char*, const char*> SharedItemIcons[] = {
    {"10002", "20001"}, {"30001", "20001"}, {"40001", "20001"}, // work time
    {"10003", "40003"},                                         // bays
    {"50002", "40004"}, {"60003", "40004"},                     // price rise
    {"80003", "50003"},                                         // the special property
};

// The second and third rooms of a kind have the first room's items: 21004 is 20004, 32002 is 30002.
struct RoomItems {
    int room, first, items;
};
constexpr RoomItems LaterRooms[] = {{21000, 20000, 6}, {31000, 30000, 5}, {32000, 30000, 5}};

std::string ItemIcon(const std::string& id)
{
    return "_AreaIcons/icon_info_" + id;
}

void ShowAs(const std::string& name, const std::string& picture)
{
    Library<Sprite>::Register(name, [picture] { return Library<Sprite>::Get(picture); });
}

} // namespace

void RegisterSheetPictures()
{
    for (const auto& [sheetName, ours] : SheetIconNames)
        ShowAs(sheetName, ours);
    for (const auto& [item, drawn] : SharedItemIcons)
        ShowAs(ItemIcon(item), ItemIcon(drawn));
    for (const RoomItems& r : LaterRooms)
        for (int item = 1; item <= r.items; ++item)
            ShowAs(ItemIcon(std::to_string(r.room + item)), ItemIcon(std::to_string(r.first + item)));
}

} // namespace content::kit
