#pragma once
// The game's data model: one instance that owns every table read from the sheets and the three record files
// (owned cars, sell-bay timers and recruit batches, props), with the game clock, the shared lookups, and the small
// progress values that live in the save store (GameSavedState). Tables are made once at start-up by InitGame and
// shared read-only; records are held by shared pointers, so that they never move once loaded and a car that
// leaves the player's list lives on with whoever still shows it.

#include "data/building/BuildingTypes.h"
#include "data/state/GameDataTables.h"
#include "data/state/GameSavedState.h"
#include "data/tasks/TaskCondition.h"
#include "engine/core/DateTime.h"
#include "framework/SceneId.h"
#include "framework/keys/ComAsset.h"

#include <memory>
#include <optional>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class BdArea;
class BdInfo;
class BdAreaConfig;
class SpecialEmployee;
class BdConfig;
class CarConfig;
class CarStarConfig;
class PartData;
class CarProblemConfig;
class CarDealerLever;
class ByworkData;
class ByworkConfig;
class CarIllustratedHandbook;
class CarRentalData;
class PropConfigGLD;
class CollectPropGLD;
class BoxLotteryGLD;
class GachaData;
class LoginBonusData;
class BuyCarLevelData;
class RankingData;
class ChallengeLevelData;
class DialogListData;
class TaskConfigGld;
class CarData;
class PropData;
class CarSaveData;
class SlotSaveData;
class PropSaveData;
enum class DialogType : int;
namespace engine {
class Object;
}

class GameData : public GameSavedState, public GameDataTables {
public:
    template <class K, class V>
    using Table = tsl::ordered_map<K, std::shared_ptr<V>>;

    // The instance, made on first use; making it counts a session and stamps the install time once.
    static GameData& Instance();
    // Forgets the instance and the shared tables (tests, and the driver's restarts).
    static void Reset();
    ~GameData();

    // Start-up: the sheets and record files, once per process, in their fixed order. A sheet the game cannot use
    // throws a SheetFault naming sheet, row and column; InitGameOrStop ends the program with that message.
    void InitGame();
    void InitGameOrStop();
    void InitAssetGld();
    void InitBdConfigData();
    void InitPropConfig();
    void InitCarConfigData();
    void InitGeneralConfigData();
    void InitDialogConfigData();
    void InitTaskConfigGld();
    void InitCarRecord();
    void InitSlotRecord();
    void InitPropRecord();
    // Saved props of an id no sheet has, and waiting boxes of a content row no sheet has, are logged and dropped.
    void DropUnknownProps();

    // The currencies by asset key, filled by the asset sheet; shared by the class.
    static inline Table<std::string, VukFramework::ComAsset> AssetDic;

    // Building areas and their level tables.
    Table<std::string, BdArea> AllBdAreaDic;
    Table<std::string, BdInfo> AllBdInfoDic;
    Table<std::string, BdAreaConfig> AllBdAreaConfigDic;
    Table<std::string, SpecialEmployee> AllSpecialEmployeeDic;
    Table<std::string, BdConfig> AllBdConfigDic;
    // Props.
    Table<int, PropConfigGLD> AllPropConfigDic;
    Table<int, CollectPropGLD> AllCollectPropDic;
    Table<int, BoxLotteryGLD> AllBoxLotteryDic;
    // Cars.
    Table<std::string, CarConfig> AllCarConfigDic;
    tsl::ordered_map<int, std::vector<std::shared_ptr<PartData>>> PartDataGroupDic;
    Table<std::string, PartData> PartDataAllDic;
    // A paint's colour, as "#RRGGBB", -> its name.
    tsl::ordered_map<std::string, std::string> AllCarColorsDic;
    Table<int, CarStarConfig> AllCarStarConfigDic;
    // By the problem's member name.
    Table<std::string, CarProblemConfig> AllCarProblemConfigDic;
    Table<int, CarDealerLever> AllCarDealerLeverDic;
    Table<std::string, ByworkData> AllByworkDataDic;
    Table<std::string, ByworkConfig> AllByworkConfigDic;
    Table<std::string, CarIllustratedHandbook> AllCarIllustratedHandbookDic;
    Table<std::string, CarRentalData> AllCarRentalDataDic;
    // Meta features.
    Table<std::string, GachaData> AllGachaData;
    Table<int, LoginBonusData> AllUewUserLoginBonusData;
    Table<int, LoginBonusData> AllLoginBonusData;
    Table<std::string, BuyCarLevelData> AllBuyCarLevelData;
    Table<int, RankingData> AllRankingData;
    Table<std::string, ChallengeLevelData> AllChallengeLevelData;
    // A rewarded-video placement -> the id reported for it; shared by the class, as the rewarded button reads it.
    static inline tsl::ordered_map<std::string, std::string> All_DN_RvKeyData;
    Table<std::string, DialogListData> AllChallengeDialog;
    Table<std::string, DialogListData> AllStoryDialog;
    Table<std::string, DialogListData> AllCirculationDialog;
    Table<std::string, DialogListData> AllDialog;
    Table<int, TaskConfigGld> AllTaskDic;
    // Sheet texts of the dialog line kinds.
    const tsl::ordered_map<std::string, DialogType>& tTypeDic() const;

