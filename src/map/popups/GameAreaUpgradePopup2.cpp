/*
 * Runs the popup in which an area's upgrades are bought one step at a time, in one order that runs
 * across its items. Opening builds two sorted lists, the steps and the area's level rows, and each
 * refresh picks the next step and the current row from them. The refresh also caches the item and
 * the costs, so a purchase acts on what was last shown. The purchase pays, advances the order,
 * item and, at a row's end, the area level, then raises events that lead back to an animated
 * refresh. Gains in cash, gems or steel refresh without animation.
 */
#include "map/popups/GameAreaUpgradePopup2.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdAreaLv.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/BdLv.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarConfig.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameExpWidget.h"
#include "framework/VukEvents.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"
#include "map/MapHooks.h"
#include "map/areas/GameBdArea.h"

#include <algorithm>
#include <cmath>

using engine::Format;
using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

// Key into AllCarConfigDic. The times of this one car serve as the base times for every area type
// that has one.
constexpr const char* BaseTimeCar = "10101";
// The employees whose level lowers upgrade prices: of staff and work-time items, and of every other item.
constexpr const char* StaffPriceEmployee = "10010";
constexpr const char* ItemPriceEmployee = "10019";
constexpr int PipelineLevelEvent = 4;
constexpr float TipHeight = 550;
constexpr float PulseSeconds = 0.4f;
// The fill time scales with the distance: going from 0.25 to 0.5 takes 0.25 * 5 = 1.25 seconds.
constexpr float ProgressSecondsPerBar = 5;
constexpr float PulseScale[GameAreaUpgradePopup2::ValueCount] = {0.6f, 0.5f, 1, 1};
// A repair room does five kinds of repair, three to a car; a clean room does four jobs to every car.
constexpr float RepairKinds = 5, RepairsPerCar = 3, CleanJobs = 4;

// The values are shown to the place their change needs; this only clears the noise of float sums.
float Tidy(float v)
{
    // Rounding to four decimals also makes the exact comparisons in ShowValues usable: sums such
    // as 0.30000001 and 0.3 become equal and do not count as a change.
    return float(engine::RoundHalfAway(v, 4));
}

// What each value is called beside its figure.
constexpr const char* ValueNames[GameAreaUpgradePopup2::ValueCount] = {"txt_area_value_price", "txt_area_value_time",
                                                                       "txt_area_value_slot", "txt_area_value_staff"};

// Null when the id is not in the table. The callers take that as level 0, no multiplier and no
// price reduction.
std::shared_ptr<SpecialEmployee> Employee(const std::string& id)
{
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(id);
    return it != employees.end() ? it->second : nullptr;
}

// The icon of the value's text: the first image under the text's parent.
engine::Object* ValueIcon(const engine::Ref<engine::ui::Text>& text)
{
    engine::Object* parent = text ? text->object().Parent() : nullptr;
    auto* image = parent ? parent->GetInChildren<engine::ui::Image>(true) : nullptr;
    return image ? &image->object() : nullptr;
}

// Switches the parent rather than the text, so that whatever sits beside the text, such as its
// icon, goes with it.
void ShowParent(const engine::Ref<engine::ui::Text>& text, bool shown)
{
    if (text && text->object().Parent())
        text->object().Parent()->SetActive(shown);
}

} // namespace

// Flattens the level rows of all items into one purchase sequence. UpdateUi uses the area's
// current order as an index into it, so the orders must run 1, 2, 3 and on without gaps or
// duplicates: index 12 then holds order 13.
std::vector<std::shared_ptr<BdLv>> GameAreaUpgradePopup2::Steps(const BdArea& area)
{
    std::vector<std::shared_ptr<BdLv>> steps;
    for (const auto& info : area.BdInfos) {
        if (!info || info->Type == InfoType::SpecialAttribute)
            continue;
        // Rows with order 0 are not part of the sequence and so are never offered for purchase.
        if (auto config = info->Config())
            for (const auto& [lv, row] : config->BdLvDic)
                if (row && row->Order != 0)
                    steps.push_back(row);
    }
    std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    return steps;
}

