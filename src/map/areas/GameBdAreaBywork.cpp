/*
 * Runs a side business: its records are looked up by area id at each use, and cost, earnings and
 * lock state follow from the row of the current level. Shops have a model, an award bubble and tap
 * handling of their own here, while the other kinds fall back to the base area. Each frame a shop
 * updates its lock marker, tries to unlock itself and, once open, banks earnings that the player
 * or an employee collects. LevelUp takes the payment, raises the level and then announces it
 * through AreaUpgradeAc.
 */
#include "map/areas/GameBdAreaBywork.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Tween.h"
#include "flow/GameExpControl.h"
#include "framework/VukEvents.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/ByworkHooks.h"
#include "map/bywork/GameByworkAwardPopup.h"
#include "map/bywork/GameByworkLevelUpPopup.h"
#include "map/bywork/GameByworkUnlockPopup.h"
#include "map/slots/GameParkingLock.h"

using namespace engine;
using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr const char* AwardBubble = "_Popup/GameByworkAwardPopup";

// The offer and its tip for a currency the player is short of.
void OfferShortage(const std::string& currency)
{
    // Whatever is neither cash nor steel is treated as gems.
    if (currency == VukKeys::AssetKey_Cash)
        ByworkHooks::ShortageOffer("RV1001", "txt_not_cash_tips");
    else if (currency == VukKeys::AssetKey_Steel)
        ByworkHooks::ShortageOffer("RV1201", "txt_not_steel_tips");
    else
        ByworkHooks::ShortageOffer("RV1101", "txt_not_gem_tips");
}

} // namespace

std::shared_ptr<ByworkData> GameBdAreaBywork::byworkData() const
{
    const auto& table = GameData::Instance().AllByworkDataDic;
    auto it = table.find(AreaId);
    return it != table.end() ? it->second : nullptr;
}

std::shared_ptr<ByworkConfig> GameBdAreaBywork::byworkConfig() const
{
    const auto& table = GameData::Instance().AllByworkConfigDic;
    auto it = table.find(AreaId);
    return it != table.end() ? it->second : nullptr;
}

// The row of the current level holds both what that level earns and what the step to the next one
// costs. Without a record the level reads as 0.
std::shared_ptr<ByworkLv> GameBdAreaBywork::byworkLv() const
{
    auto config = byworkConfig();
    return config ? config->GetByworkLv(Level()) : nullptr;
}

int GameBdAreaBywork::Level() const
{
    auto data = byworkData();
    return data ? data->Lv() : 0;
}

// A missing config counts as the maximum, so LevelUp refuses instead of going on without rows.
bool GameBdAreaBywork::IsMaxLevel() const
{
    auto config = byworkConfig();
    return !config || config->IsMaxLv(Level());
}

std::string GameBdAreaBywork::roleId() const
{
    auto data = byworkData();
    return data ? data->RoleId : std::string();
}

std::shared_ptr<SpecialEmployee> GameBdAreaBywork::RoleData() const
{
    const auto& staff = GameData::Instance().AllSpecialEmployeeDic;
    auto it = staff.find(roleId());
    return it != staff.end() ? it->second : nullptr;
}

// The yield of one full cycle: the row's factor times a base that grows with the dealer level. A
// factor of 1.5 on a base of 200 gives 300.
float GameBdAreaBywork::Earnings() const
{
    auto row = byworkLv();
    if (!row)
        return 0;
    return row->earningValue * GameExpControl::GetLevelGld(GameData::Level.Get()).ByworkBasicsEarnings;
}

// The reduction is a fraction of the price: 1000 with a reduction of 0.1 costs 900.
float GameBdAreaBywork::CostOf(const ByworkLv& row)
{
    return row.expend - row.expend * GameData::Instance().Bywork_ConsumeReduce();
}

// A free step is affordable whatever its currency, even when none is named.
bool GameBdAreaBywork::Affords(const ByworkLv& row, float cost)
{
    return cost <= 0 || cost <= VukKeys::GetCurrency(row.expendType);
}

int GameBdAreaBywork::LevelNeededOf(const ByworkLv& row)
{
    // Only the dealer-level rule names a level; the prerequisite rules name an area id in the same column.
    return row.unlockType == VukKeys::ByworkUnlockType5 ? int(row.unlockValue1) : 0;
}

float GameBdAreaBywork::Cost() const
{
    auto row = byworkLv();
    return row ? CostOf(*row) : 0;
}

bool GameBdAreaBywork::CanAfford() const
{
    auto row = byworkLv();
    return row && Affords(*row, CostOf(*row));
}

