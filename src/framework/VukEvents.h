#pragma once
// The event hub: the fixed set of events and flags through which the parts of the game talk without knowing each
// other. A producer raises a field; a consumer adds its handler when it starts and removes it when it is destroyed
// (popups: when they close). Raising an event nobody listens to is harmless. Fifteen events start with one empty
// handler, so that their raisers never need to check.

#include "engine/core/Event.h"
#include "framework/SceneId.h"
#include "framework/ads/AdsTypes.h"
#include "framework/sound/SoundLayer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CarData;
class OpeData;
class PropData;
enum class CarStateType : int;

namespace VukFramework {

namespace detail {
// An event that starts with one empty handler.
template <class... A>
engine::Event<A...> Preset()
{
    engine::Event<A...> e;
    e.Add(static_cast<const void*>(nullptr), [](A...) {});
    return e;
}
} // namespace detail

using detail::Preset;
using engine::Event;
using Text = std::string;
using TextList = std::vector<std::string>;

class VukEvents {
public:
    // Permissions.
    static inline Event<Text> PeGrantedAc, PeDeniedAc, PeDeniedAndDontAskAgainAc;

    // Popups, by popup key.
    static inline Event<Text> popupCreatedEvent, popupShowedEvent, popupClosedEvent, popupDestroyedEvent;
    static inline Event<> popupForceCloseAc;

    // Reports.
    static inline Event<Text, Text> ReportEventAc;
    static inline Event<Text, Text, std::map<Text, Text>> ReportEventByDicAc;

    // Advertising.
    static constexpr const char* AdsNotInit = "NotInit";
    static constexpr const char* AdsLoadFailed = "LoadFailed";
    static inline bool AdsSdkReady = false;
    static inline Event<AdsRevenueInfo> AdsPaidRevenueAc;

    static inline bool BannerAdEnable = true;
    static inline float BannerFailedTimeLimit = 15;
    static inline Event<> BannerNotInitEvent = Preset<>(), BannerShowEvent = Preset<>(), BannerClickEvent = Preset<>(),
                          BannerClosedEvent = Preset<>(), BannerFailedEvent = Preset<>();
    static inline Event<> BannerLoadedEvent, BannerLoadFailedEvent;

    static inline float RvFailedTimeLimit = 15;
    static inline Event<> refreshRvStatusEvent = Preset<>();
    // The request, and whether the reward was earned.
    static inline Event<AdsItemData, bool> rewardVideoResultEvent = Preset<AdsItemData, bool>();
    static inline Event<> RvShowedEvent, RvClickEvent;

    // Interstitials ("page ads").
    static inline bool PageAdsEnable = true;
    static inline float PageAdsFailedTimeLimit = 15;
    static inline Event<> pageAdsCloseEvent = Preset<>(), PageAdsShowedEvent = Preset<>(),
                          PageAdsClickdEvent = Preset<>();
    static inline Event<> PageAdsSuccessPlayEvent, PageAdsFailPlayEvent;

    // Full-screen videos.
    static inline float FvFailedTimeLimit = 15;
    static inline Event<> refreshFuScreenAdsStatusEvent = Preset<>();
    static inline Event<AdsItemData, bool> fullScreenAdsResultAc = Preset<AdsItemData, bool>();

    // Splash ads.
    static inline bool SplashAdsEnable = true;
    static inline float SplashAdsFailedTime = 15;
    static inline Event<> SplashAdsLoadedEvent, SplashAdsShowedEvent, SplashAdsClosedEvent, SplashAdsClickedEvent;
    static inline Event<Text> SplashAdsFailedEvent;

    // Feed ads.
    static inline bool FeedAdsEnable = true;
    static inline float FeedAdsFailedTimeLimit = 15;
    static inline Event<> FeedAdsLoadedEvent, FeedAdsClickedEvent, FeedAdsClosedEvent, FeedAdsFailedEvent,
        FeedAdsShowedEvent;