    // The record files' contents; null until loaded.
    static constexpr const char* CarRecordFile = "carrecf.rec";
    static constexpr const char* SlotRecordFile = "slotrecf.rec";
    static constexpr const char* PropRecordFile = "itemrecf.rec";
    std::unique_ptr<::CarSaveData> CarSaveData;
    std::unique_ptr<::SlotSaveData> SlotSaveData;
    std::unique_ptr<::PropSaveData> PropSaveData;
    // Mark a record as changed; the game manager writes what is marked on its cadence (see SaveCadence). A forced
    // car save, for a car bought or sold for currency, writes the car file at once; a prop gained asks for the
    // write at the end of the frame.
    void SaveCarRecord(bool force);
    void SaveSlotRecord();
    void SavePropRecord();
    bool RecordsDirty() const { return m_CarDirty || m_SlotDirty || m_PropDirty; }
    // Hands every marked record file to the background writer.
    void SaveDirtyRecords();

    // Cars the player gets and loses.
    void GetCar(const std::shared_ptr<CarData>& car);
    void RemoveCar(int uniqueIndex);
    // The car under identification.
    static inline std::shared_ptr<CarData> CurCar;

    // Props the player gets, and those waiting to be collected (at most 99).
    void GetProp(const std::shared_ptr<PropData>& prop, int getState);
    void GetWaitProp(const std::shared_ptr<PropData>& prop);
    // False when there is no waiting prop at that index.
    bool RemoveWaitProp(int index, int removeState);
    // The props the player holds (empty before the prop file is loaded).
    const std::vector<std::shared_ptr<PropData>>& HeldProps() const;

    // Process-lifetime values, not saved.
    static inline bool gameIsStart = false;
    static inline int PlayedTime = 0;
    static inline std::string CurRvId, CurRvPlace, CurRvType, CurPageId;
    // The source of random dialog ids; nothing fills it yet.
    std::vector<std::string> RandomDialogList;

    // The game clock: the device's local time plus TimeOffset; Today is its date.
    static engine::DateTime NowTime();
    static engine::DateTime Today() { return NowTime().Date(); }
    // The stored end of the rewarded speed-up, no later than its length from now; stores NowTime when none is stored.
    static engine::DateTime GetAccelerateDateTime();
    static void SetAccelerateDateTime(engine::DateTime time);
    // Server time minus device time in seconds, stored as text.
    static double RealTimeDelta();
    static void SetRealTimeDelta(double seconds);

    // The total ever earned of a currency.
    static float GetAssetMaxValue(const std::string& asset);
    static void SetAssetMaxValue(const std::string& asset, float value);

    // The stamina cap: "Bd_Num" of kind StaminaLimit of the main role's area, employee included, truncated.
    int StaminaLimit() const;