int GameBdAreaBywork::LevelNeeded() const
{
    auto row = byworkLv();
    return row ? LevelNeededOf(*row) : 0;
}

// A business set to All admits each type; otherwise the type has to match. With EnterMaxNum 3, a
// visitor is let in at a count of 2 and turned away at 3.
bool GameBdAreaBywork::CanEnter(AreaEnterType type) const
{
    if (EnterMaxNum <= 0 || IsLocked())
        return false;
    if (type != SelfEnterType && SelfEnterType != AreaEnterType::All)
        return false;
    return EnterCurNum < EnterMaxNum;
}

// Not a silent query: an unmet prerequisite shows its tip, so this belongs to a player's action
// and not to a frame update. Rules other than the two area rules pass here.
bool GameBdAreaBywork::IsFitTheBill() const
{
    auto row = byworkLv();
    if (!row)
        return false;
    const auto& areas = GameData::Instance().AllBdAreaDic;
    const std::string areaId = row->UnlockAreaId();
    auto it = areas.find(areaId);
    if (row->unlockType == VukKeys::ByworkUnlockType2) {
        if (it != areas.end() && !it->second->IsLock())
            return true;
        VukFramework::VukTipMessage::Show(GameLocalization::Get(areaId + "未解锁"), {}, TipHeight);
        return false;
    }
    if (row->unlockType == VukKeys::ByworkUnlockType3) {
        // An area that cannot be found counts as not fulfilling the rule. A star equal to
        // unlockValue2 is enough.
        if (it != areas.end() && it->second->Star() >= row->unlockValue2)
            return true;
        VukFramework::VukTipMessage::Show(
            GameLocalization::Get(areaId + "等级不足" + std::to_string(row->unlockValue2)), {}, TipHeight);
        return false;
    }
    return true;
}

// Checks the records, the maximum and the money, but not the unlock rule, which has to be settled
// before the call. When money is short it opens the matching offer and changes nothing.
bool GameBdAreaBywork::LevelUp()
{
    auto data = byworkData();
    auto row = byworkLv();
    if (!data || !row || IsMaxLevel())
        return false;
    // Read before SetLv, because the price follows the current level and would afterwards be that
    // of the next step.
    const float cost = Cost();
    if (!CanAfford()) {
        OfferShortage(row->expendType);
        return false;
    }
    if (cost > 0) {
        VukKeys::AddAsset(row->expendType, -cost, UpgradeReason);
        VukKeys::UpdateAssetBar(row->expendType, -cost, 0);
    }
    const int level = data->Lv() + 1;
    data->SetLv(level);
    // The step from 0 to 1 is the unlock, and it alone gets the effect and the sound.
    if (level == 1) {
        if (Object* fx = Resources::Instantiate(UnlockEffectPath, &object())) {
            fx->transform().SetPosition(GetPos());
            if (auto* ps = fx->GetInChildren<ParticleSystem>(true))
                ps->Play();
        }
        if (auto* sound = VukFramework::VukSoundManager::Instance)
            sound->PlaySound(UnlockSound, VukFramework::SoundLayer::Main);
    }
    // Raised after the payment and the new level, so listeners see the finished state. The flag is
    // true for 0 to 1 and false for 1 to 2, which decides the effect in OnAreaUpgrade.
    VukEvents::AreaUpgradeAc.Raise(AreaId, level == 1);
    return true;
}

std::string GameBdAreaBywork::GetPerfabName() const
{
    auto config = byworkConfig();
    if (!config)
        return {};
    // There are just two looks: row 0 while locked and row 1 for any open level, so a shop at
    // level 5 still uses the model of row 1.
    auto row = config->GetByworkLv(IsLocked() ? 0 : 1);
    return row ? row->perfabName : std::string();
}

// The two arguments are unused; they let this serve directly as the handler of LevelUpgradeAc. A
// shop replaces its model, another kind only refreshes its base look.
void GameBdAreaBywork::GetByworkPerfab(int, int)
{
    if (!IsShop()) {
        UpdateLockState(NoEffect);
        return;
    }
    if (!ObjRoot)
        return;
    Object* root = ObjRoot.Get();
    // Counted down because DestroyNow takes a child out at once, which would shift the indices of
    // those after it.
    for (size_t i = root->ChildCount(); i-- > 0;)
        root->Child(i).DestroyNow();
    // The marker belonged to the model just destroyed; an open shop leaves this empty, and
    // UpdateMarker then does nothing.
    SelfParkingLock.Reset();
    Object* model = Resources::Instantiate("_Map/" + GetPerfabName(), root);
    // Not the area's BdModel: the base would take that down with its own looks.
    if (!model)
        return;
    // Shop models are built around their plot, which is the root's place.
    model->transform().SetPosition(root->transform().Position());
    if (!IsLocked())
        return;
    SelfParkingLock = model->GetInChildren<GameParkingLock>(true);
    UpdateMarker(byworkLv());
}

