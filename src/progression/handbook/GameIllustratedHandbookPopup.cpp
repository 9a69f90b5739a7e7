/*
 * Runs the handbook: the main role's level-up for cash, and the list of car cards. ProcessStart
 * finds the role and its gate in the game tables, opens the gates, then fills the role panel and
 * the cards. A role level-up passes three checks in turn (top level, cash, gate) before it pays,
 * and SetRoleData redraws the panel from the stored level. The gate's state lives in bdArea2 and
 * its level table in bdArea, so both are looked up before a gate is judged. While the popup is
 * open the HUD's red points are hidden; closing works them out again.
 */
#include "progression/handbook/GameIllustratedHandbookPopup.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdAreaConfig.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/car/CarConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/VukEvents.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/util/ViewRefs.h"
#include "framework/widget/ComUiTab.h"
#include "framework/widget/ComUiTabControl.h"
#include "progression/handbook/GameIllustratedHandbookItem.h"
#include "progression/handbook/GameRoleStarShow.h"
#include "progression/handbook/HandbookRules.h"
#include "progression/offers/GameRvEvent.h"

using VukFramework::GameLocalization;
using VukFramework::SpecialBtnId;
using VukFramework::VukKeys;
using VukFramework::views::PlayEffect;
using VukFramework::views::SetShown;
using VukFramework::views::SetText;

namespace {

constexpr const char* CashShortageOffer = "RV1001";
constexpr const char* CashShortageTip = "txt_not_cash_tips";
constexpr const char* SpendReason = "图鉴升级消耗";
constexpr int PopupCanvasList = 1, LevelWidgetWithHud = -1;
constexpr glm::vec3 EffectStart{-10, -7, 0};

// Gives null for an unknown key, so callers test the result and not the table.
template <class T>
std::shared_ptr<T> Find(const tsl::ordered_map<std::string, std::shared_ptr<T>>& table, const std::string& key)
{
    auto it = table.find(key);
    return it != table.end() ? it->second : nullptr;
}

std::string LevelText(int level)
{
    return engine::Format("Lv:{0}", level);
}

std::string ChanceText(float chance)
{
    return engine::Format("{0:0%}", chance);
}

double Cash()
{
    return VukKeys::GetCurrency(VukKeys::AssetKey_Cash);
}

// Both handbook buttons get the same state; one that is not registered, or has no red point, is
// skipped.
void SetHudRedPoints(bool shown)
{
    for (SpecialBtnId id : {SpecialBtnId::Handbook, SpecialBtnId::Handbook1})
        if (auto it = VukKeys::SpBtnDic.find(id); it != VukKeys::SpBtnDic.end() && it->second && it->second->RedPoint)
            it->second->RedPoint->SetActive(shown);
}

} // namespace

void GameIllustratedHandbookPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    // The HUD's mark is hidden while the book is open. ProcessClose asks for it to be worked out
    // again, since levels and cash may have changed by then.
    setRedImage(RedHide);
    instance = this;
    Items.clear();
    GameData& game = GameData::Instance();
    mainRole = Find(game.AllBdConfigDic, handbook::RoleInfoId);
    mainRoleInfo = Find(game.AllBdInfoDic, handbook::RoleInfoUniqueId);
    // Without a role in the sheets MaxLv is 0 and SetRoleData and LvUpButtonClick return early,
    // but the cards still work.
    MaxLv = mainRole ? handbook::RoleLevels(*mainRole) : 0;
    if (!mainRole || !mainRoleInfo)
        engine::log::Error("the handbook found no main role ({}) in the sheets", handbook::RoleInfoUniqueId);
    ChangeCanvas(false, true, PopupCanvasList, LevelWidgetWithHud);
    // The flag records that the cover is wanted, apart from whether it is in place now: OnDisable
    // lifts the cover and OnEnable reads the flag to put it back.
    m_CoversWorld = true;
    m_WorldCover.Cover();
    SetDrawingSize();
    // The gate is looked up and opened before SetRoleData, which decides from it between the tip
    // and the red mark.
    LookUpGate();
    if (bdArea2)
        handbook::OpenGates(*bdArea2);
    SetRoleData();
    if (IllustratedTab)
        IllustratedTab->SwitchAction = [this] { SetGameIllustratedHandbookItem(); };
    // The tip and the card list share one threshold: below CardsFromLevel the tip shows and the
    // call after it returns without making a card.
    SetShown(lv2Tip, GameData::Level.Get() < handbook::CardsFromLevel);
    SetGameIllustratedHandbookItem();
    // The list's height settles with the layout: the top is set again until then.
    if (contentScroll)
        engine::tween::Value(contentScroll->object(), 1, 1, 0.01f, [scroll = contentScroll](float y) {
            if (scroll)
                scroll->SetVerticalNormalizedPosition(y);
        });
}

