/*
 * Runs an area's star from its first item level to the purchase of the next star. UpdateUi is the
 * hub: it refreshes the rows, adds them up into CurProgress, and either moves the star bar or,
 * once the area has the star's last level, shows the next star's price. Moving the bar is what
 * raises the area's level and pays its rewards, through UpdateStarProgress and PayLevel. Those
 * payments change currencies and so re-enter UpdateUi, which means the area's level must be read
 * afresh after each one.
 */
#include "map/popups/GameAreaUpgradePopup.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameExpWidget.h"
#include "flow/GameManager.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/ComFlyStarTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "map/areas/ByworkHooks.h"
#include "map/areas/GameBdArea.h"
#include "map/popups/AreaUpgradeRewardItem.h"
#include "map/popups/AreaUpgradeShared.h"
#include "map/popups/GameAreaUpgradeItem.h"

#include <cmath>

using namespace engine;
using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr int LevelEventKind = 4;
constexpr float StarFlySeconds = 0.6f;
constexpr float TipHeight = 550;

std::string StarName(StarType star)
{
    return GameLocalization::Get(Format("txt_map_{0}_tip2", StarTypeLowerName(star)));
}

// The least room between two reward markers on the star bar, a marker's gifts being about this wide.
constexpr float MarkerGap = 120;

// A currency the row does not name is worth 0, so callers can add the result up without a test.
float Reward(const BdAreaLv& row, const char* currency)
{
    auto it = row.RewardDic.find(currency);
    return it == row.RewardDic.end() ? 0 : it->second;
}

// Only the picture of a payment: PayLevel has already added the amount, so a missing bar or
// starting point costs the player nothing.
void FlyToBar(const char* currency, const Object* from)
{
    auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar(currency);
    if (!from || !bar || !bar->IconTrans)
        return;
    VukFramework::ComFlyIconTool::FlyIcon(VukFramework::FlyEffects::AssetIcon(currency), from->transform().Position(),
                                          bar->IconTrans->transform().Position(), false);
}

} // namespace

void GameAreaUpgradePopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    if (UpgradeRvBtn) {
        UpgradeRvBtn->AnalysisKey = RvPlace;
        UpgradeRvBtn->RvKey = RvPlace;
        UpgradeRvBtn->RvPlace = RvPlace;
        UpgradeRvBtn->RvType = RvType;
        UpgradeRvBtn->OnRewardAc.Add(this, &GameAreaUpgradePopup::OnRvResult);
    }
    ChangeCanvas(false, true, 2, 2);
    VukEvents::AreaInfoUpgradeAc.Add(this, &GameAreaUpgradePopup::OnAreaInfoUpgrade);
    VukEvents::AssetChangeAc.Add(this, &GameAreaUpgradePopup::OnAssetChange);
    // Lets Unsubscribe be called from both closing and destruction and act just once.
    subscribed_ = true;
    if (ItemListRoot)
        ItemListRoot->SetActive(true);
    // Without the hook OpenEmployeeLevel does nothing, so the button is hidden too.
    if (RoleIconBtn)
        RoleIconBtn->SetActive(bool(ByworkHooks::OpenEmployeeLevel));
    UpdateUi(false);
}

void GameAreaUpgradePopup::Unsubscribe()
{
    if (!subscribed_)
        return;
    subscribed_ = false;
    VukEvents::AreaInfoUpgradeAc.Remove(this, &GameAreaUpgradePopup::OnAreaInfoUpgrade);
    VukEvents::AssetChangeAc.Remove(this, &GameAreaUpgradePopup::OnAssetChange);
    if (UpgradeRvBtn)
        UpgradeRvBtn->OnRewardAc.Remove(this, &GameAreaUpgradePopup::OnRvResult);
}

void GameAreaUpgradePopup::ProcessClose()
{
    // Comes first, so that nothing set off by the closing can redraw the popup.
    Unsubscribe();
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 2, 2);
    if (GameArea)
        GameArea->ProcessExit(CloseState);
}

void GameAreaUpgradePopup::OnDestroy()
{
    Unsubscribe();
    VukPopupBase::OnDestroy();
}