std::vector<std::shared_ptr<BdAreaLv>> GameAreaUpgradePopup2::LevelRows(const BdArea& area)
{
    std::vector<std::shared_ptr<BdAreaLv>> rows;
    if (auto config = area.Config())
        for (const auto& [lv, row] : config->BdAreaLvDic)
            if (row)
                rows.push_back(row);
    // Sorted so that level L is found at index L - 1, which UpdateUi relies on; the levels must
    // therefore start at 1 and have no gaps.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Lv < b->Lv; });
    return rows;
}

// The flags follow the index order Price, Time, Bays, Sellers, the same as the text and name
// arrays. Types not listed get four false flags.
std::array<bool, GameAreaUpgradePopup2::ValueCount> GameAreaUpgradePopup2::ShownValues(AreaType type)
{
    switch (type) {
    case AreaType::CollectionArea:
    case AreaType::LicenseArea: return {true, true, true, false};
    case AreaType::StorageArea: return {true, false, true, false};
    case AreaType::RepairRoom:
    case AreaType::CleanRoom: return {true, true, false, false};
    case AreaType::SellArea: return {true, true, true, true};
    default: return {};
    }
}

// Returns 0 when the car is not configured or the area type has no work time, as with storage; the
// time computed from it is then 0 too.
float GameAreaUpgradePopup2::GetBaseTime(AreaType type)
{
    const auto& cars = GameData::Instance().AllCarConfigDic;
    auto it = cars.find(BaseTimeCar);
    if (it == cars.end() || !it->second)
        return 0;
    const CarConfig& car = *it->second;
    switch (type) {
    case AreaType::CollectionArea: return car.CollectionTime;
    case AreaType::RepairRoom: return car.RepairTime;
    case AreaType::CleanRoom: return car.CleanTime;
    case AreaType::SellArea: return car.SellTime;
    case AreaType::LicenseArea: return car.LicenseTime;
    default: return 0;
    }
}

// Computes the area's values as they stand, or as they would be with `raised` one level higher.
// Nothing is written to the item, so the preview can be taken on every refresh.
GameAreaUpgradePopup2::Values GameAreaUpgradePopup2::GetAreaValues(const BdArea& area, const BdInfo* raised)
{
    auto P = [&area, raised](const char* key, InfoType type) {
        float v = area.GetPropertyValue(key, type, true);
        // The preview adds only the gain of the next level, and only to the item's own type. With
        // 0.2 at the current level and 0.25 at the next, v rises by 0.05.
        if (raised && raised->Type == type)
            if (auto config = raised->Config())
                v += config->GetProperty(raised->Lv() + 1, key) - config->GetProperty(raised->Lv(), key);
        return v;
    };
    const float T = GetBaseTime(area.Type);
    // The price additions of a room's own kinds of work, one term per item.
    auto workSum = [&] {
        float s = 0;
        for (const auto& info : area.BdInfos)
            if (info && info->Type != InfoType::WorkTime && info->Type != InfoType::SpecialAttribute)
                s += P(VukKeys::Bd_IncomeIncrease, info->Type);
        return s;
    };
    Values v{};
    switch (area.Type) {
    case AreaType::CollectionArea:
    case AreaType::LicenseArea: {
        const InfoType price = area.Type == AreaType::CollectionArea ? InfoType::RecycleCarPrice : InfoType::SellPrice;
        v[Price] = P(VukKeys::Bd_IncomeIncrease, price) * 100;
        // The work-time property is the share of the base time that is saved: with T = 10 and a
        // property of 0.2 the result is 10 - 2 = 8.
        v[Time] = T - T * P(VukKeys::Bd_WorkTime, InfoType::WorkTime);
        v[Bays] = P(VukKeys::Bd_Num, InfoType::SlotNum);
        break;
    }
    case AreaType::StorageArea:
        v[Price] = P(VukKeys::Bd_IncomeIncrease, InfoType::SellPrice) * 100;
        v[Bays] = P(VukKeys::Bd_Num, InfoType::SlotNum);
        break;
    case AreaType::RepairRoom:
        // The sum over the repair items is averaged over the five kinds and counted three times
        // per car: a sum of 0.5 gives 0.5 / 5 * 3 * 100 = 30 percent.
        v[Price] = workSum() / RepairKinds * RepairsPerCar * 100;
        v[Time] = RepairsPerCar * T - RepairsPerCar * T * P(VukKeys::Bd_WorkTime, InfoType::WorkTime);
        break;
    case AreaType::CleanRoom:
        v[Price] = workSum() * 100;
        // Same saving as above, applied to all four jobs together: T = 10 and 0.25 give 40 - 10 =
        // 30.
        v[Time] = CleanJobs * T - CleanJobs * T * P(VukKeys::Bd_WorkTime, InfoType::WorkTime);
        break;
    case AreaType::SellArea:
        v[Price] = P(VukKeys::Bd_IncomeIncrease, InfoType::SellPrice) * 100;
        v[Time] = T - T * P(VukKeys::Bd_WorkTime, InfoType::WorkTime);
        v[Bays] = P(VukKeys::Bd_Num, InfoType::SlotNum);
        v[Sellers] = P(VukKeys::Bd_Num, InfoType::StaffNum);
        break;
    default: break;
    }
    for (float& x : v)
        x = Tidy(x);
    return v;
}

