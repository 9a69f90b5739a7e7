#pragma once
// The game's own ad mediation service. No outside network can be reached, so it serves adverts for the shops of
// Dunmere itself: a load takes a moment, a rewarded video is a short animated advert with a countdown and a close
// button that forfeits the reward, an interstitial is a similar advert that can be closed once its countdown has
// run, and a banner is a strip along the bottom of the screen.
//
// Like an outside service it answers on later frames: every notice is delivered on a frame after the call that
// caused it, never inside it. Tests make loads or shows fail through Faults.

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "framework/util/UniqueComponent.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace VukFramework {

class LocalAdvert;

enum class AdFormat { Rewarded, Interstitial, Banner };

enum class AdErrorCode { None = 0, NoFill = 204, AdNotReady = -24, DisplayFailed = -23, NetworkTimeout = -1001 };
std::string ErrorName(AdErrorCode code);

// One served advert, as the service reports it.
struct AdImpression {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Format;
    std::string NetworkPlacement;
    double Revenue = 0;
};

struct AdNotice {
    AdNotice() = default;
    AdNotice(std::string unit, AdImpression impression = {}, AdErrorCode code = AdErrorCode::None,
             std::string text = {})
        : adUnit(std::move(unit)), ad(std::move(impression)), error(code), message(std::move(text))
    {}
    std::string adUnit;
    AdImpression ad;
    AdErrorCode error = AdErrorCode::None;
    std::string message;
};

// The notices of one ad format. Banners also tell when they expand and collapse; only rewarded videos give
// rewards.
struct AdCallbacks {
    using Notice = engine::Event<const AdNotice&>;
    Notice Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived, RevenuePaid, Expanded,
        Collapsed;
};

struct AdFaults {
    bool failLoads = false;
    bool failShows = false;
};

class LocalAdMediation : public UniqueComponent<LocalAdMediation> {
public:
    static constexpr const char* ServiceName = "Dunmere Local Mediation";
    static constexpr const char* NetworkName = "Dunmere Shops";
    static constexpr const char* CountryCode = "GB";
    static constexpr float LoadSeconds = 0.5f;
    static constexpr float InitSeconds = 0.2f;
    static constexpr const char* RewardedTemplate = "_Ads/RewardedAdvert";
    static constexpr const char* InterstitialTemplate = "_Ads/InterstitialAdvert";
    static constexpr const char* BannerTemplate = "_Ads/BannerAdvert";
    // What each shown advert earns, in US dollars.
    static constexpr double RewardedRevenue = 0.0125, InterstitialRevenue = 0.006, BannerRevenue = 0.0004;

    // What tests make go wrong.
    static inline AdFaults faults;

    void Update() override;

    void Initialize(std::function<void()> done);
    bool IsInitialized() const { return initialized_; }

    AdCallbacks& Callbacks(AdFormat format) { return callbacks_[int(format)]; }
    void LoadAd(AdFormat format, const std::string& unit);
    bool IsAdReady(AdFormat format, const std::string& unit) const;
    void ShowAd(AdFormat format, const std::string& unit);

    void CreateBanner(const std::string& unit);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);

    // The revenue stated for the last advert shown of a format.
    double LastRevenue(AdFormat format) const { return lastRevenue_[int(format)]; }
    // The full-screen advert on show, if any.
    LocalAdvert* Showing() const { return showing_.Get(); }
    // Which shop the next advert is for; they take turns.
    int NextShop() const { return nextShop_; }
    // The ad units of a format loaded and waiting to be shown.
    std::vector<std::string> ReadyUnits(AdFormat format) const;
    // What the service is doing now, a line a fact, for its debugger view.
    std::vector<std::string> Report() const;

protected:
    void OnDestroy() override;

private:
    struct Pending {
        uint64_t afterFrame;
        double notBefore;
        std::function<void()> deliver;
    };
    void Later(std::function<void()> deliver, float delay = 0);
    void Notify(AdFormat format, AdCallbacks::Notice AdCallbacks::*notice, const AdNotice& n, float delay = 0);
    AdImpression Impression(AdFormat format, const std::string& unit) const;
    LocalAdvert* OpenAdvert(AdFormat format, const std::string& unit);
    int TakeShop();

    bool initialized_ = false;
    AdCallbacks callbacks_[3];
    std::map<std::string, bool> ready_[3];
    double lastRevenue_[3] = {};
    std::deque<Pending> pending_;
    engine::Ref<LocalAdvert> banner_, showing_;
    int nextShop_ = 0;
};

} // namespace VukFramework
