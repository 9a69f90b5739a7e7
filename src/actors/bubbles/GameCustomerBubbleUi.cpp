/*
 * Shows an emoji by index over a followed object and hides it after a delay. ShowEmoji sets
 * CanShow, which lets OnUpdate copy the target's position, and HideEmoji clears it.
 */
#include "actors/bubbles/GameCustomerBubbleUi.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"

GameCustomerBubbleUi* GameCustomerBubbleUi::Created(engine::Object& parent)
{
    engine::Object* made = engine::Resources::Instantiate(TemplatePath, &parent);
    return made ? made->Get<GameCustomerBubbleUi>() : nullptr;
}

void GameCustomerBubbleUi::OnUpdate()
{
    if (CanShow && FollowTarget)
        transform().SetPosition(FollowTarget->transform().Position());
}

void GameCustomerBubbleUi::ShowEmoji(int index, float delay)
{
    CanShow = true;
    if (ShowRoot)
        ShowRoot->SetActive(true);
    if (index >= 0 && index < int(EmojiChilds.size()) && EmojiChilds[index])
        EmojiChilds[index]->SetActive(true);
    // Places the bubble on its target now instead of at the next update.
    OnUpdate();
    // An earlier emoji's timer is not cancelled: whichever runs first hides them all.
    engine::tween::Delay(*this, delay, [this] { HideEmoji(); });
}

void GameCustomerBubbleUi::HideEmoji()
{
    CanShow = false;
    for (auto& emoji : EmojiChilds)
        if (emoji)
            emoji->SetActive(false);
    // Drops timers still pending from earlier emojis, so they cannot cut a later one short.
    engine::tween::Kill(*this);
}
