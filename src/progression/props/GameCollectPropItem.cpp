/*
 * Draws one set's row from the set's state and pays the gems of its pieces. InitConfig stores the
 * set, UpdateUi picks the layout by State(), and UpdateCollectItems makes the piece icons once and
 * then refreshes them. Gems go through PayPiece, reached from Unlock here and from the reward
 * popup, with the held prop's GetReward as the shared mark that they are spent. PayPiece raises
 * GetCollectRewardAc, which the collection popup answers by refreshing its rows' icons.
 */
#include "progression/props/GameCollectPropItem.h"

#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "data/props/CollectPropGLD.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "framework/VukEvents.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/popup/VukDialogManager.h"
#include "progression/RewardFlight.h"
#include "progression/props/GameCollectRewardPopup.h"

#include <cmath>

using namespace VukFramework;
using engine::Object;

namespace {

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

std::shared_ptr<engine::ui::Sprite> SpriteOf(const std::string& path)
{
    return engine::Library<engine::ui::Sprite>::Has(path) ? engine::Library<engine::ui::Sprite>::Get(path) : nullptr;
}

// Null both when no grey is asked for and when there is no GameManager, so without a manager a
// piece not yet owned gets no grey either.
std::shared_ptr<engine::Material> Grey(bool grey)
{
    return grey && GameManager::Instance ? GameManager::Instance->GrayMat : nullptr;
}

} // namespace

GameCollectPropItem* GameCollectPropItem::Created(Object& parent)
{
    Object* row = engine::Resources::Instantiate(TemplatePath, &parent);
    return row ? row->Get<GameCollectPropItem>() : nullptr;
}

void GameCollectPropItem::InitConfig(std::shared_ptr<CollectPropGLD> set)
{
    SelfConfig = std::move(set);
    UpdateUi();
}

// Attribute is a fraction: 0.05 becomes 5 and prints as "5%", without decimals. A plus sign has to
// come from GetPropAttribute's text, as the format adds none.
std::string GameCollectPropItem::BonusText(const CollectPropGLD& set)
{
    return engine::Format("{0}{1:F0}%", set.GetPropAttribute(), double(set.Attribute) * 100);
}

void GameCollectPropItem::UpdateUi()
{
    if (!SelfConfig)
        return;
    const CollectPropGLD& set = *SelfConfig;
    const int state = set.State();
    SetText(NameText, set.GetPropName());
    if (Root1)
        Root1->SetActive(state == Unlocked);
    if (Root2)
        Root2->SetActive(state != Unlocked);
    const std::string bonus = BonusText(set);
    if (state == Unlocked) {
        if (Icon)
            if (auto sprite = SpriteOf(set.GetIconPath()))
                Icon->SetSprite(sprite);
        SetText(DesText, set.GetPropDes());
        SetText(AttributeText, bonus);
        return;
    }
    if (RedPoint)
        RedPoint->SetActive(state == Complete);
    if (UnlockImg) {
        UnlockImg->SetMaterial(Grey(state != Complete));
        UnlockImg->raycastTarget = state == Complete;
    }
    SetText(SimpleDesText, set.GetPropSimpleDes());
    SetText(AttributeText2, bonus);
    UpdateCollectItems();
}

