/*
 * Serves adverts from built-in templates and answers through a queue: LoadAd, ShowAd and the
 * adverts' own events push closures onto pending_, and Update runs those whose frame and time have
 * come. ready_ links loading to showing, as a finished load marks a unit ready and ShowAd spends
 * that mark before OpenAdvert puts the template on the screen. Initialize has to finish first,
 * since loads are dropped and no unit counts as ready until then.
 */
#include "services/ads/LocalAdMediation.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "services/ads/LocalAdvert.h"

#include <vector>

namespace VukFramework {

namespace {

struct FormatInfo {
    const char* name;
    const char* advert;
    double revenue;
    LocalAdvert::Kind kind;
};

// The format is the index, unchecked, so the rows must follow the order of AdFormat: Banner is 2
// and picks the third row. A new format needs a row here and larger per-format arrays in the
// class.
const FormatInfo& Info(AdFormat format)
{
    static const FormatInfo infos[] = {
        {"REWARDED", LocalAdMediation::RewardedTemplate, LocalAdMediation::RewardedRevenue,
         LocalAdvert::Kind::Rewarded},
        {"INTER", LocalAdMediation::InterstitialTemplate, LocalAdMediation::InterstitialRevenue,
         LocalAdvert::Kind::Interstitial},
        {"BANNER", LocalAdMediation::BannerTemplate, LocalAdMediation::BannerRevenue, LocalAdvert::Kind::Banner},
    };
    return infos[int(format)];
}

} // namespace

// A value outside the enumerators falls past the switch and gives its number: 7 cast to
// AdErrorCode gives "7".
std::string ErrorName(AdErrorCode code)
{
    switch (code) {
    case AdErrorCode::None: return "None";
    case AdErrorCode::NoFill: return "NoFill";
    case AdErrorCode::AdNotReady: return "AdNotReady";
    case AdErrorCode::DisplayFailed: return "DisplayFailed";
    case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
    }
    return std::to_string(int(code));
}

void LocalAdMediation::OnDestroy()
{
    if (banner_)
        banner_->Remove();
    UniqueComponent::OnDestroy();
}

// Sets two conditions, a later frame and a time. With the default delay of 0 the frame alone holds
// the closure back.
void LocalAdMediation::Later(std::function<void()> deliver, float delay)
{
    pending_.push_back({engine::Time::Frame(), engine::Time::Now() + delay, std::move(deliver)});
}

void LocalAdMediation::Update()
{
    // Due closures leave pending_ before any of them runs, because a handler may call LoadAd or
    // ShowAd and push to the queue, which would invalidate the loop's iterator. What it pushes
    // carries the current frame number and so waits for a later frame. Closures due together run
    // in the order they were queued.
    std::vector<std::function<void()>> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->afterFrame < engine::Time::Frame() && it->notBefore <= engine::Time::Now()) {
            due.push_back(std::move(it->deliver));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& deliver : due)
        deliver();
}

// notice points to one field of AdCallbacks, so this method can raise any notice of any format.
// The closure keeps its own copy of n, and a Ref because the service may be gone by then.
void LocalAdMediation::Notify(AdFormat format, AdCallbacks::Notice AdCallbacks::*notice, const AdNotice& n, float delay)
{
    engine::Ref<LocalAdMediation> self(this);
    Later(
        [self, format, notice, n] {
            if (self)
                (self->callbacks_[int(format)].*notice).Raise(n);
        },
        delay);
}

void LocalAdMediation::Initialize(std::function<void()> done)
{
    engine::Ref<LocalAdMediation> self(this);
    Later(
        [self, done = std::move(done)] {
            if (!self)
                return;
            self->initialized_ = true;
            if (done)
                done();
        },
        InitSeconds);
}

AdImpression LocalAdMediation::Impression(AdFormat format, const std::string& unit) const
{
    return {NetworkName, unit, Info(format).name, "dunmere-" + std::string(Info(format).name), Info(format).revenue};
}

void LocalAdMediation::LoadAd(AdFormat format, const std::string& unit)
{
    // Such a call is dropped without a notice, so a caller that waits for an answer must check
    // both conditions first.
    if (!initialized_ || unit.empty())
        return;
    if (faults.failLoads) {
        Notify(format, &AdCallbacks::LoadFailed, {unit, {}, AdErrorCode::NoFill, "no advert to fill the request"},
               LoadSeconds);
        return;
    }
    engine::Ref<LocalAdMediation> self(this);
    Later(
        [self, format, unit] {
            if (!self)
                return;
            // The mark is set before Loaded is raised, so a handler that asks IsAdReady at once
            // gets true.
            self->ready_[int(format)][unit] = true;
            self->callbacks_[int(format)].Loaded.Raise({unit, self->Impression(format, unit)});
        },
        LoadSeconds);
}

