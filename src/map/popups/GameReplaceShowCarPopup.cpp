/*
 * Builds the list of showroom bays a kept car can go to and reports the choice once. ProcessStart
 * asks Rows which bays qualify and creates one item for each; an item's button calls back into
 * Choose, which stores the bay number and closes the popup. The opener's callback runs only from
 * OnDestroy, so it also hears of a popup that went without a choice, as NoBay.
 */
#include "map/popups/GameReplaceShowCarPopup.h"

#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutUtility.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/areas/GameBdAreaShow.h"
#include "map/slots/GameParkingSlot.h"

using engine::Format;
using VukFramework::GameLocalization;
using VukFramework::VukKeys;

namespace {

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void ShowCar(const engine::Ref<engine::ui::Image>& image, const CarConfig& model)
{
    if (!image)
        return;
    // When no sprite is found the image keeps the one it has.
    if (auto picture = engine::Library<engine::ui::Sprite>::Get(model.CarIcon()))
        image->SetSprite(std::move(picture));
}

std::string Earnings(float amount)
{
    return Format(GameLocalization::Get("txt_replace_cash_tip"), VukKeys::GetStringStr(amount, 2));
}

// The car a bay holds, when it holds one.
const CarData* CarIn(const GameParkingSlot& slot)
{
    // The bay's flag alone is not enough: the item and its handler must be there too, or the bay
    // counts as holding no car.
    if (!slot.SelfSlot.InUse || !slot.SelfCarItem || !slot.SelfCarItem->CarHandler)
        return nullptr;
    return slot.SelfCarItem->CarHandler->SelfData.get();
}

} // namespace

// ---- Row ----

ReplaceShowCarItem* ReplaceShowCarItem::Created(engine::Object& parent)
{
    engine::Object* o = engine::Resources::Instantiate(TemplatePath, &parent);
    return o ? o->Get<ReplaceShowCarItem>() : nullptr;
}

void ReplaceShowCarItem::Init(GameParkingSlot& slot, bool legend, bool canReplace, int bay)
{
    SelfSlot = &slot;
    Bay = bay;
    SetText(BtnText, GameLocalization::Get(slot.SelfSlot.InUse ? "txt_replace_btn_tip2" : "txt_replace_btn_tip1"));
    // Order starts at 0 and is shown from 1, so a bay with Order 2 is labelled 3.
    SetText(SlotText, Format(GameLocalization::Get(legend ? "txt_replace_slot_tip2" : "txt_replace_slot_tip1"),
                             slot.SelfSlot.Order + 1));
    const CarData* car = CarIn(slot);
    const auto model = car ? car->Config() : nullptr;
    if (model) {
        ShowCar(Icon, *model);
        SetText(NameText, model->CarName());
        SetText(CashText, Earnings(model->CarEarnings()));
    } else {
        // Earnings are written as 0 as well, so the row's texts are set in both branches; the
        // picture is left alone.
        SetText(NameText, GameLocalization::Get("txt_replace_nocar_tip"));
        SetText(CashText, Earnings(0));
    }
    if (ReplaceBtn)
        ReplaceBtn->SetActive(canReplace);
    if (LegendMark)
        LegendMark->SetActive(legend);
}

void ReplaceShowCarItem::OnReplace()
{
    if (popup)
        popup->Choose(Bay);
}

// ---- Popup ----

std::vector<GameReplaceShowCarPopup::Row> GameReplaceShowCarPopup::Rows(const GameBdAreaShow& show, int carStar)
{
    std::vector<Row> rows;
    // The number runs over both lists and advances for null, locked and unlisted bays too, so it
    // names a place in the showroom and not a row. With 3 normal bays, the first legend bay is 3
    // even when a top-star car gets no normal rows.
    int bay = 0;
    for (const auto& slot : show.NormalSlots) {
        if (slot && carStar < LegendStar && !slot->IsLock())
            rows.push_back({slot.Get(), false, true, bay});
        ++bay;
    }
    for (const auto& slot : show.LegendSlots) {
        // An occupied legend bay is still listed, but with canReplace false, which hides its
        // button.
        if (slot && !slot->IsLock())
            rows.push_back({slot.Get(), true, !slot->SelfSlot.InUse, bay});
        ++bay;
    }
    return rows;
}

void GameReplaceShowCarPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    CloseState = NoBay;
    SetText(CashText, Earnings(RewardPrice));
    const auto model = SelfCar ? SelfCar->Config() : nullptr;
    if (model) {
        ShowCar(CarIcon, *model);
        SetText(CarNameText, model->CarName());
    }
    // Without a showroom or a list parent the popup stays open with no rows, and closing it
    // reports NoBay.
    if (!GameBdAreaShow::Instance || !ItemParent)
        return;
    // A car without a model counts as star 0 and so is offered the normal bays as well.
    for (const Row& row : Rows(*GameBdAreaShow::Instance, model ? model->CarStar : 0)) {
        ReplaceShowCarItem* item = ReplaceShowCarItem::Created(*ItemParent);
        if (!item)
            continue;
        item->popup = this;
        item->Init(*row.slot, row.legend, row.canReplace, row.bay);
        Items.emplace_back(item);
    }
    // The list is as tall as its rows, so that its scroll view knows how far it goes.
    if (auto* rect = ItemParent->Get<engine::ui::RectTransform>())
        rect->SetSize({rect->Size().x, engine::ui::LayoutUtility::Sizes(*rect, 1).preferred});
}

void GameReplaceShowCarPopup::Choose(int bay)
{
    // Presses before the popup is fully shown or after a first choice are dropped, so the stored
    // bay can't change while the popup closes.
    if (State() != VukFramework::PopupState::Shown || CloseState != NoBay)
        return;
    CloseState = bay;
    ClosePopup();
}

void GameReplaceShowCarPopup::OnDestroy()
{
    if (CloseStateAc) {
        // The callback is moved out and cleared before it is called, so it can't run a second time
        // from this popup, even if it leads back here.
        auto report = std::move(CloseStateAc);
        CloseStateAc = nullptr;
        report(CloseState);
    }
    VukPopupBase::OnDestroy();
}
