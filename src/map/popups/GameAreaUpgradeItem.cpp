/*
 * Draws one item row and buys its next level. Init ties an item to the row for one star; UpdateUi
 * collects that star's level rows and derives the progress, the value text and the price from
 * them. ClickChildBtn pays the price last drawn, so the row must be drawn before it can sell.
 * After a purchase the row does not redraw itself: it raises AreaInfoUpgradeAc, and
 * GameAreaUpgradePopup refreshes the rows in answer.
 */
#include "map/popups/GameAreaUpgradeItem.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "map/areas/GameBdArea.h"
#include "map/popups/AreaUpgradeShared.h"
#include "map/popups/GameAreaUpgradePopup.h"

#include <algorithm>

using namespace engine;
using VukFramework::VukKeys;

namespace {

// The cost cut of the staff manager for staff and work-time items, of the buyer for every other item.
constexpr const char* StaffCostEmployee = "10010";
constexpr const char* ItemCostEmployee = "10019";

// The share taken off a price, 0 when the employee is not in the table: 0.1 turns a price of 200
// into 180.
float Reduction(InfoType type)
{
    const char* id = type == InfoType::StaffNum || type == InfoType::WorkTime ? StaffCostEmployee : ItemCostEmployee;
    const auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    auto it = employees.find(id);
    return it == employees.end() ? 0 : it->second->GetProperty(VukKeys::Employee_ConsumeReduce);
}

// Turns a share into a percentage rounded to one decimal, so 0.125 becomes 12.5; a value whose
// unit has no percent sign passes unchanged.
float Percentish(float value, bool percent)
{
    return percent ? float(RoundHalfAway(value * 100.0, 1)) : value;
}

} // namespace

GameAreaUpgradeItem* GameAreaUpgradeItem::Created(Object& parent)
{
    Object* o = Resources::Instantiate(TemplatePath, &parent);
    return o ? o->Get<GameAreaUpgradeItem>() : nullptr;
}

void GameAreaUpgradeItem::Init(std::shared_ptr<BdArea> area, std::shared_ptr<BdInfo> item, StarType star)
{
    SelfArea = std::move(area);
    SelfInfo = std::move(item);
    SelfStar = star;
    UpdateUi();
}

bool GameAreaUpgradeItem::Counts() const
{
    return SelfInfo && object().ActiveSelf() && MaxLv > 0;
}

// Relies on the list being sorted, so that its last row is the star's highest level. A star
// without levels for this item counts as finished, as does a row not yet drawn, and neither can
// buy.
bool GameAreaUpgradeItem::Finished() const
{
    return StarLvList.empty() || !SelfInfo || SelfInfo->Lv() >= StarLvList.back()->Lv;
}

void GameAreaUpgradeItem::UpdateUi()
{
    if (!SelfInfo)
        return;
    auto config = SelfInfo->Config();
    CurBdLv.reset();
    StarLvList.clear();
    if (config) {
        // The row of the level the item stands at; its cost is the price of leaving that level for
        // the next.
        if (auto it = config->BdLvDic.find(SelfInfo->Lv()); it != config->BdLvDic.end())
            CurBdLv = it->second;
        for (const auto& [lv, row] : config->BdLvDic)
            if (row->SelfStar == SelfStar)
                StarLvList.push_back(row);
        std::stable_sort(StarLvList.begin(), StarLvList.end(),
                         [](const auto& a, const auto& b) { return a->Lv < b->Lv; });
    }
    // Counts purchases, not rows. Levels 1 to 5 of the first star give 4, as level 1 is the
    // starting point; levels 6 to 10 of a later star give 5, because the step from 5 to 6 belongs
    // to it.
    MaxLv = StarLvList.empty() ? 0 : StarLvList.back()->Lv - StarLvList.front()->Lv + (int(SelfStar) > 1 ? 1 : 0);
    // An item that has every level of its star shows a full bar, whatever count of the star's levels was kept.
    CurLv = Finished() ? MaxLv : SelfInfo->StarLv();
    // Leaving here also keeps the bar's division below from meeting a zero.
    if (MaxLv <= 0) {
        object().SetActive(false);
        return;
    }
    object().SetActive(true);
    if (Icon) {
        Icon->SetSprite(Library<ui::Sprite>::Get(SelfInfo->GetIconPath()));
        Icon->SetNativeSize();
    }
    if (LvProgress)
        LvProgress->SetFillAmount(float(CurLv) / float(MaxLv));
    plantui::SetText(LvText, std::to_string(CurLv));
    plantui::SetText(NameText, SelfInfo->GetInfoName());
    plantui::SetText(DesText, SelfInfo->GetInfoUpgradeDes());
    plantui::SetText(ProgressText, Format("{0}/{1}", CurLv, MaxLv));
    ShowWorkTime();
    const bool maxed = Finished();
    if (UpgradeBtn)
        UpgradeBtn->SetActive(!maxed);
    if (MaxTip)
        MaxTip->SetActive(maxed);
    ShowValue();
    ShowCosts();
}

