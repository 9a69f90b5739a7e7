/*
 * Runs the two recruiting boxes of the staff popup, from the button to the credited cards.
 * ClickChildBtn or the video's result leads to a click handler, which checks the limit or the
 * price, takes the payment and calls GachaOpen. GachaOpen takes the cards from the box's list,
 * credits and saves them, refreshes roster and buttons, and opens the reveal. While reveal_ still
 * points at that reveal, ClickChildBtn, OnRvResult and OpenBox start nothing new. ProcessStart
 * loads the lists and fills the roster before GachaOpen needs them.
 */
#include "progression/gacha/GameGachaPopup.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/config/GameConfig.h"
#include "data/meta/GachaData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/VukPlayerPrefs.h"
#include "framework/widget/ComUiTabControl.h"
#include "framework/widget/RefWidgets.h"
#include "progression/gacha/GameGachaGetPopup.h"
#include "progression/gacha/GameGachaRoster.h"
#include "progression/gacha/GameGachaTipPopup.h"
#include "progression/offers/GameRvEvent.h"

#include <algorithm>
#include <cmath>

using VukFramework::GameLocalization;
using VukFramework::SetText;
using VukFramework::Show;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

constexpr const char* RecruitCard = VukKeys::AssetKey_RecruitCard;
constexpr const char* Gem = VukKeys::AssetKey_Gem;

// A factor on the gem price of the ten draw alone, not a percentage off: 0.9 charges nine tenths,
// and 1, the value without a config, charges the full price.
float DrawDiscount()
{
    return GameConfig::Instance() ? GameConfig::Instance()->DrawDiscount : 1;
}

// The cast drops a fraction, so part of a card does not count as one.
int RecruitCards()
{
    return int(VukKeys::GetCurrency(RecruitCard));
}

// Odds as the player reads them: 0.3 shows "30%", not the float's 30.000002.
std::string OddsText(float odds)
{
    // The odds are rounded to a millionth, then scaled to percent: 0.3f widens to about
    // 0.30000001, becomes 300000 after rounding, and 300000 / 1e4 prints as 30. Up to four
    // decimals of the percentage survive.
    return engine::Format("{0}%", engine::ShortestDouble(std::round(double(odds) * 1e6) / 1e4));
}

// A price or a card count stands in a holder of its own with its icon, which shows and hides with it.
void ShowText(const engine::Ref<engine::ui::Text>& text, bool shown)
{
    if (!text)
        return;
    // A text without a parent is switched itself.
    engine::Object* holder = text->object().Parent();
    (holder ? *holder : text->object()).SetActive(shown);
}

} // namespace

// The record stays owned by AllGachaData; callers borrow the pointer and must check it, since an
// unknown id gives null.
const GachaData* GameGachaPopup::Box(const std::string& BoxId)
{
    const auto& boxes = GameData::Instance().AllGachaData;
    const auto it = boxes.find(BoxId);
    return it == boxes.end() ? nullptr : it->second.get();
}

int GameGachaPopup::FreeDraws()
{
    return GameData::FreeBox_Degree();
}

// ---- Rolling ----

std::vector<int> GameGachaPopup::GetGachaValue(const std::string& BoxId, int size)
{
    // Stays empty when the box is unknown, so a caller must not count on getting `size` entries.
    std::vector<int> rolled;
    if (const GachaData* box = Box(BoxId))
        for (gacha::Rarity r : gacha::RollRarities(*box, size))
            rolled.push_back(int(r));
    return rolled;
}

std::string GameGachaPopup::GetId(gacha::Weights& dic, float MaxOdds)
{
    return gacha::PickId(dic, MaxOdds);
}

// The weights and their MaxOdds are handed on by reference as a pair; the next GetId has to use
// both as this call leaves them.
void GameGachaPopup::setDic(gacha::Weights& dic, const std::string& Id, float& MaxOdds)
{
    gacha::Reweigh(dic, Id, MaxOdds);
}

// Replaces the list in memory and returns a copy of it. Without a box record nothing is rolled and
// the earlier list comes back.
std::vector<std::string> GameGachaPopup::StartFreeGachaList(int size)
{
    if (const GachaData* box = Box(FreeBox))
        Box10000 = gacha::RollList(*box, size);
    return Box10000;
}

std::vector<std::string> GameGachaPopup::StartExpertGachaList(int size)
{
    if (const GachaData* box = Box(ExpertBox))
        Box10100 = gacha::RollList(*box, size);
    return Box10100;
}

// Each list is loaded on its own, so a missing record leaves just that box's list as it was.
void GameGachaPopup::StartGachaList()
{
    if (const GachaData* box = Box(FreeBox))
        Box10000 = gacha::LoadList(*box);
    if (const GachaData* box = Box(ExpertBox))
        Box10100 = gacha::LoadList(*box);
}

