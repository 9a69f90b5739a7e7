/*
 * Holds the game's shared data model: one lazily made instance that reads the config sheets, loads
 * the car, slot and prop records and hands out lookups on them. Changes to a record go through its
 * methods, which alter the list in memory, set that record's dirty flag and then raise an event
 * for listeners where there is one. SaveDirtyRecords writes the flagged files, either on a direct
 * call or when the save cadence comes round. Counters and times live in the save store, apart from
 * the record files, so the two can disagree and are reconciled on loading. The name, icon and star
 * lookups are fixed tables with a fallback for unknown text.
 */
#include "data/GameData.h"

#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/CarDealerLever.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/CarStarConfig.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/meta/DialogListData.h"
#include "data/meta/GachaData.h"
#include "data/meta/LoginBonusData.h"
#include "data/meta/RankingData.h"
#include "data/props/BoxLotteryGLD.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropSaveData.h"
#include "data/records/CarSaveData.h"
#include "data/records/RecordFile.h"
#include "data/records/RecruitCar.h"
#include "data/records/SlotSaveData.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/CarRentalData.h"
#include "data/sheets/SheetFault.h"
#include "data/tasks/TaskConfigGld.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Fatal.h"
#include "engine/scene/Object.h"
#include "framework/VukEvents.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/SaveCadence.h"

#include <algorithm>
#include <filesystem>

using VukFramework::GameLanguage;
using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;
using VukFramework::VukPlayerPrefs;

namespace {

constexpr const char* InstallTimeKey = "InstallTimeKey";
constexpr const char* MainRoleArea = "90000";
constexpr const char* GldPrefix = "_GLD/Dunmere_used_car_GLD_TW - ";
// One saved value for each argument: the asset or star given in the call fills the {0} of the key.
const VukFramework::SavedKey<float> AssetMaxValue{"AssetMaxValue_{0}", 0.0f};
const VukFramework::SavedKey<int> ResidueDrawingSize{"ResidueDrawingSize_{0}", 0};
const VukFramework::Saved<std::string> AccelerateDateTime{"GameAccelerateDateTime"};
const VukFramework::Saved<std::string> RealTimeDeltaText{"GameRealTimeDelta", "0"};

// The recruits of a slot file, as a text to compare; and as last handed to the disk.
std::string RecruitsMark(const SlotSaveData& slots)
{
    // Two recruits give a text such as "1001:1/3;1002:0/2;". Null entries are left out, and a
    // changed order counts as a change.
    std::string mark;
    for (const auto& recruit : slots.RecruitCars)
        if (recruit)
            mark +=
                recruit->CarId + ":" + std::to_string(recruit->CurNum) + "/" + std::to_string(recruit->MaxNum) + ";";
    return mark;
}
// Filled only by SaveDirtyRecords, not on loading. The first SaveSlotRecord of a run that finds
// recruits therefore writes at once, even if they are unchanged.
std::string savedRecruits;

// The waiting props are capped here.
constexpr size_t MostWaitingProps = 99;
// Prop state codes of the prop features.
constexpr int PropWaitingState = 21;
// The codes count from 1, so 8 is the last entry of LevelEventTypes.
constexpr int LevelEventCollect = 8;
constexpr int ItemEventWaiting = 2;

// The order is the meaning: SendLevelEvent takes entry type - 1. New kinds go at the end, or the
// existing codes would report another name.
const char* const LevelEventTypes[] = {"车行", "主角", "图鉴", "流水线", "员工", "副业", "租车", "收集"};

struct AssetNames {
    std::vector<const char*> names;
    const char* asset;
    const char* icon;
    // The icon is a localized text, as it differs by language.
    bool localizedIcon;
};

const std::vector<AssetNames>& AssetSynonyms()
{
    // The second column is the asset's key in AssetDic, and the first lists all texts accepted for
    // it: "钢铁" and "钢材" both lead to "Steel". Matching is exact, capitals included.
    static const std::vector<AssetNames> table = {
        {{"Cash", "现金"}, "Cash", "Icons/resources_money", false},
        {{"Gem", "钻石"}, "Gem", "Icons/resources_diamond", false},
        {{"Steel", "钢铁", "钢材"}, "Steel", "Icons/resources_Steel", false},
        {{"RvTicket", "广告券", "免广告券"}, "RvTicket", "Icons/store_ic_ad_001", false},
        {{"RecruitCard", "招募卡", "抽奖券"}, "RecruitCard", "Icons/resources_RecruitCard", false},
        {{"IdentifyCard", "鉴定卡"}, "IdentifyCard", "image_resources_IdentifyCard", true},
        {{"BuyCarCard", "拦截卡"}, "BuyCarCard", "image_resources_BuyCarCard", true},
    };
    return table;
}

const AssetNames* SynonymOf(const std::string& text)
{
    // The result points into the static table, so it stays valid and must not be freed; null means
    // the text is no known asset.
    for (const AssetNames& row : AssetSynonyms())
        for (const char* name : row.names)
            if (text == name)
                return &row;
    return nullptr;
}

} // namespace

