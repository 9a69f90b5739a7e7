/*
 * Offers one locked shop for sale and carries the purchase through. ProcessStart subscribes to
 * asset changes and draws through UpdateUi, which takes the currency from the shop's level row and
 * the amount from the shop itself. While the popup is open, OnAssetChange redraws it when the
 * player gains a currency, and a tap on "Unlock" levels the shop up and closes the popup. The
 * subscription is ended on close or on destruction, whichever comes first, with subscribed_
 * recording whether it still stands.
 */
#include "map/bywork/GameByworkUnlockPopup.h"

#include "data/GameData.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/bywork/ByworkUi.h"

using namespace engine;
using VukFramework::VukEvents;
using VukFramework::VukKeys;

void GameByworkUnlockPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    VukEvents::AssetChangeAc.Add(this, &GameByworkUnlockPopup::OnAssetChange);
    subscribed_ = true;
    UpdateUi();
}

void GameByworkUnlockPopup::UpdateUi()
{
    if (!bywork)
        return;
    auto data = bywork->byworkData();
    auto config = bywork->byworkConfig();
    auto row = bywork->byworkLv();
    if (data) {
        bywork::SetText(NameText, data->ByworkName());
        bywork::SetText(DetailDesText, data->ByworkDetailDes());
    }
    if (row) {
        const std::string& currency = row->expendType;
        struct Line {
            const char* key = nullptr;
            Ref<ui::Text> text;
            Ref<ui::Image> image;
        };
        const Line lines[] = {{VukKeys::AssetKey_Cash, cashText, cashImage},
                              {VukKeys::AssetKey_Gem, gemText, gemImage},
                              {VukKeys::AssetKey_Steel, steelText, steelImage}};
        // A free step shows its price in gems: "0" beside the gem says it costs nothing.
        const std::string shown = currency.empty() ? VukKeys::AssetKey_Gem : currency;
        // A currency outside these three leaves the cost lines as they are, instead of hiding all
        // of them.
        bool known = false;
        for (const Line& l : lines)
            known = known || shown == l.key;
        if (known)
            for (const Line& l : lines) {
                const bool mine = shown == l.key;
                bywork::SetActive(l.text, mine);
                bywork::SetActive(l.image, mine);
                if (mine && l.text) {
                    l.text->SetText(VukKeys::GetStringStr(bywork->Cost(), 2));
                    l.text->SetColor(bywork->CanAfford() ? bywork::CreamInk : bywork::ShortInk);
                }
            }
    }
    // The flags follow the order of InfoIcons. One level that gives a feature is enough: an
    // earningValue of 0 at level 1 and 5 at level 2 still lights flag 0.
    bool flags[3] = {false, false, false};
    if (config)
        for (const auto& [level, r] : config->ByworkLvDic) {
            flags[0] = flags[0] || r->earningValue > 0;
            flags[1] = flags[1] || r->timeForSellingReduce_FuelVehicle > 0;
            flags[2] = flags[2] || r->timeForSellingReduce_Electrocar > 0;
        }
    for (size_t i = 0; i < InfoIcons.size(); ++i) {
        if (!InfoIcons[i])
            continue;
        Object* parent = InfoIcons[i]->object().Parent();
        // Testing i < 3 first keeps flags[i] in bounds; a further icon has its parent hidden.
        const bool shown = i < 3 && flags[i];
        if (parent)
            parent->SetActive(shown);
    }
    // The icon fills its plate whatever size it was drawn at.
    bywork::SetSprite(Icon, GameData::GetAreaIcon(bywork->AreaId));
}

void GameByworkUnlockPopup::OnAssetChange(const std::string& currency, float delta)
{
    // A gain can turn a short price into a payable one, so its colour has to be worked out again.
    // A delta of 0 or less is ignored.
    if (delta > 0 && (currency == VukKeys::AssetKey_Cash || currency == VukKeys::AssetKey_Gem ||
                      currency == VukKeys::AssetKey_Steel))
        UpdateUi();
}

void GameByworkUnlockPopup::ClickChildBtn(const std::string& name)
{
    // Only a shop that is still locked is bought here: a second tap on the way out buys nothing more.
    if (name == "Unlock" && bywork && bywork->IsLocked() && State() == VukFramework::PopupState::Shown &&
        bywork->IsFitTheBill() && bywork->LevelUp()) {
        // The reference is copied before closing, so the call on the area does not depend on the
        // popup's own field afterwards.
        Ref<GameBdAreaBywork> area = bywork;
        ClosePopup();
        if (area)
            area->GetByworkPerfab(0, 0);
    }
    // The base class gets the name in every case, "Unlock" included.
    VukPopupBase::ClickChildBtn(name);
}

void GameByworkUnlockPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
    if (subscribed_)
        VukEvents::AssetChangeAc.Remove(this, &GameByworkUnlockPopup::OnAssetChange);
    subscribed_ = false;
    if (bywork)
        bywork->ProcessExit(bywork->OpenType);
}

void GameByworkUnlockPopup::OnDestroy()
{
    // Skipped when ProcessClose has already unsubscribed.
    if (subscribed_)
        VukEvents::AssetChangeAc.Remove(this, &GameByworkUnlockPopup::OnAssetChange);
    subscribed_ = false;
    VukPopupBase::OnDestroy();
}
