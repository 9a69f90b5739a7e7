/*
 * Shows the current level, its progress, and what the next level opens and pays, with shortcut
 * buttons to other popups. ProcessStart subscribes to the level event, changes the canvas and
 * fills the content through FillContent; later level events run RefreshProgress alone.
 * ProcessClose changes the canvas back and unsubscribes. Button clicks arrive by name in
 * ClickChildBtn, which opens a target, offers the speed-up or answers with a toast.
 */
#include "flow/GameLevelUpgradeTipsPopup.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/car/CarDealerLever.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameManager.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"

#include <algorithm>

using namespace VukFramework;

namespace {

// Passed to ChangeCanvas both on start and on close, where just the first flag differs; keep the
// two calls in step.
constexpr int HudShowType = 1, HudLevelState = -1;
constexpr const char* OpenedTip = "txt_level_tip_opened";
constexpr int RewardDecimals = 2;
constexpr float ToastHeight = 550;
// Currency pictures by their key, as the display's pills show them.
constexpr const char* IconFolder = "Icons/";
constexpr const char* LockedToast = "txt_feature_locked";
constexpr const char* SpeedUpToast = "txt_speedup_running";

void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

// Switches the parent, so whatever else sits under that parent appears or vanishes along with the
// object; an object without a parent is left alone.
void ShowParent(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o && o->Parent())
        o->Parent()->SetActive(shown);
}

// A level's tip tells what opens at that level; when all of it is open already (built ahead of the level), the tip
// would promise what the player has, and the level's plainer tip stands in.
std::string LevelTip(const CarDealerLever& level)
{
    // allOpen starts true and would also hold for a level that opens no area at all; opens rules
    // that case out, so such a level keeps its own tip.
    bool opens = false, allOpen = true;
    for (const auto& [id, area] : GameData::Instance().AllBdAreaDic)
        if (area && area->UnlockLv == level.Level) {
            opens = true;
            allOpen = allOpen && !area->IsLock();
        }
    return opens && allOpen ? GameLocalization::Get(OpenedTip) : level.LevelTip();
}

} // namespace

// Tells whether a shortcut has something behind it: a popup template that exists, or a speed-up
// hook that is set. The names mirror the branches of ClickChildBtn, so a new shortcut has to be
// added in both places; an unknown name counts as unavailable.
bool GameLevelUpgradeTipsPopup::ShortcutAvailable(const std::string& button)
{
    if (button == "GoToBtn" || button == "GoToBtn2")
        return engine::Resources::HasTemplate(AllBuildingPopup);
    if (button == "GoToBtn1")
        return engine::Resources::HasTemplate(BuyCarPopup);
    if (button == "GoToBtn3")
        return bool(Hooks::OfferSpeedUp);
    if (button == "GoToBtn4")
        return engine::Resources::HasTemplate(RewardTaskPopup);
    return false;
}

void GameLevelUpgradeTipsPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    GameExpControl::UpdateCurExpLevelAc.Add(this, &GameLevelUpgradeTipsPopup::OnLevelChanged);
    ChangeCanvas(false, true, HudShowType, HudLevelState);
    ShowParent(Root1, false);
    ShowParent(Root2, true);
    if (UiRoot && Root2) {
        // The content moves under Root2, whose parent was just switched on while that of Root1 was
        // switched off. The scale is set back to 1 after the move, so none from the earlier place
        // remains.
        UiRoot->SetParent(Root2.Get(), false);
        UiRoot->transform().SetLocalScale(1);
    }
    FillContent();
}

void GameLevelUpgradeTipsPopup::FillContent()
{
    const int level = GameExpControl::CurLevel();
    const bool top = level >= GameManager::GameMaxLv;
    if (LevelText)
        LevelText->SetText(engine::Format(VukFramework::GameLocalization::Get("txt_areaUpgrader_tip1"),
                                          std::min(level, GameManager::GameMaxLv)));
    // Below the top this is the row being worked towards: at level 4 the tip and rewards come from
    // row 5. At the top there is no next level, so the last row stands in and its tip is hidden.
    const CarDealerLever& next = GameExpControl::GetLevelGld(top ? GameManager::GameMaxLv : level + 1);
    if (LevelUpText)
        LevelUpText->SetText(LevelTip(next));
    if (LevelUpText)
        ShowParent(LevelUpText->object().ref(), !top);
    if (LevelTipText) {
        LevelTipText->object().SetActive(!top);
        ShowParent(LevelTipText->object().ref(), !top);
    }
    if (MaxTipText)
        MaxTipText->object().SetActive(top);
    RefreshProgress();

    // Slots are hidden first and then shown one by one as they are filled, so unused ones stay
    // hidden, as they do at the top level.
    for (auto& slot : Rewards)
        Show(slot, false);
    if (top)
        return;
    // The index advances just when a reward is placed, so a level that pays gems but no cash puts
    // the gems in the first slot, without a gap.
    size_t slot = 0;
    if (next.RewardCash > 0)
        FillReward(slot++, VukKeys::AssetKey_Cash, next.RewardCash);
    if (next.RewardGem > 0)
        FillReward(slot++, VukKeys::AssetKey_Gem, next.RewardGem);
}

