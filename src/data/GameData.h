#pragma once
// The game's data model: one instance that owns every table read from the sheets and the three record files
// (owned cars, sell-bay timers and recruit batches, props), with the game clock, the shared lookups, and the small
// progress values that live in the save store (GameSavedState). Tables are made once at start-up by InitGame and
// shared read-only; records are held by shared pointers, so that they never move once loaded.

#include "data/building/BuildingTypes.h"
#include "data/state/GameSavedState.h"
#include "engine/core/DateTime.h"
#include "framework/keys/ComAsset.h"

#include <memory>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class BdArea;
class BdInfo;
class BdAreaConfig;
class SpecialEmployee;
class BdConfig;

class GameData : public GameSavedState {
public:
    template <class K, class V>
    using Table = tsl::ordered_map<K, std::shared_ptr<V>>;

    // The instance, made on first use; making it counts a session and stamps the install time once.
    static GameData& Instance();
    // Forgets the instance (tests, and the driver's restarts).
    static void Reset();

    // The currencies by asset key, filled by the asset sheet; shared by the class.
    static inline Table<std::string, VukFramework::ComAsset> AssetDic;

    // Process-lifetime values, not saved: set once the game (or the ad service) has started, and what describes
    // the rewarded video and the interstitial on show, for the advertising analytics.
    static inline bool gameIsStart = false;
    static inline std::string CurRvId, CurRvPlace, CurRvType, CurPageId;
    // Rewarded placement key to the id reported for it (sheet "DN_RVKey字典").
    static inline tsl::ordered_map<std::string, std::string> All_DN_RvKeyData;

    // Building areas and their level tables.
    Table<std::string, BdArea> AllBdAreaDic;
    Table<std::string, BdInfo> AllBdInfoDic;
    Table<std::string, BdAreaConfig> AllBdAreaConfigDic;
    Table<std::string, SpecialEmployee> AllSpecialEmployeeDic;
    Table<std::string, BdConfig> AllBdConfigDic;

    // The game clock: the device's local time plus TimeOffset; Today is its date.
    static engine::DateTime NowTime();
    static engine::DateTime Today() { return NowTime().Date(); }

    // The total ever earned of a currency.
    static float GetAssetMaxValue(const std::string& asset);
    static void SetAssetMaxValue(const std::string& asset, float value);

    // The stamina cap: "Bd_Num" of kind StaminaLimit of the main role's area, employee included, truncated.
    int StaminaLimit() const;

    // The property key that an upgrade item of that kind improves.
    static std::string GetPropertyType(InfoType type, int star);
    // Areas and items whose icons differ by language.
    static inline const std::vector<std::string> MultiAreaIconIds = {
        "10000",  "20000",  "21000",  "30000",  "31000",  "32000",  "40000",  "60000",  "70000",  "90000",
        "100000", "101000", "102000", "103000", "104000", "105000", "106000", "110000", "130000", "140000"};
    static inline const std::vector<std::string> MultiInfoIconIds = {"60001"};
    // The icon of an area or item id; some depend on the language.
    static std::string GetAreaIcon(const std::string& id);

    // Publisher events. Level event types: 1 dealer, 2 main role, 3 handbook, 4 pipeline, 5 employee,
    // 6 side business, 7 rental car, 8 collection.
    static void SendLevelEvent(int type, const std::string& id, const std::string& name, int previousLevel,
                               int newLevel, bool byAdvert);

private:
    GameData();
    void InitCommonData();

    static inline std::unique_ptr<GameData> instance_;
};