    // Shared lookups.
    static std::string GetAssetIcon(const std::string& asset);
    static std::string GetAssetName(const std::string& asset);
    // The property key that an upgrade item of that kind improves.
    static std::string GetPropertyType(InfoType type, int star);
    // Areas and items whose icons differ by language.
    static inline const std::vector<std::string> MultiAreaIconIds = {
        "10000",  "20000",  "21000",  "30000",  "31000",  "32000",  "40000",  "60000",  "70000",  "90000",
        "100000", "101000", "102000", "103000", "104000", "105000", "106000", "110000", "130000", "140000"};
    static inline const std::vector<std::string> MultiInfoIconIds = {"60001"};
    // The icon of an area or item id; some depend on the language.
    static std::string GetAreaIcon(const std::string& id);
    // "燃油车" 0, "新能源" 1, other 0; "二星" .. "六星" 2..6, "七星" and "传说" 7, other 1.
    static int CarType(const std::string& text);
    static int CarStar(const std::string& text);
    static std::string GetCarRentalId(const std::string& carId, int trumpIndex);
    std::shared_ptr<CarRentalData> GetCarRentalData(const std::string& carId, int trumpIndex) const;
    // The chapter of the last buy level open at the player's level; 0 when the first is locked.
    int GetMaxSection() const;
    // The scene of a buy level's scene name; Init for any other text.
    static VukFramework::SceneId GetScaneId(const std::string& name);
    // The portrait of a dialog character by name, as a picture path; empty for a name of no character.
    static std::string GetRoleSprite(const std::string& roleName);
    // The half-length picture and its scale; nullopt for a name of no character.
    struct RoleBust {
        std::string picture;
        float scale;
    };
    static std::optional<RoleBust> GetRoleBustSprite(const std::string& roleName);
    // Destroys every object below `root` that is active in the hierarchy; inactive ones, such as the templates a
    // list copies its rows from, survive.
    static void RemoveAllGameObject(engine::Object& root);

    // Sheets: the resource path, and a percentage cell ("15%" and "15" both give 0.15).
    static std::string GetGldPath(const std::string& sheet);
    static bool TryParse(const std::string& text, float& value);
    // The sheet's name in the variant of the current language.
    static std::string LanguageSheet(const std::string& sheet);

    // Remaining handbook drawings by car star.
    static int GetResidueDrawingSize(int star);
    static void SetResidueDrawingSize(int star, int value, bool reset);

    // Saved values with rules (the plain ones are in GameSavedState).
    // Analytics of the tutorial step current at the moment of the call, and its reward: true until done.
    static bool CanSendFtue();
    static void SetCanSendFtue(bool value);
    static bool CanFtueReward();
    static void SetCanFtueReward(bool value);
    static bool CanSendWeakFtue(int id);
    static void SetSendWeakFtue(int id);
    // Daily counters, reset by their first read on another day.
    static int FreeBox_Degree();
    static void SetFreeBox_Degree(int count);
    static int BuyCarGemSize();
    static void SetBuyCarGemSize(int gems);
    static int GetSteelSize();
    static void SetGetSteelSize(int steel);
    static int GetRvGetAssetsSize(const std::string& rvId);
    static void SetRvGetAssetsSize(const std::string& rvId, int count);
    // The last claim of a rewarded offer, no later than now.
    static engine::DateTime GetRvGetAssetsTime(const std::string& rvId);
    static void SetRvGetAssetsTime(const std::string& rvId, engine::DateTime time);
    // Dialog lists of at most three ids in three slots.
    static std::vector<std::string> GetRandomDialog();
    static void SetRandomDialog(const std::vector<std::string>& ids);
    static int RandomDialogPointer();
    static void SetRandomDialogPointer(int pointer);
    static engine::DateTime RandomDialogRefreshTime();
    static void SetRandomDialogRefreshTime(engine::DateTime time);
    void AddRandomDialog();
    static void RemoveRandomDialog(const std::string& id);
    static std::vector<std::string> GetStoryDialog();
    static void SetStoryDialog(const std::vector<std::string>& ids);
    static void AddStoryDialog(const std::string& id);
    // A car model's ownership: 0 not yet bought, 1 and 2 unlocked, 3 bought by the player.
    static int GetCarLock(const std::string& carId);
    void SetCarLock(const std::string& carId, int state) const;
    bool GetVoluntarilyBuyCar(const std::string& carId) const;
    // Drawings owned of a car star; the set adds a possibly negative amount.
    static int GetDrawingSize(int star);
    static void SetDrawingSize(int star, int amount);
    // The instant-sale event is running and has cars left.
    static bool CanRvSellCar();
    float Bywork_Buff_Bank() const;
    float Bywork_ConsumeReduce() const;
    // Tasks' lifelong running totals; adds saturate instead of overflowing.
    static bool CanTaskCumulative(TaskCondition condition);
    static int GetCumulativeTaskProgress(TaskCondition condition);
    static void AddCumulativeTaskProgress(TaskCondition condition, double amount);
    static int GetAuctionRareCarNum(const std::string& carId);
    static void AddAuctionRareCarNum(const std::string& carId);
    // Does nothing.
    static void SetAbtestRes2(bool, const std::string&, const tsl::ordered_map<std::string, std::string>&) {}