void GameAreaUpgradePopup2::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 2, 2);
    // The portrait opens the staff's level popup; until the game has it, it is a picture and no button.
    if (engine::Object* portrait = object().FindDeep("RoleIconBtn"))
        if (auto* button = portrait->Get<VukFramework::VukCommButtonView>())
            button->SetEnabled(bool(MapHooks::OpenEmployeeLevel));
    // Subscribed before the area check, so a popup without an area holds these handlers too;
    // ProcessClose and OnDestroy remove them in either case.
    VukEvents::AreaInfoUpgradeAc.Add(this, &GameAreaUpgradePopup2::OnAreaInfoUpgrade);
    VukEvents::AssetChangeAc.Add(this, &GameAreaUpgradePopup2::OnAssetChange);
    const BdArea* area = GameArea && GameArea->SelfArea ? GameArea->SelfArea.get() : nullptr;
    if (!area)
        return;
    // Both lists are built once per opening. UpdateUi does nothing while either is empty, and
    // BuyStep reads the last entry of each, so they have to be filled before the first refresh.
    m_AreaLvList = LevelRows(*area);
    m_UpgradeInfos = Steps(*area);
    m_AreaShowValues = ShownValues(area->Type);
    const engine::Ref<engine::ui::Text> valueTexts[ValueCount] = {AreaPriceText, AreaTimeText, AreaSlotText,
                                                                  AreaEmployeeText};
    // A type with no shown values skips the loop, which leaves its value rows as the template has
    // them instead of hiding all four.
    if (ShownValues(area->Type) != std::array<bool, ValueCount>{})
        for (int i = 0; i < ValueCount; ++i)
            if (!m_AreaShowValues[size_t(i)])
                ShowParent(valueTexts[i], false);
    UpdateUi(false);
}

// Handlers go first, so no event can refresh the popup while it closes. The canvas change mirrors
// the one in ProcessStart, and the area gets CloseState last.
void GameAreaUpgradePopup2::ProcessClose()
{
    VukEvents::AreaInfoUpgradeAc.Remove(this, &GameAreaUpgradePopup2::OnAreaInfoUpgrade);
    VukEvents::AssetChangeAc.Remove(this, &GameAreaUpgradePopup2::OnAssetChange);
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 2, 2);
    if (GameArea)
        GameArea->ProcessExit(CloseState);
}

// The id is ignored: an upgrade of any item refreshes, including the one that BuyStep itself
// raises.
void GameAreaUpgradePopup2::OnAreaInfoUpgrade(const std::string&)
{
    UpdateUi(true);
}

// Only gains matter here; a negative delta does not refresh, so spending cannot swap the cached
// step in the middle of a purchase. The refresh is not animated and sets the bar to its value at
// once.
void GameAreaUpgradePopup2::OnAssetChange(const std::string& asset, float delta)
{
    if (delta > 0 &&
        (asset == VukKeys::AssetKey_Cash || asset == VukKeys::AssetKey_Gem || asset == VukKeys::AssetKey_Steel))
        UpdateUi(false);
}