// ---- Drawing ----

void GameGachaPopup::GachaOpen(const std::string& BoxId, int pType, int size)
{
    const GachaData* box = Box(BoxId);
    // Callers that take a payment look the box up before they charge, because this return gives no
    // cards and refunds nothing.
    if (!box) {
        engine::log::Error("the gacha box {} is not in the sheet; nothing is drawn", BoxId);
        return;
    }
    // One counter serves the free draw and the video draws. The first draw moves it from 0 to 1,
    // which is what turns the free button into the video button in SetButtons.
    if (BoxId == FreeBox && box->count >= FreeDraws())
        GameData::SetFreeBox_Degree(FreeDraws() + 1);
    // An id other than FreeBox draws from the expert list.
    std::vector<std::string> cards = gacha::Draw(*box, BoxId == FreeBox ? Box10000 : Box10100, size);
    // The swap comes after the draw, so the box's list has been used as in a normal draw. The
    // result is a single card whatever the size. TutorialCard is an employee id here, though it
    // has the same text as FreeBox.
    if (TutorialRuns() && GameData::MapWeakFtueStep.Get() <= TutorialDrawStep)
        cards = {TutorialCard};
    // The cards are the player's before the reveal starts, and saved with the spent price and the moved pointer,
    // so that neither a second tap nor a restart during the reveal pays or charges again.
    auto& employees = GameData::Instance().AllSpecialEmployeeDic;
    // An id that comes up twice in a ten draw adds two cards; an id missing from the employee
    // table is passed over.
    for (const std::string& id : cards)
        if (auto it = employees.find(id); it != employees.end())
            it->second->SetCardConut(it->second->CardConut() + 1);
    VukFramework::VukPlayerPrefs::SaveDatas();
    // Rebuilds the rows from the new card counts, so it has to follow the crediting above.
    startRoleItem();
    SetButtons();
    // Reads the rows that startRoleItem has just rebuilt, so it has to come after it.
    SetRedImage();
    SendBoxEvent(pType, cards);
    // Without a dialog manager or a reveal popup the cards are still credited and saved; reveal_
    // is then not set and the next draw is not held back.
    if (auto* dialogs = VukFramework::VukDialogManager::Instance)
        if (auto* shown =
                dialogs->CreateNewDialog(GameGachaGetPopup::TemplatePath, false, true).Get<GameGachaGetPopup>()) {
            shown->BoxId = BoxId;
            shown->SetLvOrId(cards);
            reveal_ = shown;
        }
    // Reports the number of draws asked for, which in the tutorial can differ from the number of
    // cards shown.
    VukEvents::WorkerGachaAc.Raise(size);
}

// The rewards are numbered from 1: a ten draw sends type 4 with rewardid1 to rewardid10.
void GameGachaPopup::SendBoxEvent(int pType, const std::vector<std::string>& pCards)
{
    VukFramework::YaveloValues values{{"type", pType}};
    for (size_t n = 0; n < pCards.size(); ++n)
        values.emplace_back("rewardid" + std::to_string(n + 1), pCards[n]);
    VukFramework::GameYaveloEvent::SendEvent("yavelo_game_gacha", values);
}

bool GameGachaPopup::Revealing() const
{
    return bool(reveal_);
}

// Callers pass the amount spent as a positive number; the tip shows it negated. It is display
// only, the asset itself is taken by the caller.
void GameGachaPopup::SpendTip(const engine::Ref<engine::Object>& at, const std::string& asset, float amount)
{
    if (at)
        VukFramework::GameAssetExpendTip::Show(at->transform().Position(), asset, -amount);
}

void GameGachaPopup::FreeBoxClick()
{
    // The free draw exists only while the counter is 0, whichever way the click got here.
    if (FreeDraws() != 0)
        return;
    GachaOpen(FreeBox, FreeDraw, 1);
    SetButtons();
}

void GameGachaPopup::OnRvResult(bool rewarded)
{
    // The result arrives after the video, so the conditions are checked again here. With a count
    // of 5 the draw goes through at 0 to 4 draws done and is dropped at 5.
    const GachaData* box = Box(FreeBox);
    if (!rewarded || !box || Revealing() || FreeDraws() >= box->count)
        return;
    GachaOpen(FreeBox, RvDraw, 1);
}

