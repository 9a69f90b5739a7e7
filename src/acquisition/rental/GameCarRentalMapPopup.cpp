/*
 * Runs the single bubble over the car store, which shows the counts of renting and cooling cars
 * and the uncollected cash. ShowOver makes the bubble on its first call and afterwards only
 * repoints and toggles it. Once started, the bubble redraws on each PeriodAction of the hire
 * ticker and can also be shown by an area's first unlock.
 */
#include "acquisition/rental/GameCarRentalMapPopup.h"

#include "acquisition/rental/GameCarRentalManager.h"
#include "acquisition/rental/RentalTexts.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "map/GameMapSceneManager.h"
#include "map/areas/GameBdArea.h"

using VukFramework::VukEvents;

namespace {

// The one bubble of the store; it goes with the map.
engine::Ref<GameCarRentalMapPopup> storeBubble;

} // namespace

void GameCarRentalMapPopup::ShowOver(GameBdArea& store, bool shown)
{
    if (!storeBubble) {
        auto* driver = GameMapSceneManager::Instance;
        engine::Object* parent = driver ? &driver->BubbleParent(GameMapSceneManager::AreaBubbles) : nullptr;
        engine::Object* made = engine::Resources::Instantiate(TemplatePath, parent);
        if (!made)
            return;
        made->SetName("RentalBubble_" + store.AreaId);
        // The position is set only when the bubble is made. The store's WorldPoint is preferred,
        // with the store's own position as the fallback, and UiOffset is added to either.
        const glm::vec3 at = store.WorldPoint ? store.WorldPoint->transform().Position() : store.transform().Position();
        made->transform().SetPosition(at + store.UiOffset);
        storeBubble = made->Get<GameCarRentalMapPopup>();
        if (!storeBubble)
            return;
    }
    storeBubble->store = &store;
    if (storeBubble->rootObj)
        storeBubble->rootObj->SetActive(shown);
}

void GameCarRentalMapPopup::OnStart()
{
    // Draws at once, so the bubble does not have to wait for the next tick to show its figures.
    UpdateUi();
    VukEvents::AreaUpgradeAc.Add(this, &GameCarRentalMapPopup::ShowRoot);
    if (GameCarRentalManager::instance)
        GameCarRentalManager::instance->PeriodAction.Add(this, &GameCarRentalMapPopup::UpdateUi);
}

void GameCarRentalMapPopup::OnDestroy()
{
    // The hire ticker stays across scene loads while the bubble goes with the map, so a handler
    // left behind would be called on a destroyed object.
    VukEvents::AreaUpgradeAc.Remove(this, &GameCarRentalMapPopup::ShowRoot);
    if (GameCarRentalManager::instance)
        GameCarRentalManager::instance->PeriodAction.RemoveAllOf(this);
}

void GameCarRentalMapPopup::SetValue()
{
    const auto counts = GameCarRentalManager::CountOwned();
    rentalValue = counts.renting;
    coolingValue = counts.cooling;
}

void GameCarRentalMapPopup::UpdateUi()
{
    SetValue();
    rental::SetText(valueText, engine::Format(VukFramework::GameLocalization::Get("txt_car_rental_map_tip"),
                                              rentalValue, coolingValue));
    const float total = GameCarRentalManager::instance ? GameCarRentalManager::instance->totalRevenue : 0;
    // Stops a count still running, so that two tweens do not write the same text in turn.
    count_.Kill();
    // lestMoneyValue moves on only when a count completes. After a finished count to 100, a total
    // of 250 counts from 100 to 250 and the next one starts at 250.
    count_ = engine::tween::Value(*this, lestMoneyValue, total, CountTime, [this](float v) {
                 rental::SetText(moneyValueText, VukFramework::VukKeys::GetStringStr(v, 2));
             }).OnComplete([this, total] { lestMoneyValue = total; });
}

void GameCarRentalMapPopup::ShowRoot(const std::string& areaId, bool firstUnlock)
{
    // Can only show the bubble; hiding it is left to ShowOver. Later upgrades of the store and
    // unlocks of other areas change nothing.
    if (firstUnlock && areaId == StoreAreaId && rootObj)
        rootObj->SetActive(true);
}

void GameCarRentalMapPopup::OnClick()
{
    if (store)
        store->OnLockClick();
}
