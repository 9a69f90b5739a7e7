/*
 * Runs one advert from Play to its end: Update counts left_ down and calls FinishCountdown once,
 * which either offers the close button or raises Earned and starts CloseSoon. The button and that
 * sequence both end in Close, which raises Closed and then destroys the advert. closed_ limits
 * Closed to one raise, and Remove sets it too, so a removed advert stays silent.
 */
#include "services/ads/LocalAdvert.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"

#include <cmath>
#include <string>

namespace VukFramework {

namespace {
void Show(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}
} // namespace

void LocalAdvert::Play(int shop)
{
    // Shop 7 with 3 scenes shows scene 1. With no scenes the loop body never runs, so there is no
    // division by zero.
    for (int i = 0; i < ShopCount(); ++i)
        Show(Shops[size_t(i)], i == shop % ShopCount());
    left_ = kind == Kind::Banner ? 0 : CountdownSeconds;
    playing_ = true;
    Show(CountdownBadge, kind != Kind::Banner);
    Show(CloseButton, kind == Kind::Rewarded);
    Show(RewardNote, false);
    if (CountdownText)
        CountdownText->SetText(std::to_string(int(std::ceil(left_))));
}

void LocalAdvert::Update()
{
    if (!playing_ || left_ <= 0)
        return;
    left_ -= engine::Time::Delta();
    // Rounded up, so 2.1 seconds left reads 3. The clamp matters after a long frame: a left_ of
    // -1.3 would otherwise read -1.
    if (CountdownText)
        CountdownText->SetText(std::to_string(int(std::ceil(std::max(left_, 0.0f)))));
    if (left_ <= 0)
        FinishCountdown();
}

void LocalAdvert::FinishCountdown()
{
    Show(CountdownBadge, false);
    if (kind == Kind::Interstitial) {
        Show(CloseButton, true);
        return;
    }
    earned_ = true;
    Show(CloseButton, false);
    Show(RewardNote, true);
    Earned.Raise();
    engine::StartSequence(*this, CloseSoon());
}

engine::Sequence LocalAdvert::CloseSoon()
{
    co_await engine::Seconds(CloseAfterReward);
    Close();
}

void LocalAdvert::Close()
{
    if (closed_)
        return;
    closed_ = true;
    playing_ = false;
    Closed.Raise();
    Remove();
}

void LocalAdvert::Remove()
{
    closed_ = true;
    playing_ = false;
    object().Root().Destroy();
}

void LocalAdvertButton::OnPointerClick(const engine::ui::PointerEvent&)
{
    if (!advert)
        return;
    if (role == Role::Close)
        advert->Close();
    else
        advert->Click();
}

} // namespace VukFramework
