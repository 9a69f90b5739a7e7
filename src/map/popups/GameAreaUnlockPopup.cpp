/*
 * Draws a locked area's unlock offer and sells it. UpdateUi reads the area and leaves its price in
 * UnlockCash, UnlockGem and UnlockSteel; Unlock later tests and pays those fields, not the table,
 * so a draw has to come before a purchase. A gain of cash, gems or steel while the popup is open
 * draws it again. Without a GameArea that has its SelfArea, nothing is drawn and nothing can be
 * bought.
 */
#include "map/popups/GameAreaUnlockPopup.h"

#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/building/BdInfo.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/areas/GameBdArea.h"

using VukFramework::GameLocalization;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

namespace {

// With no price to show, the button's label stands alone in its middle.
constexpr float BareLabelSize = 48;
constexpr glm::vec2 BareLabelAt{0, 9};
constexpr int PipelineLevelEvent = 4;

void SetPicture(engine::Ref<engine::ui::Image>& image, const std::string& path)
{
    if (image)
        image->SetSprite(engine::Library<engine::ui::Sprite>::Get(path));
}

} // namespace

// The pointers are borrowed from the area's own list and last only as long as it keeps those
// items. Table order is kept, because UpdateUi pairs items with picture slots by index.
std::vector<const BdInfo*> GameAreaUnlockPopup::ListedItems(const BdArea& area)
{
    std::vector<const BdInfo*> items;
    for (const auto& info : area.BdInfos) {
        if (!info || info->Type == InfoType::SpecialAttribute)
            continue;
        const bool room = info->RootType == AreaType::RepairRoom || info->RootType == AreaType::CleanRoom;
        if (room && info->Type == InfoType::WorkTime)
            continue;
        items.push_back(info.get());
    }
    return items;
}

void GameAreaUnlockPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    VukEvents::AssetChangeAc.Add(this, &GameAreaUnlockPopup::OnAssetChange);
    UpdateUi();
}

void GameAreaUnlockPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
    VukEvents::AssetChangeAc.Remove(this, &GameAreaUnlockPopup::OnAssetChange);
    // Runs on each close, bought or cancelled, so the area gets the camera back either way.
    if (GameArea)
        GameArea->ProcessExit(CloseState);
}

// Only gains redraw; a spend has no effect here, so paying in Unlock does not refresh the popup
// halfway through the sale.
void GameAreaUnlockPopup::OnAssetChange(const std::string& asset, float delta)
{
    if (delta > 0 &&
        (asset == VukKeys::AssetKey_Cash || asset == VukKeys::AssetKey_Gem || asset == VukKeys::AssetKey_Steel))
        UpdateUi();
}

AreaPrice GameAreaUnlockPopup::Price() const
{
    AreaPrice price;
    price.amounts = {UnlockCash, UnlockGem, UnlockSteel};
    return price;
}

void GameAreaUnlockPopup::UpdateUi()
{
    const BdArea* area = GameArea && GameArea->SelfArea ? GameArea->SelfArea.get() : nullptr;
    if (!area)
        return;
    SetPicture(Icon, area->GetIconPath());
    if (NameText)
        NameText->SetText(area->GetAreaName());
    if (DetailDesText)
        DetailDesText->SetText(area->GetAreaDetailDes());

    const AreaPrice price = AreaPrice::From(area->UnlockCostDic);
    float* fields[AreaPrice::Count] = {&UnlockCash, &UnlockGem, &UnlockSteel};
    const auto labels = Labels();
    // Fields, labels and AreaPrice's index share one order: cash, gem, steel. A price of 500 cash
    // alone sets UnlockCash to 500, shows the cash label and hides the other two.
    for (int c = 0; c < AreaPrice::Count; ++c) {
        const auto& label = labels[size_t(c)];
        if (label)
            label->object().SetActive(false);
        if (price[c] <= 0)
            continue;
        *fields[c] = price[c];
        if (label) {
            label->object().SetActive(true);
            label->SetText(AreaPrice::Label(price[c], AreaPrice::Key(c)));
        }
    }
    if (price.Free() && UnlockBtnText) {
        // With no price beneath it, the button says what it costs itself.
        UnlockBtnText->SetText(GameLocalization::Get("txt_area_unlock_free"));
        UnlockBtnText->SetFontSize(BareLabelSize);
        if (auto* rect = UnlockBtnText->object().Get<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(BareLabelAt);
    }

    const auto items = ListedItems(*area);
    // Walks the slots, not the items: with four slots and three items the fourth slot is hidden,
    // and items beyond the last slot are not shown.
    for (size_t i = 0; i < InfoIcons.size(); ++i) {
        auto& image = InfoIcons[i];
        if (!image)
            continue;
        // Hiding the parent takes the name text away with the picture; an image without a parent
        // is switched by itself.
        engine::Object* slot = image->object().Parent();
        engine::Object& shown = slot ? *slot : image->object();
        shown.SetActive(i < items.size());
        if (i >= items.size())
            continue;
        SetPicture(image, items[i]->GetIconPath());
        if (auto* name = shown.GetInChildren<engine::ui::Text>(true))
            name->SetText(items[i]->GetInfoName());
    }
}

void GameAreaUnlockPopup::ClickChildBtn(const std::string& name)
{
    if (name == "UnlockBtn")
        Unlock();
    else
        VukPopupBase::ClickChildBtn(name);
}

void GameAreaUnlockPopup::Unlock()
{
    const BdArea* area = GameArea && GameArea->SelfArea ? GameArea->SelfArea.get() : nullptr;
    // A second tap, or the tutorial's own click after the player's, finds the area open and buys nothing.
    if (!area || !area->IsLock() || State() == VukFramework::PopupState::Closing ||
        State() == VukFramework::PopupState::Destroyed)
        return;
    const AreaPrice price = Price();
    // The offer is for the first currency that falls short. Nothing has been taken yet and the
    // popup stays open.
    if (const int lacking = price.FirstShortage(); lacking != AreaPrice::None) {
        AreaPrice::OfferFor(lacking);
        return;
    }
    // The area gets its level and star before the event is raised, so that listeners find it
    // already open.
    price.Pay(UnlockReason, Labels());
    area->SetLv(1);
    area->SetStar(int(StarType::OneStar));
    const std::string id = area->AreaId;
    // True marks an unlock; GameAreaUpgradePopup raises the same event with false for a further
    // star.
    VukEvents::AreaUpgradeAc.Raise(id, true);
    GameData::SendLevelEvent(PipelineLevelEvent, id, area->GetAreaName(), 0, 1, 0);
    ClosePopup();
}

void GameAreaUnlockPopup::OnDestroy()
{
    VukEvents::AssetChangeAc.Remove(this, &GameAreaUnlockPopup::OnAssetChange);
    VukPopupBase::OnDestroy();
}