void GameAreaUpgradeItem::ShowWorkTime()
{
    // Work times belong to the areas whose cars wait on them; the plant's items are yields and caps.
    if (WorkTimeText)
        WorkTimeText->object().SetActive(false);
}

void GameAreaUpgradeItem::ShowValue()
{
    auto config = SelfInfo->Config();
    if (!config || !ValueText)
        return;
    const int lv = SelfInfo->Lv();
    const bool maxed = Finished();
    const std::string key = GameData::GetPropertyType(SelfInfo->Type, int(SelfStar));
    const std::string unit = SelfInfo->GetInfoUnit().empty() ? "{0}" : SelfInfo->GetInfoUnit();
    const bool percent = unit.find('%') != std::string::npos;
    const float now = Percentish(config->GetProperty(lv, key), percent);
    // A finished row reads its present level twice, so no level beyond the star is looked up.
    const float next = Percentish(config->GetProperty(maxed ? lv : lv + 1, key), percent);
    const std::string nowText = Format(unit, ShortestFloat(now));
    if (maxed) {
        ValueText->SetText(Format("<color=#1B2843>{0}</color>", nowText));
        return;
    }
    // The unit texts are whole phrases ("Holds {0} steel"), so the gain shows as the bare number, to the place its
    // first digit needs, and the figure now to the same place.
    const engine::ChangeText figures = engine::ChangeFigures(now, next);
    const std::string shownNow = Format(unit, figures.from);
    // Compared after rounding: 12.01% and 12.04% both read 12, and no gain is shown.
    if (next == now) {
        ValueText->SetText(Format("<color=#1B2843>{0}</color>", shownNow));
        return;
    }
    // The gain stands outside the unit phrase, so the percent sign is added by hand: from 10% to
    // 20% it reads +10%.
    const std::string gain = engine::ChangeFigures(0, next - now).to;
    ValueText->SetText(
        Format("<color=#1B2843>{0}</color> <color=#298C10>+{1}{2}</color>", shownNow, gain, percent ? "%" : ""));
}

// Stores the very amounts that ClickChildBtn will pay, so the price shown is the price taken. A
// currency that is missing from the row, or not above zero, costs 0.
void GameAreaUpgradeItem::ShowCosts()
{
    CostCash = CostGem = CostSteel = 0;
    const float r = Reduction(SelfInfo->Type);
    const std::pair<const char*, float*> costs[] = {{"Cash", &CostCash}, {"Gem", &CostGem}, {"Steel", &CostSteel}};
    const Ref<ui::Text>* labels[] = {&CashText, &GemText, &SteelText};
    for (size_t i = 0; i < 3; ++i) {
        float amount = 0;
        if (CurBdLv)
            if (auto it = CurBdLv->CostDic.find(costs[i].first); it != CurBdLv->CostDic.end())
                amount = it->second;
        *costs[i].second = amount > 0 ? amount - r * amount : 0;
        plantui::ShowPrice(*labels[i], costs[i].first, *costs[i].second, false);
    }
}

bool GameAreaUpgradeItem::ClickChildBtn(const std::string& name)
{
    // A finished row buys nothing, also when a second tap lands before its button hides.
    if (name != BuyButton || !SelfInfo || !CurBdLv || Finished())
        return false;
    if (!plantui::Affordable(CostCash, CostGem, CostSteel))
        return false;
    const glm::vec3 tipAt = UpgradeBtn ? UpgradeBtn->transform().Position() : transform().Position();
    plantui::Pay(CostCash, CostGem, CostSteel, CostReason, tipAt);
    // Both counters rise together: Lv runs on through all stars, while StarLv counts within one
    // and is set back to 0 by GameAreaUpgradePopup::RaiseStar.
    SelfInfo->SetLv(SelfInfo->Lv() + 1);
    SelfInfo->SetStarLv(SelfInfo->StarLv() + 1);
    plantui::PlayLevelUp();
    if (auto* popup = object().GetInParent<GameAreaUpgradePopup>())
        plantui::PlayAreaEffect(popup->GameArea.Get());
    // Raised once the new level is stored, because the popup reads it during this call and
    // replaces this row's price and level row.
    VukFramework::VukEvents::AreaInfoUpgradeAc.Raise(SelfInfo->UniqueId());
    return true;
}
