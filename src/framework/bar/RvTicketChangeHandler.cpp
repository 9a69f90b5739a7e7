/*
 * OnStart shows the stored amount and subscribes to asset changes. An event for this currency
 * rereads the store and either sends counter_ toward the amount, for Update to write out frame by
 * frame, or writes it at once. OnDestroy withdraws the subscription, which was made with this
 * object's pointer.
 */
#include "framework/bar/RvTicketChangeHandler.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"

namespace VukFramework {

void RvTicketChangeHandler::OnCreate()
{
    // Kept before an event can set the scale to 0, as this value brings the badge back.
    OriginaScale = transform().LocalScale();
}

void RvTicketChangeHandler::OnStart()
{
    counter_.Reset(VukKeys::GetCurrency(CurrencyKey));
    ShowText(counter_.shown);
    VukEvents::AssetChangeAc.Add(this, &RvTicketChangeHandler::OnAssetChange);
}

void RvTicketChangeHandler::OnDestroy()
{
    VukEvents::AssetChangeAc.Remove(this, &RvTicketChangeHandler::OnAssetChange);
}

void RvTicketChangeHandler::OnAssetChange(const std::string& asset, float)
{
    if (asset != CurrencyKey)
        return;
    // The event carries the requested change; the badge shows what is stored.
    const float v = VukKeys::GetCurrency(CurrencyKey);
    if (PlayAnim && v != counter_.target)
        counter_.MoveTo(v, engine::Time::Now());
    else
        ShowText(v);
    // Scaling to 0 leaves the object active, so Update keeps counting while the badge is hidden.
    transform().SetLocalScale(ForceShow || v >= 1 ? OriginaScale : glm::vec3(0));
}

void RvTicketChangeHandler::Update()
{
    if (counter_.Step(engine::Time::Now(), engine::Time::Delta(), true))
        ShowText(counter_.shown);
}

void RvTicketChangeHandler::ShowText(float value)
{
    if (NumText)
        NumText->SetText(KeepFloat ? engine::Format("{0}{1}", PreFix, value)
                                   : engine::Format("{0}{1:F0}", PreFix, value));
}

} // namespace VukFramework
