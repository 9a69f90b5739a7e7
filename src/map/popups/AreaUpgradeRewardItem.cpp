/*
 * Creates a reward marker under a given parent and fills in its star, amounts and position.
 * Created makes the object, and UpdateShow can then be called again whenever the level's state
 * changes.
 */
#include "map/popups/AreaUpgradeRewardItem.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/keys/VukKeys.h"

using namespace engine;
using VukFramework::VukKeys;

namespace {

void ShowAmount(const Ref<ui::Text>& text, float amount)
{
    if (!text)
        return;
    // The parent is switched rather than the text, so whatever else sits in that group disappears
    // with a zero amount.
    if (Object* parent = text->object().Parent())
        parent->SetActive(amount > 0);
    text->SetText(VukKeys::GetStringStr(amount, 2));
}

} // namespace

// Null when the template cannot be instantiated or its object lacks this component.
AreaUpgradeRewardItem* AreaUpgradeRewardItem::Created(Object& parent)
{
    Object* o = Resources::Instantiate(TemplatePath, &parent);
    return o ? o->Get<AreaUpgradeRewardItem>() : nullptr;
}

void AreaUpgradeRewardItem::UpdateShow(bool reached, float cash, float gem, float x, float y, int exp)
{
    if (Star) {
        Star->object().SetActive(true);
        const size_t index = reached ? 1 : 0;
        if (index < StarSprites.size())
            Star->SetSprite(Library<ui::Sprite>::Get(StarSprites[index]));
    }
    if (ExpText) {
        ExpText->SetText(std::to_string(exp));
        // The exp text is written, but its group stays hidden.
        if (Object* parent = ExpText->object().Parent())
            parent->SetActive(false);
    }
    ShowAmount(CashText, cash);
    ShowAmount(GemText, gem);
    if (auto* rect = object().Get<ui::RectTransform>())
        rect->SetAnchoredPosition({x, y});
}

glm::vec3 AreaUpgradeRewardItem::GetRewardPos() const
{
    // Without a star, the marker's own position is the answer.
    return Star ? Star->transform().Position() : transform().Position();
}
