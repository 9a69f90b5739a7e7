/*
 * Fills one buy-level card from its level data and handles the tap that pays for a visit. SetType
 * has to run first, because it stores the level that ButtonClick charges for, and a tap without
 * one does nothing. ButtonClick passes every check that can refuse the visit before any cash
 * moves, then starts the scene change, closes the list and saves which level was entered.
 */
#include "acquisition/levels/GameBuyCarItem_B.h"

#include "acquisition/levels/GameBuyCarLevelPool.h"
#include "acquisition/levels/GameBuyCarPopup.h"
#include "data/GameData.h"
#include "data/meta/BuyCarLevelData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/SceneController.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "progression/offers/GameRvEvent.h"

using VukFramework::VukKeys;

bool GameBuyCarItem_B::Locked(const BuyCarLevelData& level, int dealerLevel)
{
    // A dealer level equal to LockLv already opens the level: with LockLv 5, dealer level 4 is
    // locked and 5 is not.
    return dealerLevel < level.LockLv;
}

int GameBuyCarItem_B::ListTypeAfterEntry(int current)
{
    // A saved 0, 1 or 3 ends as 3, and 2 stays 2.
    return current == BuyCarListType::Debug ? current : BuyCarListType::Level;
}

void GameBuyCarItem_B::SetStar(int count)
{
    // Each star is switched on or off, so a card filled again with fewer stars loses the extra
    // ones. A count of 3 lights indices 0 to 2.
    for (size_t i = 0; i < StarObj.size(); ++i)
        if (StarObj[i])
            StarObj[i]->SetActive(int(i) < count);
}

void GameBuyCarItem_B::SetType(std::shared_ptr<BuyCarLevelData> level)
{
    carLevelData = std::move(level);
    if (!carLevelData)
        return;
    const BuyCarLevelData& data = *carLevelData;
    // An index with no sprite behind it leaves the background as it was instead of reading past
    // the list.
    auto background = [this](int index) {
        if (Bg && index >= 0 && size_t(index) < BgSprite.size() && BgSprite[size_t(index)]) {
            Bg->SetSprite(BgSprite[size_t(index)]);
            Bg->SetNativeSize();
        }
    };
    if (Title)
        Title->SetText(data.LevelName());
    SetStar(data.ShowStar);
    background(data.ShowStar);
    if (value) {
        // The colour is settled from the cash held at this moment. ButtonClick reads the cash
        // again with the same comparison, so an exact amount is enough in both places.
        value->SetText(VukKeys::GetStringStr(data.ExpendValue, 2));
        value->SetColor(VukKeys::GetCurrency(VukKeys::AssetKey_Cash) < data.ExpendValue ? ValueShortColor : ValueColor);
    }
    if (LockButtonText)
        LockButtonText->SetText(
            engine::Format(VukFramework::GameLocalization::Get(LockKey), std::to_string(data.LockLv)));
    const bool locked = Locked(data, GameData::Level.Get());
    if (LockButton)
        LockButton->SetActive(locked);
    if (Button)
        Button->SetActive(!locked);
    if (locked) {
        // Has to follow the star background set above, which it replaces; the featured car's
        // picture is left untouched.
        background(0);
        return;
    }
    if (image) {
        image->SetSprite(engine::Library<engine::ui::Sprite>::Get("_Car/_Image/ico_" + data.ShowCar1Id));
        image->SetNativeSize();
    }
}

void GameBuyCarItem_B::ButtonClick()
{
    // A second tap while the list closes would pay a second time.
    if (!carLevelData || m_Entered)
        return;
    const BuyCarLevelData& data = *carLevelData;
    const float cost = data.ExpendValue;
    // A road whose scene the game lacks takes no money for a visit that cannot happen.
    if (!engine::Scenes::Exists(VukFramework::SceneName(data.sceneId))) {
        engine::log::Error("Buy level {} has no scene {}", data.LevelId, int(data.sceneId));
        return;
    }
    if (VukKeys::GetCurrency(VukKeys::AssetKey_Cash) < cost) {
        GameRvEvent::AssetRVTip(CashOffer, CashTip);
        return;
    }
    // Set only after the refusals above, so a tap turned down for lack of cash can be repeated
    // once the cash is there.
    m_Entered = true;
    VukKeys::AddAsset(VukKeys::AssetKey_Cash, -cost, SpendReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Cash, -cost, 0);
    if (value)
        VukFramework::GameAssetExpendTip::Show(value->transform().Position(), VukKeys::AssetKey_Cash, -cost);
    if (SceneController::Instance)
        SceneController::Instance->EnterScene(data.sceneId);
    if (Popup)
        Popup->ClosePopup();
    GameData::EnterBuyCarNum.Set(GameData::EnterBuyCarNum.Get() + 1);
    GameData::BuyCarLevelId.Set(data.LevelId);
    GameData::CarRandomListType.Set(ListTypeAfterEntry(GameData::CarRandomListType.Get()));
}
