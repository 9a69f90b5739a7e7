#pragma once
// The framework's vocabulary and bookkeeping: the saved amounts of the thirteen currencies and the one path by
// which every earning and spending goes, the energies with their caps and regeneration stamps, the offline-time
// and first-start keys, the timers of the map's feature buttons, the abbreviated number and clock texts, and the
// constants and registries that many parts share. Every value lives in the save store.

#include "engine/core/DateTime.h"
#include "framework/SpecialBtnId.h"

#include <array>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class GameSpecialBtnView;

namespace VukFramework {

class VukKeys {
public:
    // Currencies, in the asset sheet's order.
    static constexpr const char* AssetKey_Cash = "Cash";
    static constexpr const char* AssetKey_Gem = "Gem";
    static constexpr const char* AssetKey_RoleExp = "RoleExp";
    static constexpr const char* AssetKey_StaffCard = "StaffCard";
    static constexpr const char* AssetKey_LevelStar = "LevelStar";
    static constexpr const char* AssetKey_Stamina = "Stamina";
    static constexpr const char* AssetKey_Steel = "Steel";
    static constexpr const char* AssetKey_RecruitCard = "RecruitCard";
    static constexpr const char* AssetKey_IdentifyCard = "IdentifyCard";
    static constexpr const char* AssetKey_BuyCarCard = "BuyCarCard";
    static constexpr const char* AssetKey_Exp = "Exp";
    static constexpr const char* AssetKey_BoxTool = "BoxTool";
    static constexpr const char* AssetKey_RvTicket = "RvTicket";
    static inline const std::array<const char*, 13> AssetKeys = {
        AssetKey_Cash,    AssetKey_Gem,     AssetKey_RoleExp,     AssetKey_StaffCard,    AssetKey_LevelStar,
        AssetKey_Stamina, AssetKey_Steel,   AssetKey_RecruitCard, AssetKey_IdentifyCard, AssetKey_BuyCarCard,
        AssetKey_Exp,     AssetKey_BoxTool, AssetKey_RvTicket};

    // Currencies. The postfix arguments are ignored: every amount is kept under postfix 1. An amount reads as 0 or
    // more, whatever the save holds.
    static float GetCurrency(const std::string& name, int postfix = 1);
    // Stored clamped to 0..the largest float; raises nothing.
    static void SetCurrency(const std::string& name, float amount, int postfix = 1);
    // The only path for earning and spending: clamps, adds a gain to the lifetime total, raises AssetChangeAc with
    // the requested change, and reports the money flow.
    static void AddAsset(const std::string& asset, float change, const std::string& reason);
    // Lets the heads-up bars animate a change after `delay` seconds; the stored amount is not touched.
    static void UpdateAssetBar(const std::string& asset, float change, float delay);

    // Energy.
    static int GetPower(const std::string& key);
    // Stored clamped to 0..the current cap.
    static void SetPower(const std::string& key, int value);
    static int GetPowerCurUnlock(const std::string& key);
    // Stored clamped to the caps of the key.
    static void SetPowerCurUnlock(const std::string& key, int value);
    static int PowerMinUnlocked(const std::string& key);
    static int PowerMaxUnlocked(const std::string& key);
    static void AddPower(const std::string& key, int change, const std::string& reason);
    // The regeneration stamp; stores the current time first when there is none.
    static engine::DateTime GetPowerDateTime(const std::string& key);
    static void SetPowerDateTime(const std::string& key, engine::DateTime time);
    static void UpdatePowerBar(const std::string& key, int change, float delay);

    // Offline time and first start.
    static bool HasOfflineTime();
    // The moment the player left; now, when the stamp does not read as a date.
    static engine::DateTime GetOfflineTime();
    static void SetOfflineTime(engine::DateTime time);
    // How the player left: 1 quit, 2 pause, 3 map scene closed.
    static int OfflineType();
    static void SetOfflineType(int type);
    // Minutes; the base cap of the offline reward time.
    static int OfflineMaxTime();
    static void SetOfflineMaxTime(int minutes);
    // Stored at the first read; read back from its text, so to the second.
    static engine::DateTime GetFirstGameTime();

