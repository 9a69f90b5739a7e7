#include "progression/props/GameCollectRewardPopup.h"

#include "data/GameData.h"
#include "data/config/GameConfig.h"
#include "data/props/PropConfigGLD.h"
#include "data/props/PropData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"
#include "progression/props/GameCollectPropItem.h"

using namespace VukFramework;

void GameCollectRewardPopup::ShowProp(int propId, std::shared_ptr<PropData> owned)
{
    m_PropId = propId;
    SelfData = std::move(owned);
    auto& configs = GameData::Instance().AllPropConfigDic;
    const auto it = configs.find(propId);
    const PropConfigGLD* config = it != configs.end() ? it->second.get() : nullptr;
    if (TitleText)
        TitleText->SetText(config ? config->GetPropName() : "");
    if (CountText)
        CountText->SetText("X1");
    if (ContentText)
        ContentText->SetText(config ? config->GetPropDes(1) : "");
    if (PropIcon && config && engine::Library<engine::ui::Sprite>::Has(config->GetIconPath()))
        PropIcon->SetSprite(engine::Library<engine::ui::Sprite>::Get(config->GetIconPath()));
    const bool claimable = SelfData && SelfData->GetReward == 0;
    if (GetBtn)
        GetBtn->SetActive(claimable);
    if (GemText) {
        // The amount stands in a row of its own beside its icon, which shows with it.
        engine::Object* row = GemText->object().Parent();
        (row ? *row : GemText->object()).SetActive(claimable);
        GemText->SetText(VukKeys::GetStringStr(GameConfig::Instance()->CollectPropGem, 2));
    }
}

void GameCollectRewardPopup::ClickChildBtn(const std::string& name)
{
    if (name == "GetBtn")
        GetReward();
    else
        VukPopupBase::ClickChildBtn(name);
}

void GameCollectRewardPopup::GetReward()
{
    if (!SelfData || SelfData->GetReward != 0)
        return;
    // The piece is the first owned of its id, as the row counted it, so its gems are paid once for the id.
    GameCollectPropItem::PayPiece(m_PropId, GemText ? &GemText->object() : nullptr);
    ClosePopup();
}