// The gate for both the paid and the video way to a star. It looks at the area's own level, not at
// the item rows, so it turns true only after UpdateStarProgress has paid the star's last level.
bool GameAreaUpgradePopup::StarUpReady() const
{
    if (!GameArea || !GameArea->SelfArea)
        return false;
    const BdArea& area = *GameArea->SelfArea;
    auto config = area.Config();
    const int star = area.Star();
    return config && star < LastStar && config->IsStarMaxLv(StarType(star), area.Lv());
}

// An animated update comes from an item purchase; opening the popup, a currency gain, a new star
// and the return from the employee's popup set the bar at once.
void GameAreaUpgradePopup::UpdateUi(bool animate)
{
    if (!GameArea || !GameArea->SelfArea)
        return;
    const auto& area = GameArea->SelfArea;
    auto config = area->Config();
    const StarType s = StarType(area->Star());
    plantui::SetText(TitleText1, area->GetAreaName());
    StarAreaLvList.clear();
    if (config)
        for (const auto& [lv, row] : config->BdAreaLvDic)
            if (row->SelfStar == s)
                StarAreaLvList.push_back(row);
    // Has to run before the sums, which read the CurLv and MaxLv that it refreshes in the rows.
    UpdateUpgradeItemList();
    // Only the rows of this star count: a row hidden for having nothing to do here adds nothing to either sum.
    TotalMaxLv = TotalCurLv = 0;
    for (const auto& row : UpgradeItems)
        if (row && row->Counts()) {
            // Rows at 2 of 4 and 3 of 5 make 5 of 9, so the bar stands at about 0.56. An item with
            // more levels therefore weighs more.
            TotalMaxLv += row->MaxLv;
            TotalCurLv += std::min(row->CurLv, row->MaxLv);
        }
    SelfInfo.reset();
    for (const auto& info : area->BdInfos)
        if (info->Type == InfoType::SpecialAttribute) {
            SelfInfo = info;
            break;
        }
    // The earlier value is where the animation starts, and UpdateRewardItemList compares the two
    // to tell whether the bar has just become full.
    LastProgress = CurProgress;
    // A star with nothing to upgrade counts as complete, which also avoids a division by zero.
    CurProgress = TotalMaxLv > 0 ? float(TotalCurLv) / float(TotalMaxLv) : 1;
    SelfEmployee = area->LinkEmployee();
    SelfBdAreaLv.reset();
    if (config)
        if (auto it = config->BdAreaLvDic.find(area->Lv()); it != config->BdAreaLvDic.end())
            SelfBdAreaLv = it->second;
    // The recycling plant gets its next star by video, the other areas by paying; ClickChildBtn
    // relies on the pay button being inactive for the plant.
    const bool plant = area->Type == AreaType::RecyclingPlant;
    if (UpgradeRvBtn)
        UpgradeRvBtn->object().SetActive(plant);
    if (AreaStarUpgradeBtn)
        AreaStarUpgradeBtn->SetActive(!plant);
    ShowEmployee();
    ShowPercentages();
    ShowStars(int(s));
    // The star-up panel replaces the bar, so the bar and its markers are left untouched.
    if (StarUpReady()) {
        ShowStarUpPanel(s);
        return;
    }
    if (StarInfoRoot)
        StarInfoRoot->SetActive(true);
    if (StarAddInfoRoot)
        StarAddInfoRoot->SetActive(false);
    plantui::SetText(StarInfoStarText, StarName(s));
    plantui::SetText(ProgressText, Format("{0}/{1}", TotalCurLv, TotalMaxLv));
    // With no animation, the levels reached are paid within this call; otherwise each is paid as
    // the moving bar passes it.
    if (!animate || !StarInfoLvProgress) {
        UpdateStarProgress(CurProgress);
        UpdateRewardItemList();
        return;
    }
    // Two tweens must not drive one bar. The new one starts from the old one's target, so levels
    // the stopped tween had not reached are paid as soon as the new one steps.
    tween::Kill(*StarInfoLvProgress);
    // The popup can be gone before the tween ends, so both callbacks hold a Ref and test it.
    Ref<GameAreaUpgradePopup> self = this;
    // The time grows with the distance, which keeps the bar's speed the same: from 0.2 to 0.5
    // takes 0.3 of BarSecondsPerUnit.
    tween::Value(*StarInfoLvProgress, LastProgress, CurProgress,
                 std::abs(CurProgress - LastProgress) * BarSecondsPerUnit,
                 [self](float value) {
                     if (self)
                         self->UpdateStarProgress(value);
                 })
        .OnComplete([self] {
            if (self)
                self->UpdateRewardItemList();
        });
}