// Without an employee the level is 0, which still meets a row that asks for level 0.
int GameAreaUpgradePopup2::EmployeeLv() const
{
    return SelfEmployee ? SelfEmployee->Lv() : 0;
}

void GameAreaUpgradePopup2::UpdateUi(bool animate)
{
    const BdArea* area = GameArea && GameArea->SelfArea ? GameArea->SelfArea.get() : nullptr;
    if (!area || m_UpgradeInfos.empty() || m_AreaLvList.empty())
        return;
    const int c = area->CurOrder();
    m_Finished = m_UpgradeInfos.back()->Order == c;
    // The current order is that of the last bought step, so as an index it points at the next one:
    // with orders 1 to 30, order 12 selects index 12, which is order 13. At order 30 nothing is
    // left and the last step stays selected.
    SelfBdLv =
        m_Finished ? m_UpgradeInfos.back() : m_UpgradeInfos[size_t(std::clamp(c, 0, int(m_UpgradeInfos.size()) - 1))];
    // Borrowed from the area's item list, which keeps ownership. It stays null when no item
    // carries the step's id, and the code below has to allow for that.
    SelfInfo = nullptr;
    for (const auto& info : area->BdInfos)
        if (info && info->InfoId == SelfBdLv->BdId) {
            SelfInfo = info.get();
            break;
        }

    const int L = area->Lv();
    const int rows = int(m_AreaLvList.size());
    // Levels count from 1 and indices from 0: level 3 uses index 2 and has index 1 as its previous
    // row. Level 1 has no previous row. The clamps keep levels outside the table on its first or
    // last row.
    SelfBdAreaLv = m_AreaLvList[size_t(std::clamp(L - 1, 0, rows - 1))];
    const std::shared_ptr<BdAreaLv> previous = L < 2 ? nullptr : m_AreaLvList[size_t(std::clamp(L - 2, 0, rows - 1))];

    // ShowEmployee has to run first, since it sets SelfEmployee, from which ShowValues takes the
    // price multiplier.
    ShowEmployee();
    ShowValues();

    m_CurLv = c;
    m_MaxLv = SelfBdAreaLv->LevelNum;
    // The maximum is the sum of all rows' rewards, and the current count is the sum of the rows
    // below the area's level, as those are complete.
    m_MaxStar = m_CurStar = 0;
    for (const auto& row : m_AreaLvList) {
        m_MaxStar += row->ExpRewardValue;
        if (row->Lv < L)
            m_CurStar += row->ExpRewardValue;
    }
    // The area level stops at the last row, so the sum above never includes that row. Once its
    // steps are bought one star is added: ten rows of one star each show 9 during level 10 and 10
    // at its end.
    if (L >= m_AreaLvList.back()->Lv && m_CurLv >= m_MaxLv)
        m_CurStar = std::min(m_CurStar + 1, m_MaxStar);

    if (InfoMaxLvText)
        InfoMaxLvText->object().SetActive(!m_Finished);
    if (UpgradeBtn)
        UpgradeBtn->SetActive(!m_Finished);
    if (MaxBtn)
        MaxBtn->SetActive(m_Finished);

    const std::string lvFormat = GameLocalization::Get("txt_areaUpgrader_tip1");
    if (InfoNameText)
        InfoNameText->SetText(Format(GameLocalization::Get("txt_popup_area_upgrade_title"), area->GetAreaName()));
    if (InfoStarText)
        InfoStarText->SetText(Format(GameLocalization::Get("txt_area_upgrade_stars"), m_CurStar, m_MaxStar));
    if (InfoCurLvText)
        InfoCurLvText->SetText(Format(lvFormat, m_CurLv));
    if (InfoMaxLvText)
        InfoMaxLvText->SetText(Format(lvFormat, m_MaxLv));
    if (InfoDesText)
        InfoDesText->SetText(SelfInfo ? SelfInfo->GetInfoUpgradeDes() : "");

    const bool levelGate = GameData::Level.Get() < SelfBdAreaLv->LimitLv;
    ShowParent(InfoLimitLvText, levelGate);
    if (InfoLimitLvText)
        InfoLimitLvText->SetText(Format(GameLocalization::Get("txt_areaUpgrader_tip2"), SelfBdAreaLv->LimitLv));
    if (InfoEmployeeLvText) {
        // A row that links no employee level has 0 here and shows no text.
        const bool employeeGate = SelfBdAreaLv->LinkEmployeeLv > 0 && EmployeeLv() < SelfBdAreaLv->LinkEmployeeLv;
        InfoEmployeeLvText->SetText(employeeGate ? Format(GameLocalization::Get("txt_areaUpgrader_tip3"),
                                                          SelfEmployee ? SelfEmployee->GetName() : "",
                                                          SelfBdAreaLv->LinkEmployeeLv)
                                                 : "");
    }

    const InfoType kind = SelfInfo ? SelfInfo->Type : InfoType::None;
    const int k = int(kind);
    // The range test depends on the numeric values of InfoType, so renumbering that enum changes
    // which kinds light the first icon. The order of the four flags must match InfoIcons.
    const bool kinds[4] = {kind == InfoType::RecycleCarPrice || kind == InfoType::SellPrice || (k >= 10 && k <= 23),
                           kind == InfoType::WorkTime || kind == InfoType::ComingCarTime,
                           kind == InfoType::SlotNum || kind == InfoType::CarNum,
                           kind == InfoType::StaffNum || kind == InfoType::CustomerNum};
    for (size_t i = 0; i < InfoIcons.size() && i < 4; ++i)
        if (InfoIcons[i])
            InfoIcons[i]->SetActive(kinds[i]);
    if (InfoIcon && SelfInfo)
        InfoIcon->SetSprite(engine::Library<engine::ui::Sprite>::Get(SelfInfo->GetIconPath()));

    // Needs m_CurLv, m_MaxLv and m_Finished from above; the previous row gives the bar its
    // starting point.
    ShowProgress(animate, previous);
    ShowCosts();

    if (UpgradeBtn)
        if (auto* button = UpgradeBtn->Get<VukFramework::VukCommButtonView>())
            button->EnableLoop = EmployeeLv() >= SelfBdAreaLv->LinkEmployeeLv;
}

