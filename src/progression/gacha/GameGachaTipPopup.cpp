/*
 * Draws several cards at once from one box, by the free button, a rewarded video or gems. The
 * three paths check or charge first and then meet in GachaOpen, which rolls rarities, turns them
 * into employees, adds the cards, saves and opens the result popup. ProcessStart sorts the
 * employees into pools by rarity, and the draw picks from those pools. BoxId must be set before
 * setGachaType, which reads it for the price and the legend preview. One popup gives one draw,
 * kept so by drawn_.
 */
#include "progression/gacha/GameGachaTipPopup.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/meta/GachaData.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/VukPlayerPrefs.h"
#include "progression/gacha/GachaDraws.h"
#include "progression/gacha/GameGachaGetPopup.h"
#include "progression/gacha/GameGachaPopup.h"
#include "progression/offers/GameRvEvent.h"

using VukFramework::VukKeys;

// Both kinds share one counter. With a count of 3, the free draw is open at 0 done, videos at 0, 1
// and 2, and nothing from 3 on. An unknown box is closed.
bool GameGachaTipPopup::FreeBoxOpen(GachaType type)
{
    const GachaData* box = GameGachaPopup::Box(GameGachaPopup::FreeBox);
    const int done = GameGachaPopup::FreeDraws();
    if (!box || done >= box->count)
        return false;
    return type != GachaType::Free || done == 0;
}

void GameGachaTipPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    if (RvButton) {
        RvButton->AnalysisKey = RvButton->RvKey = RvButton->RvPlace = GameGachaPopup::RvPlace;
        RvButton->RvType = GameGachaPopup::RvType;
        RvButton->OnRewardAc.Set(this, &GameGachaTipPopup::OnRvResult);
        RvButton->handleButtonClick = true;
    }
    GetCachaType();
}

void GameGachaTipPopup::SetButtonActiveFalse()
{
    if (FreeButton)
        FreeButton->SetActive(false);
    if (RvButton)
        RvButton->object().SetActive(false);
    if (BuyButton)
        BuyButton->SetActive(false);
}

void GameGachaTipPopup::setGachaType(GachaType type)
{
    _gachaType = type;
    SetButtonActiveFalse();
    if (type == GachaType::Rv && RvButton)
        RvButton->object().SetActive(true);
    else if (type == GachaType::Free && FreeButton)
        FreeButton->SetActive(true);
    else if (type == GachaType::Gem && BuyButton)
        BuyButton->SetActive(true);
    const GachaData* box = GameGachaPopup::Box(BoxId);
    if (BuyPriceText && box)
        BuyPriceText->SetText(VukKeys::GetStringStr(box->consume, 0));
    if (LegendPreview)
        LegendPreview->SetActive(BoxId != GameGachaPopup::FreeBox);
}

void GameGachaTipPopup::GetCachaType()
{
    // Cleared first, so that running this again does not list an employee twice and double that
    // one's odds.
    _rareIDList.clear();
    _epicIDList.clear();
    _taleIDList.clear();
    for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic) {
        switch (employee->Type) {
        case RarityType::Rare: _rareIDList.push_back(id); break;
        case RarityType::Epic: _epicIDList.push_back(id); break;
        case RarityType::Legend: _taleIDList.push_back(id); break;
        }
    }
}

std::vector<int> GameGachaTipPopup::GetGachaValue(const std::string& id)
{
    std::vector<int> rolled;
    if (const GachaData* box = GameGachaPopup::Box(id))
        for (gacha::Rarity r : gacha::PreviewRarities(*box, Cards))
            rolled.push_back(int(r));
    return rolled;
}