void GameIllustratedHandbookPopup::ProcessClose()
{
    // The book fades out over the map: the map draws again from here.
    m_CoversWorld = false;
    m_WorldCover.Uncover();
    setRedImage(RedRecompute);
    ChangeCanvas(true, true, PopupCanvasList, LevelWidgetWithHud);
    if (GameRoleStarShow::instance)
        GameRoleStarShow::instance->SetRoleStar();
    // The scroll tween is stopped here in case the popup closes before it has run out.
    if (contentScroll)
        engine::tween::Kill(contentScroll->object());
    VukPopupBase::ProcessClose();
}

// The comparison matters when a newer handbook has already put itself in instance: destroying the
// old one must not clear it.
void GameIllustratedHandbookPopup::OnDestroy()
{
    // Cards and the level-up popup ask for the open handbook; a destroyed one is none.
    if (instance.Get() == this)
        instance = nullptr;
    VukPopupBase::OnDestroy();
}

void GameIllustratedHandbookPopup::OnEnable()
{
    VukPopupBase::OnEnable();
    // Covering() is asked first so that the world is not covered a second time when ProcessStart's
    // cover is still in place.
    if (m_CoversWorld && !m_WorldCover.Covering())
        m_WorldCover.Cover();
}

void GameIllustratedHandbookPopup::OnDisable()
{
    m_WorldCover.Uncover();
    VukPopupBase::OnDisable();
}

void GameIllustratedHandbookPopup::LookUpGate()
{
    GameData& game = GameData::Instance();
    bdArea = Find(game.AllBdAreaConfigDic, handbook::GateAreaId);
    bdArea2 = Find(game.AllBdAreaDic, handbook::GateAreaId);
}

int GameIllustratedHandbookPopup::RoleLevel() const
{
    return mainRoleInfo ? mainRoleInfo->Lv() : 0;
}

// Finds the row for the gate's current level. Null means no gate data or no row for that level,
// and callers must allow for it. The pointer is borrowed from bdArea's table and is not to be kept
// beyond it.
const BdAreaLv* GameIllustratedHandbookPopup::Gate() const
{
    if (!bdArea || !bdArea2)
        return nullptr;
    auto it = bdArea->BdAreaLvDic.find(bdArea2->Lv());
    return it != bdArea->BdAreaLvDic.end() ? it->second.get() : nullptr;
}

float GameIllustratedHandbookPopup::GetFill() const
{
    return mainRole ? handbook::BandFill(*mainRole, RoleLevel()) : 0;
}

// Judges the gate from the fields as they stand, so LookUpGate has to have run before.
bool GameIllustratedHandbookPopup::GateHoldsNow() const
{
    return handbook::GateHolds(GetFill(), Gate(), GameData::Level.Get());
}

// Stars count from 1 and the texts from 0: star 1 goes into slot 0. The list needs a slot for each
// star up to CarStars.
void GameIllustratedHandbookPopup::SetDrawingSize()
{
    for (int star = 1; star <= handbook::CarStars; ++star)
        SetText(DrawingSizeText[size_t(star - 1)], std::to_string(GameData::GetDrawingSize(star)));
}