void GameAreaUpgradePopup2::ShowEmployee()
{
    const BdArea& area = *GameArea->SelfArea;
    SelfEmployee = Employee(area.LinkEmployeeId);
    const bool owned = SelfEmployee && SelfEmployee->Unlock();
    // The multiplier is never below 1: a missing or unhired employee, or a property under 1, is
    // shown as x1.
    const float m = std::max(owned ? SelfEmployee->GetProperty(VukKeys::Employee_IncomeIncrease2) : 0.0f, 1.0f);
    if (TitleText)
        TitleText->SetText(area.GetAreaName());
    if (EmployeeTitleText)
        EmployeeTitleText->SetText(SelfEmployee ? SelfEmployee->GetName() : "");
    if (EmployeeIcon && SelfEmployee) {
        EmployeeIcon->SetSprite(engine::Library<engine::ui::Sprite>::Get(SelfEmployee->GetIcon()));
        // Greyed while the employee is not hired yet.
        EmployeeIcon->SetGrey(!owned);
    }
    ShowParent(EmployeeInfoText, owned);
    ShowParent(EmployeeLvText, owned);
    if (EmployeeInfoText)
        EmployeeInfoText->SetText(Format("x{0}", m));
    if (EmployeeLvText)
        EmployeeLvText->SetText(Format(GameLocalization::Get("txt_areaUpgrader_tip1"), EmployeeLv()));
}

