#pragma once
// The rewarded-video button used throughout the game. It pays with video tickets while the player holds enough,
// otherwise has the ad service play a video, and tells its owner through OnRewardAc whether to grant the reward.
// It shows EnableUi while a video is ready and DisableUi while not, and a ticket badge with the tickets held.
//
// Every live button with the same RvKey hears the result of a request with that key, so buttons that can be alive
// together need different keys.

#include "engine/core/Event.h"
#include "engine/ui/Forward.h"
#include "framework/button/VukCommButtonView.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace VukFramework {

struct AdsItemData;

class VukAdsBtnRv : public VukCommButtonView {
public:
    static constexpr const char* TicketBadge = "_Popup/RvTicketItem";
    static constexpr const char* AdType = "激励视频";
    static constexpr const char* TicketReason = "广告消耗";
    static constexpr const char* NotReadyTip = "txt_rv_tip_not_ready";
    static constexpr const char* PlayFailedTip = "txt_rv_tip_play_failed";
    static constexpr float TipStartY = 550;
    static constexpr float ShowEventDelay = 0.1f;

    std::string RvKey = "DebugRvBtn";
    // True: grant the reward.
    engine::Event<bool> OnRewardAc;
    // Told on a click whether a video will be shown.
    engine::Event<bool> OnRvClickAc;
    engine::Ref<engine::Object> EnableUi, DisableUi;
    std::string AnalysisKey;
    std::string RvPlace, RvType;
    bool ClickFailedTip = true;
    bool ShowFailedTip = true;
    // Analysis keys whose not-ready event this button has sent.
    std::vector<std::string> SendFailRvKey;
    std::string CostAssetKey = "RvTicket";
    int CostAssetNum = 1;
    engine::Ref<engine::Object> RvIcon;
    glm::vec3 RvTicketOffset{0, -80, 0};
    engine::Ref<engine::Object> RvTicketRoot;
    engine::Ref<engine::ui::Text> RvTicketText;

    // Forgets that the not-ready event was sent for the current AnalysisKey.
    void ClearSentEventRecord();

protected:
    void OnStart() override;
    void ProcessDestroy() override;
    void OnBtnClickEvent() override;

private:
    void RefreshReadiness();
    void OnAssetChange(const std::string& asset, float change);
    void OnRewardVideoResult(const AdsItemData& item, bool rewarded);
    void CreateBadge();
    void RefreshBadge();
    bool PayWithTickets();
    void SendPlacementEvent(const std::string& label) const;
};

} // namespace VukFramework