GameData& GameData::Instance()
{
    // instance_ is set only once the constructor has returned. Nothing the constructor calls may
    // go through Instance(), as that would start a second construction.
    if (!instance_)
        instance_.reset(new GameData());
    return *instance_;
}

void GameData::Reset()
{
    // The other three outlive the instance and have to be emptied by hand. Dirty records are not
    // written here, so pending changes need SaveDirtyRecords first.
    instance_.reset();
    AssetDic.clear();
    All_DN_RvKeyData.clear();
    CurCar.reset();
}

GameData::GameData()
{
    InitCommonData();
}

// Defaulted here, where the record types are complete, as deleting them through their unique_ptr
// members requires.
GameData::~GameData() = default;

void GameData::InitCommonData()
{
    // Counts constructions of the instance, so a Reset followed by Instance() is a further
    // session.
    SessionNum.Set(SessionNum.Get() + 1);
    // Written only while the key is absent, so later sessions keep the first time.
    if (!VukPlayerPrefs::HasKey(InstallTimeKey))
        VukPlayerPrefs::SetString(InstallTimeKey, NowTime().ToString());
}

void GameData::InitGame()
{
    // The asset, building and car sheets are read before the record files are loaded. Calling this
    // again leaves loaded records alone, as each record loader returns early when its record
    // exists.
    InitAssetGld();
    InitBdConfigData();
    InitCarConfigData();
    InitCarRecord();
    InitPropRecord();
    InitSlotRecord();
    InitGeneralConfigData();
    InitDialogConfigData();
    InitTaskConfigGld();
}

void GameData::InitGameOrStop()
{
    // Only a faulty sheet is turned into the fatal stop with its message; other exceptions pass on
    // to the caller.
    try {
        InitGame();
    } catch (const SheetFault& fault) {
        engine::Fatal(fault.what());
    }
}

// Record files.

void GameData::InitCarRecord()
{
    if (CarSaveData)
        return;
    // The leading :: names the type, since inside the class the member of the same name hides it.
    CarSaveData = std::make_unique<::CarSaveData>(RecordFile::Load<::CarSaveData>(CarRecordFile));
    // The counter lives in the save store and the cars in their own file; after a reset of one of them the next
    // index must still be new.
    const int highest = CarSaveData->HighestIndex();
    // With cars stored up to 12 and a counter of 9, the counter becomes 12 and the next car gets
    // 13. A counter ahead of the cars is left as it is.
    if (AllCarNums.Get() < highest) {
        engine::log::Warn("the car counter {} was behind the stored cars; raised to {}", AllCarNums.Get(), highest);
        AllCarNums.Set(highest);
    }
}

void GameData::InitSlotRecord()
{
    if (!SlotSaveData)
        SlotSaveData = std::make_unique<::SlotSaveData>(RecordFile::Load<::SlotSaveData>(SlotRecordFile));
}

void GameData::InitPropRecord()
{
    if (PropSaveData)
        return;
    PropSaveData = std::make_unique<::PropSaveData>(RecordFile::Load<::PropSaveData>(PropRecordFile));
    // Runs on the load itself, not on later calls, which have already returned above.
    DropUnknownProps();
}