// A recruit card is used before gems. The gem price of a single draw has no discount, the same as
// SetButtons shows.
void GameGachaPopup::GemBoxClick()
{
    const GachaData* box = Box(ExpertBox);
    if (!box)
        return;
    if (RecruitCards() >= 1) {
        // The payment precedes GachaOpen, whose save then holds price and cards together and whose
        // SetButtons shows what is left.
        VukKeys::AddAsset(RecruitCard, -1, CardReason);
        VukKeys::UpdateAssetBar(RecruitCard, -1, 0);
        SpendTip(CardButton, RecruitCard, 1);
        GachaOpen(ExpertBox, CardDraw, 1);
        // The button stays: without cards it is the gem draw.
        SetText(CardButtonText, "X" + std::to_string(RecruitCards()));
        return;
    }
    const float price = float(box->consume);
    // Holding exactly the price is enough.
    if (VukKeys::GetCurrency(Gem) < price) {
        GameRvEvent::GemShortage();
        return;
    }
    VukKeys::AddAsset(Gem, -price, GemReason);
    SpendTip(CardButton, Gem, price);
    VukKeys::UpdateAssetBar(Gem, -price, 1);
    GachaOpen(ExpertBox, GemDraw, 1);
}

void GameGachaPopup::TenDrawClick()
{
    const GachaData* box = Box(ExpertBox);
    if (!box)
        return;
    // Cards pay for as many of the ten draws as they can and gems pay for the rest. With 4 cards,
    // a price of 100 and a discount of 0.9, that is 6 * 100 * 0.9 = 540 gems; with ten cards or
    // more the gem price is 0.
    const int cards = std::min(RecruitCards(), 10);
    const float price = float(10 - cards) * float(box->consume) * DrawDiscount();
    // Checked before the cards are taken, so a shortage of gems costs nothing.
    if (VukKeys::GetCurrency(Gem) < price) {
        GameRvEvent::GemShortage();
        return;
    }
    if (cards > 0) {
        VukKeys::AddAsset(RecruitCard, -float(cards), CardReason);
        VukKeys::UpdateAssetBar(RecruitCard, -float(cards), 0);
        SpendTip(CardButton, RecruitCard, float(cards));
    }
    VukKeys::AddAsset(Gem, -price, GemReason);
    SpendTip(Gem10Button, Gem, price);
    VukKeys::UpdateAssetBar(Gem, -price, 1);
    GachaOpen(ExpertBox, TenDraw, 10);
}

void GameGachaPopup::OpenBox(const std::string& BoxId)
{
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    if (!dialogs || Revealing())
        return;
    auto* preview = dialogs->CreateNewDialog(TipPopupPath, false, true).Get<GameGachaTipPopup>();
    if (!preview)
        return;
    preview->parentPopup = this;
    preview->BoxId = BoxId;
    // The expert preview is always of the gem type; the free box's preview depends on whether the
    // free draw is still open.
    if (BoxId == ExpertBox)
        preview->setGachaType(GachaType::Gem);
    else
        preview->setGachaType(FreeDraws() == 0 ? GachaType::Free : GachaType::Rv);
}

// ---- Buttons ----

void GameGachaPopup::SetButtons()
{
    // The prices worked out here must stay in step with what GemBoxClick and TenDrawClick charge,
    // or the player pays a different sum from the one shown.
    const GachaData* expert = Box(ExpertBox);
    const GachaData* freeBox = Box(FreeBox);
    const int cards = RecruitCards();
    const float consume = expert ? float(expert->consume) : 0;
    if (cards >= 1) {
        ShowText(GemButtonValueText, false);
        ShowText(RollButtonValueText, true);
        ShowText(Roll10ButtonValueText, true);
        SetText(RollButtonValueText, "X" + std::to_string(cards));
        // Shows the cards the ten draw would use: 4 cards read "X4" beside the gem price of the
        // other 6 draws, while 12 read "X10" with the gem price hidden.
        SetText(Roll10ButtonValueText, "X" + std::to_string(std::min(cards, 10)));
        ShowText(Gem10ButtonValueText, cards < 10);
        gacha::ShowPrice(Gem10ButtonValueText.Get(), Gem, float(10 - std::min(cards, 10)) * consume * DrawDiscount(),
                         0);
    } else {
        ShowText(GemButtonValueText, true);
        ShowText(Gem10ButtonValueText, true);
        gacha::ShowPrice(GemButtonValueText.Get(), Gem, consume, 0);
        gacha::ShowPrice(Gem10ButtonValueText.Get(), Gem, DrawDiscount() * consume * 10, 0);
        ShowText(RollButtonValueText, false);
        ShowText(Roll10ButtonValueText, false);
    }
    SetText(CardButtonText, "X" + std::to_string(cards));
    const int done = FreeDraws();
    const int count = freeBox ? freeBox->count : 0;
    // The counter picks one of three buttons. With a count of 5, 0 draws show the free button, 1
    // to 4 the video button with 4 to 1 draws left, and 5 the end button.
    const bool rv = done > 0 && done < count;
    Show(FreeButton, done == 0);
    if (RvButton)
        RvButton->object().SetActive(rv);
    Show(sizeBackground, rv);
    // The test for more than 0 keeps the end button from joining the free one when the count is 0.
    Show(EndButton, done >= count && done > 0);
    SetText(sizeText, std::to_string(std::max(0, count - done)));
    SetText(minimumSizeText, engine::Format(GameLocalization::Get("txt_gacha_minimum_tip"), gacha::ShowTaleValue()));
}