void GameAreaUpgradePopup2::ShowValues()
{
    const BdArea& area = *GameArea->SelfArea;
    const bool owned = SelfEmployee && SelfEmployee->Unlock();
    const float m = std::max(owned ? SelfEmployee->GetProperty(VukKeys::Employee_IncomeIncrease2) : 0.0f, 1.0f);
    const Values now = GetAreaValues(area);
    // When finished, both sets are equal, so no change text is built.
    const Values next = m_Finished ? now : GetAreaValues(area, SelfInfo);
    const engine::Ref<engine::ui::Text> texts[ValueCount] = {AreaPriceText, AreaTimeText, AreaSlotText,
                                                             AreaEmployeeText};
    const char* keys[ValueCount] = {nullptr, "txt_areaUpgrader_tip4", "txt_areaUpgrader_tip5", "txt_areaUpgrader_tip6"};
    // A value with its unit, written to the place that its change needs.
    const auto valueText = [&](int i, float value, const std::string& figure) {
        return i == Price ? "+" + figure + "%" : Format(GameLocalization::Count(keys[i], value), figure);
    };
    const float scales[ValueCount] = {m, 1, 1, 1};
    std::string change;
    for (int i = 0; i < ValueCount; ++i) {
        const size_t s = size_t(i);
        if (!m_AreaShowValues[s])
            continue;
        // Both figures are formatted together so that they share enough decimals to show the
        // difference. The price is multiplied by the employee's factor first; the other values
        // have a factor of 1.
        const engine::ChangeText figures = engine::ChangeFigures(scales[i] * now[s], scales[i] * next[s]);
        // Only the first changed value, in index order, is described.
        if (change.empty() && next[s] != now[s])
            change = Format(GameLocalization::Get("txt_area_upgrade_change"), GameLocalization::Get(ValueNames[i]),
                            valueText(i, now[s], figures.from), valueText(i, next[s], figures.to));
        // The figure is written every time, as the next step may ask for another place; its icon pulses when
        // the value itself changed.
        if (texts[i])
            texts[i]->SetText(valueText(i, now[s], figures.from));
        // A positive value equal to the one remembered from the last refresh needs no pulse.
        if (m_AreaValues[s] > 0 && m_AreaValues[s] == now[s])
            continue;
        m_AreaValues[s] = now[s];
        engine::Object* icon = ValueIcon(texts[i]);
        if (!icon)
            continue;
        // A pulse still running is stopped and the scale reset, so that two pulses do not write to
        // the same icon.
        engine::tween::Kill(*icon);
        icon->transform().SetLocalScale(1);
        engine::Ref<engine::Object> ref = icon;
        const float scale = PulseScale[i];
        // The value runs from 0 to 0.4 in 0.4 seconds, so t is the elapsed time at which the curve
        // is read. Halfway, the price icon has the scale 0.6 * curve(0.2). The reference is tested
        // on each tick in case the icon is gone.
        engine::tween::Value(*icon, 0, PulseSeconds, PulseSeconds, [this, ref, scale](float t) {
            if (ref)
                ref->transform().SetLocalScale(scale * IconAnimCurve.Evaluate(t));
        });
    }
    if (InfoChangeText)
        InfoChangeText->SetText(change);
}

void GameAreaUpgradePopup2::ShowProgress(bool animate, const std::shared_ptr<BdAreaLv>& previous)
{
    m_LastProgress = m_CurProgress;
    const int c = m_CurLv;
    // The bar measures the steps within the current level. LevelNum is a running total, so with 10
    // for the previous row, 15 for this one and order 12 it shows (12 - 10) / (15 - 10) = 0.4.
    // Without a usable previous row it counts from 0.
    float value;
    if (m_Finished)
        value = 1;
    else if (previous && previous->Lv != SelfBdAreaLv->Lv && m_MaxLv != previous->LevelNum)
        value = float(c - previous->LevelNum) / float(m_MaxLv - previous->LevelNum);
    else
        value = m_MaxLv > 0 ? float(c) / float(m_MaxLv) : 1;
    value = std::clamp(value, 0.0f, 1.0f);
    m_CurProgress = value;
    if (!InfoLvProgress)
        return;
    // Only a rise is animated. Completing a level drops the bar back towards 0 for the next one,
    // and that is set directly after stopping any running fill.
    const float old = m_LastProgress;
    if (value > old && animate) {
        UpdateStarProgress(old);
        engine::tween::Value(*InfoLvProgress, old, value, std::abs(value - old) * ProgressSecondsPerBar,
                             [this](float v) { UpdateStarProgress(v); });
    } else {
        engine::tween::Kill(*InfoLvProgress);
        UpdateStarProgress(value);
    }
}