void GameData::DropUnknownProps()
{
    // Before the sheets are read nothing can be told unknown.
    if (AllPropConfigDic.empty())
        return;
    // A null entry counts as unknown too, so the cleaned lists hold no nulls.
    auto unknown = [this](const std::shared_ptr<PropData>& prop, bool waiting) {
        if (!prop || !AllPropConfigDic.count(prop->PropId))
            return true;
        // A waiting box opens to its drawn content row, which must still be in the sheet.
        return waiting && prop->PropId <= PropData::LastBoxId && !AllBoxLotteryDic.count(prop->BoxLotteryId);
    };
    size_t dropped = 0;
    // Only the waiting list has its box contents checked; a held prop needs just its own sheet
    // row.
    for (auto [list, waiting] :
         {std::pair{&PropSaveData->AllPropList, false}, std::pair{&PropSaveData->WaitPropList, true}})
        dropped += std::erase_if(*list, [&](const std::shared_ptr<PropData>& prop) {
            if (!unknown(prop, waiting))
                return false;
            engine::log::Error("saved prop {} (box content {}) is in no sheet; dropped", prop ? prop->PropId : 0,
                               prop ? prop->BoxLotteryId : 0);
            return true;
        });
    // The file as it was is kept beside the one written without them.
    if (dropped > 0) {
        // The copy must come before the next write, while the file on disk still holds the dropped
        // props. A failed copy is ignored and does not stop the dropping, and a newer copy
        // replaces an older one.
        std::error_code ignored;
        const auto path = engine::DataFolder::File(PropRecordFile);
        std::filesystem::copy_file(path, path.string() + ".unknown-props",
                                   std::filesystem::copy_options::overwrite_existing, ignored);
        // Only flagged here; the shortened lists reach the disk with the next SaveDirtyRecords.
        m_PropDirty = true;
    }
}

void GameData::SaveCarRecord(bool force)
{
    if (!CarSaveData)
        return;
    // Without force the file waits for the next write. With force the call writes all flagged
    // records, not just the cars.
    m_CarDirty = true;
    if (force)
        SaveDirtyRecords();
}

void GameData::SaveSlotRecord()
{
    if (!SlotSaveData)
        return;
    m_SlotDirty = true;
    // A recruit delivered and forgotten by a kill would come again: a change to the recruits is written at once,
    // the sell countdowns on the cadence.
    if (RecruitsMark(*SlotSaveData) != savedRecruits)
        SaveDirtyRecords();
}

void GameData::SavePropRecord()
{
    if (!PropSaveData)
        return;
    // The flag has to be set before the cadence is asked to save now, or the props would not count
    // as changed.
    m_PropDirty = true;
    VukFramework::SaveCadence::Now();
}

void GameData::SaveDirtyRecords()
{
    if (m_CarDirty && CarSaveData)
        RecordFile::Save(CarRecordFile, *CarSaveData);
    // The mark is taken along with the write, so SaveSlotRecord compares against what was last
    // handed over, not against the last change in memory.
    if (m_SlotDirty && SlotSaveData) {
        RecordFile::Save(SlotRecordFile, *SlotSaveData);
        savedRecruits = RecruitsMark(*SlotSaveData);
    }
    if (m_PropDirty && PropSaveData)
        RecordFile::Save(PropRecordFile, *PropSaveData);
    // Cleared together at the end; a flag whose record is not loaded is dropped as well.
    m_CarDirty = m_SlotDirty = m_PropDirty = false;
}

// Cars.

void GameData::GetCar(const std::shared_ptr<CarData>& car)
{
    if (!car) {
        engine::log::Error("传入的车数据不能为空！注意检查!");
        return;
    }
    InitCarRecord();
    // With the counter at 12 and a car already stored as "13", the loop moves on and the new car
    // becomes 14. The counter is then set to the number really used.
    int index = AllCarNums.Get() + 1;
    // Never over a stored car, whatever the counter says.
    while (CarSaveData->AllCarDic.count(std::to_string(index)))
        ++index;
    AllCarNums.Set(index);
    car->UniqueIndex = index;
    CarSaveData->AllCarDic[std::to_string(index)] = car;
    // The car has its index and is in the dictionary before the event goes out, so a listener can
    // look it up. The file itself is only flagged.
    SaveCarRecord(false);
    VukEvents::GetNewCarAc.Raise(car);
}