    // Audio.
    static inline Event<SoundLayer, bool> muteAudiEvent, pauseAudioEvent;
    static inline Event<SoundLayer> stopAudioEvent;

    // Application and cloud.
    static inline Event<Text, Text> InitGameFailedAc;
    // File name, content, picture (always empty).
    static inline Event<Text, Text, std::shared_ptr<void>> SaveDataAc;
    static inline Event<Text> DeleteDataAc, RemoveFileSuccessAc;
    static inline Event<TextList> RestartGameAc, SelectLocalAc;
    static inline Event<Text, bool> UploadFileSuccessAc;
    static inline Event<> UpdateLocalizeAc;

    // Interface canvases; the group name "AllCanvas" addresses every group.
    // Group, block input, target alpha, seconds.
    static inline Event<Text, bool, float, float> SetCanvasAlphaAc;
    static inline Event<TextList, bool, float, float> SetListCanvasAlphaAc;
    // Group, shown, seconds.
    static inline Event<Text, bool, float> MoveCanvasAc;
    static inline Event<TextList, bool, float> MoveListCanvasAc;

    // Currencies and energy.
    static inline Event<> CurrencyForceInitAc;
    static inline Event<Text, float> AssetChangeAc;
    static inline Event<int> LoadingEnd;
    static inline Event<Text, float, float> AddAssetForBarAc;
    static inline Event<Text, int> PowerChangeAc;
    static inline Event<Text, int, float> AddPowerForBarAc;

    // Interface input.
    static inline bool enableUiTouch = true;
    static inline Event<Text> handleUiButtonEvent = Preset<Text>(), uiButtonClickEvent = Preset<Text>();
    static inline Event<> CommBtnClickAc;
    static inline Event<Text, bool> uiButtonPressEvent;

    // Shop.
    static inline Event<> refreshStoreItemEvent = Preset<>();

    // Game play.
    static inline Event<int, std::shared_ptr<PropData>> PropChangeAc;
    static inline Event<> UpdateRestaurantRateAc, SwitchNextOpeAc, OpeToolShowedAc, AllBuildingClickAc,
        GetCollectRewardAc, MessageFinishAc, GetRankRewardAc, CumulativeSignInAc, UpdateProgressAc;
    static inline Event<Text, int> BattleTaskFinishAc, HandBoolLvAc;
    static inline Event<Text> BattleTaskRefreshAc, AreaInfoUpgradeAc, AreaLevelUpgradeAc, AreaHandleFinishAc,
        AtlasUnlockAc, WorkerUnlockAc, ShowCarAc, RefitCarAc;
    static inline Event<std::shared_ptr<CarData>> GetNewCarAc, BuySceneGetCarAc;
    static inline Event<std::shared_ptr<CarData>, OpeData*> OpeToolFinishedAc;
    static inline Event<CarStateType, Text> ChangeCarStateAc;
    // Area or side-business id; true when it was unlocked (or the manager or auction area rose a level).
    static inline Event<Text, bool> AreaUpgradeAc;
    static inline Event<int> CarStepStartAc, CarStepProcessAc, CarStepFinishAc;
    static inline Event<float> AccelerateEvent;
    static inline Event<SceneId> SceneLoadAc, SceneInitAc;
    // Result (1 at or below the base price, 2 above), car id, identification state.
    static inline Event<int, Text, int> BuyCarAc;
    static inline Event<int> BlockCarAc, WorkerGachaAc, AuctionFinishAc, CollectPropAc;
    static inline Event<bool, float> AccelerateAc;
    static inline Event<float> ByworkIncomeAc;

    // Raises SetCanvasAlphaAc when anyone listens.
    static void SetCanvasAlpha(const Text& group, bool blockInput, float alpha, float seconds)
    {
        if (!SetCanvasAlphaAc.Empty())
            SetCanvasAlphaAc.Raise(group, blockInput, alpha, seconds);
    }
};

} // namespace VukFramework