    // The map's feature buttons. The time getters read "now minus 2 days" while nothing is stored.
    static engine::DateTime GetSpeBtnBuffTime(SpecialBtnId id);
    static void SetSpeBtnBuffTime(SpecialBtnId id, engine::DateTime time);
    static engine::DateTime GetSpeBtnDailyTime(SpecialBtnId id);
    static void SetSpeBtnDailyTime(SpecialBtnId id, engine::DateTime time);
    static int GetSpeBtnDailyNum(SpecialBtnId id);
    static void SetSpeBtnDailyNum(SpecialBtnId id, int n);
    static int GetSpeBtnWorkedSum(SpecialBtnId id);
    static void SetSpeBtnWorkedSum(SpecialBtnId id, int n);
    static int GetSpeBtnDailyMax(SpecialBtnId) { return SpeBtnDailyUses; }
    static int GetSpeBtnMaxDailyNum(SpecialBtnId) { return SpeBtnDailyUses; }
    static void SetSpeBtnStatus(SpecialBtnId, bool) {}

    // Texts: "12.34K", "1.2M", "12.34万"; "02:03:04" and the other clock formats.
    static std::string GetStringStr(double number, int decimals);
    static std::string GetTimeStr(engine::TimeSpan span, int format);

    // Registries of the map's feature buttons, kept by the buttons themselves.
    static inline tsl::ordered_map<SpecialBtnId, GameSpecialBtnView*> SpBtnDic;
    // 2 while a button's boost runs, else 1.
    static inline tsl::ordered_map<SpecialBtnId, float> SpeBtnFactor;

    // Heads-up groups hidden under a popup of show type 1, and under the other show types.
    static inline const std::vector<std::string> PopupHideCanvasList = {
        "TopCenter",           "TopRight",     "TopLeft",     "TopLeft_BuyCarShow",
        "BottomCenter_Level2", "BottomCenter", "BottomRight", "BottomLeft",
        "LeftCenter",          "RightCenter",  "Task"};
    static inline const std::vector<std::string> PopupHideCanvasList2 = {
        "TopCenter",   "TopRight",   "TopLeft",    "BottomCenter", "BottomCenter_Level2",
        "BottomRight", "BottomLeft", "LeftCenter", "RightCenter",  "Task"};

    // A car's performance scores.
    static constexpr const char* AccScore = "AccScore";
    static constexpr const char* TopSpScore = "TopSpScore";
    static constexpr const char* ControlScore = "ControlScore";
    static inline const std::vector<std::string> CarScoreKeys = {TopSpScore, AccScore, ControlScore};

    static constexpr bool IsAndroid = true;

    // Sounds.
    static constexpr const char* comBgMusic = "_Sounds/BgMusic_001";
    static constexpr const char* comClickAudio = "_Sounds/click_001";

    // Canvases and heads-up groups.
    static constexpr const char* AllCanvas = "AllCanvas";
    static constexpr const char* UiLayer_TopBar = "TopBar";
    static constexpr const char* UiLayer_TopCenterBar = "TopCenterBar";
    static constexpr const char* UiLayer_TopCenter = "TopCenter";
    static constexpr const char* UiLayer_TopRight = "TopRight";
    static constexpr const char* UiLayer_TopLeft = "TopLeft";
    static constexpr const char* UiLayer_TopLeft_BuyCarShow = "TopLeft_BuyCarShow";
    static constexpr const char* UiLayer_BottomCenter = "BottomCenter";
    static constexpr const char* UiLayer_BottomCenter_Level2 = "BottomCenter_Level2";
    static constexpr const char* UiLayer_BottomRight = "BottomRight";
    static constexpr const char* UiLayer_BottomLeft = "BottomLeft";
    static constexpr const char* UiLayer_LeftCenter = "LeftCenter";
    static constexpr const char* UiLayer_RightCenter = "RightCenter";
    static constexpr const char* UiLayer_Exp = "Exp";
    static constexpr const char* UiLayer_Cash = "Cash";
    static constexpr const char* UiLayer_Power = "Power";
    static constexpr const char* UiLayer_LevelTips = "LevelTips";

    // Props.
    static constexpr int Prop_BookId = 50001;
    static constexpr int Prop_CartoonId = 50002;
    static constexpr int Prop_GrainId = 50003;
    static constexpr int Prop_StampId = 50004;