void GameData::RemoveCar(int uniqueIndex)
{
    InitCarRecord();
    auto it = CarSaveData->AllCarDic.find(std::to_string(uniqueIndex));
    if (it == CarSaveData->AllCarDic.end()) {
        engine::log::Error("要移除的车不存在！{}", uniqueIndex);
        return;
    }
    // The counter is not lowered, so the number of a removed car is not given out again by GetCar.
    CarSaveData->AllCarDic.erase(it);
    SaveCarRecord(false);
}

// Props.

const std::vector<std::shared_ptr<PropData>>& GameData::HeldProps() const
{
    // The return type is a reference, so an empty list that outlives the call is needed while no
    // record is loaded. Otherwise the caller sees the live list, which GetProp may grow: do not
    // add props while iterating over it.
    static const std::vector<std::shared_ptr<PropData>> none;
    return PropSaveData ? PropSaveData->AllPropList : none;
}

void GameData::GetProp(const std::shared_ptr<PropData>& prop, int getState)
{
    if (!prop) {
        engine::log::Error("传入的物品数据不能为空！！！");
        return;
    }
    InitPropRecord();
    // The counter is raised first and then read, so each prop gets a fresh number.
    AllGetPropNums.Set(AllGetPropNums.Get() + 1);
    prop->UniqueIndex = AllGetPropNums.Get();
    PropSaveData->AllPropList.push_back(prop);
    // Collecting is reported as a rise from level 0 to 1, with no name.
    SendLevelEvent(LevelEventCollect, std::to_string(prop->PropId), "", 0, 1, false);
    SavePropRecord();
    // The prop is in the list by now, so both the listeners and the collection sets checked
    // afterwards count it.
    VukEvents::PropChangeAc.Raise(getState, prop);
    for (auto& [id, set] : AllCollectPropDic)
        set->CheckState();
}

void GameData::GetWaitProp(const std::shared_ptr<PropData>& prop)
{
    if (!prop) {
        engine::log::Error("传入的物品数据不能为空！！！");
        return;
    }
    InitPropRecord();
    auto& waiting = PropSaveData->WaitPropList;
    // With 98 waiting the prop becomes the 99th. With 99 it is not added and no item event is
    // sent, while the change event below is raised either way.
    if (waiting.size() < MostWaitingProps) {
        waiting.push_back(prop);
        auto config = AllPropConfigDic.find(prop->PropId);
        // Sent after the push, since GetItemEvent reads the list's size for "itemleft" and should
        // include this prop.
        GetItemEvent(ItemEventWaiting, prop->PropId,
                     config != AllPropConfigDic.end() ? config->second->GetPropName() : "", true, 1);
    }
    SavePropRecord();
    VukEvents::PropChangeAc.Raise(PropWaitingState, prop);
}

bool GameData::RemoveWaitProp(int index, int removeState)
{
    InitPropRecord();
    auto& waiting = PropSaveData->WaitPropList;
    // An index out of range or an empty slot gives false and changes nothing.
    if (index < 0 || index >= int(waiting.size()) || !waiting[size_t(index)])
        return false;
    // Holds its own reference, because the erase drops the list's one and the prop is still needed
    // for both events. Later entries move down: after removing index 1, the former 2 is 1, so
    // several removals should go from the back.
    const std::shared_ptr<PropData> prop = waiting[size_t(index)];
    waiting.erase(waiting.begin() + index);
    SavePropRecord();
    VukEvents::PropChangeAc.Raise(removeState, prop);
    auto config = AllPropConfigDic.find(prop->PropId);
    GetItemEvent(ItemEventWaiting, prop->PropId, config != AllPropConfigDic.end() ? config->second->GetPropName() : "",
                 false, -1);
    return true;
}

// Clock.

engine::DateTime GameData::NowTime()
{
    // Game time is the clock shifted by the saved offset in seconds. Times compared with one
    // another should all come from here.
    return engine::Clock::Now().AddSeconds(TimeOffset.Get());
}