// A reward without a slot, or with an empty slot reference, is skipped silently. The icon is
// looked up by the currency's key, so a picture of that name must exist in the icon folder.
void GameLevelUpgradeTipsPopup::FillReward(size_t slot, const char* currency, int amount)
{
    if (slot >= Rewards.size() || !Rewards[slot])
        return;
    engine::Object& root = *Rewards[slot];
    root.SetActive(true);
    if (engine::Object* icon = root.Find("Icon")) {
        icon->transform().SetLocalScale(1);
        if (auto* image = icon->Get<engine::ui::Image>())
            image->SetSprite(engine::Library<engine::ui::Sprite>::Get(std::string(IconFolder) + currency));
    }
    if (engine::Object* fresh = root.Find("New"))
        fresh->SetActive(false);
    if (engine::Object* number = root.Find("NumText"))
        if (auto* text = number->Get<engine::ui::Text>())
            text->SetText(VukKeys::GetStringStr(amount, RewardDecimals));
}

void GameLevelUpgradeTipsPopup::RefreshProgress()
{
    const CarDealerLever& row = GameExpControl::GetLevelGld(0);
    const float ratio = GameExpControl::CurExpRatio();
    if (ExpText)
        ExpText->SetText(GameExpControl::ProgressText(ratio, row.NextExp));
    if (ExpProgress)
        ExpProgress->SetFillAmount(ratio);
}

// The event carries a currency name, and other currencies are ignored. The old value is not
// needed, because RefreshProgress reads the current state afresh.
void GameLevelUpgradeTipsPopup::OnLevelChanged(const std::string& currency, float)
{
    if (currency == GameExpControl::LevelKey)
        RefreshProgress();
}

void GameLevelUpgradeTipsPopup::ProcessClose()
{
    ChangeCanvas(true, true, HudShowType, HudLevelState);
    VukPopupBase::ProcessClose();
    GameExpControl::UpdateCurExpLevelAc.RemoveAllOf(this);
}

// Covers a popup that is destroyed without ProcessClose having run; the event would otherwise keep
// a listener that no longer exists.
void GameLevelUpgradeTipsPopup::OnDestroy()
{
    GameExpControl::UpdateCurExpLevelAc.RemoveAllOf(this);
    VukPopupBase::OnDestroy();
}

// The new dialog is requested before this popup closes. Without a dialog manager nothing opens,
// but the popup still closes.
void GameLevelUpgradeTipsPopup::Open(const char* path)
{
    if (VukDialogManager::Instance)
        VukDialogManager::Instance->CreateNewDialog(path, false, true);
    ClosePopup();
}

void GameLevelUpgradeTipsPopup::Toast(const char* key)
{
    VukTipMessage::Show(GameLocalization::Get(key), {}, ToastHeight);
}

void GameLevelUpgradeTipsPopup::ClickChildBtn(const std::string& name)
{
    // GameData::Level is the whole level, capped at the maximum. Being early blocks GoToBtn2 and
    // GoToBtn3; the other shortcuts ignore it, so GoToBtn opens the same popup as GoToBtn2 at any
    // level.
    const bool early = GameData::Level < ShortcutLevel;
    if (name == "GoToBtn") {
        Open(AllBuildingPopup);
    } else if (name == "GoToBtn1") {
        Open(BuyCarPopup);
    } else if (name == "GoToBtn2") {
        if (early)
            Toast(LockedToast);
        else
            Open(AllBuildingPopup);
    } else if (name == "GoToBtn3") {
        // The level is tested first, so a player below ShortcutLevel sees the locked toast even
        // while a speed-up runs. Both toasts leave this popup open; it closes once the offer has
        // been made.
        if (early) {
            Toast(LockedToast);
        } else if (Hooks::SpeedUpRunning()) {
            Toast(SpeedUpToast);
        } else {
            if (Hooks::OfferSpeedUp)
                Hooks::OfferSpeedUp();
            ClosePopup();
        }
    } else if (name == "GoToBtn4") {
        Open(RewardTaskPopup);
    } else {
        // Names not handled here, such as those of common popup buttons, go on to the base class.
        VukPopupBase::ClickChildBtn(name);
    }
}
