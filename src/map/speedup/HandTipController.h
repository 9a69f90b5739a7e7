#pragma once
// The pointing hand of the map: after a few idle seconds it points at the resting worker's button (the first two
// times) or at the task button when a reward task waits to be claimed, and goes again after five seconds. Any popup
// that opens hides it. The reward-task popup borrows it to point inside itself.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/save/Saved.h"

#include <functional>
#include <string>

namespace engine {
class Transform;
}

class HandTipController : public engine::Component {
public:
    static inline HandTipController* Instance = nullptr;
    static constexpr const char* HandTemplate = "ComHandTip";
    static constexpr float HandScale = 0.8f;
    static constexpr int EventHandTimes = 2;
    static constexpr float HintSeconds = 5;
    enum HandState { EventHand = 0, TaskHand = 1 };

    // What the hand asks of the reward tasks: whether the current one is done and unclaimed, and the button that
    // shakes for it. Nothing until the tasks are in the game.
    static inline std::function<bool()> RewardTaskFinish = [] { return false; };
    static inline std::function<engine::Object*()> TaskShake = [] { return static_cast<engine::Object*>(nullptr); };

    // Taps on the resting worker's button, and reward-task claims.
    static inline const VukFramework::Saved<int> ShowEventHand{"ShowEventHand", 0};
    static inline const VukFramework::Saved<int> ShowTaskHand{"ShowTaskHand", 0};

    engine::Ref<engine::Object> TargetUi;
    engine::Ref<engine::Object> HandTip;
    int ShowTaskHandDelay = 5;
    bool CanShowHandTip = false;

    void StopHandTip();
    void ShowUIHand(int state, float hideDelay);
    void ShowHandTips(float hideDelay);
    void SetParent(engine::Transform& parent);
    void CheckHandTip();
    float IdleCount() const { return m_IdleCount; }

    void Update() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPopupCreated(const std::string& key);
    engine::Object* HandText() const;
    float m_IdleCount = 0;
    bool subscribed_ = false;
};
