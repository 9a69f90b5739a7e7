#pragma once
// Asks the player for a star rating. Submitting at least one star switches the automatic opening off for good;
// five stars close it, fewer show a thank-you panel. The game's own rating is kept; no store page or system review
// is asked for. The automatic opening is for platforms other than this build's.

#include "engine/core/DateTime.h"
#include "engine/scene/Ref.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/popup/VukPopupBase.h"
#include "framework/save/Saved.h"

#include <array>
#include <vector>

class GameRateUsPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameRateUsPopup";
    static constexpr const char* m_RateUsSaveKey = "ComRateUsSaveKey";
    static constexpr int AutoLevel = 2;
    static constexpr int AutoFtueStep = 82010;
    static inline const VukFramework::Saved<int> RateStartCount{"ComRateStartCount", 0};

    // 0 the rating panel, 1 the panel after a rating below five stars.
    std::array<engine::Ref<engine::Object>, 2> UiPanels;
    // The filled stars; the rating is how many are shown.
    std::vector<engine::Ref<engine::Object>> StarUis;
    // The player closed it with the close button: a submit still pending does nothing.
    bool TapClose = false;

    // The automatic opening for a level; callers pass 2. At most once a day, never once rated, never on Android.
    static void Create(int level);
    // Whether the automatic opening would open the popup on a platform that has it.
    static bool CanAutoOpen(int level);
    // The last automatic show, kept in memory and under m_RateUsSaveKey.
    static engine::DateTime ComRateUsTime();
    static void SetComRateUsTime(engine::DateTime time);

    void ClickChildBtn(const std::string& name) override;
    void CheckStars();
    void TryForceClose();

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ProcessClose() override;

private:
    static inline engine::DateTime m_ComRateUsTime = engine::DateTime::Min();
};

// One star of the rating: a tap fills the stars up to and including its own.
class GameRateStarBtn : public VukFramework::VukCommButtonView {
public:
    engine::Ref<GameRateUsPopup> Popup;
    int Index = 0;

protected:
    void OnBtnClickEvent() override;
};