void GameAreaUpgradePopup::UpdateUpgradeItemList()
{
    const auto& area = GameArea->SelfArea;
    const StarType s = StarType(area->Star());
    // While the star is unchanged, rows keep their items and are only refreshed. After RaiseStar
    // the first row still carries the old star, which sends control on to the rebuilding below.
    if (!UpgradeItems.empty() && UpgradeItems.front() && UpgradeItems.front()->SelfStar == s) {
        for (const auto& row : UpgradeItems)
            if (row && row->SelfInfo)
                row->UpdateUi();
        return;
    }
    for (const auto& row : UpgradeItems)
        if (row)
            row->object().SetActive(false);
    size_t next = 0;
    for (const auto& info : area->BdInfos) {
        if (info->Type == InfoType::SpecialAttribute)
            continue;
        auto config = info->Config();
        if (config && config->IsMaxLv(info->Lv()))
            continue;
        // Rows are kept and used again; with three rows and five items to show, only two are
        // created.
        if (next == UpgradeItems.size()) {
            GameAreaUpgradeItem* row = UpgradeItemParent ? GameAreaUpgradeItem::Created(*UpgradeItemParent) : nullptr;
            if (!row)
                return;
            UpgradeItems.emplace_back(row);
        }
        GameAreaUpgradeItem& row = *UpgradeItems[next++];
        // Switched on before Init, because Init's own update may hide the row again when its item
        // has no levels in this star.
        row.object().SetActive(true);
        row.Init(area, info, s);
    }
    // Rows left over from an earlier star stay out of this star's sums.
    for (size_t i = next; i < UpgradeItems.size(); ++i)
        if (UpgradeItems[i]) {
            UpgradeItems[i]->object().SetActive(false);
            // With no item, the refresh at the top passes the row by, and Counts stays false even
            // if the row is shown again.
            UpgradeItems[i]->SelfInfo.reset();
            UpgradeItems[i]->MaxLv = 0;
        }
}

// Draws the bar at the given value and pays each area level it has reached. The animation calls
// this at every step, so a repeated call must pay nothing twice; the comparison with the area's
// level sees to that.
void GameAreaUpgradePopup::UpdateStarProgress(float value)
{
    if (StarInfoLvProgress)
        StarInfoLvProgress->SetFillAmount(value);
    if (!GameArea || !GameArea->SelfArea)
        return;
    const auto area = GameArea->SelfArea;
    // Paying a level re-enters this popup (the currency change refreshes it), which may pay later markers itself:
    // walk a copy, and read the plant's level again before each marker.
    const auto rows = StarAreaLvList;
    for (const auto& r : rows) {
        // Level 1 is where the area starts and pays nothing. With the area at level 3, level 4
        // placed at 0.4 and level 5 at 0.75, a value of 0.5 pays level 4 alone.
        if (r->Lv < 2 || r->Lv <= area->Lv() || value < r->UpgradeProgress)
            continue;
        // Stays null for a level whose gifts were handed to a later marker, or before the markers
        // are built. The level is paid all the same, only without flying icons.
        AreaUpgradeRewardItem* marker = nullptr;
        for (const auto& m : RewardItems)
            if (m && m->SelfAreaLv && m->SelfAreaLv->Lv == r->Lv)
                marker = m.Get();
        PayLevel(*r, marker);
    }
}

