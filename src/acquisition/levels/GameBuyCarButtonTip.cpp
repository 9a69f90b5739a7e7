/*
 * Runs two hints in turn, chosen by the count of free bays. SetCarTip makes the choice: it starts
 * the lasting hint itself, or sets the flag that lets Update show the timed one. Both go through
 * PopIn, then Shake, and leave through Fold. Tweens are made on the hint they move, so killing a
 * hint's tweens stops its whole chain.
 */
#include "acquisition/levels/GameBuyCarButtonTip.h"

#include "data/building/BdArea.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "flow/GameExpControl.h"
#include "map/areas/GameBdAreaCollection.h"
#include "map/slots/GameParkingSlot.h"

namespace {
constexpr float ShakeFrom = 35, ShakeTo = 27, ShakeLeg = 0.5f;
constexpr int ShakeLegs = 3;
} // namespace

void GameBuyCarButtonTip::OnCreate()
{
    instance = this;
}

void GameBuyCarButtonTip::OnStart()
{
    SetTip(0, 0);
    SetCarTip();
    GameExpControl::LevelUpgradeAc.Add(this, &GameBuyCarButtonTip::SetTip);
}

void GameBuyCarButtonTip::OnDestroy()
{
    GameExpControl::LevelUpgradeAc.Remove(this, &GameBuyCarButtonTip::SetTip);
    // An instance created later may already have taken the pointer, which then must stay.
    if (instance == this)
        instance = nullptr;
}

void GameBuyCarButtonTip::SetTip(int, int)
{
    if (NewCarImage)
        NewCarImage->SetActive(false);
    if (NewLevelImage)
        NewLevelImage->SetActive(false);
}

int GameBuyCarButtonTip::FreeYardBays()
{
    auto* yard = GameBdAreaCollection::Instance;
    // -1 keeps a missing or locked yard apart from a full one, whose 0 does bring up the get-car
    // hint.
    if (!yard || !yard->SelfArea || yard->SelfArea->IsLock())
        return -1;
    int free = 0;
    for (const auto& slot : yard->ParkingSlots)
        if (slot && !slot->IsLock() && !slot->SelfSlot.InUse)
            ++free;
    return free;
}

void GameBuyCarButtonTip::Fold(engine::Object& tip)
{
    // Killed first, or a running pop-in would go on widening the hint. The zero width is also
    // where the next PopIn grows from.
    engine::tween::Kill(tip);
    tip.transform().SetLocalScale({0, 1, 1});
    // Folded flat it shows nothing: it is put away with it.
    tip.SetActive(false);
}

void GameBuyCarButtonTip::SetCarTip()
{
    m_CanShowGet = false;
    const int free = FreeYardBays();
    if (free < 0)
        return;
    if (free < RoomyBays) {
        m_CanShowGet = true;
        if (NoCarTip)
            Fold(*NoCarTip);
        return;
    }
    if (GetCarTip)
        Fold(*GetCarTip);
    if (NoCarTip)
        PopIn(*NoCarTip, true);
}

void GameBuyCarButtonTip::PopIn(engine::Object& tip, bool repeat)
{
    engine::Transform& t = tip.transform();
    // Also drops a shake still waiting from an earlier call, so repeated SetCarTip calls leave one
    // shaking chain.
    engine::tween::Kill(tip);
    tip.SetActive(true);
    engine::tween::Scale(t, {1, 1, 1}, PopTime)
        .SetEase(engine::Ease::OutElastic)
        .OnComplete([this, target = engine::Ref<engine::Object>(&tip), repeat] {
            if (target)
                Shake(*target, repeat);
        });
}

void GameBuyCarButtonTip::Shake(engine::Object& tip, bool repeat)
{
    engine::Transform& t = tip.transform();
    t.SetLocalEuler({0, 0, ShakeFrom});
    engine::tween::Kill(tip);
    // Three half-second legs go 35 to 27, back to 35 and to 27, so the hint rests at 27 degrees
    // after 1.5 seconds.
    auto shake = engine::tween::LocalRotate(t, {0, 0, ShakeTo}, ShakeLeg)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(ShakeLegs, engine::LoopType::Yoyo);
    if (repeat)
        shake.OnComplete([this, target = engine::Ref<engine::Object>(&tip)] {
            if (!target)
                return;
            // Made on the hint, so that folding the hint cancels the next shake too.
            engine::tween::Delay(*target, ShakePause, [this, target] {
                if (target)
                    Shake(*target, true);
            });
        });
}

void GameBuyCarButtonTip::Update()
{
    // Unscaled: the hints keep the player's time, not the map's.
    m_ShowTipTime += engine::Time::Delta();
    // The clock runs on while the hint is not allowed, so after a long wait it shows as soon as
    // the flag is set.
    if (m_ShowTipTime < GetTipEvery || !m_CanShowGet || !GetCarTip)
        return;
    // Starting below zero leaves the showing out of the pause: from -3.5 up to 30, one showing
    // starts 33.5 seconds after the last.
    m_ShowTipTime = -GetTipShown;
    PopIn(*GetCarTip, false);
    // Made on this component, not on the hint, because PopIn and Shake kill the hint's own tweens
    // and would cancel the folding.
    engine::tween::Delay(*this, GetTipShown, [this] {
        if (GetCarTip)
            Fold(*GetCarTip);
    });
}