engine::DateTime GameData::GetAccelerateDateTime()
{
    // With nothing stored, the end is set to the present moment, so the speed-up counts as already
    // over.
    if (AccelerateDateTime.Get().empty()) {
        const engine::DateTime now = NowTime();
        SetAccelerateDateTime(now);
        return now;
    }
    // Text that does not parse becomes the earliest time, again a speed-up that is over.
    const engine::DateTime end = engine::DateTime::Parse(AccelerateDateTime.Get()).value_or(engine::DateTime::Min());
    // A clock set back must not lengthen a running speed-up: it ends no later than its own length from now.
    const auto longest = int64_t(std::max(0.0f, GameSavedState::AccelerateSecond.Get()));
    // Take a speed-up of 1800 seconds ending at 12:30. If the clock is set back to 10:00, the end
    // returned is 10:30. The stored end is not changed, and a negative length counts as 0.
    return std::min(end, NowTime().AddSeconds(longest));
}

void GameData::SetAccelerateDateTime(engine::DateTime time)
{
    AccelerateDateTime.Set(time.ToString());
}

double GameData::RealTimeDelta()
{
    // The number is kept as text so that it stays a double; unreadable text counts as 0.
    return engine::ParseDouble(RealTimeDeltaText.Get()).value_or(0.0);
}

void GameData::SetRealTimeDelta(double seconds)
{
    // Infinity and NaN are stored as 0, so they cannot spread into later time sums.
    RealTimeDeltaText.Set(engine::ShortestDouble(std::isfinite(seconds) ? seconds : 0.0));
}

float GameData::GetAssetMaxValue(const std::string& asset)
{
    return AssetMaxValue(asset).Get();
}

void GameData::SetAssetMaxValue(const std::string& asset, float value)
{
    // Overwrites without comparing, so a caller that wants to keep a maximum must compare first.
    AssetMaxValue(asset).Set(value);
}

int GameData::StaminaLimit() const
{
    auto area = AllBdAreaDic.find(MainRoleArea);
    // Gives 0 while the building areas are not loaded or lack this one.
    if (area == AllBdAreaDic.end())
        return 0;
    return int(area->second->GetPropertyValue(VukKeys::Bd_Num, InfoType::StaminaLimit, true));
}

// Lookups.

std::string GameData::GetAssetIcon(const std::string& asset)
{
    const AssetNames* row = SynonymOf(asset);
    if (!row)
        return asset;
    // For the localized rows the icon column holds a text key, and the text of the current
    // language is the picture's path. Text that is no known asset came back unchanged above.
    return row->localizedIcon ? GameLocalization::Get(row->icon) : row->icon;
}

std::string GameData::GetAssetName(const std::string& asset)
{
    const AssetNames* row = SynonymOf(asset);
    if (!row)
        return asset;
    // The lookup uses the table's key, not the text passed in, so "钻石" finds the entry "Gem".
    auto it = AssetDic.find(row->asset);
    if (it != AssetDic.end())
        return it->second->Name();
    // If the asset is not in AssetDic, a temporary one with only its Id set supplies the name.
    VukFramework::ComAsset unknown;
    unknown.Id = row->asset;
    return unknown.Name();
}

std::string GameData::GetPropertyType(InfoType type, int star)
{
    static const char* const StopKeys[] = {VukKeys::Bd_TwoStarStop, VukKeys::Bd_ThreeStarStop, VukKeys::Bd_FourStarStop,
                                           VukKeys::Bd_FiveStarStop, VukKeys::Bd_SixStarStop};
    switch (type) {
    // The keys start at two stars: star 4 takes StopKeys[2], the four-star key. Anything outside 2
    // to 6 falls back to the one-star key. The other types ignore the star.
    case InfoType::ObstructCarProb: return star >= 2 && star <= 6 ? StopKeys[star - 2] : VukKeys::Bd_OneStarStop;
    case InfoType::RecycleCarPrice:
    case InfoType::SellPrice:
    case InfoType::CustomerNum:
    case InfoType::SheetMetal:
    case InfoType::Paint:
    case InfoType::Replace:
    case InfoType::Glass:
    case InfoType::Wheel:
    case InfoType::Water:
    case InfoType::Wipe:
    case InfoType::Bubble:
    case InfoType::Seat:
    case InfoType::ShowIncome: return VukKeys::Bd_IncomeIncrease;
    case InfoType::WorkTime:
    case InfoType::CarNum:
    case InfoType::ComingCarTime: return VukKeys::Bd_WorkTime;
    default: return VukKeys::Bd_Num;
    }
}