void GameAreaUpgradePopup::PayLevel(const BdAreaLv& r, AreaUpgradeRewardItem* marker)
{
    const auto area = GameArea->SelfArea;
    // Must come before the rewards: each currency gain leads through OnAssetChange back into
    // UpdateStarProgress, which would pay this same level again if the area still stood below it.
    area->SetLv(r.Lv);
    GameData::SendLevelEvent(LevelEventKind, area->AreaId, area->GetAreaName(), r.Lv - 1, r.Lv, false);
    const float cash = Reward(r, "Cash"), gem = Reward(r, "Gem");
    const std::pair<const char*, float> rewards[] = {{"Cash", cash}, {"Gem", gem}};
    for (const auto& [currency, amount] : rewards) {
        if (amount <= 0)
            continue;
        VukKeys::AddAsset(currency, amount, RewardReason);
        VukKeys::UpdateAssetBar(currency, amount, 1);
        if (marker) {
            // The icon flies from the amount's own label, or from the marker when it has no such
            // label.
            const auto& label = std::string(currency) == "Cash" ? marker->CashText : marker->GemText;
            FlyToBar(currency, label ? &label->object() : &marker->object());
        }
    }
    if (r.ExpRewardValue > 0) {
        const float v = float(r.ExpRewardValue);
        VukKeys::AddAsset(VukKeys::AssetKey_LevelStar, v, RewardReason);
        VukKeys::UpdateAssetBar(VukKeys::AssetKey_LevelStar, v, 0);
        // Only the flight depends on the marker and the level display; the experience is credited
        // without them.
        if (marker && GameExpControl::Instance && GameExpControl::Instance->RichLevelTxt)
            VukFramework::ComFlyStarTool::FlyIcon(marker->GetRewardPos(),
                                                  GameExpControl::Instance->RichLevelTxt->transform().Position(), 0,
                                                  StarFlySeconds);
        GameExpControl::AddExp(v);
    }
}

// Places the reward markers along the bar and merges the gifts of crowded ones. This is display
// alone: UpdateStarProgress still pays each level at its own place, merged or not.
void GameAreaUpgradePopup::UpdateRewardItemList()
{
    for (const auto& m : RewardItems)
        if (m)
            m->object().SetActive(false);
    if (!GameArea || !GameArea->SelfArea)
        return;
    const int a = GameArea->SelfArea->Lv();
    float width = 0;
    if (RewardItemParent)
        if (auto* rect = RewardItemParent->Get<ui::RectTransform>())
            width = rect->Size().x;
    // A marker with its gifts needs room on the bar: the levels too close to the next marker hand their gifts to it,
    // and the star's last level always has one.
    std::vector<std::shared_ptr<BdAreaLv>> rows;
    for (const auto& r : StarAreaLvList)
        if (r->Lv >= 2)
            rows.push_back(r);
    // Starts half a bar's width beyond the left end, so that on a bar at least twice MarkerGap
    // wide the first marker is not held back by a neighbour that does not exist.
    float lastX = -width;
    float cash = 0, gem = 0;
    int exp = 0;
    size_t next = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        cash += Reward(*r, "Cash");
        gem += Reward(*r, "Gem");
        exp += r->ExpRewardValue;
        // Positions are measured from the bar's centre: on a bar 600 wide, 0.25 lies at -150 and 1
        // at 300.
        const float x = (r->UpgradeProgress - 0.5f) * width;
        const bool last = i + 1 == rows.size();
        const float endX = (rows.back()->UpgradeProgress - 0.5f) * width;
        // With width 600 and levels at 0.25, 0.35, 0.6 and 1, the places are -150, -90, 60 and
        // 300. The second is only 60 from the first, so it is skipped and its gifts are shown with
        // the third.
        if (!last && (x - lastX < MarkerGap || endX - x < MarkerGap))
            continue;
        if (next == RewardItems.size()) {
            AreaUpgradeRewardItem* m = RewardItemParent ? AreaUpgradeRewardItem::Created(*RewardItemParent) : nullptr;
            if (!m)
                break;
            RewardItems.emplace_back(m);
        }
        AreaUpgradeRewardItem& m = *RewardItems[next++];
        m.object().SetActive(true);
        m.SelfAreaLv = r;
        // The marker shows as reached once the area has its level, and carries the gifts gathered
        // since the marker before it.
        m.UpdateShow(a >= r->Lv, cash, gem, x, 0, exp);
        lastX = x;
        // Cleared only after a marker has shown the sums; a skipped level leaves them standing for
        // the next.
        cash = gem = 0;
        exp = 0;
    }
    // A bar that has just become full is drawn once more, now that the last level is paid, so that
    // the star-up panel can appear. The second pass makes LastProgress equal to CurProgress, which
    // ends the repetition.
    if (CurProgress >= 1 && LastProgress != CurProgress)
        UpdateUi(false);
}

void GameAreaUpgradePopup::ShowStars(int star)
{
    for (size_t i = 0; i < StarIcons.size(); ++i)
        if (StarIcons[i])
            StarIcons[i]->SetSprite(Library<ui::Sprite>::Get(int(i) < star ? "Kit/Star" : "Kit/StarEmpty"));
}

