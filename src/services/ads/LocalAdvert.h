#pragma once
// One advert of the local mediation service on the screen: a shop's scene (one of several the template holds), a
// countdown and a close button. A rewarded advert can be closed at any time, which forfeits the reward; once its
// countdown has run the reward is earned and it closes by itself. An interstitial offers its close button only
// when the countdown has run. A banner has neither and stays until it is hidden.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "engine/ui/events/PointerHandlers.h"

#include <vector>

namespace VukFramework {

class LocalAdvert : public engine::Component {
public:
    enum class Kind { Rewarded, Interstitial, Banner };

    static constexpr float CountdownSeconds = 3;
    // The "reward earned" note stays this long before the advert closes itself.
    static constexpr float CloseAfterReward = 0.8f;

    // Written by the template.
    Kind kind = Kind::Rewarded;
    engine::Ref<engine::ui::Text> CountdownText;
    engine::Ref<engine::Object> CountdownBadge, CloseButton, RewardNote;
    // One scene per shop; only the one on show is active.
    std::vector<engine::Ref<engine::Object>> Shops;

    engine::Event<> Earned, Closed, Clicked;

    // Shows the scene of a shop (taken modulo the shops there are) and starts the countdown.
    void Play(int shop);
    // The close button: the advert goes, and a reward not yet earned is lost.
    void Close();
    // A tap on the advert itself.
    void Click() { Clicked.Raise(); }
    // Takes the advert off the screen without a notice (a hidden banner).
    void Remove();

    int ShopCount() const { return int(Shops.size()); }
    bool EarnedReward() const { return earned_; }
    float SecondsLeft() const { return left_; }

    void Update() override;

private:
    void FinishCountdown();
    engine::Sequence CloseSoon();

    float left_ = CountdownSeconds;
    bool playing_ = false, earned_ = false, closed_ = false;
};

// The close button and the advert's body: taps go to the advert they belong to.
class LocalAdvertButton : public engine::Component, public engine::ui::IPointerClickHandler {
public:
    enum class Role { Close, Body };
    Role role = Role::Close;
    engine::Ref<LocalAdvert> advert;

    void OnPointerClick(const engine::ui::PointerEvent& e) override;
};

} // namespace VukFramework