void GameCollectPropItem::UpdateCollectItems()
{
    if (!SelfConfig || !IconParent)
        return;
    // Icons are made only while the list is empty, so a row must stay with the set it was first
    // drawn with. An icon that fails to be made gets no entry.
    if (CollectItems.empty()) {
        for (int id : SelfConfig->CollectIdList) {
            Object* icon = engine::Resources::Instantiate(IconTemplatePath, IconParent.Get());
            if (!icon)
                continue;
            icon->SetActive(true);
            CollectItems.emplace_back(id, icon);
            // The row is held by Ref and tested when the click comes, so a click that outlives the
            // row does nothing.
            if (auto* button = icon->GetInChildren<VukCommButtonView>(true))
                button->OnClickAc.Add(button, [self = engine::Ref<GameCollectPropItem>(this), id] {
                    if (self)
                        self->ChildClick(id);
                });
            auto& configs = GameData::Instance().AllPropConfigDic;
            if (auto it = configs.find(id); it != configs.end())
                if (Object* picture = icon->Find("Icon"))
                    if (auto* image = picture->Get<engine::ui::Image>())
                        if (auto sprite = SpriteOf(it->second->GetIconPath()))
                            image->SetSprite(sprite);
        }
    }
    for (auto& [id, icon] : CollectItems) {
        if (!icon)
            continue;
        // Looked up afresh on each refresh, as GetReward may have changed: not owned gives grey
        // and 0/1, owned with GetReward 0 gives colour and the red point, owned with 1 colour
        // alone.
        const auto owned = FirstOwned(id);
        if (Object* dot = icon->Find("RedPoint"))
            dot->SetActive(owned && owned->GetReward == 0);
        if (Object* progress = icon->Find("ProgressText"))
            if (auto* text = progress->Get<engine::ui::Text>())
                text->SetText(owned ? OwnedProgress : MissingProgress);
        if (Object* picture = icon->Find("Icon"))
            if (auto* image = picture->Get<engine::ui::Image>())
                image->SetMaterial(Grey(!owned));
    }
}

// A scan in HeldProps order. With two copies of one id held, the first marked 1 and the second 0,
// it returns the first, so the second copy brings no more gems.
std::shared_ptr<PropData> GameCollectPropItem::FirstOwned(int propId)
{
    for (const auto& prop : GameData::Instance().HeldProps())
        if (prop && prop->PropId == propId)
            return prop;
    return nullptr;
}

void GameCollectPropItem::ChildClick(int propId)
{
    auto* dialogs = VukDialogManager::Instance;
    if (!dialogs)
        return;
    if (auto* popup = dialogs->CreatePopup<GameCollectRewardPopup>(RewardPopupPath))
        popup->ShowProp(propId, FirstOwned(propId));
}

void GameCollectPropItem::ClickChildBtn(const std::string& name)
{
    if (name != "UnlockBtn" || !SelfConfig)
        return;
    // The reward event refreshes only piece icons; UpdateUi is what switches the row to its
    // unlocked layout.
    if (Unlock(*SelfConfig, CollectItems))
        UpdateUi();
}

bool GameCollectPropItem::PayPiece(int propId, const Object* from)
{
    const auto owned = FirstOwned(propId);
    if (!owned || owned->GetReward != 0)
        return false;
    // Marked before it is paid, in the same frame: the save never holds the gems without the mark.
    owned->GetReward = 1;
    GameData::Instance().SavePropRecord();
    const GameConfig* config = GameConfig::Instance();
    const float gems = float(config ? config->CollectPropGem : GameConfig().CollectPropGem);
    VukKeys::AddAsset(VukKeys::AssetKey_Gem, gems, GemReason);
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, gems, 1);
    if (from)
        RewardFlight::ToBar(VukKeys::AssetKey_Gem, *from);
    VukEvents::GetCollectRewardAc.Raise();
    return true;
}

bool GameCollectPropItem::Unlock(const CollectPropGLD& set,
                                 const std::vector<std::pair<int, engine::Ref<Object>>>& icons)
{
    if (set.State() != Complete)
        return false;
    // The state changes before the pieces are paid: PayPiece raises an event for each payment, and
    // its listeners then find the set unlocked already.
    set.SetState(Unlocked);
    for (int id : set.CollectIdList) {
        const Object* from = nullptr;
        for (const auto& [piece, icon] : icons)
            if (piece == id)
                from = icon.Get();
        // The result is ignored: a piece claimed earlier, or an id listed twice, returns false and
        // is not paid again. A piece without an icon is paid without a flight.
        PayPiece(id, from);
    }
    return true;
}