void GameAreaUpgradePopup::ShowEmployee()
{
    // An area without a linked employee leaves the employee's widgets as they are.
    if (!SelfEmployee)
        return;
    const bool owned = SelfEmployee->Unlock();
    if (EmployeeIcon) {
        EmployeeIcon->SetSprite(Library<ui::Sprite>::Get(SelfEmployee->GetIcon()));
        // The interface's own grey: the map's grey material draws no picture on a canvas.
        EmployeeIcon->SetGrey(!owned);
    }
    if (EmployeeLvRoot)
        EmployeeLvRoot->SetActive(owned);
    plantui::SetText(EmployeeTitleText, SelfEmployee->GetTitle());
    plantui::SetText(EmployeeLvText, Format("Lv.{0}", SelfEmployee->Lv()));
}

// Shows what the area's items add up to, as percentages with one decimal: 0.15 of work time reads
// as - 15%. An effect that is 0, or whose item the area lacks, has its label hidden.
void GameAreaUpgradePopup::ShowPercentages()
{
    const auto& area = GameArea->SelfArea;
    auto has = [&area](InfoType t) {
        for (const auto& info : area->BdInfos)
            if (info->Type == t)
                return true;
        return false;
    };
    auto percent = [&area](const char* key, InfoType t) {
        return float(RoundHalfAway(area->GetPropertyValue(key, t, true) * 100.0, 1));
    };
    const float time = has(InfoType::WorkTime) ? percent("Bd_WorkTime", InfoType::WorkTime) : 0;
    float price = 0;
    // The selling price comes first; the car recycling price is used only by an area without a
    // selling price item.
    if (has(InfoType::SellPrice))
        price = percent("Bd_IncomeIncrease", InfoType::SellPrice);
    else if (has(InfoType::RecycleCarPrice))
        price = percent("Bd_IncomeIncrease", InfoType::RecycleCarPrice);
    AreaTime = time;
    AreaPrice = price;
    if (AreaTimeText) {
        AreaTimeText->object().SetActive(time > 0);
        AreaTimeText->SetText(Format("- {0}%", ShortestFloat(time)));
    }
    if (AreaPriceText) {
        AreaPriceText->object().SetActive(price > 0);
        AreaPriceText->SetText(Format("+ {0}%", ShortestFloat(price)));
    }
}

// Called only when StarUpReady holds, so a next star exists to be named. The price and the
// employee's required level come from the row of the area's present level, the last of its star.
void GameAreaUpgradePopup::ShowStarUpPanel(StarType s)
{
    if (StarInfoRoot)
        StarInfoRoot->SetActive(false);
    if (StarAddInfoRoot)
        StarAddInfoRoot->SetActive(true);
    const int needed = SelfBdAreaLv ? SelfBdAreaLv->LinkEmployeeLv : 0;
    if (StarAddInfoLvInfoText) {
        // The requirement is mentioned only while the employee is below it; an area without an
        // employee has none to show.
        const bool short_ = SelfEmployee && SelfEmployee->Lv() < needed;
        StarAddInfoLvInfoText->object().SetActive(short_);
        if (short_)
            StarAddInfoLvInfoText->SetText(
                Format(GameLocalization::Get("txt_areaupgrade_lvinfo_tip"), SelfEmployee->GetTitle(), needed));
    }
    plantui::SetText(StarAddInfoStarText, StarName(s));
    plantui::SetText(StarAddInfoNextStarText, StarName(StarType(int(s) + 1)));
    CostCash = CostGem = CostSteel = 0;
    const std::pair<const char*, float*> costs[] = {{"Cash", &CostCash}, {"Gem", &CostGem}, {"Steel", &CostSteel}};
    const Ref<ui::Text>* labels[] = {&StarAddInfoCashText, &StarAddInfoGemText, &StarAddInfoSteelText};
    for (size_t i = 0; i < 3; ++i) {
        float amount = 0;
        if (SelfBdAreaLv)
            if (auto it = SelfBdAreaLv->CostDic.find(costs[i].first); it != SelfBdAreaLv->CostDic.end())
                amount = std::max(0.0f, it->second);
        *costs[i].second = amount;
        plantui::ShowPrice(*labels[i], costs[i].first, amount, true);
    }
}