std::string GameData::GetAreaIcon(const std::string& id)
{
    auto listed = [&id](const auto& ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // An id in both lists is treated as an area, as this list is asked first. An id in neither
    // gets a plain path, without a check that the picture exists.
    if (listed(MultiAreaIconIds))
        return GameLocalization::Get("image_icon_area_" + id);
    if (listed(MultiInfoIconIds))
        return GameLocalization::Get("image_icon_info_" + id);
    return "_AreaIcons/icon_area_" + id;
}

int GameData::CarType(const std::string& text)
{
    // Only this exact text means electric; everything else, empty text included, is a fuel car.
    return text == "新能源" ? CarConfig::ElectricCar : CarConfig::FuelCar;
}

int GameData::CarStar(const std::string& text)
{
    // Two texts share 7 stars. One star has no entry, since unknown text gives 1 anyway.
    static const std::pair<const char*, int> Stars[] = {{"二星", 2}, {"三星", 3}, {"四星", 4}, {"五星", 5},
                                                        {"六星", 6}, {"七星", 7}, {"传说", 7}};
    for (auto& [name, star] : Stars)
        if (text == name)
            return star;
    return 1;
}

std::string GameData::GetCarRentalId(const std::string& carId, int trumpIndex)
{
    // Car "1001" with index 2 gives "1001_2". Entries in AllCarRentalDataDic must be stored under
    // the same form to be found by GetCarRentalData.
    return carId + "_" + std::to_string(trumpIndex);
}

std::shared_ptr<CarRentalData> GameData::GetCarRentalData(const std::string& carId, int trumpIndex) const
{
    auto it = AllCarRentalDataDic.find(GetCarRentalId(carId, trumpIndex));
    return it != AllCarRentalDataDic.end() ? it->second : nullptr;
}

int GameData::GetMaxSection() const
{
    int section = 0;
    const int level = Level.Get();
    for (auto& [id, buyLevel] : AllBuyCarLevelData) {
        // Stops at the first locked section, so the entries must come in rising order of LockLv.
        // With locks at 1, 5 and 10 and level 7, the second one's serial number is returned; if
        // even the first is locked, the result is 0.
        if (buyLevel->LockLv > level)
            break;
        section = buyLevel->LevelSerialNumber;
    }
    return section;
}

VukFramework::SceneId GameData::GetScaneId(const std::string& name)
{
    using VukFramework::SceneId;
    static const std::pair<const char*, SceneId> Scenes[] = {{"BuyCar1", SceneId::BuyCar},
                                                             {"BuyCar2", SceneId::BuyCar2},
                                                             {"BuyCar3", SceneId::BuyCar3},
                                                             {"BuyCar4", SceneId::BuyCar4}};
    for (auto& [text, scene] : Scenes)
        if (name == text)
            return scene;
    // Unknown names give Init, so a caller cannot tell them from a real Init.
    return SceneId::Init;
}

std::string GameData::GetRoleSprite(const std::string& roleName)
{
    // The spaces and brackets are part of the paths and must be kept. A name without an entry
    // gives an empty path.
    static const std::pair<const char*, const char*> Portraits[] = {
        {"李阿梅", "_RoleIcons/icon_role_013"}, {"艾飘逸", "_RoleIcons/icon_role_006"},
        {"三叔", "_RoleIcons/icon_role_ (1)"},  {"王大壮", "_RoleIcons/icon_role_004"},
        {"王老板", "_RoleIcons/icon_role_003"}, {"王二狗", "_RoleIcons/icon_role_ 14"},
        {"甄靓", "_RoleIcons/icon_role_10010"}, {"林小满", "_RoleIcons/icon_role_ 20"},
        {"韩一帆", "_RoleIcons/icon_role_ 21"}, {"周师傅", "_RoleIcons/icon_role_009"},
        {"贝拉", "_RoleIcons/icon_role_014"},
    };
    for (auto& [name, path] : Portraits)
        if (roleName == name)
            return path;
    return "";
}

std::optional<GameData::RoleBust> GameData::GetRoleBustSprite(const std::string& roleName)
{
    static const std::pair<const char*, RoleBust> Busts[] = {
        {"林小满", {"_RoleBusts/role_ftue_20", 0.7f}}, {"韩一帆", {"_RoleBusts/role_ftue_21", 0.7f}},
        {"三叔", {"_RoleBusts/role_ftue_2", 0.37f}},   {"王二狗", {"_RoleBusts/role_ftue_4", 0.37f}},
        {"小美", {"_RoleBusts/role_ftue_5", 0.5f}},
    };
    for (auto& [name, bust] : Busts)
        if (roleName == name)
            return bust;
    // Kept out of the static table because its picture depends on the language: the table is
    // filled once, while this is looked up on each call.
    if (roleName == VukKeys::Role_Main)
        return RoleBust{GameLocalization::Get("image_role_ftue_1"), 0.37f};
    return std::nullopt;
}

void GameData::RemoveAllGameObject(engine::Object& root)
{
    // The objects are gathered first and destroyed afterwards, as destroying during the walk could
    // change the children being counted. The root itself is not listed. Inactive children are
    // skipped along with what lies under them, though they may still hang below a listed parent.
    std::vector<engine::Object*> active;
    std::vector<engine::Object*> pending = {&root};
    while (!pending.empty()) {
        engine::Object* object = pending.back();
        pending.pop_back();
        for (size_t i = 0; i < object->ChildCount(); ++i) {
            engine::Object& child = object->Child(i);
            if (child.ActiveInHierarchy()) {
                active.push_back(&child);
                pending.push_back(&child);
            }
        }
    }
    for (engine::Object* object : active)
        object->Destroy();
}

std::string GameData::GetGldPath(const std::string& sheet)
{
    return GldPrefix + sheet;
}

bool GameData::TryParse(const std::string& text, float& value)
{
    value = 0;
    if (text.empty())
        return false;
    std::string number = text;
    // The percent sign is optional and the result is divided by 100 either way: "25%" and "25"
    // both give 0.25. On failure the value is left at 0.
    while (!number.empty() && number.back() == '%')
        number.pop_back();
    auto parsed = engine::ParseDouble(number);
    if (!parsed)
        return false;
    value = float(*parsed / 100);
    return true;
}

std::string GameData::LanguageSheet(const std::string& sheet)
{
    // A sheet "Dialog" becomes "Dialog_TW" or "Dialog_EN"; other languages use the plain name.
    if (GameLocalization::CurLanguage == GameLanguage::ChineseTraditional)
        return sheet + "_TW";
    if (GameLocalization::CurLanguage == GameLanguage::English)
        return sheet + "_EN";
    return sheet;
}

int GameData::GetResidueDrawingSize(int star)
{
    return ResidueDrawingSize(star).Get();
}

void GameData::SetResidueDrawingSize(int star, int value, bool reset)
{
    // The value is a change, not the new amount: with 5 held, -2 leaves 3. With reset the value is
    // ignored and the count becomes 0.
    ResidueDrawingSize(star).Set(reset ? 0 : GetResidueDrawingSize(star) + value);
}

// Publisher events.

void GameData::SendLevelEvent(int type, const std::string& id, const std::string& name, int previousLevel, int newLevel,
                              bool byAdvert)
{
    // Valid types run from 1 to 8; outside that the event still goes out, with an empty type text.
    // Its "level" is the player's current level, while "bef" and "af" belong to the thing that was
    // raised.
    const bool known = type >= 1 && type <= int(std::size(LevelEventTypes));
    VukFramework::GameYaveloEvent::SendEvent("yavelo_game_otherlevelup",
                                             {{"othertype", known ? LevelEventTypes[type - 1] : ""},
                                              {"otherid", id},
                                              {"othername", name},
                                              {"level", Level.Get()},
                                              {"uptype", byAdvert ? "广告升级" : "直接升级"},
                                              {"bef", previousLevel},
                                              {"af", newLevel}});
}

void GameData::GetItemEvent(int type, int id, const std::string& name, bool added, int change) const
{
    VukFramework::YaveloValues values = {
        {"itemtype", type}, {"itemid", id}, {"itemname", name}, {"addorreduce", added ? 1 : 0}, {"ichange", change}};
    // The count is read at the time of the call, so callers change the waiting list first.
    if (type == ItemEventWaiting)
        values.emplace_back("itemleft", PropSaveData ? int(PropSaveData->WaitPropList.size()) : 0);
    VukFramework::GameYaveloEvent::SendEvent("yavelo_game_itemflow", values);
}