// Setting a card's own type again makes it redraw against the new drawing counts. Only the cards
// in Items are reached.
void GameIllustratedHandbookPopup::UpdataDrawingUi()
{
    SetDrawingSize();
    for (const auto& card : Items)
        if (card)
            card->SetType(card->NowType);
}

void GameIllustratedHandbookPopup::SetCardMark(bool shown)
{
    if (IllustratedTab && !IllustratedTab->tabs.empty() && IllustratedTab->tabs[0] && IllustratedTab->tabs[0]->tabTip)
        IllustratedTab->tabs[0]->tabTip->object().SetActive(shown);
}

void GameIllustratedHandbookPopup::SetGameIllustratedHandbookItem()
{
    if (GameData::Level.Get() < handbook::CardsFromLevel)
        return;
    // The references go before the objects they point to. This also runs on each tab switch, so
    // the list is built anew every time.
    Items.clear();
    // The cards of the last list go at once, so that nothing holds one past this point.
    for (const auto& parent : {contentObj, UnlockContentObj})
        if (parent)
            parent->DestroyChildren();
    if (!contentObj)
        return;
    GameData& game = GameData::Instance();
    for (const auto& car : handbook::CardOrder(game)) {
        engine::Object* made =
            engine::Resources::Instantiate(GameIllustratedHandbookItem::TemplatePath, contentObj.Get());
        auto* card = made ? made->Get<GameIllustratedHandbookItem>() : nullptr;
        if (!card)
            continue;
        // Named by model, so that a card can be found by the model it shows.
        made->SetName("HandbookCard_" + car->Id);
        card->carID = car->Id;
        card->carConfig = car;
        // A car that passes this check gets a second card under UnlockContentObj, set to the Show
        // type. That card is not added to Items, so UpdataDrawingUi leaves it alone.
        if (UnlockContentObj && game.GetVoluntarilyBuyCar(car->Id)) {
            engine::Object* showMade =
                engine::Resources::Instantiate(GameIllustratedHandbookItem::TemplatePath, UnlockContentObj.Get());
            if (auto* show = showMade ? showMade->Get<GameIllustratedHandbookItem>() : nullptr) {
                showMade->SetName("HandbookShow_" + car->Id);
                show->carID = car->Id;
                show->carConfig = car;
                show->SetType(IllustratedhandbookType::Show);
            }
        }
        Items.emplace_back(card);
    }
}

// Shows the dealer level the gate asks for, or 0 when there is no gate row, and puts the lock
// material on the button. ClearGateTip undoes both.
void GameIllustratedHandbookPopup::ShowGateTip()
{
    const BdAreaLv* gate = Gate();
    SetText(TipText, engine::Format(GameLocalization::Get(TipKey), gate ? gate->LimitLv : 0));
    SetShown(TipObj, true);
    if (LevelUpButtonImage)
        LevelUpButtonImage->SetMaterial(buttonLockMate);
}

void GameIllustratedHandbookPopup::ClearGateTip()
{
    SetShown(TipObj, false);
    if (LevelUpButtonImage)
        LevelUpButtonImage->SetMaterial(nullptr);
}

void GameIllustratedHandbookPopup::SetStarActive(const std::vector<engine::Ref<engine::Object>>& stars, int count)
{
    // A count of 2 turns on indexes 0 and 1 and turns off the rest, so the same stars can be set
    // again for a higher or lower count.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i])
            stars[i]->SetActive(int(i) < count);
}