// Moves only the picture; m_CurProgress already holds the target while the fill is still on its
// way.
void GameAreaUpgradePopup2::UpdateStarProgress(float value)
{
    if (InfoLvProgress)
        InfoLvProgress->SetFillAmount(value);
}

void GameAreaUpgradePopup2::ShowCosts()
{
    const auto labels = CostLabels();
    for (const auto& label : labels)
        if (label)
            label->object().SetActive(false);
    // Cleared on every refresh, because only positive prices are written below; otherwise a
    // currency of the previous step would be charged again.
    m_CostCash = m_CostGem = m_CostSteel = 0;
    const InfoType kind = SelfInfo ? SelfInfo->Type : InfoType::None;
    const auto reducer =
        Employee(kind == InfoType::StaffNum || kind == InfoType::WorkTime ? StaffPriceEmployee : ItemPriceEmployee);
    const float r = reducer ? reducer->GetProperty(VukKeys::Employee_ConsumeReduce) : 0;
    const AreaPrice price = AreaPrice::From(SelfBdLv->CostDic, r);
    float* fields[AreaPrice::Count] = {&m_CostCash, &m_CostGem, &m_CostSteel};
    for (int c = 0; c < AreaPrice::Count; ++c) {
        if (price[c] <= 0)
            continue;
        *fields[c] = price[c];
        if (const auto& label = labels[size_t(c)]) {
            label->object().SetActive(true);
            label->SetText(AreaPrice::Label(price[c], AreaPrice::Key(c)));
        }
    }
}

// Rebuilds the price from the cached amounts, so BuyStep charges exactly what ShowCosts displayed.
// The order cash, gem, steel must match the `fields` array there.
AreaPrice GameAreaUpgradePopup2::Costs() const
{
    AreaPrice price;
    price.amounts = {m_CostCash, m_CostGem, m_CostSteel};
    return price;
}

void GameAreaUpgradePopup2::ClickChildBtn(const std::string& name)
{
    if (name == "UpgradeBtn")
        BuyStep();
    else if (name == "RoleIconBtn")
        OpenEmployeePopup();
    else
        VukPopupBase::ClickChildBtn(name);
}

// Does nothing while the hook is unset or the popup has no area.
void GameAreaUpgradePopup2::OpenEmployeePopup() const
{
    if (GameArea && GameArea->SelfArea && MapHooks::OpenEmployeeLevel)
        MapHooks::OpenEmployeeLevel(GameArea->SelfArea->LinkEmployeeId);
}

void GameAreaUpgradePopup2::BuyStep()
{
    const BdArea* area = GameArea && GameArea->SelfArea ? GameArea->SelfArea.get() : nullptr;
    // After the last step the popup shows its max mark; a repeat or a tutorial click buys nothing more.
    if (!area || !SelfBdLv || !SelfBdAreaLv || m_Finished || area->CurOrder() >= m_UpgradeInfos.back()->Order ||
        State() == VukFramework::PopupState::Closing || State() == VukFramework::PopupState::Destroyed)
        return;
    // The checks run in the order price, player level, employee level, and the first one that
    // fails gives the only response. Nothing has been paid or changed up to that point.
    const AreaPrice price = Costs();
    if (const int lacking = price.FirstShortage(); lacking != AreaPrice::None) {
        AreaPrice::OfferFor(lacking);
        return;
    }
    if (GameExpControl::CurLevel() < SelfBdAreaLv->LimitLv) {
        VukFramework::VukTipMessage::Show(
            Format(GameLocalization::Get("txt_areaupgrade_limit_tip"), SelfBdAreaLv->LimitLv), {}, TipHeight);
        return;
    }
    // An employee below the required level opens the level popup instead of showing a tip, so the
    // player can raise it there.
    if (EmployeeLv() < SelfBdAreaLv->LinkEmployeeLv) {
        OpenEmployeePopup();
        return;
    }
    // The refresh that the events below cause replaces these; the step works with what it bought.
    const std::shared_ptr<BdLv> step = SelfBdLv;
    const BdInfo* item = SelfInfo;
    price.Pay(UpgradeReason, CostLabels());
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(UpgradeSound, VukFramework::SoundLayer::Main, false, nullptr, 1);
    // Storing the step's order is what marks it as bought; the next refresh then selects the one
    // after it.
    area->SetCurOrder(step->Order);
    // The total level and the level within the star rise together. The latter is set back to 0
    // when CompleteLevel raises the star. A step without an item advances only the area's order.
    if (item) {
        item->SetLv(item->Lv() + 1);
        item->SetStarLv(item->StarLv() + 1);
    }
    if (GameArea->LevelUpEffect) {
        GameArea->LevelUpEffect->SetActive(true);
        if (auto* particles = GameArea->LevelUpEffect->GetInChildren<engine::ParticleSystem>(true))
            particles->Play();
    }
    // Runs before the events below, so their listeners already see the new level and star. With
    // LevelNum 15, buying the step of order 15 completes the row.
    if (area->CurOrder() >= SelfBdAreaLv->LevelNum)
        CompleteLevel(*area);
    const std::string id = area->AreaId;
    VukEvents::AreaLevelUpgradeAc.Raise(id);
    // This event comes back to OnAreaInfoUpgrade and refreshes the popup with animation, replacing
    // SelfBdLv and the other cached fields.
    VukEvents::AreaInfoUpgradeAc.Raise(item ? item->UniqueId() : std::string());
}