void GameAreaUpgradePopup::OnAreaInfoUpgrade(const std::string&)
{
    UpdateUi(true);
}

// Spending is ignored: a purchase draws the popup itself once its new level or star is stored.
// Rewards paid by PayLevel do come through here, in the midst of the payment.
void GameAreaUpgradePopup::OnAssetChange(const std::string& asset, float delta)
{
    if (delta > 0 && (asset == "Cash" || asset == "Gem" || asset == "Steel"))
        UpdateUi(false);
}

void GameAreaUpgradePopup::OnRvResult(bool success)
{
    // A video that did not finish, or a result that arrives when the star is not ready, changes nothing.
    if (!success || !StarUpReady())
        return;
    // The video stands in for the price, so no currency is taken.
    RaiseStar(true);
}

// Tests nothing itself: both callers must have seen StarUpReady return true and settled the price
// or the video first.
void GameAreaUpgradePopup::RaiseStar(bool byVideo)
{
    const auto area = GameArea->SelfArea;
    area->SetStar(area->Star() + 1);
    // Levels within a star start again from 0, while the item's overall level stays: an item at
    // level 5 with 4 star levels keeps the 5 and goes to 0.
    for (const auto& info : area->BdInfos)
        info->SetStarLv(0);
    // The star has already been raised, so the old one is the present one less one.
    GameData::SendLevelEvent(LevelEventKind, area->AreaId, area->GetAreaName(), area->Star() - 1, area->Star(),
                             byVideo);
    // A star is a small celebration: the chime, the plot's fireworks (through the upgrade event) and its effect.
    plantui::PlayLevelUp();
    plantui::PlayAreaEffect(GameArea.Get());
    VukEvents::AreaUpgradeAc.Raise(area->AreaId, false);
    // The rows still hold the old star, so this update gives them the items and levels of the new
    // one.
    UpdateUi(false);
}

// Checks money, then the player's level, then the employee's level, and takes nothing until all
// three are met.
void GameAreaUpgradePopup::PaidStarUp()
{
    if (!StarUpReady())
        return;
    if (!plantui::Affordable(CostCash, CostGem, CostSteel))
        return;
    if (SelfBdAreaLv && GameExpControl::CurLevel() < SelfBdAreaLv->LimitLv) {
        VukFramework::VukTipMessage::Show(
            Format(GameLocalization::Get("txt_areaupgrade_limit_tip"), SelfBdAreaLv->LimitLv), {}, TipHeight);
        return;
    }
    // Instead of a message, the player is taken to the place where the missing employee levels can
    // be gained.
    if (SelfBdAreaLv && SelfEmployee && SelfEmployee->Lv() < SelfBdAreaLv->LinkEmployeeLv) {
        OpenEmployeeLevel();
        return;
    }
    const glm::vec3 tipAt = AreaStarUpgradeBtn ? AreaStarUpgradeBtn->transform().Position() : transform().Position();
    // Paid before the star rises, because the redraw in RaiseStar may write new amounts into these
    // fields.
    plantui::Pay(CostCash, CostGem, CostSteel, StarUpReason, tipAt);
    RaiseStar(false);
}

void GameAreaUpgradePopup::OpenEmployeeLevel()
{
    if (!SelfEmployee || !ByworkHooks::OpenEmployeeLevel)
        return;
    Ref<GameAreaUpgradePopup> self = this;
    // The callback redraws the popup so that the employee's new level, and a requirement now met,
    // show at once; the popup may have gone by then, hence the test.
    ByworkHooks::OpenEmployeeLevel(SelfEmployee->Id, [self](const std::string&) {
        if (self)
            self->UpdateUi(false);
    });
}

void GameAreaUpgradePopup::ClickChildBtn(const std::string& name)
{
    // The star button answers to the same name as the rows' buy button, so the name is not enough:
    // the click counts as a star purchase only while the star button is showing.
    if (name == GameAreaUpgradeItem::BuyButton && AreaStarUpgradeBtn && AreaStarUpgradeBtn->ActiveInHierarchy()) {
        PaidStarUp();
        return;
    }
    if (name == "RoleIconBtn") {
        OpenEmployeeLevel();
        return;
    }
    VukPopupBase::ClickChildBtn(name);
}