void GameBdAreaBywork::UpdateMarker(const std::shared_ptr<ByworkLv>& row)
{
    if (!SelfParkingLock)
        return;
    const float cost = row ? CostOf(*row) : 0;
    int state = GameParkingLock::Affordable;
    // The level comes before the price: a row that needs level 8 shows LevelTooLow at level 5,
    // even if the money is there. With no row the marker reads as short of cost.
    if ((row ? LevelNeededOf(*row) : 0) > GameData::Level.Get())
        state = GameParkingLock::LevelTooLow;
    else if (!row || !Affords(*row, cost))
        state = GameParkingLock::CostShort;
    tsl::ordered_map<std::string, float> costs;
    // The marker needs a currency to show, so a row without one is shown in gems.
    costs[row && !row->expendType.empty() ? row->expendType : VukKeys::AssetKey_Gem] = cost;
    SelfParkingLock->UpdateState(state, &costs);
}

void GameBdAreaBywork::TryAutoUnlock(const std::shared_ptr<ByworkLv>& row)
{
    // Only a locked shop unlocks by itself, and only once it can pay; otherwise the offer would open every frame.
    if (!row || !IsLocked() || row->unlockType != VukKeys::ByworkUnlockType4 || !Affords(*row, CostOf(*row)))
        return;
    // This rule waits for another area: an unknown or still locked one keeps the shop closed.
    const auto& areas = GameData::Instance().AllBdAreaDic;
    auto it = areas.find(row->UnlockAreaId());
    if (it == areas.end() || it->second->IsLock())
        return;
    // The model is rebuilt after the level has changed, because GetPerfabName picks it by the lock
    // state.
    if (LevelUp())
        GetByworkPerfab(0, 0);
}

// Returns what was paid, 0 when nothing had built up. An automatic collection differs in its
// booking reason and in the last argument to the asset bar.
float GameBdAreaBywork::CollectEarnings(bool automatic)
{
    auto data = byworkData();
    const float amount = nowEarning;
    // The banked time starts again; the running cycle goes on.
    if (data)
        data->SetNowEarningsTime(0);
    // Cleared before the cash is added and the event raised, so a listener that collects again
    // finds nothing to pay twice.
    nowEarning = 0;
    if (amount <= 0)
        return 0;
    VukKeys::AddAsset(VukKeys::AssetKey_Cash, amount, automatic ? AutoCollectReason : "副业收益");
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, amount, automatic ? 0 : 1);
    VukEvents::ByworkIncomeAc.Raise(amount);
    return amount;
}

// Time runs up to one cycle and is then banked as a whole. With a cycle of 10, a limit of 60 and
// earnings of 300, a bank of 20 becomes 30 and nowEarning becomes 900.
void GameBdAreaBywork::StepEarnings(float dt)
{
    auto data = byworkData();
    auto row = byworkLv();
    if (!data || !row || row->earningCycle <= 0)
        return;
    // The map's acceleration factor shortens the cycle here. Banking waits for the first frame
    // that starts with the cycle exceeded.
    if (earningTime <= row->earningCycle) {
        earningTime += dt * GameMapSceneManager::AccelerateFactor;
        return;
    }
    earningTime = 0;
    float banked = data->NowEarningsTime() + row->earningCycle;
    // A full bank stays at its limit, so further cycles add nothing until it is collected.
    if (banked >= row->earningLimit)
        banked = row->earningLimit;
    data->SetNowEarningsTime(banked);
    // Worked out anew from the whole bank, so after a level-up the next cycle also values the time
    // banked before at the new rate.
    nowEarning = Earnings() * banked / row->earningCycle;
    // The employee collects a full bubble. Whatever the bubble shows, the cash is paid here once and the
    // accrual starts again, so that a full shop never stands still.
    if (banked >= row->earningLimit) {
        auto employee = RoleData();
        if (employee && employee->Unlock()) {
            CollectEarnings(true);
            if (AwardPopup)
                AwardPopup->HideAfterAutoCollect();
        }
    }
}

