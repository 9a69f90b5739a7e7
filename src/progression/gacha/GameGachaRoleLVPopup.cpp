/*
 * Draws the level-up panel of one employee and carries out the two ways to pay for the next level:
 * cards with cash, or gems in place of the missing cards. UiStart redraws the panel from the
 * employee's current level and cards, and both payments end in LevelReached, which saves and then
 * redraws through it. Clicks reach the payments only after UiStart has found an employee, which is
 * why those methods use SelfEmployee unchecked.
 */
#include "progression/gacha/GameGachaRoleLVPopup.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/core/Ease.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/util/ViewRefs.h"
#include "progression/gacha/GameGachaPopup.h"
#include "progression/gacha/GameGachaRoleItem.h"
#include "progression/gacha/GameGachaRoster.h"
#include "progression/offers/GameRvEvent.h"

#include <algorithm>

using VukFramework::VukKeys;
using VukFramework::views::SetShown;
using VukFramework::views::SetText;

namespace {

constexpr float StarPopSeconds = 0.5f;

// The level's cash price, or 0 when there is no such level or its costs hold no Cash entry.
// Callers take 0 as nothing to charge and hide the price.
float CashCost(const EmployeeLv* level)
{
    if (!level)
        return 0;
    auto cash = level->CostDic.find("Cash");
    return cash == level->CostDic.end() ? 0.0f : cash->second;
}

void Bust(const engine::Ref<engine::ui::Image>& image, const std::string& path)
{
    if (!image)
        return;
    image->SetSprite(engine::Library<engine::ui::Sprite>::Get(path));
    // The template sizes the picture; the portraits are drawn larger than any one place shows them.
    image->SetPreserveAspect(true);
}

} // namespace

// The count comes from the row of the level the employee stands at, not of the one being reached.
// Without a row it is 0, which the callers read as enough cards.
int GameGachaRoleLVPopup::NeededCards(const SpecialEmployee& employee)
{
    auto level = employee.GetEmployeeLv(employee.Lv());
    return level ? level->ConsumeCard : 0;
}

void GameGachaRoleLVPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    instance = this;
    UiStart();
}

void GameGachaRoleLVPopup::UiStart()
{
    // The row's employee wins over one set directly; SelfEmployee stands as it was set when no row
    // opened the popup.
    if (item)
        SelfEmployee = item->roleData;
    if (!SelfEmployee)
        return;
    started_ = true;
    const SpecialEmployee& employee = *SelfEmployee;
    Bust(roleBackground, employee.GetRoleBusts());
    if (const size_t rarity = size_t(employee.Type); roleFrame && rarity < roleFrameSprites.size())
        roleFrame->SetSprite(roleFrameSprites[rarity]);
    SetShown(LvMaxTip, false);
    SetText(roleName, employee.GetName());
    SetLv(employee.Lv(), false);
    SetText(roleCode, employee.GetTitle());
    SetText(roleResult, employee.GetDes());
    const int level = employee.Lv();
    const int cards = employee.CardConut();
    const int needed = NeededCards(employee);
    SetText(cardSize, engine::Format("{0}/{1}", cards, needed));

    if (employee.AreaId.empty()) {
        SetShown(staticTextTip, true);
        if (roleIcon)
            roleIcon->object().SetActive(false);
    } else {
        if (roleIcon)
            roleIcon->object().SetActive(true);
        Bust(roleIcon, GameData::GetAreaIcon(employee.AreaId));
        SetShown(staticTextTip, false);
    }
    // No cards needed fills the bar, which also avoids a division by zero. 7 of 10 cards fill it
    // to 0.7, and 12 of 10 are held at 1.
    if (fill)
        fill->SetFillAmount(needed > 0 ? std::clamp(float(cards) / float(needed), 0.0f, 1.0f) : 1.0f);

    const auto row = employee.GetEmployeeLv(level);
    auto* button = LvUpButton ? LvUpButton->Get<engine::ui::Image>() : nullptr;
    if (cards < needed) {
        if (button && GameManager::Instance)
            button->SetMaterial(GameManager::Instance->GrayMat);
        SetText(buttonCardSize, engine::Format("{0}/{1}", cards, needed));
        if (buttonCardSize)
            buttonCardSize->SetColor(gacha::ShortInk);
        // GemLevelUp refuses level 0, so the gem offer is hidden there as well.
        SetShown(GamLvContent, level != 0);
        // Gems are priced per missing card: with 7 of 10 cards at 5 gems each, 3 are missing, the
        // label reads X3 and the price is 15.
        deficiencyCardValue = float(row ? row->deficiencyCardValue : 0) * float(needed - cards);
        SetText(deficiencyCardValueText, engine::Format("X{0}", needed - cards));
        gacha::ShowPrice(lvUpGemValue.Get(), "Gem", deficiencyCardValue, 1);
        LvUupValue = CashCost(row.get());
        SetText(lvUpValueText, VukKeys::GetStringStr(LvUupValue, 1));
        SetShown(MoneyContetn, LvUupValue != 0);
        gacha::ShowPrice(buttonMoneydSize.Get(), "Cash", LvUupValue, 1, gacha::PanelInk);
    } else {
        if (button)
            button->SetMaterial(nullptr);
        SetText(buttonCardSize, engine::Format("{0}/{1}", cards, needed));
        if (buttonCardSize)
            buttonCardSize->SetColor(gacha::EnoughInk);
        LvUupValue = CashCost(row.get());
        gacha::ShowPrice(buttonMoneydSize.Get(), "Cash", LvUupValue, 1, gacha::PanelInk);
        SetShown(MoneyContetn, LvUupValue != 0);
        SetShown(GamLvContent, false);
    }
    // Must come after the branches above, since at the top level it hides what they may have just
    // shown.
    if (level >= GameGachaRoleItem::MaxLv) {
        SetShown(LvUpButton, false);
        SetShown(GamLvContent, false);
        SetShown(FillContent, false);
        SetShown(LvMaxTip, true);
    }
    if (item)
        if (auto* staff = GameGachaPopup::instance.Get())
            staff->SetRedImage();
}