// Picks one employee for each rarity, with repeats allowed, so the same id can appear more than
// once. An empty pool or unknown rarity is skipped, which makes the result shorter than the input.
std::vector<std::string> GameGachaTipPopup::GetCacha(const std::vector<int>& cardType)
{
    std::vector<std::string> ids;
    for (int type : cardType) {
        // The free box gives no legends: one that its odds let through is an epic.
        const bool noLegends = BoxId == GameGachaPopup::FreeBox || _taleIDList.empty();
        // The last branch is a temporary, so the whole expression yields a copy, which the const
        // reference keeps alive for this turn of the loop. In the free box a 2 falls to the epic
        // pool.
        const auto& pool = type == 0                               ? _rareIDList
                           : type == 1 || (noLegends && type == 2) ? _epicIDList
                           : type == 2                             ? _taleIDList
                                                                   : std::vector<std::string>{};
        if (!pool.empty())
            ids.push_back(pool[size_t(engine::Random::Index(int(pool.size())))]);
    }
    return ids;
}

void GameGachaTipPopup::GachaOpen(const std::string& id)
{
    const GachaData* box = GameGachaPopup::Box(id);
    if (!box || drawn_)
        return;
    // Set before anything is given, so a second call on this popup ends at the check above.
    drawn_ = true;
    if (id == GameGachaPopup::FreeBox && box->count >= GameGachaPopup::FreeDraws())
        GameData::SetFreeBox_Degree(GameGachaPopup::FreeDraws() + 1);
    const std::vector<std::string> ids = GetCacha(GetGachaValue(id));
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    // A repeated id adds a card each time: two of the same raise that employee's count by 2.
    for (const std::string& card : ids)
        if (auto it = employees.find(card); it != employees.end())
            it->second->SetCardConut(it->second->CardConut() + 1);
    // Saved before the result is shown, so the cards do not depend on the result popup opening.
    VukFramework::VukPlayerPrefs::SaveDatas();
    if (auto* dialogs = VukFramework::VukDialogManager::Instance)
        if (auto* shown =
                dialogs->CreateNewDialog(GameGachaGetPopup::TemplatePath, false, true).Get<GameGachaGetPopup>()) {
            shown->BoxId = id;
            shown->SetLvOrId(ids);
        }
    if (auto* staff = GameGachaPopup::instance.Get()) {
        staff->startRoleItem();
        staff->SetButtons();
        staff->SetRedImage();
    }
}

void GameGachaTipPopup::FreeButtonClick()
{
    if (!FreeBoxOpen(GachaType::Free)) {
        VukFramework::VukTipMessage::Show(VukFramework::GameLocalization::Get("txt_popup_rv_tip_3"), {},
                                          GameGachaPopup::ToastHeight);
        return;
    }
    GachaOpen(GameGachaPopup::FreeBox);
    ClosePopup();
}

void GameGachaTipPopup::OnRvResult(bool rewarded)
{
    // The limit is checked again because other draws may have been counted since the video was
    // offered.
    if (!rewarded || !FreeBoxOpen(GachaType::Rv))
        return;
    GachaOpen(GameGachaPopup::FreeBox);
    ClosePopup();
}

void GameGachaTipPopup::BuyButtonClick()
{
    const GachaData* box = GameGachaPopup::Box(BoxId);
    // Either condition would also make GachaOpen return without a draw, so both are tested before
    // gems are taken.
    if (!box || drawn_)
        return;
    const float price = float(box->consume);
    if (VukKeys::GetCurrency(VukKeys::AssetKey_Gem) < price) {
        GameRvEvent::GemShortage();
        return;
    }
    VukKeys::AddAsset(VukKeys::AssetKey_Gem, -price, "");
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, -price, 0);
    GachaOpen(BoxId);
    ClosePopup();
}

void GameGachaTipPopup::ClickChildBtn(const std::string& name)
{
    // The draw buttons count only while the popup is shown; otherwise their names go to the base.
    // Closing has no such condition.
    const bool shown = State() == VukFramework::PopupState::Shown;
    if (name == "TipFreeBtn" && shown)
        FreeButtonClick();
    else if (name == "TipBuyBtn" && shown)
        BuyButtonClick();
    else if (name == "ReturnBtn")
        ClosePopup();
    else
        VukPopupBase::ClickChildBtn(name);
}