void GameGachaPopup::ClickChildBtn(const std::string& name)
{
    // While the popup is opening or closing, or a reveal is up, clicks go straight to the base, so
    // a second tap cannot pay for another draw.
    if (State() != VukFramework::PopupState::Shown || Revealing()) {
        VukPopupBase::ClickChildBtn(name);
        return;
    }
    if (name == "FreeBox") {
        FreeBoxClick();
    } else if (name == "EndBut") {
        VukFramework::VukTipMessage::Show(GameLocalization::Get("txt_popup_rv_tip_3"), {}, ToastHeight);
    } else if (name == "GemBox") {
        GemBoxClick();
    } else if (name == "10GemBox") {
        TenDrawClick();
    } else if (name == "OpenFreeBox") {
        OpenBox(FreeBox);
    } else if (name == "OpenExpertBox") {
        OpenBox(ExpertBox);
    } else if (name == "ReturnBtn") {
        ClosePopup();
    } else if (name != "CardBox") {
        // CardBox is left out on purpose of this fallback: its click ends here and does not reach
        // the base.
        VukPopupBase::ClickChildBtn(name);
    }
}

// ---- Start and close ----

void GameGachaPopup::ProcessStart()
{
    // Set before the roster is built, because the rows reach this popup through it.
    instance = this;
    const float unlock = GameConfig::Instance() ? GameConfig::Instance()->WorkerUnlockLevel : 3;
    // A player below the unlock level gets a message with the level needed, and the popup is
    // destroyed before the base start or any loading runs.
    if (float(GameData::Level.Get()) < unlock) {
        VukFramework::VukTipMessage::Show(engine::Format(GameLocalization::Get("txt_buy_car_level_lock"), int(unlock)),
                                          {}, ToastHeight);
        object().Destroy();
        return;
    }
    VukPopupBase::ProcessStart();
    startRoleItem();
    StartGachaList();
    SetButtons();
    if (contentTabControl)
        contentTabControl->setNowTab(ShowTabId < 0 ? 0 : ShowTabId);
    SetRedImage();
    if (RvButton) {
        // The same text serves as analytics key, video key and place.
        RvButton->AnalysisKey = RvButton->RvKey = RvButton->RvPlace = RvPlace;
        RvButton->RvType = RvType;
        // The video button has no branch in ClickChildBtn; its draws come in through this
        // callback.
        RvButton->OnRewardAc.Set(this, &GameGachaPopup::OnRvResult);
        RvButton->handleButtonClick = true;
    }
    if (const GachaData* box = Box(FreeBox)) {
        // Texts ending in 1 belong to the free box, those ending in 2 to the expert box.
        SetText(rareOddsText1, OddsText(box->rareOdds));
        SetText(epicOddsText1, OddsText(box->epicOdds));
        SetText(taleOddsText1, OddsText(box->taleOdds));
    }
    if (const GachaData* box = Box(ExpertBox)) {
        SetText(rareOddsText2, OddsText(box->rareOdds));
        SetText(epicOddsText2, OddsText(box->epicOdds));
        SetText(taleOddsText2, OddsText(box->taleOdds));
    }
    ChangeCanvas(false, true, 1, -1);
    if (contentTabControl) {
        // The action holds a Ref instead of the bare pointer, so a tab switch after the popup has
        // gone does nothing.
        engine::Ref<GameGachaPopup> self(this);
        contentTabControl->SwitchAction = [self] {
            if (self)
                self->SetRedImage();
        };
    }
}

void GameGachaPopup::ProcessShowFinished()
{
    VukPopupBase::ProcessShowFinished();
}

void GameGachaPopup::ClosePopup()
{
    // The base drops a close that comes while the popup is not shown; the display then stays as it is too.
    if (State() != VukFramework::PopupState::Shown)
        return;
    // The team button's red point is not part of this popup, so it is brought up to date while the
    // rows it depends on still exist.
    SetRedImage();
    ChangeCanvas(true, true, 1, -1);
    VukPopupBase::ClosePopup();
}