// A full draw lights the first lv stars; a level-up touches only the newest, so UiStart has to run
// first for the others. Either way the area callback is called before the label and stars change.
void GameGachaRoleLVPopup::SetLv(int lv, bool isLvUp)
{
    if (LvUpAction && SelfEmployee)
        LvUpAction(SelfEmployee->AreaId);
    SetText(roleLV, engine::Format("Lv.{0}", lv));
    if (isLvUp) {
        // Stars count from 0, so level 3 pops stars[2], which shrinks from double size to its
        // normal one.
        if (lv >= 1 && size_t(lv - 1) < stars.size() && stars[size_t(lv - 1)]) {
            engine::Object& star = *stars[size_t(lv - 1)];
            star.SetActive(true);
            star.transform().SetLocalScale(2.0f);
            engine::tween::Scale(star.transform(), 1.0f, StarPopSeconds).SetEase(engine::Ease::OutSine);
        }
        return;
    }
    for (size_t i = 0; i < stars.size(); ++i)
        SetShown(stars[i], int(i) < lv);
}

void GameGachaRoleLVPopup::CardLevelUp()
{
    SpecialEmployee& employee = *SelfEmployee;
    if (employee.Lv() >= GameGachaRoleItem::MaxLv)
        return;
    // Read before the level goes up, because the next level may ask for another number.
    const int needed = NeededCards(employee);
    if (employee.CardConut() < needed) {
        if (GameRvEvent::GoToStore)
            GameRvEvent::GoToStore(StoreBoxSection, "");
        ClosePopup();
        return;
    }
    // The price as the level stands now, not as the popup last showed it.
    LvUupValue = CashCost(employee.GetEmployeeLv(employee.Lv()).get());
    if (VukKeys::GetCurrency("Cash") < LvUupValue) {
        GameRvEvent::AssetRVTip("RV1001", "txt_not_cash_tips");
        return;
    }
    // Spare cards carry over to the next level: 12 held and 10 needed leave 2.
    employee.SetCardConut(employee.CardConut() - needed);
    if (LvUupValue != 0) {
        VukKeys::AddAsset("Cash", -LvUupValue, SpendReason);
        VukKeys::UpdateAssetBar("Cash", -LvUupValue, 0);
    }
    employee.SetLv(employee.Lv() + 1);
    LevelReached();
}

// Takes the cards held and gems for the missing ones, so the count drops to 0. No cash is charged
// this way.
void GameGachaRoleLVPopup::GemLevelUp()
{
    SpecialEmployee& employee = *SelfEmployee;
    const int level = employee.Lv();
    const int needed = NeededCards(employee);
    // The gem level-up stands for the missing cards of an employee already hired.
    if (level == 0 || level >= GameGachaRoleItem::MaxLv || employee.CardConut() >= needed)
        return;
    const auto row = employee.GetEmployeeLv(level);
    deficiencyCardValue = float(row ? row->deficiencyCardValue : 0) * float(needed - employee.CardConut());
    if (VukKeys::GetCurrency("Gem") < deficiencyCardValue) {
        GameRvEvent::GemShortage();
        return;
    }
    employee.SetCardConut(0);
    VukKeys::AddAsset("Gem", -deficiencyCardValue, SpendReason);
    VukKeys::UpdateAssetBar("Gem", -deficiencyCardValue, 0);
    if (GemLvUpButton)
        VukFramework::GameAssetExpendTip::Show(GemLvUpButton->transform().Position(), "Gem", -deficiencyCardValue);
    employee.SetLv(level + 1);
    VukFramework::views::PlayEffect(shengJiEffect);
    LevelReached();
}

void GameGachaRoleLVPopup::LevelReached()
{
    // A second tap while the new star lands buys nothing: the player sees the new price before paying it.
    settling_ = true;
    engine::tween::Delay(*this, StarPopSeconds, [this] { settling_ = false; });
    // The level and what it took are on disk before the popup shows them.
    VukFramework::SaveCadence::Now();
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(LevelUpSound, VukFramework::SoundLayer::Main);
    // The full redraw lights the stars and shows the new costs; the call after it then replays the
    // newest star as a pop.
    UiStart();
    SetLv(SelfEmployee->Lv(), true);
}

void GameGachaRoleLVPopup::ClosePopup()
{
    // Read before the base closes the popup, so that the row is handed its employee again when a
    // shown popup closes, not on a repeated call.
    const bool wasOpen = State() == VukFramework::PopupState::Shown;
    VukPopupBase::ClosePopup();
    if (wasOpen && item)
        item->SetRoleDate(item->roleData);
}

void GameGachaRoleLVPopup::ClickChildBtn(const std::string& name)
{
    if (!started_ || State() != VukFramework::PopupState::Shown) {
        VukPopupBase::ClickChildBtn(name);
        return;
    }
    // Payments are dropped while settling_ holds; the return button still works then.
    if (name == "LvUpBtn" || name == "GemLvUpBtn") {
        if (!settling_)
            name == "LvUpBtn" ? CardLevelUp() : GemLevelUp();
    } else if (name == "ReturnBtn")
        ClosePopup();
    else
        VukPopupBase::ClickChildBtn(name);
}
