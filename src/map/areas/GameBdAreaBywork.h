#pragma once
// A side business beside the road: a small shop that the player opens once and then levels up. While open it earns
// cash in whole cycles up to a cap; the cash waits in its award bubble until it is tapped, or is collected by itself
// once the shop's own special employee is owned. Passing road cars may stop at it for a few seconds.
//
// Side businesses live under the map's ByWorkRoot, outside the area table, and the map driver steps each of them
// once a frame. The recycling plant derives from this class; for its id, and for the unused id 107000, everything
// that makes a shop a shop (bubble, model, marker, earnings, own popups) is switched off.

#include "map/areas/GameBdArea.h"

#include <memory>
#include <string>

class ByworkConfig;
class ByworkData;
class ByworkLv;
class CarDealerLever;
class GameByworkAwardPopup;
class SpecialEmployee;

// Who may stop at a side business.
enum class AreaEnterType : int { None = 0, Car = 1, Customer = 2, All = 99 };

class GameBdAreaBywork : public GameBdArea {
public:
    // Scene values.
    AreaEnterType SelfEnterType = AreaEnterType::None;
    int EnterMaxNum = 0;
    // Passers inside now.
    int EnterCurNum = 0;
    // The way in and out for a stopping car: in along points 0 .. n-3, out along 2 .. n-1.
    engine::Ref<GamePathNode> EnterPathNode;
    engine::Ref<GameByworkAwardPopup> AwardPopup;
    // 1 while the shop was opened from the building list; its popups hand it to ProcessExit when they close.
    int OpenType = 0;
    // The parent of the current shop model.
    engine::Ref<engine::Object> ObjRoot;
    // Seconds into the running earning cycle; not saved.
    float earningTime = 0;
    // Cash waiting in the award bubble.
    float nowEarning = 0;

    // The ids for which the side-business behaviour is off: the recycling plant, and a reserved id.
    static constexpr const char* PlantId = "80000";
    static constexpr const char* ReservedId = "107000";
    static bool IsShopId(const std::string& id) { return id != PlantId && id != ReservedId; }
    bool IsShop() const { return IsShopId(AreaId); }

    // Records, looked up by AreaId; null when the tables have none.
    std::shared_ptr<ByworkData> byworkData() const;
    std::shared_ptr<ByworkConfig> byworkConfig() const;
    // The row of the current level, clamped to the table.
    std::shared_ptr<ByworkLv> byworkLv() const;
    int Level() const;
    bool IsLocked() const { return Level() == 0; }
    bool IsMaxLevel() const;
    std::string roleId() const;
    std::shared_ptr<SpecialEmployee> RoleData() const;
    // Cash per earning cycle at the player's current level.
    float Earnings() const;
    // The price of the next step, less the side-business employee's reduction.
    float Cost() const;
    // The player holds the next step's price in its own currency.
    bool CanAfford() const;
    // The level the next step waits for; 0 when its rule is not a dealer level.
    int LevelNeeded() const;
    // The same for a row already looked up.
    static int LevelNeededOf(const ByworkLv& row);

    // Whether a passer of that kind may stop here now.
    bool CanEnter(AreaEnterType type) const;
    void OnEnterBywork() { ++EnterCurNum; }
    void OnExitBywork() { EnterCurNum = EnterCurNum > 0 ? EnterCurNum - 1 : 0; }

    // The unlock rule of the current row; shows its toast when it fails.
    bool IsFitTheBill() const;
    // Pays the next step and raises the level; false when nothing was bought (top level or a shortage, which
    // opens the currency offer).
    bool LevelUp();
    // Rebuilds the shop model and its lock marker; also the handler of the player's level-up.
    void GetByworkPerfab(int oldLevel, int newLevel);
    // The model template of the current state: row 1's when open, row 0's when locked.
    std::string GetPerfabName() const;
    // Credits the waiting cash once and starts the accrual again; the bubble's tap and the automatic collection
    // both come here. Returns the amount paid.
    float CollectEarnings(bool automatic);

    // The virtual operations this kind overrides.
    void ProcessStart() override;
    void ProcessDestroy() override;
    void ProcessUpdate() override;
    // The tap: the camera glides to the shop when its level allows, then its popup opens.
    void ProcessSelect() override;
    void ProcessFocused() override;
    void ProcessUnfocus() override;

    static constexpr const char* AutoCollectReason = "副业自动领取收益";
    static constexpr const char* UpgradeReason = "副业升级消耗";

protected:
    // The per-frame steps after the marker; the plant skips them.
    void StepEarnings(float dt);

private:
    // Both take the row of the shop's level, which the step reads once for them.
    void UpdateMarker(const std::shared_ptr<ByworkLv>& row);
    void TryAutoUnlock(const std::shared_ptr<ByworkLv>& row);
    // The rules above for a level's row already looked up, as the marker asks them all at every step.
    static float CostOf(const ByworkLv& row);
    static bool Affords(const ByworkLv& row, float cost);
};
