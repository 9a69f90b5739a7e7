#pragma once
// A feature button of the map's display (daily bonus, store, auction, challenge...), keyed by its SpecialBtnId. It
// registers itself so that red points and tutorial pointers find it by id, and it keeps, as its template sets, a
// daily use count, a boost countdown, a come-and-go appearance, a once-a-day popup and its id's own rules for
// showing itself. A click opens the popup named on it. A button whose popup the game does not have stays hidden.

#include "engine/core/DateTime.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/SpecialBtnId.h"
#include "framework/button/VukCommButtonView.h"

#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>

class GameSpecialBtnView : public VukFramework::VukCommButtonView {
public:
    using SpecialBtnId = VukFramework::SpecialBtnId;

    // Tutorial steps past which some buttons show.
    static constexpr int DailyBonusStep = 80009;
    static constexpr int TaskStep = 70019;
    static constexpr int HandbookStep = 50109;
    static constexpr int DailyPopupOrder = -1;

    // What the buttons ask of features above the game flow; each answers "not there" until app/ connects it.
    struct Hooks {
        // The manager room's selection (the team button's action).
        static inline std::function<void()> SelectManagerRoom;
        // The auction room and the storage area exist on the map and are unlocked.
        static inline std::function<bool()> AuctionRoomOpen = [] { return false; };
        static inline std::function<bool()> StorageOpen = [] { return false; };
        // The store's free box of the day is open; a collection set waits to be claimed.
        static inline std::function<bool()> StoreFreeBoxOpen = [] { return false; };
        static inline std::function<bool()> CollectionClaimable = [] { return false; };
        static void Reset();
    };

    SpecialBtnId SpBtnId = SpecialBtnId::None;
    std::string PopupName;
    bool NoParent = false;
    // Shown and hidden together with the button.
    engine::Ref<engine::Object> MoveRoot;
    float RefreshDuration = 1;

    bool AutoAppear = false;
    glm::vec3 HideRangAtStart{60, 180, 0};
    glm::vec3 AppearRang{300, 300, 0};
    float AppearExistTime = -1;

    engine::Ref<engine::Object> RedPoint;

    bool CheckDailyTime = false;
    engine::Ref<engine::ui::Text> DailyNumText;
    bool ClearWorkTime = false;
    bool SetBtnDailyVisible = false;
    bool AutoDailyPopup = false;

    // 0 off; else the clock format of the countdown.
    int CheckBuffTime = 0;
    engine::Ref<engine::Object> BuffTimeUiRoot;
    engine::Ref<engine::ui::Text> BuffTimeText;
    bool CheckFactor = false;

    float SpeBtnTimer = 0;
    float AppearTimer = 0;
    // The daily popup was queued; the daily-reward popup clears it.
    bool AutoShowed = false;

    virtual void SetVisible(bool visible, bool restart);
    virtual void InitState();
    // Once a frame from the map's driver, also while hidden.
    virtual void ProcessUpdate();
    void UpdateState();
    void ForceUpdate() { SpeBtnTimer = 0; }
    void ShowPopup();
    // Whether the game has what a click would open.
    bool HasFeature() const;

    // The map's driver: every registered button's first refresh, and its step each frame.
    static void InitAll();
    static void UpdateAll();

    // The next change of the auction car for the hour `now`, given the stored end `current`; none when the
    // current offer still runs.
    static std::optional<engine::DateTime> NextAuctionTime(engine::DateTime now, engine::DateTime current,
                                                           int startHour, int refreshHours);

protected:
    void ProcessAwake() override;
    void ProcessDestroy() override;
    void OnBtnClickEvent() override;

private:
    void StepAppearance(float dt);
    void StepDailyPopup(engine::DateTime now, engine::DateTime reset);
    void StepDailyCount(engine::DateTime now, engine::DateTime reset);
    void StepBoost(engine::DateTime now);
    void ApplyRule(engine::DateTime now);
    void StepAuction(engine::DateTime now);
};