    // The ranking's six slots: values and names, generated when slot 0 is still empty.
    std::vector<float> GetRankingData();
    void SetRankingData();
    void SetRankingData(const std::vector<float>& values);
    std::vector<std::string> GetRankingNameData();
    void SetRankingNameData();
    void SetRankingNameData(const std::vector<std::string>& names);
    // A person's display name: the given name alone in English, else surname and given name run together.
    static std::string GetCarOwnerName(const std::string& surname, const std::string& given);

    // Auction offers and their pools.
    void ResetAuctionData(engine::DateTime nextTime);
    void RvResetAuction();
    void UpdateAuctionCar();
    void RestAucitonCarsPool();
    void RestAucitonRareCarsPool();
    void UpdateAuctionCarsPool(int lastLevel, int currentLevel);
    void UpdateAuctionRareCarsPool(int lastLevel, int currentLevel);

    // The buy scene's publisher event, by state code.
    void SendBuyCarEvent(int state, const std::string& carId, int value, int value2, int value3,
                         const std::shared_ptr<CarData>& car) const;
    static void SendStartBuyEvent(bool) {}
    static void SendEndBuyEvent(bool) {}

    // Publisher events. Level event types: 1 dealer, 2 main role, 3 handbook, 4 pipeline, 5 employee,
    // 6 side business, 7 rental car, 8 collection.
    static void SendLevelEvent(int type, const std::string& id, const std::string& name, int previousLevel,
                               int newLevel, bool byAdvert);
    void GetItemEvent(int type, int id, const std::string& name, bool added, int change) const;

private:
    GameData();
    void InitCommonData();
    // Loaders of the sheets, one per sheet.
    void LoadAreas();
    void LoadAreaLevels();
    void LoadEmployees();
    void LoadPipelineLevels(int sheet);
    void LoadCollectSets();
    void LoadBoxContents();
    void LoadCars();
    void LoadParts();
    void LoadCarStars();
    void LoadProblems();
    void LoadDealerLevels();
    void LoadByworks();
    void LoadHandbooks();
    void LoadRentals();
    void LoadGacha();
    void LoadLoginBonus(const std::string& dayHeader, int headerRow, int firstRow, int lastRow,
                        Table<int, LoginBonusData>& days);
    void LoadBuyLevels();
    void LoadRanking();
    void LoadChallenges();
    void LoadRvKeys();
    std::vector<std::string> UnlockedModels(int lastLevel, int level, bool plainOnly) const;
    std::vector<std::string> AuctionAces(const std::vector<std::string>& models) const;

    bool m_CarDirty = false;
    bool m_SlotDirty = false;
    bool m_PropDirty = false;
    static inline std::unique_ptr<GameData> instance_;
};