void GameBdAreaBywork::ProcessStart()
{
    GameBdArea::ProcessStart();
    GameExpControl::LevelUpgradeAc.Add(this, &GameBdAreaBywork::GetByworkPerfab);
    if (!IsShop())
        return;
    auto* driver = GameMapSceneManager::Instance;
    // The bubble goes under the 3D UI root, or under the map's parent for area bubbles when there
    // is no such root.
    Object* parent = driver ? driver->UiRoot3D.Get() : nullptr;
    if (!parent && driver)
        parent = &driver->BubbleParent(GameMapSceneManager::AreaBubbles);
    if (Object* o = Resources::Instantiate(AwardBubble, parent)) {
        o->SetName("Bubble_" + AreaId);
        // Over the shop's plot: WorldPoint is the middle of its tap box.
        o->transform().SetPosition(GetPos() + UiOffset);
        if (auto* bubble = o->Get<GameByworkAwardPopup>()) {
            AwardPopup = bubble;
            bubble->Bind(*this);
        }
    }
    GetByworkPerfab(0, 0);
}

void GameBdAreaBywork::ProcessDestroy()
{
    GameBdArea::ProcessDestroy();
    GameExpControl::LevelUpgradeAc.Remove(this, &GameBdAreaBywork::GetByworkPerfab);
    // The bubble was created outside the area's own objects, so it has to be taken down
    // explicitly.
    if (AwardPopup)
        AwardPopup->object().Destroy();
}

void GameBdAreaBywork::ProcessUpdate()
{
    GameBdArea::ProcessUpdate();
    if (!IsShop())
        return;
    // Showing the marker changes no level, so the one row serves the unlock check after it.
    const std::shared_ptr<ByworkLv> row = byworkLv();
    UpdateMarker(row);
    TryAutoUnlock(row);
    // The lock state is asked again here, so a shop that has just unlocked itself starts earning
    // in the same frame.
    if (!IsLocked())
        StepEarnings(Time::Delta());
    // The bubble's cooldown runs on plain frame time.
    if (AwardPopup)
        AwardPopup->Refresh(Time::Delta());
}

void GameBdAreaBywork::ProcessSelect()
{
    if (!IsShop()) {
        GameBdArea::ProcessSelect();
        return;
    }
    if (GameData::CurFtueStep.Get() < TapsFromStep)
        return;
    auto* pinch = RememberCamera();
    ChangeCamera(false);
    // A shop whose level is still out of reach gets its tip without the camera closing in.
    if (pinch && LevelNeeded() <= GameData::Level.Get()) {
        // The camera closes in on the shop as on any building, so that the popup opens over it.
        GlideCameraHere(*pinch);
        // The shop may be gone before the glide ends, so the callback tests a ref.
        Ref<GameBdAreaBywork> self = this;
        tween::Delay(*this, FocusSeconds, [self] {
            if (self)
                self->ProcessFocused();
        });
        return;
    }
    ProcessFocused();
}

void GameBdAreaBywork::ProcessFocused()
{
    if (!IsShop()) {
        GameBdArea::ProcessFocused();
        return;
    }
    // One area popup at a time: a second tap within the focus opens nothing.
    if (!isClick)
        return;
    isClick = false;
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    // An open shop gets the level-up popup, a locked one within reach the unlock popup, and one
    // above the player's level only a tip. A popup that opens returns at once and keeps isClick
    // claimed.
    if (!IsLocked()) {
        if (auto* popup = dialogs ? dialogs->CreatePopup<GameByworkLevelUpPopup>(GameByworkLevelUpPopup::TemplatePath)
                                  : nullptr) {
            popup->ByworkId = AreaId;
            popup->GameArea = this;
            return;
        }
    } else if (LevelNeeded() <= GameData::Level.Get()) {
        if (auto* popup =
                dialogs ? dialogs->CreatePopup<GameByworkUnlockPopup>(GameByworkUnlockPopup::TemplatePath) : nullptr) {
            popup->bywork = this;
            PopJumpArea = ByTap;
            return;
        }
    } else {
        VukFramework::VukTipMessage::Show(Format(GameLocalization::Get("txt_buy_car_level_lock"), LevelNeeded()), {},
                                          TipHeight);
    }
    // Reached when no popup stands, after the tip or a failed creation; it releases isClick and
    // the camera, since no popup will.
    ProcessExit(0);
}

// The base frees taps and camera, then the opening kind falls back to 0 for the next selection.
void GameBdAreaBywork::ProcessUnfocus()
{
    GameBdArea::ProcessUnfocus();
    OpenType = 0;
}