bool LocalAdMediation::IsAdReady(AdFormat format, const std::string& unit) const
{
    auto it = ready_[int(format)].find(unit);
    return initialized_ && it != ready_[int(format)].end() && it->second;
}

int LocalAdMediation::TakeShop()
{
    return nextShop_++;
}

LocalAdvert* LocalAdMediation::OpenAdvert(AdFormat format, const std::string& unit)
{
    engine::Object* made = engine::Resources::Instantiate(Info(format).advert);
    if (!made)
        return nullptr;
    // An advert outlives a change of scene behind it, as an outside service's window would.
    engine::Scenes::KeepAcrossLoads(*made);
    auto* advert = made->GetInChildren<LocalAdvert>(true);
    if (!advert) {
        made->Destroy();
        return nullptr;
    }
    advert->kind = Info(format).kind;
    engine::Ref<LocalAdMediation> self(this);
    const AdImpression ad = Impression(format, unit);
    // The advert's events pass through Notify, so a tap or a close reaches the callbacks on a
    // later frame. Each notice of this showing carries the same impression.
    advert->Clicked.Add(this, [self, format, unit, ad] {
        if (self)
            self->Notify(format, &AdCallbacks::Clicked, {unit, ad});
    });
    advert->Earned.Add(this, [self, format, unit, ad] {
        if (self)
            self->Notify(format, &AdCallbacks::RewardReceived, {unit, ad});
    });
    advert->Closed.Add(this, [self, format, unit, ad] {
        if (self)
            self->Notify(format, &AdCallbacks::Hidden, {unit, ad});
    });
    advert->Play(TakeShop());
    lastRevenue_[int(format)] = ad.Revenue;
    Notify(format, &AdCallbacks::Displayed, {unit, ad});
    Notify(format, &AdCallbacks::RevenuePaid, {unit, ad});
    return advert;
}

void LocalAdMediation::ShowAd(AdFormat format, const std::string& unit)
{
    if (!IsAdReady(format, unit)) {
        Notify(format, &AdCallbacks::DisplayFailed, {unit, {}, AdErrorCode::AdNotReady, "no advert is loaded"});
        return;
    }
    // One load pays for one showing. The mark is cleared before the attempt, so a show that fails
    // uses the load up as well.
    ready_[int(format)][unit] = false;
    LocalAdvert* advert = faults.failShows ? nullptr : OpenAdvert(format, unit);
    showing_ = advert;
    if (!advert)
        Notify(format, &AdCallbacks::DisplayFailed,
               {unit, Impression(format, unit), AdErrorCode::DisplayFailed, "the advert could not be shown"});
}

void LocalAdMediation::CreateBanner(const std::string& unit)
{
    LoadAd(AdFormat::Banner, unit);
}

void LocalAdMediation::ShowBanner(const std::string& unit)
{
    // With a banner already up or the unit not loaded, nothing happens and no DisplayFailed notice
    // is sent. Unlike ShowAd this keeps the ready mark, so a hidden banner can be shown again
    // without a new load; each showing opens a new advert and pays its revenue again.
    if (banner_ || !IsAdReady(AdFormat::Banner, unit))
        return;
    if (LocalAdvert* advert = OpenAdvert(AdFormat::Banner, unit))
        banner_ = advert;
}

void LocalAdMediation::HideBanner(const std::string&)
{
    // Remove raises no Closed event, so hiding a banner gives no Hidden notice. Clearing the Ref
    // at once lets the next ShowBanner open a new one.
    if (banner_)
        banner_->Remove();
    banner_.Reset();
}

std::vector<std::string> LocalAdMediation::ReadyUnits(AdFormat format) const
{
    std::vector<std::string> units;
    for (const auto& [unit, ready] : ready_[int(format)])
        if (ready)
            units.push_back(unit);
    return units;
}

std::vector<std::string> LocalAdMediation::Report() const
{
    static constexpr const char* FormatNames[] = {"Rewarded", "Interstitial", "Banner"};
    std::vector<std::string> lines{std::string(ServiceName) + (initialized_ ? ": running" : ": starting"),
                                   std::string("Network: ") + NetworkName + ", country " + CountryCode};
    for (int f = 0; f < 3; ++f) {
        std::string units;
        for (const auto& unit : ReadyUnits(AdFormat(f)))
            units += (units.empty() ? "" : ", ") + unit;
        lines.push_back(std::string(FormatNames[f]) + ": " + (units.empty() ? "none ready" : units) +
                        engine::Format("; last paid {0:F4} USD", lastRevenue_[f]));
    }
    lines.push_back(engine::Format("Next advert's shop: {0}; notices waiting: {1}", nextShop_, pending_.size()));
    if (faults.failLoads || faults.failShows)
        lines.push_back(std::string("Faults:") + (faults.failLoads ? " loads fail" : "") +
                        (faults.failShows ? " shows fail" : ""));
    return lines;
}

} // namespace VukFramework