void GameIllustratedHandbookPopup::SetRoleData()
{
    if (!mainRole)
        return;
    const int level = RoleLevel();
    SetText(LvText, LevelText(level));
    SetText(nowLVText, LevelText(level));
    for (int star = 1; star <= handbook::CarStars; ++star)
        SetText(nowLVObbTexts[size_t(star - 1)], ChanceText(handbook::StopChance(*mainRole, level, star)));
    SetStarActive(nowLvStar, handbook::RoleStar(*mainRole, level));
    // Levels count from 0: with a MaxLv of 10 the top is level 9. The early return below keeps
    // level + 1 within the table for the next level's chances and stars.
    const bool top = level >= MaxLv - 1;
    SetShown(LevelUpButton, !top);
    SetShown(MaxLvTip, top);
    SetShown(LestLvObb, !top);
    if (top)
        return;
    SetText(nextLVText, LevelText(level + 1));
    for (int star = 1; star <= handbook::CarStars; ++star)
        SetText(nextLVObbTexts[size_t(star - 1)], ChanceText(handbook::StopChance(*mainRole, level + 1, star)));
    // The cost is looked up by the current level and pays for the step to the next one.
    const double cost = handbook::RoleCost(*mainRole, level);
    SetText(ValueText, VukKeys::GetStringStr(cost, 2));
    if (ValueText)
        ValueText->SetColor(ValueColors[Cash() >= cost ? 0 : 1]);
    SetStarActive(lestLvStar, handbook::RoleStar(*mainRole, level + 1));
    // The red mark means the button would work now, so a holding gate hides it even when the cash
    // is enough.
    if (GateHoldsNow()) {
        ShowGateTip();
        SetShown(RedImage, false);
    } else {
        ClearGateTip();
        SetShown(RedImage, Cash() >= cost);
    }
}

// Nothing is spent until every check has passed. Each refusal hides the red mark, and a top-level
// role returns without a message.
void GameIllustratedHandbookPopup::LvUpButtonClick()
{
    if (!mainRole || !mainRoleInfo)
        return;
    const int level = RoleLevel();
    if (level >= MaxLv - 1)
        return;
    const double cost = handbook::RoleCost(*mainRole, level);
    if (Cash() < cost) {
        GameRvEvent::AssetRVTip(CashShortageOffer, CashShortageTip);
        SetShown(RedImage, false);
        return;
    }
    LookUpGate();
    // Fill and gate are taken before the level rises, because the fill follows the role's level
    // and the test after the raise needs the old value.
    const float fill = GetFill();
    const BdAreaLv* gate = Gate();
    if (handbook::GateHolds(fill, gate, GameData::Level.Get())) {
        ShowGateTip();
        // The gate is read here without a null check, so GateHolds must not hold for a null gate.
        VukFramework::VukTipMessage::Show(engine::Format(GameLocalization::Get(TipKey), gate->LimitLv), {}, TipStartY);
        SetShown(RedImage, false);
        return;
    }
    VukKeys::AddAsset(VukKeys::AssetKey_Cash, float(-cost), SpendReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, float(-cost), 0);
    if (LevelUpButton)
        VukFramework::GameAssetExpendTip::Show(LevelUpButton->transform().Position(), VukKeys::AssetKey_Cash,
                                               float(-cost));
    // This has to come before SetRoleData, as it compares the texts of the old level with those of
    // the next.
    PlayLevelEffect();
    mainRoleInfo->SetLv(level + 1);
    // The save follows both the payment and the new level, so that neither is written without the
    // other.
    VukFramework::SaveCadence::Now();
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(LevelUpSound, VukFramework::SoundLayer::Main);
    VukFramework::VukEvents::AreaInfoUpgradeAc.Raise(handbook::RoleInfoId);
    // The gate was open because the dealer level sufficed: the role has passed it.
    if (gate && fill >= gate->UpgradeProgress)
        setLvUpButtonType();
    SetRoleData();
}

