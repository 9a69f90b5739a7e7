/*
 * Builds the list of shops and lets the player upgrade or visit one from its row. ProcessStart
 * clears the content and makes a row for each area that passes Listed, and Init ties that row to
 * its shop and to the list. An upgrade redraws only its own row. Going to a shop closes the list,
 * moves the camera and then opens the unlock popup.
 */
#include "map/bywork/GameByworkPopup.h"

#include "data/GameData.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "engine/core/Ease.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/popup/VukDialogManager.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/bywork/ByworkUi.h"
#include "map/bywork/GameByworkUnlockPopup.h"

using namespace engine;

namespace {
constexpr float JumpSeconds = 0.3f;
}

// The data check matters because a row's Refresh gives up without data and would leave the
// template's texts showing.
bool GameByworkPopup::Listed(const GameBdAreaBywork& area)
{
    return area.IsShop() && area.byworkData() != nullptr;
}

void GameByworkPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    if (!byworkItemContent)
        return;
    // Counting down keeps the remaining indexes valid while children are removed. The rows go
    // before the driver is checked, so without a map the list is empty rather than showing
    // template rows.
    for (size_t i = byworkItemContent->ChildCount(); i-- > 0;)
        byworkItemContent->Child(i).DestroyNow();
    auto* driver = GameMapSceneManager::Instance;
    if (!driver)
        return;
    for (const auto& area : driver->GameByworks) {
        if (!area || !Listed(*area))
            continue;
        Object* row = Resources::Instantiate(GameByworkItem::TemplatePath, byworkItemContent.Get());
        if (auto* item = row ? row->Get<GameByworkItem>() : nullptr)
            item->Init(*this, *area);
    }
}

void GameByworkPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
}

void GameByworkItem::Init(GameByworkPopup& owner, GameBdAreaBywork& area)
{
    // Both references are set before Refresh, which does nothing without the shop; OnGoTo later
    // needs the list to close it.
    list = &owner;
    bywork = &area;
    Refresh();
}

void GameByworkItem::Refresh()
{
    if (!bywork)
        return;
    auto data = bywork->byworkData();
    if (!data)
        return;
    // Exactly one of the two state objects is shown, according to this flag.
    const bool open = !bywork->IsLocked();
    bywork::SetText(byworkLevel, Format("Lv.{0}", bywork->Level()));
    // The shop's name in the player's language (the sheet's name cell is the designers' own).
    bywork::SetText(byworkName, data->ByworkName());
    bywork::SetText(byworkIntroduce, data->ByworkDes());
    bywork::SetSprite(TitleImage, GameData::GetAreaIcon(bywork->AreaId));
    if (UnlockObj)
        UnlockObj->SetActive(open);
    if (lockObj)
        lockObj->SetActive(!open);
    // The upgrade button goes once the top level is reached.
    if (unlockButton)
        unlockButton->SetActive(open && !bywork->IsMaxLevel());
}

void GameByworkItem::OnUpgrade()
{
    // The same conditions as for showing the button are tested again, since the shop's state may
    // have changed since the row was drawn.
    if (!bywork || bywork->IsLocked() || bywork->IsMaxLevel())
        return;
    if (bywork->IsFitTheBill() && bywork->LevelUp())
        Refresh();
}

void GameByworkItem::OnGoTo()
{
    if (!bywork || !list)
        return;
    // The row belongs to the list being closed, so everything after that works from this copy.
    Ref<GameBdAreaBywork> area = bywork;
    list->ClosePopup();
    auto* driver = GameMapSceneManager::Instance;
    // The unlock popup hands the camera back as after a jump from a list: it stays at the shop.
    area->OpenType = GameBdArea::FromBuildingList;
    if (driver && driver->CameraPinch) {
        // Zoom and position are stored before the pan starts, so they hold the view the player is
        // leaving.
        area->m_LastSize = driver->CameraPinch->Zoom();
        area->m_LastPos = driver->CameraPinch->transform().LocalPosition();
    }
    // Runs after the pan, when the shop or the dialog manager may be gone, so both are checked
    // then. The shop is handed over right after the popup is created.
    auto open = [area] {
        auto* dialogs = VukFramework::VukDialogManager::Instance;
        if (!area || !dialogs)
            return;
        if (auto* popup = dialogs->CreatePopup<GameByworkUnlockPopup>(GameByworkUnlockPopup::TemplatePath))
            popup->bywork = area;
    };
    // Without a camera to move, the popup opens straight away.
    if (driver && driver->CameraDrag) {
        tween::Move(driver->CameraDrag->transform(), area->GetPos(), JumpSeconds)
            .SetEase(Ease::InQuint)
            .OnComplete(open);
        return;
    }
    open();
}