void GameAreaUpgradePopup2::CompleteLevel(const BdArea& area)
{
    // Held locally because the events raised on the way may refresh the popup and replace
    // SelfBdAreaLv.
    const std::shared_ptr<BdAreaLv> row = SelfBdAreaLv;
    const std::string id = area.AreaId;
    const std::string name = area.GetAreaName();
    // The level stays within the table: on the last row it does not rise, and m_Finished marks the
    // end instead.
    if (area.Lv() < m_AreaLvList.back()->Lv)
        area.SetLv(row->Lv + 1);
    GameData::SendLevelEvent(PipelineLevelEvent, id, name, area.Lv() - 1, area.Lv(), false);
    // The same amount is paid as stars and as experience. A row with no reward skips both, along
    // with the flying icon.
    if (const int v = row->ExpRewardValue; v > 0) {
        VukKeys::AddAsset(VukKeys::AssetKey_LevelStar, float(v), StarReason);
        VukKeys::UpdateAssetBar(VukKeys::AssetKey_LevelStar, float(v), 0);
        auto* widget = GameExpControl::Instance;
        // The icon needs a start and an end on screen; if either is absent only the animation is
        // left out and the reward is still paid.
        if (InfoStarText && InfoStarText->object().Parent() && widget && widget->RichLevelTxt)
            VukFramework::ComFlyIconTool::FlyIcon("Icons/" + std::string(VukKeys::AssetKey_LevelStar),
                                                  InfoStarText->object().Parent()->transform().Position(),
                                                  widget->RichLevelTxt->transform().Position(), false);
        GameExpControl::AddExp(float(v));
    }
    // The row names the star that its completion leads to, and the area moves at most one star per
    // call: from star 2, a row with 3 raises it to 3.
    if (area.Star() < int(row->SelfStar)) {
        area.SetStar(area.Star() + 1);
        // Every item starts the new star at 0, including the one just bought, whose star level
        // BuyStep raised a moment earlier. This precedes the event, so listeners see the reset
        // levels.
        for (const auto& info : area.BdInfos)
            if (info)
                info->SetStarLv(0);
        GameData::SendLevelEvent(PipelineLevelEvent, id, name, area.Star() - 1, area.Star(), false);
        VukEvents::AreaUpgradeAc.Raise(id, false);
    }
}

// Covers a popup destroyed without being closed. After a normal close the handlers are already
// gone, so Remove has to accept one that is not registered.
void GameAreaUpgradePopup2::OnDestroy()
{
    VukEvents::AreaInfoUpgradeAc.Remove(this, &GameAreaUpgradePopup2::OnAreaInfoUpgrade);
    VukEvents::AssetChangeAc.Remove(this, &GameAreaUpgradePopup2::OnAssetChange);
    VukPopupBase::OnDestroy();
}
