#pragma once
// The hints on the map's buy button. While the collection yard has fewer than three free bays, a "get cars" hint
// pops up for a few seconds every half minute; while it has three or more, a "no cars" hint stays up and shakes
// every five seconds. It also clears the button's new-car and new-level marks.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class Transform;
} // namespace engine

class GameBuyCarButtonTip : public engine::Component {
public:
    static inline GameBuyCarButtonTip* instance = nullptr;

    // Free bays from which the yard counts as having room.
    static constexpr int RoomyBays = 3;
    // The get-car hint: the pause between showings, and how long each stays up.
    static constexpr float GetTipEvery = 30, GetTipShown = 3.5f;
    static constexpr float PopTime = 0.5f, ShakePause = 5;

    engine::Ref<engine::Object> NewCarImage, NewLevelImage;
    // Both are hidden by a horizontal scale of 0.
    engine::Ref<engine::Object> GetCarTip, NoCarTip;
    float m_ShowTipTime = 0;
    bool m_CanShowGet = false;

    // Clears the two marks; its arguments are not used (it answers the level-up event).
    void SetTip(int, int);
    // Looks at the yard's free bays again.
    void SetCarTip();
    // Free bays that count: unlocked and not in use; -1 when there is no open yard.
    static int FreeYardBays();

    void Update() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void PopIn(engine::Object& tip, bool repeat);
    void Shake(engine::Object& tip, bool repeat);
    static void Fold(engine::Object& tip);
};