// Moves the role past its gate. LvUpButtonClick calls it after SetLv, so the cost compared at the
// end is that of the new level.
void GameIllustratedHandbookPopup::setLvUpButtonType()
{
    SetShown(RedImage, false);
    LookUpGate();
    if (!bdArea2)
        return;
    handbook::OpenGates(*bdArea2);
    ClearGateTip();
    handbook::PassGate(*bdArea2);
    if (mainRole)
        SetShown(RedImage, Cash() >= handbook::RoleCost(*mainRole, RoleLevel()));
}

// Resets every effect first, then plays only those whose chance differs between the two panels:
// 25% beside 30% plays, 10% beside 10% does not. The displayed texts are compared, so a change too
// small to show there plays nothing. Both text lists must be at least as long as the effect list.
void GameIllustratedHandbookPopup::PlayLevelEffect()
{
    for (const auto& effect : nowLVParticleSystem)
        if (effect) {
            effect->SetActive(false);
            effect->transform().SetLocalPosition(EffectStart);
        }
    PlayEffect(shengJiEffect);
    for (size_t i = 0; i < nowLVParticleSystem.size(); ++i) {
        const auto& now = nowLVObbTexts[i];
        const auto& next = nextLVObbTexts[i];
        if (nowLVParticleSystem[i] && now && next && now->GetText() != next->GetText())
            PlayEffect(nowLVParticleSystem[i]);
    }
}

// Refreshes only the gate tip and the red mark, leaving levels, chances and stars alone. The
// level-up popup calls it after a car's level rises.
void GameIllustratedHandbookPopup::SetTopTip()
{
    LookUpGate();
    if (bdArea2)
        handbook::OpenGates(*bdArea2);
    if (GateHoldsNow()) {
        ShowGateTip();
        SetShown(RedImage, false);
        return;
    }
    ClearGateTip();
    SetShown(RedImage, mainRole && Cash() >= handbook::RoleCost(*mainRole, RoleLevel()));
}

// Shows, hides or recomputes the HUD's mark; other values do nothing. Recomputing looks up the
// tables itself and does not use the popup's fields.
void GameIllustratedHandbookPopup::setRedImage(int type)
{
    if (type == RedShow || type == RedHide) {
        SetHudRedPoints(type == RedShow);
        return;
    }
    if (type != RedRecompute)
        return;
    // Recomputing starts from hidden, so each early return below leaves the mark off unless a
    // reason for it was found.
    SetHudRedPoints(false);
    GameData& game = GameData::Instance();
    auto gates = Find(game.AllBdAreaDic, handbook::GateAreaId);
    // Gates are opened before their level is read, so the row found below matches their updated
    // state.
    if (gates)
        handbook::OpenGates(*gates);
    auto role = Find(game.AllBdConfigDic, handbook::RoleInfoId);
    auto info = Find(game.AllBdInfoDic, handbook::RoleInfoUniqueId);
    auto gateTable = Find(game.AllBdAreaConfigDic, handbook::GateAreaId);
    if (role && info) {
        const BdAreaLv* gate = nullptr;
        if (gates && gateTable)
            if (auto it = gateTable->BdAreaLvDic.find(gates->Lv()); it != gateTable->BdAreaLvDic.end())
                gate = it->second.get();
        // The role is asked first and is enough on its own; cars are looked at only when it gives
        // no mark and the dealer level allows cards.
        if (handbook::RoleRedPoint(*role, info->Lv(), gate, GameData::Level.Get(), Cash())) {
            SetHudRedPoints(true);
            return;
        }
    }
    if (GameData::Level.Get() < handbook::CardsFromLevel)
        return;
    if (!handbook::FirstCarToLevel(game).empty())
        SetHudRedPoints(true);
}

void GameIllustratedHandbookPopup::ClickChildBtn(const std::string& name)
{
    VukPopupBase::ClickChildBtn(name);
    // The click counts only once the popup is fully shown, so a press during opening or closing
    // cannot spend cash.
    if (name == "LevelUpButton" && State() == VukFramework::PopupState::Shown)
        LvUpButtonClick();
}