    // Areas and employees.
    static constexpr const char* Bd_RoleInfoID = "90000_90001_0";
    static constexpr const char* Employee_HRID = "10010";
    static constexpr const char* Employee_CostExpertID = "10019";

    // What an upgrade item's level gives.
    static constexpr const char* Bd_OneStarStop = "Bd_OneStarStop";
    static constexpr const char* Bd_TwoStarStop = "Bd_TwoStarStop";
    static constexpr const char* Bd_ThreeStarStop = "Bd_ThreeStarStop";
    static constexpr const char* Bd_FourStarStop = "Bd_FourStarStop";
    static constexpr const char* Bd_FiveStarStop = "Bd_FiveStarStop";
    static constexpr const char* Bd_SixStarStop = "Bd_SixStarStop";
    static constexpr const char* Bd_BaseWorkTime = "Bd_BaseWorkTime";
    static constexpr const char* Bd_ConsumeReduce = "Bd_ConsumeReduce";
    static constexpr const char* Bd_WorkTime = "Bd_WorkTime";
    static constexpr const char* Bd_IncomeIncrease = "Bd_IncomeIncrease";
    static constexpr const char* Bd_Num = "Bd_Num";

    // What a special employee's level gives.
    static constexpr const char* Employee_WorkTime = "Employee_WorkTime";
    static constexpr const char* Employee_IncomeIncrease = "Employee_IncomeIncrease";
    static constexpr const char* Employee_ConsumeReduce = "Employee_ConsumeReduce";
    static constexpr const char* Employee_Offline = "Employee_Offline";
    static constexpr const char* Employee_YieldLimit = "Employee_YieldLimit";
    static constexpr const char* Employee_Probability = "Employee_Probability";
    static constexpr const char* Employee_IncomeIncrease2 = "Employee_IncomeIncrease2";

    // How a side business's level opens, as the sheet writes it.
    static constexpr const char* ByworkUnlockType1 = "默认可解锁";
    static constexpr const char* ByworkUnlockType2 = "前置模块解锁";
    static constexpr const char* ByworkUnlockType3 = "前置模块等级";
    static constexpr const char* ByworkUnlockType4 = "前置模块解锁后自动解锁";
    static constexpr const char* ByworkUnlockType5 = "车行等级";

    // Reward kinds.
    static constexpr const char* LevelKey = "Level";
    static constexpr const char* PopKey = "Pop";
    static constexpr const char* BoxKey = "Box";

    static constexpr const char* CloudData_UserData = "PlayerDatas.data";

    // Cost kinds, as the sheets write them.
    static constexpr const char* Cost_Cash = "现金";
    static constexpr const char* Cost_Gem = "高级货币";

    // Dialogs: how a line moves on, as the sheets write it, and the tags replaced in its text.
    static constexpr const char* DialogSelect_Auto = "自动跳转";
    static constexpr const char* DialogSelect_Btn = "按钮跳转";
    static constexpr const char* DialogSelect_Rv = "RV跳转";
    static constexpr const char* DialogSelect_Cost = "货币跳转";
    static constexpr const char* CarNameTag = "[车名替换]";
    static constexpr const char* CashTag = "[Cash替换]";
    static constexpr const char* StarTag = "[星级替换]";
    static constexpr const char* ExpTag = "[经验替换]";
    static constexpr const char* DialogSkinKey = "DialogSkin";

    // Roles.
    static constexpr const char* Role_Main = "character_main";
    static constexpr const char* Role_Student = "Student";
    static constexpr const char* Role_Employee = "Employee";
    static constexpr const char* Role_Customer = "Customer";
    static constexpr const char* Role_Waiter = "Waiter";

    // Walking speeds.
    static constexpr float WalkSpeed = 4.0f;
    static constexpr float SmallRunSpeed = 8.0f;
    static constexpr float RunSpeed = 12.0f;

    static constexpr const char* PathNode = "Path";

    // Minutes of offline reward a new player can bank.
    static constexpr int OfflineDefaultTime = 120;

private:
    static constexpr int SpeBtnDailyUses = 5;
    static void SendMoneyFlow(const std::string& asset, double change, double moneyLeft, const std::string& reason);
};

} // namespace VukFramework
